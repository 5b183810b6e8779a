#!/usr/bin/env python3
"""The review of a run above 5 000 commands, in headless Chromium: an index (summary, file list,
the commands not converted) and a page per file in the folder beside it, checked against the
report of the same run.

    split_browser_test.py CMDRECAST

Exits 77 (skipped) when Chromium, its driver or Selenium is missing.
"""
import os
import subprocess
import sys
import tempfile
import unittest
from urllib.parse import urlsplit

import browser_test
from browser_test import By, start_browser

CONVERTS = "TABLES /TABLE region BY q1 /STATISTICS COUNT.\n"
# Files of many commands that convert, a few that do not (one with a hostile name and
# title), one that converts with a note, one stopped at a lexical error and one with nothing
# to convert: 5 204 commands.
TREE = dict(
    [("bulk/part%02d.sps" % i, CONVERTS * 430) for i in range(12)] + [
        ("survey/yearly.SPS", "TABLES /TABLE sex BY region /STATISTICS COUNT GeoMean.\n"
                              + CONVERTS
                              + "IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /BAR(NLT).\n"),
        ("jobs/R&D's \"north\" <b>.sps",
         "IGRAPH /X1=VAR(jobcat) /Y=VAR(salary) TYPE=SCALE /TITLE='</pre><script>alert(1)"
         "</script>' /BAR(NLT).\n" + CONVERTS),
        ("survey/pay.sps", "TABLES /OBSERVATION salary /FTOTAL tot /TABLE sex BY salary + tot.\n"),
        ("stop/lexical.sps", CONVERTS + "DESCRIPTIVES VARIABLES=a\n  /STATISTICS=MEAN ` STDDEV.\n"),
        ("setup/load.sps", "GET FILE='x.sav'.\nFREQ x.\n"),
    ])

INDEX = None   # path of the index
REPORT = None

ROWS_SCRIPT = """
return Array.from(document.querySelectorAll('#file-list tbody tr')).map(function (r) {
  return {problem: r.getAttribute('data-problem'), shown: r.getClientRects().length > 0,
          href: r.querySelector('a').getAttribute('href'),
          cells: Array.from(r.querySelectorAll('td')).map(function (c) { return c.textContent; })};
});"""

ITEMS_SCRIPT = """
return Array.from(document.querySelectorAll(arguments[0] || '#failed-list li')).map(function (li) {
  var a = li.querySelector('a.cmd-link'), d = li.querySelector('.diagnostic-text');
  var code = li.querySelector('a.code'), help = code && document.getElementById(code.hash.slice(1));
  return {kind: li.getAttribute('data-kind'), converted: li.getAttribute('data-converted'),
          notes: li.getAttribute('data-notes'),
          file: li.getAttribute('data-file'), link: a.textContent, href: a.getAttribute('href'),
          diagnostic: d ? d.textContent : null, code: code ? code.textContent : null,
          help: help ? help.textContent : null, shown: li.getClientRects().length > 0};
});"""


def statuses(file):
    kinds = [(c["kind"], c["converted"]) for c in file["commands"]]
    return [str(kinds.count(("TABLES", True))), str(kinds.count(("TABLES", False))),
            str(kinds.count(("IGRAPH", True))), str(kinds.count(("IGRAPH", False))), file["status"]]


class SplitReviewTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver = start_browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def setUp(self):
        self.driver.get("file://" + INDEX)

    def run_script(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def search(self, text):
        box = self.driver.find_element(By.ID, "search")
        box.clear()
        box.send_keys(text)

    def wait_for(self, condition):
        browser_test.WebDriverWait(self.driver, 10, poll_frequency=0.05).until(lambda _: condition())

    def test_index_counts_rows_and_commands_not_converted(self):
        counts = self.run_script(
            "var c = {}; document.querySelectorAll('[data-count]').forEach(function (e) {"
            " c[e.getAttribute('data-count')] = e.textContent; }); return c;")
        self.assertEqual(counts, {k: str(v) for k, v in REPORT["summary"].items()})
        # No command block on the index: those are on the file pages.
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "article.cmd"), [])
        rows = self.run_script(ROWS_SCRIPT)
        problem = [r["problem"] == "true" for r in rows]
        self.assertEqual(problem, sorted(problem, reverse=True))
        by_input = {f["input"]: f for f in REPORT["files"]}
        with_section = [f["input"] for f in REPORT["files"] if f["commands"] or f["status"] != "converted"]
        self.assertEqual(sorted(r["cells"][0] for r in rows), sorted(with_section))
        for row in rows:
            self.assertEqual(row["cells"][1:], statuses(by_input[row["cells"][0]]))
        self.assertIn("review", [r["cells"][-1] for r in rows])
        failed = [(f, c) for f in REPORT["files"] for c in f["commands"] if not c["converted"]]
        items = self.run_script(ITEMS_SCRIPT)
        # Each shows why it failed (the last diagnostic: a TABLES failure's first is a headline
        # that only repeats the position), with its code linking to the explanation.
        self.assertEqual(
            [(i["kind"], i["converted"], i["file"], i["link"], i["diagnostic"], i["code"]) for i in items],
            [(c["kind"], "false", f["input"], "%s:%d" % (f["input"], c["line"]),
              c["diagnostics"][-1], c["codes"][-1]) for f, c in failed])
        self.assertIn("Unrecognized summary function GeoMean", [i["diagnostic"] for i in items])
        for item in items:
            self.assertTrue(item["help"].startswith(item["code"] + ": "), item)
        self.assertEqual(self.run_script("return window.__alerts;"), [])

    def test_index_lists_the_commands_converted_with_notes(self):
        noted = [(f, c) for f in REPORT["files"] for c in f["commands"] if c["converted"] and c["notes"]]
        self.assertTrue(noted, "the run must hold a command converted with notes")
        items = self.run_script(ITEMS_SCRIPT, "#notes-list li")
        self.assertEqual(
            [(i["kind"], i["converted"], i["notes"], i["file"], i["link"], i["diagnostic"], i["code"])
             for i in items],
            [(c["kind"], "true", "true", f["input"], "%s:%d" % (f["input"], c["line"]),
              c["notes"][0]["text"], c["notes"][0]["code"]) for f, c in noted])
        # A note's code links to its explanation, at the foot of the index like a failure's.
        for item in items:
            self.assertTrue(item["help"].startswith(item["code"] + ": "), item)
        # Its link leads to the command on its file's page, and a word of its note finds it.
        self.driver.find_element(By.CSS_SELECTOR, 'a[href="%s"]' % items[0]["href"]).click()
        self.wait_for(lambda: urlsplit(self.driver.current_url).fragment)
        target = self.driver.find_element(By.ID, urlsplit(self.driver.current_url).fragment)
        self.assertEqual(target.get_attribute("data-notes"), "true")
        self.driver.get("file://" + INDEX)
        self.search("TOTALN")
        self.wait_for(lambda: [i["shown"] for i in self.run_script(ITEMS_SCRIPT, "#notes-list li")] ==
                      [True] * len(items) and not any(i["shown"] for i in self.run_script(ITEMS_SCRIPT)))

    def test_links_lead_to_the_file_pages_and_back(self):
        rows = self.run_script(ROWS_SCRIPT)
        folder = os.path.splitext(os.path.basename(INDEX))[0] + "_files/"
        by_input = {f["input"]: f for f in REPORT["files"]}
        for row in rows:
            self.assertTrue(row["href"].startswith(folder))
            self.driver.get("file://" + INDEX)
            self.driver.find_element(By.LINK_TEXT, row["cells"][0]).click()
            blocks = self.driver.find_elements(By.CSS_SELECTOR, "article.cmd")
            self.assertEqual(len(blocks), len(by_input[row["cells"][0]]["commands"]))
            self.assertTrue(all(b.get_attribute("data-file") == row["cells"][0] for b in blocks[:3]))
            self.driver.find_element(By.ID, "to-index").click()
            self.assertEqual(urlsplit(self.driver.current_url).path, INDEX)
        # A command not converted is found on its file's page by its link's anchor.
        for item in self.run_script(ITEMS_SCRIPT):
            self.driver.get("file://" + INDEX)
            self.driver.find_element(By.CSS_SELECTOR, 'a[href="%s"]' % item["href"]).click()
            target = self.driver.find_element(By.ID, urlsplit(self.driver.current_url).fragment)
            self.assertEqual((target.get_attribute("data-converted"), target.get_attribute("data-file")),
                             ("false", item["file"]))

    def test_filter_and_search_across_files(self):
        self.driver.find_element(By.ID, "only-failed").click()
        self.wait_for(lambda: all(r["shown"] == (r["problem"] == "true") for r in self.run_script(ROWS_SCRIPT)))
        self.driver.find_element(By.ID, "show-all").click()
        # A diagnostic's word finds the commands it was written for, in whatever file.
        self.search("nlt")
        self.wait_for(lambda: [i["shown"] for i in self.run_script(ITEMS_SCRIPT)] ==
                      ["NLT" in (i["diagnostic"] or "") for i in self.run_script(ITEMS_SCRIPT)])
        self.assertEqual(sum(i["shown"] for i in self.run_script(ITEMS_SCRIPT)), 2)
        # A file name finds its row.
        self.search("PART03")
        self.wait_for(lambda: [r["cells"][0].endswith("part03.sps")
                               for r in self.run_script(ROWS_SCRIPT) if r["shown"]] == [True])
        self.search("no-such-word-anywhere")
        self.wait_for(lambda: not any(r["shown"] for r in self.run_script(ROWS_SCRIPT)))

    def test_file_page_filter_and_search_work_as_on_one_page(self):
        self.driver.find_element(By.PARTIAL_LINK_TEXT, "yearly.SPS").click()
        self.driver.find_element(By.ID, "only-failed").click()
        shown = lambda: [b.get_attribute("data-converted") for b in
                         self.driver.find_elements(By.CSS_SELECTOR, "article.cmd") if b.is_displayed()]
        self.wait_for(lambda: shown() == ["false", "false"])
        self.driver.find_element(By.ID, "show-all").click()
        self.search("geomean")
        self.wait_for(lambda: shown() == ["false"])

    def test_readable_without_javascript(self):
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            self.driver.get("file://" + INDEX)
            self.assertFalse(self.driver.find_element(By.ID, "controls").is_displayed())
            self.assertTrue(all(r["shown"] for r in self.run_script(ROWS_SCRIPT)))
            self.assertTrue(all(i["shown"] for i in self.run_script(ITEMS_SCRIPT)))
            self.driver.find_element(By.PARTIAL_LINK_TEXT, "part00.sps").click()
            blocks = self.driver.find_elements(By.CSS_SELECTOR, "article.cmd")
            self.assertEqual(len(blocks), 430)
            self.assertTrue(blocks[-1].get_attribute("hidden") is None)
        finally:
            self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if browser_test.webdriver is None or not browser_test.CHROMIUM or not browser_test.CHROMEDRIVER:
        print("skipped: needs chromium, chromium-driver and python3-selenium")
        sys.exit(77)
    global INDEX, REPORT
    with tempfile.TemporaryDirectory() as workdir:
        tree = os.path.join(workdir, "tree")
        for name, text in TREE.items():
            os.makedirs(os.path.dirname(os.path.join(tree, name)), exist_ok=True)
            with open(os.path.join(tree, name), "w", encoding="utf-8") as f:
                f.write(text)
        INDEX = os.path.join(workdir, "review.html")
        report = os.path.join(workdir, "report.json")
        done = subprocess.run([sys.argv[1], "--check", "-q", "--report", report, "--html", INDEX, tree],
                              stdout=subprocess.DEVNULL)
        if done.returncode != 1:  # 1: some commands were not converted, as intended
            sys.exit("%s ended with status %d" % (sys.argv[1], done.returncode))
        with open(report, encoding="utf-8") as f:
            REPORT = browser_test.json.load(f)
        result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
