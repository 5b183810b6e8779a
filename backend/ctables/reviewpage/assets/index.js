(function () {
  'use strict';
  var controls = document.getElementById('controls');
  var onlyFailed = document.getElementById('only-failed');
  var showAll = document.getElementById('show-all');
  var search = document.getElementById('search');
  var shownCount = document.getElementById('shown-count');
  var rows = document.querySelectorAll('#file-list tbody tr');
  var items = document.querySelectorAll('#failed-list li, #notes-list li');
  var rowTexts = null, itemTexts = null, timer = 0;

  function setHidden(element, hide) {
    if (element.hidden !== hide) element.hidden = hide;
  }

  function texts(elements, pick) {
    var result = new Array(elements.length);
    for (var i = 0; i < elements.length; i++) result[i] = pick(elements[i]).toLowerCase();
    return result;
  }

  function matches(text, words) {
    for (var w = 0; w < words.length; w++) if (text.indexOf(words[w]) < 0) return false;
    return true;
  }

  function apply() {
    timer = 0;
    var failedOnly = onlyFailed.checked;
    var words = search.value.toLowerCase().split(/\s+/).filter(Boolean);
    var i, shownRows = 0, shownItems = 0;
    if (words.length && !rowTexts) {
      rowTexts = texts(rows, function (row) { return row.cells[0].textContent; });
      itemTexts = texts(items, function (item) { return item.textContent + '\n' + item.title; });
    }
    for (i = 0; i < rows.length; i++) {
      var show = (!failedOnly || rows[i].getAttribute('data-problem') === 'true') &&
                 (!words.length || matches(rowTexts[i], words));
      setHidden(rows[i], !show);
      if (show) shownRows++;
    }
    for (i = 0; i < items.length; i++) {
      var showItem = !words.length || matches(itemTexts[i], words);
      setHidden(items[i], !showItem);
      if (showItem) shownItems++;
    }
    shownCount.textContent = shownRows + ' of ' + rows.length + ' files, ' + shownItems + ' of ' +
                             items.length + ' commands listed shown';
  }

  onlyFailed.addEventListener('change', apply);
  showAll.addEventListener('change', apply);
  search.addEventListener('input', function () {
    if (timer) clearTimeout(timer);
    timer = setTimeout(apply, rows.length + items.length > 2000 ? 120 : 0);
  });
  controls.hidden = false;
  apply();
})();
