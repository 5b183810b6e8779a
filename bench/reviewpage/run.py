#!/usr/bin/env python3
"""Review page at project scale: writes a report of COMMANDS commands (default 10 000, in files
of five, one in ten not converted), renders it with render_report and times in headless
Chromium how the page opens and how the filter and the search respond. Prints the figures.

    bench/reviewpage/run.py [BUILD_DIR] [COMMANDS]      (run with Debian's /usr/bin/python3)
"""
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

TABLES = """TABLES
  /OBSERVATION = income{n}
  /FTOTAL = total 'All regions'
  /TABLE = region{n} + total BY q{n} > sex
  /TITLE 'Quarterly sales {n}' 'by region'
  /STATISTICS = COUNT CPCT(q{n} (PCT5.1) 'Percent': region{n}) MEAN(income{n} (COMMA8.0))."""
CTABLES = """CTABLES
  /FORMAT EMPTY=BLANK
  /TABLE region{n}[C] + total BY q{n}[C] > sex[C][COUNT F40.0, COLPCT.COUNT 'Percent' PCT5.1]
  /CATEGORIES VARIABLES=region{n} TOTAL=YES LABEL='All regions' POSITION=AFTER
  /CATEGORIES VAR=ALL EMPTY=EXCLUDE MISSING=EXCLUDE
  /SLABELS VISIBLE=NO
  /TITLES TITLE='Quarterly sales {n}' 'by region'."""
IGRAPH = """IGRAPH /VIEWNAME='Bar Chart {n}' /X1 = VAR(jobcat{n}) TYPE = CATEGORICAL /Y = $count
 /COORDINATE = VERTICAL /CHARTLOOK='NONE'
 /BAR KEY=ON SHAPE = RECTANGLE BASELINE = AUTO."""
GGRAPH = """GGRAPH
  /GRAPHDATASET NAME="iGraphDataset" VARIABLES=jobcat{n} COUNT()[name="COUNT"]
    MISSING=LISTWISE REPORTMISSING=NO
  /GRAPHSPEC SOURCE=INLINE EDITABLE=YES LABEL='Bar Chart {n}'.
BEGIN GPL
  SOURCE: s=userSource(id("iGraphDataset"))
  DATA: jobcat{n}=col(source(s), name("jobcat{n}"), unit.category())
  DATA: COUNT=col(source(s), name("COUNT"))
  GUIDE: axis(dim(1), label("jobcat{n}"))
  GUIDE: axis(dim(2), label("Count"))
  ELEMENT: interval(position(jobcat{n}*COUNT))
END GPL."""


