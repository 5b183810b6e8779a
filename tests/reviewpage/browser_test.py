#!/usr/bin/env python3
"""The review page as a person sees it, in headless Chromium: counts, diagnostics, filter,
search, hostile text and network silence, checked against the report the page was made from.

    browser_test.py render RENDER_REPORT REPORT.json   page from a report fixture
    browser_test.py project CMDRECAST                  page and report of a check run over
                                                       the small tree of PROJECT_TREE

Exits 77 (skipped) when Chromium, its driver or Selenium is missing; the README's test command
installs them.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

try:
    from selenium import webdriver
    from selenium.common.exceptions import NoAlertPresentException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    webdriver = None

# The binary itself: Debian's launcher script around it prints noise on some machines.
CHROMIUM = ("/usr/lib/chromium/chromium" if os.path.exists("/usr/lib/chromium/chromium")
            else shutil.which("chromium"))
CHROMEDRIVER = shutil.which("chromedriver")
HOSTILE_TITLE = "</pre><script>alert(1)</script>"
# Titles the search test looks for, by their last word in another letter case.
TITLES = ("Income distribution", "Pay \"grade\" > band")

# The project run's tree: hostile text in a title, quotes in a label and in a file name (made
# here rather than kept in the repository, where such a name would not check out everywhere).
PROJECT_TREE = {
    "survey/weekly.sps": (
        "GET FILE='survey.sav'.\n"
        "TABLES /TABLE a /TITLE 'Sales' 'by region'.\n"
        "TABLES /TABLE region BY q1\n"
        "    /TITLE '</pre><script>alert(1)</script>'.\n"
        "TABLES /OBSERVATION salary /FTOTAL tot '합계' /TABLE sex BY salary + tot.\n"
        "IGRAPH /X1=VAR(jobcat) /Y=$count /COLOR=VAR(gender) TITLE='Pay \"grade\" > band' /BAR.\n"
        "IGRAPH /X1=VAR(income) TYPE=SCALE /Y=$count\n"
        "  /TITLE='Income distribution' /HISTOGRAM SHAPE=HISTOGRAM CURVE=ON X1INTERVAL AUTO.\n"),
    "survey/yearly.SPS": (
        "TABLES /TABLE sex BY region /STATISTICS COUNT GeoMean.\n"
        "IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /BAR(NLT).\n"),
    "jobs/R&D's \"north\" <b>.sps": (
        "IGRAPH /X1=VAR(jobcat) /Y=$pct /COORDINATE=HORIZONTAL /BAR.\n"
        "DESCRIPTIVES VARIABLES=a\n  /STATISTICS=MEAN ` STDDEV.\n"),
    "setup/load.sps": "GET FILE='x.sav'.\nFREQ x.\n",
    "notes.txt": "not a syntax file\n",
}

# Set by main(): the page under test and the report it was made from; the renderer, in render mode.
PAGE = None
REPORT = None
RENDER_REPORT = None


def start_browser():
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    # Tests run as root here, where Chromium refuses to start with its sandbox on.
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--window-size=1280,900"):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    # Any alert() from the page is recorded instead of blocking, so it can be asserted on.
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
        "source": "window.__alerts = []; window.alert = window.confirm = window.prompt = "
                  "function (m) { window.__alerts.push(String(m)); };"})
    return driver


def lf(text):
    """Line ends as the HTML parser delivers them."""
    return text.replace("\r\n", "\n").replace("\r", "\n")


def all_commands():
    return [(f, c) for f in REPORT["files"] for c in f["commands"]]


# One round trip for what the tests read of every command block.
BLOCKS_SCRIPT = """
return Array.from(document.querySelectorAll('article.cmd')).map(function (a) {
  var link = a.querySelector('a.cmd-link');
  return {id: a.id, kind: a.getAttribute('data-kind'),
          converted: a.getAttribute('data-converted'), notes: a.getAttribute('data-notes'),
          state: a.querySelector('h3 > span:last-child').textContent,
          file: a.getAttribute('data-file'),
          hiddenAttribute: a.hasAttribute('hidden'), shown: a.getClientRects().length > 0,
          link: link.textContent, hash: link.hash,
          code: Array.from(a.querySelectorAll('pre')).map(function (p) { return p.textContent; }),
          diagnostics: Array.from(a.querySelectorAll('ul.diagnostics li')).map(function (d) {
            var code = d.querySelector('a.code'), help = null;
            if (code) {
              var target = document.getElementById(code.hash.slice(1));
              help = target ? target.textContent : null;
            }
            return {text: d.querySelector('.diagnostic-text').textContent,
                    code: code ? code.textContent : null, help: help,
                    shown: d.getClientRects().length > 0,
                    background: getComputedStyle(d.parentNode).backgroundColor}; })};
});"""


class ReviewPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver = start_browser()
        cls.driver.get("file://" + PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def setUp(self):
        # Each test starts from the page as opened: everything shown.
        self.driver.find_element(By.ID, "show-all").click()
        self.search("")

    def blocks(self):
        return self.driver.execute_script(BLOCKS_SCRIPT)

    def shown_ids(self):
        return [b["id"] for b in self.blocks() if b["shown"]]

    def wait_for(self, condition):
        WebDriverWait(self.driver, 10, poll_frequency=0.05).until(lambda _: condition())

    def search(self, text):
        box = self.driver.find_element(By.ID, "search")
        box.clear()
        if text:
            box.send_keys(text)
        else:
            self.driver.execute_script("arguments[0].dispatchEvent(new Event('input'));", box)

    def test_counts_and_blocks_match_the_report(self):
        shown = self.driver.execute_script(
            "var counts = {}; document.querySelectorAll('[data-count]').forEach(function (e) {"
            " counts[e.getAttribute('data-count')] = e.textContent; }); return counts;")
        self.assertEqual(shown, {k: str(v) for k, v in REPORT["summary"].items()})

        commands = all_commands()
        blocks = self.blocks()
        self.assertEqual(len(blocks), len(commands))
        for block, (file, command) in zip(blocks, commands):
            expected_code = [lf(command["original"])]
            if command["replacement"] is not None:
                expected_code.append(lf(command["replacement"]))
            self.assertEqual(
                (block["kind"], block["converted"], block["file"], block["link"], block["hash"],
                 [lf(c) for c in block["code"]]),
                (command["kind"], "true" if command["converted"] else "false", file["input"],
                 "%s:%d" % (file["input"], command["line"]), "#" + block["id"], expected_code))

        # Each file with commands or a problem is listed with its counts; problems first.
        rows = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#file-list tbody tr')).map("
            "function (r) { return [r.getAttribute('data-problem')].concat(Array.from("
            "r.querySelectorAll('td')).map(function (c) { return c.textContent; })); });")
        problem = [r[0] == "true" for r in rows]
        self.assertEqual(problem, sorted(problem, reverse=True))
        by_input = {f["input"]: f for f in REPORT["files"]}
        for row in rows:
            file = by_input[row[1]]
            kinds = [(c["kind"], c["converted"]) for c in file["commands"]]
            self.assertEqual(row[2:], [str(kinds.count(("TABLES", True))),
                                       str(kinds.count(("TABLES", False))),
                                       str(kinds.count(("IGRAPH", True))),
                                       str(kinds.count(("IGRAPH", False))), file["status"]])

    def test_not_converted_command_shows_its_diagnostics(self):
        failed = [c for _, c in all_commands() if not c["converted"]]
        self.assertTrue(failed, "the report must hold a command that was not converted")
        blocks = [b for b in self.blocks() if b["converted"] == "false"]
        self.assertEqual(len(blocks), len(failed))
        coded = 0
        for block, command in zip(blocks, failed):
            self.assertEqual([d["text"] for d in block["diagnostics"]], command["diagnostics"])
            # The report's codes (a hand-made fixture has none), each linking to the code's
            # explanation on the same page; a text no code is known for has no link.
            if "codes" in command:
                self.assertEqual([d["code"] for d in block["diagnostics"]], command["codes"])
            for diagnostic in block["diagnostics"]:
                if diagnostic["code"] is not None:
                    coded += 1
                    self.assertTrue(diagnostic["help"].startswith(diagnostic["code"] + ": "))
                    self.assertIn("Instead:", diagnostic["help"])
                self.assertTrue(diagnostic["shown"])
                # Marked so that it stands out from the white page and the code beside it.
                self.assertNotIn(diagnostic["background"],
                                 ("rgba(0, 0, 0, 0)", "rgb(255, 255, 255)"))
        self.assertTrue(coded, "the report must hold a diagnostic with a code")

    def test_filter_hides_converted_commands_and_shows_them_again(self):
        everything = [b["id"] for b in self.blocks()]
        failed = [b["id"] for b in self.blocks() if b["converted"] == "false"]
        self.assertTrue(0 < len(failed) < len(everything))
        self.driver.find_element(By.ID, "only-failed").click()
        self.wait_for(lambda: self.shown_ids() == failed)
        for block in self.blocks():
            self.assertEqual(block["hiddenAttribute"], block["converted"] == "true")
        # The file list keeps the files with problems, each with its name shown.
        rows = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#file-list tbody tr')).map("
            "function (r) { var a = r.querySelector('a'); return [r.getAttribute("
            "'data-problem'), r.getClientRects().length > 0, a.getClientRects().length > 0"
            " && a.getBoundingClientRect().width > 0]; });")
        self.assertEqual(rows, [[p, p == "true", p == "true"] for p, _, _ in rows])
        self.driver.find_element(By.ID, "show-all").click()
        self.wait_for(lambda: self.shown_ids() == everything)
        self.assertFalse(any(b["hiddenAttribute"] for b in self.blocks()))

    def test_notes_filter_shows_the_commands_converted_with_notes(self):
        noted = [c for _, c in all_commands() if c["converted"] and c.get("notes")]
        self.assertTrue(noted, "the report must hold a command converted with notes")
        blocks = self.blocks()
        self.assertEqual([b["notes"] == "true" for b in blocks],
                         [c["converted"] and bool(c.get("notes")) for _, c in all_commands()])
        noted_blocks = [b for b in blocks if b["notes"] == "true"]
        for block, command in zip(noted_blocks, noted):
            self.assertEqual(block["state"], "converted with notes")
            # Each note is among the diagnostics shown, as the report has it.
            texts = [d["text"] for d in block["diagnostics"]]
            self.assertEqual(texts, command["diagnostics"])
            self.assertTrue(all(n["text"] in texts for n in command["notes"]))
            self.assertTrue(all(d["shown"] for d in block["diagnostics"]))
        self.driver.find_element(By.ID, "only-notes").click()
        self.wait_for(lambda: self.shown_ids() == [b["id"] for b in noted_blocks])
        # The file list keeps the files that hold such a command.
        rows = self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#file-list tbody tr')).map("
            "function (r) { return [r.cells[0].textContent, r.getClientRects().length > 0]; });")
        with_notes = {f["input"] for f in REPORT["files"]
                      if any(c["converted"] and c.get("notes") for c in f["commands"])}
        self.assertEqual({name for name, shown in rows if shown}, with_notes)
        # The other filters still show what they showed.
        self.driver.find_element(By.ID, "only-failed").click()
        self.wait_for(lambda: self.shown_ids() ==
                      [b["id"] for b in blocks if b["converted"] == "false"])
        self.driver.find_element(By.ID, "show-all").click()
        self.wait_for(lambda: self.shown_ids() == [b["id"] for b in blocks])

    def test_search_finds_a_command_by_a_word_of_its_title(self):
        titled = [(b["id"], t) for b in self.blocks() for t in TITLES if t in b["code"][0]]
        self.assertTrue(titled, "the report must hold a command with one of the titles")
        for block_id, title in titled:
            self.search(title.split()[-1].upper())
            self.wait_for(lambda: self.shown_ids() == [block_id])
        self.search("no-such-word-anywhere")
        self.wait_for(lambda: self.shown_ids() == [])
        self.search("")
        self.wait_for(lambda: len(self.shown_ids()) == len(all_commands()))

    def test_search_finds_the_commands_of_a_code(self):
        blocks = self.blocks()
        codes = sorted({d["code"] for b in blocks for d in b["diagnostics"] if d["code"]})
        self.assertTrue(codes, "the page must show a code")
        for code in codes:
            self.search(code.lower())
            self.wait_for(lambda: self.shown_ids() ==
                          [b["id"] for b in blocks if code in [d["code"] for d in b["diagnostics"]]])

    def test_hostile_text_shows_as_text_and_runs_nothing(self):
        blocks = self.blocks()
        self.assertTrue(any(HOSTILE_TITLE in b["code"][0] for b in blocks),
                        "the report must hold the hostile title, shown as text")
        self.assertEqual(self.driver.execute_script("return window.__alerts;"), [])
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text
        self.assertEqual(len(self.driver.find_elements(By.TAG_NAME, "script")), 1)
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "main b, header b"), [])
        # A quote in a label or in a path stays inside its attribute.
        quoted = [b for b in blocks if '"' in b["file"] or any('"' in c for c in b["code"])]
        self.assertTrue(quoted, "the report must hold a quote in a label or a path")
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "[onmouseover]")), 0)

    def test_chart_labels_fit_at_seven_digit_counts(self):
        if RENDER_REPORT is None:
            self.skipTest("needs render_report (render mode)")
        page = os.path.join(os.path.dirname(PAGE), "large.html")
        counts = [(9999999, 1000000, 1000000, 0), (1000000, 9999999, 0, 9999999), (0, 0, 1234567, 7654321)]
        for tables_ok, tables_failed, igraph_ok, igraph_failed in counts:
            report = os.path.join(os.path.dirname(PAGE), "large.json")
            with open(report, "w", encoding="utf-8") as f:
                json.dump({"summary": {"files": 4800, "tables_converted": tables_ok,
                                       "tables_failed": tables_failed, "igraph_converted": igraph_ok,
                                       "igraph_failed": igraph_failed, "stopped": 0, "errors": 0},
                           "files": []}, f)
            subprocess.run([RENDER_REPORT, report, page], check=True)
            self.driver.get("file://" + page)
            labels = self.driver.execute_script(
                "var svg = document.getElementById('summary-chart'), box = svg.getBoundingClientRect();"
                "return Array.from(svg.querySelectorAll('text')).map(function (t) {"
                " var r = t.getBoundingClientRect(); return {text: t.textContent,"
                " inside: r.left >= box.left && r.right <= box.right && r.width > 0}; });")
            self.assertIn("%d converted, %d not converted" % (tables_ok, tables_failed)
                          if tables_ok + tables_failed else "none", [l["text"] for l in labels])
            for label in labels:
                self.assertTrue(label["inside"], label["text"])
        self.driver.get("file://" + PAGE)

    def test_page_makes_no_network_request(self):
        self.driver.get_log("performance")  # drop what came before
        self.driver.get("file://" + PAGE)
        self.driver.find_element(By.ID, "only-failed").click()
        self.search("tables")
        self.search("")
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        self.assertEqual(set(urls), {"file://" + PAGE})

    def test_readable_without_javascript(self):
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            self.driver.get("file://" + PAGE)
            self.assertFalse(self.driver.find_element(By.ID, "controls").is_displayed())
            blocks = self.blocks()
            self.assertEqual(len(blocks), len(all_commands()))
            self.assertTrue(all(b["shown"] and not b["hiddenAttribute"] for b in blocks))
        finally:
            self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})
            self.driver.get("file://" + PAGE)


def make_page(args, workdir):
    page = os.path.join(workdir, "page.html")
    report = os.path.join(workdir, "report.json")
    if args[0] == "render":
        shutil.copyfile(args[2], report)
        subprocess.run([args[1], report, page], check=True)
    else:
        tree = os.path.join(workdir, "tree")
        for name, text in PROJECT_TREE.items():
            os.makedirs(os.path.dirname(os.path.join(tree, name)), exist_ok=True)
            with open(os.path.join(tree, name), "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([args[1], "--check", "--report", report, "--html", page, "-q",
                               tree], stdout=subprocess.DEVNULL)
        if done.returncode != 1:  # 1: some commands were not converted, as intended
            sys.exit("%s ended with status %d" % (args[1], done.returncode))
    with open(report, encoding="utf-8") as f:
        return page, json.load(f)


def main():
    args = sys.argv[1:]
    if args[:1] not in (["render"], ["project"]) or len(args) != (3 if args[0] == "render" else 2):
        sys.exit(__doc__)
    if webdriver is None or not CHROMIUM or not CHROMEDRIVER:
        print("skipped: needs chromium, chromium-driver and python3-selenium")
        sys.exit(77)
    global PAGE, REPORT, RENDER_REPORT
    if args[0] == "render":
        RENDER_REPORT = args[1]
    with tempfile.TemporaryDirectory() as workdir:
        PAGE, REPORT = make_page(args, workdir)
        result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
