#!/usr/bin/env python3
"""The split review of a department: generates a tree of FILES files (default 14 800, four in
ten with TABLES or IGRAPH commands, one in ten with a command that does not convert), runs
cmdrecast --check --html over it and times in headless Chromium how the index and the largest
file page open and how their filter and search respond. Prints the figures.
Goal: each opens in under 1 s and filters in under 200 ms.

    bench/reviewpage/split.py [BUILD_DIR] [FILES]      (run with Debian's /usr/bin/python3)
"""
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run  # noqa: E402  (the page timings of the single-page benchmark)

FAILS = "TABLES /TABLE sex BY region /STATISTICS COUNT GeoMean.\n"


def time_page(driver, root, page, word):
    loads = []
    for _ in range(3):
        driver.get("about:blank")
        driver.get("file://" + page)
        loads.append(driver.execute_script(
            "var n = performance.getEntriesByType('navigation')[0]; return n.loadEventEnd;"))
    print("  open: median %.0f ms (%s)" % (statistics.median(loads), ", ".join("%.0f" % x for x in loads)))
    steps = (("only-failed", "", "filter to problems"), ("show-all", "", "filter back to all"),
             ("search", word, "search %r (after the pause)" % word), ("search", "", "search cleared"))
    runs = {label: [] for _, _, label in steps}
    for _ in range(5):
        for action, text, label in steps:
            runs[label].append(driver.execute_async_script(run.MEASURE, action, text))
    for _, _, label in steps:
        r = runs[label]
        print("  %s: median %.0f ms to the next frame (%s); shows %s"
              % (label, statistics.median(x[0] for x in r), ", ".join("%.0f" % x[0] for x in r), r[-1][2]))


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    files = sys.argv[2] if len(sys.argv) > 2 else "14800"
    with tempfile.TemporaryDirectory() as work:
        tree = os.path.join(work, "tree")
        subprocess.run([os.path.join(build, "bin", "gen_project"), tree, files, "40"], check=True)
        names = sorted(os.path.join(d, n) for d, _, ns in os.walk(tree) for n in ns
                       if n.lower().endswith(".sps"))
        for name in names[::10]:
            with open(name, "a", encoding="utf-8") as f:
                f.write(FAILS)
        index = os.path.join(work, "review.html")
        subprocess.run([os.path.join(build, "bin", "cmdrecast"), "--check", "-q", "--html", index, tree],
                       stdout=subprocess.DEVNULL)
        folder = os.path.join(work, "review_files")
        pages = [os.path.join(folder, n) for n in os.listdir(folder)]
        largest = max(pages, key=os.path.getsize)
        print("%s files; index %.1f MB, %d file pages, the largest %.2f MB; load average %.1f on %d cores"
              % (files, os.path.getsize(index) / 1e6, len(pages), os.path.getsize(largest) / 1e6,
                 os.getloadavg()[0], os.cpu_count()))
        options = run.webdriver.ChromeOptions()
        options.binary_location = "/usr/lib/chromium/chromium"
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--window-size=1280,900"):
            options.add_argument(flag)
        driver = run.webdriver.Chrome(service=run.Service("/usr/bin/chromedriver"), options=options)
        driver.set_script_timeout(60)
        try:
            root = driver.service.process.pid
            print("index:")
            time_page(driver, root, index, "geomean")
            print("largest file page:")
            time_page(driver, root, largest, "region")
        finally:
            driver.quit()


if __name__ == "__main__":
    main()
