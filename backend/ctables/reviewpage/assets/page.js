(function () {
  'use strict';
  var controls = document.getElementById('controls');
  var onlyFailed = document.getElementById('only-failed');
  var onlyNotes = document.getElementById('only-notes');
  var showAll = document.getElementById('show-all');
  var search = document.getElementById('search');
  var shownCount = document.getElementById('shown-count');
  var commands = document.getElementsByClassName('cmd');
  var sections = document.querySelectorAll('section.file');
  var rows = document.querySelectorAll('#file-list tbody tr');
  var texts = null, timer = 0;

  function setHidden(element, hide) {
    if (element.hidden !== hide) element.hidden = hide;
  }

  function apply() {
    timer = 0;
    var failedOnly = onlyFailed.checked, notesOnly = onlyNotes.checked;
    var filtered = failedOnly || notesOnly;
    var words = search.value.toLowerCase().split(/\s+/).filter(Boolean);
    var i, shown = 0;
    if (words.length && !texts) {
      texts = new Array(commands.length);
      for (i = 0; i < commands.length; i++) texts[i] = commands[i].textContent.toLowerCase();
    }
    for (i = 0; i < commands.length; i++) {
      var show = failedOnly ? commands[i].getAttribute('data-converted') === 'false'
               : notesOnly ? commands[i].getAttribute('data-notes') === 'true' : true;
      for (var w = 0; show && w < words.length; w++) show = texts[i].indexOf(words[w]) >= 0;
      setHidden(commands[i], !show);
      if (show) shown++;
    }
    // A file stays when a command of it is shown; without a search, a file with a problem
    // (stopped, unreadable) stays under the not-converted filter even when it has no command
    // to show.
    var everything = !filtered && !words.length;
    for (i = 0; i < sections.length; i++) {
      var visible = everything ||
                    (!words.length && failedOnly && sections[i].getAttribute('data-problem') === 'true');
      for (var child = sections[i].firstElementChild; !visible && child; child = child.nextElementSibling)
        visible = child.classList.contains('cmd') && !child.hidden;
      setHidden(sections[i], !visible);
    }
    for (i = 0; i < rows.length; i++)
      setHidden(rows[i], failedOnly ? rows[i].getAttribute('data-problem') !== 'true'
                         : notesOnly && rows[i].getAttribute('data-notes') !== 'true');
    shownCount.textContent = everything ? commands.length + ' commands'
                                        : shown + ' of ' + commands.length + ' commands shown';
  }

  onlyFailed.addEventListener('change', apply);
  onlyNotes.addEventListener('change', apply);
  showAll.addEventListener('change', apply);
  search.addEventListener('input', function () {
    if (timer) clearTimeout(timer);
    timer = setTimeout(apply, commands.length > 2000 ? 120 : 0);
  });
  // A shared link to a command the filter hides shows everything again.
  window.addEventListener('hashchange', function () {
    var target = document.getElementById(decodeURIComponent(location.hash.slice(1)));
    if (target && (target.hidden || (target.parentNode && target.parentNode.hidden))) {
      showAll.checked = true;
      search.value = '';
      apply();
      target.scrollIntoView();
    }
  });
  controls.hidden = false;
  if (onlyFailed.checked || onlyNotes.checked || search.value) apply();
})();