def make_report(commands):
    rng = random.Random(7)
    files, summary = [], dict.fromkeys(
        ("files", "tables_converted", "tables_failed", "igraph_converted", "igraph_failed",
         "stopped", "errors"), 0)
    for f in range((commands + 4) // 5):
        entries = []
        for k in range(min(5, commands - 5 * f)):
            n = 5 * f + k
            kind = "TABLES" if rng.random() < 0.7 else "IGRAPH"
            converted = rng.random() >= 0.1
            summary[("tables_" if kind == "TABLES" else "igraph_") +
                    ("converted" if converted else "failed")] += 1
            entries.append({
                "kind": kind, "line": 10 + 12 * k, "converted": converted,
                "diagnostics": [] if converted else
                ["Error while parsing or translating input syntax file. Line 3, column 12.",
                 "Unrecognized summary function GeoMean."],
                "original": (TABLES if kind == "TABLES" else IGRAPH).format(n=n),
                "replacement": (CTABLES if kind == "TABLES" else GGRAPH).format(n=n)
                if converted else None})
        files.append({"input": "dept%02d/area%03d/job%05d.sps" % (f % 37, f % 211, f),
                      "output": None, "status": "converted", "error": None,
                      "commands": entries})
    summary["files"] = len(files)
    return {"summary": summary, "files": files}


# Runs in the page: performs an action and reports, after the next frame has been drawn, how
# many milliseconds passed, how many of them the page's script took, and how many commands
# are then shown. A search waits for the page's pause after typing before its script runs.
MEASURE = """
var action = arguments[0], text = arguments[1], done = arguments[arguments.length - 1];
var count = document.getElementById('shown-count');
var start = performance.now(), script = 0;
function finish() {
  requestAnimationFrame(function () { setTimeout(function () {
    done([performance.now() - start, script, count.textContent]); }, 0); });
}
if (action === 'search') {
  var box = document.getElementById('search');
  box.value = text;
  new MutationObserver(function (m, observer) { observer.disconnect(); finish(); })
    .observe(count, {childList: true, characterData: true, subtree: true});
  box.dispatchEvent(new Event('input'));
} else {
  document.getElementById(action).click();
  script = performance.now() - start;
  finish();
}
"""


def browser_cpu_ms(root_pid):
    """CPU time (user and system) so far of every process under root_pid: the driver and the
    browser's processes. On a busy machine it tells the page's cost better than the clock."""
    parents, times = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        parents[int(entry)] = int(fields[1])
        times[int(entry)] = int(fields[11]) + int(fields[12])
    total, tick = 0, os.sysconf("SC_CLK_TCK")
    for pid in times:
        p = pid
        while p in parents and p != root_pid:
            p = parents[p]
        if p == root_pid:
            total += times[pid]
    return total * 1000 / tick


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    commands = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    with tempfile.TemporaryDirectory() as work:
        report, page = os.path.join(work, "report.json"), os.path.join(work, "page.html")
        data = make_report(commands)
        with open(report, "w", encoding="utf-8") as f:
            json.dump(data, f)
        # Words of a title from the middle of the report, for the search.
        middle = [c for f in data["files"][len(data["files"]) // 2:] for c in f["commands"]
                  if c["kind"] == "TABLES"][0]
        title = middle["original"].split("'")[3].lower()
        start = time.perf_counter()
        subprocess.run([os.path.join(build, "bin", "render_report"), report, page], check=True)
        written = time.perf_counter() - start
        print("commands %d, page %.1f MB, written in %.0f ms; load average %.1f on %d cores"
              % (commands, os.path.getsize(page) / 1e6, written * 1000, os.getloadavg()[0],
                 os.cpu_count()))

        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/lib/chromium/chromium"
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--window-size=1280,900"):
            options.add_argument(flag)
        driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        driver.set_script_timeout(60)
        try:
            root = driver.service.process.pid
            loads = []
            for _ in range(3):
                driver.get("about:blank")
                cpu = browser_cpu_ms(root)
                driver.get("file://" + page)
                loads.append(driver.execute_script(
                    "var n = performance.getEntriesByType('navigation')[0];"
                    "var p = performance.getEntriesByName('first-contentful-paint')[0];"
                    "return [n.domContentLoadedEventEnd, n.loadEventEnd, p ? p.startTime : 0];")
                    + [browser_cpu_ms(root) - cpu])
            for i, name in enumerate(("DOM ready", "load event", "first contentful paint",
                                      "browser CPU time")):
                print("open, %s: median %.0f ms (%s)"
                      % (name, statistics.median(l[i] for l in loads),
                         ", ".join("%.0f" % l[i] for l in loads)))
            # Each step changes what is shown; five rounds of the whole cycle.
            steps = (("only-failed", "", "filter to not converted"),
                     ("show-all", "", "filter back to all"),
                     ("search", title, "search a title's words (after the 120 ms pause)"),
                     ("search", "", "search cleared (after the pause)"))
            runs = {label: [] for _, _, label in steps}
            for _ in range(5):
                for action, text, label in steps:
                    cpu = browser_cpu_ms(root)
                    result = driver.execute_async_script(MEASURE, action, text)
                    runs[label].append(result + [browser_cpu_ms(root) - cpu])
            for _, _, label in steps:
                r = runs[label]
                print("%s: median %.0f ms to the next frame (%s), script %.0f ms, browser CPU "
                      "time %.0f ms; shows %s"
                      % (label, statistics.median(x[0] for x in r),
                         ", ".join("%.0f" % x[0] for x in r),
                         statistics.median(x[1] for x in r),
                         statistics.median(x[3] for x in r), r[-1][2]))
        finally:
            driver.quit()


if __name__ == "__main__":
    main()
