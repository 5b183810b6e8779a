#!/usr/bin/env python3
"""The --sarif log of every project case (its own arguments, with --sarif added) validated
against the official SARIF 2.1.0 schema, and held to the case's problem lines: one result per
line, with the same file, line, column, code and message.

    sarif_test.py CMDRECAST PROJECT_CASES_DIR

CMDRECAST may be a wrapper that runs the Windows program under Wine. Exits 77 (skipped) when
python3-jsonschema is missing.
"""
import copy
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from urllib.parse import quote

try:
    import jsonschema
except ImportError:
    jsonschema = None

SCHEMA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sarif", "sarif-2.1.0-rtm.5.json")
LINE = re.compile(r"^(?P<path>.+?):(?P<line>\d+):(?P<column>\d+): (?P<code>[LTGMN]\d{3}) (?P<message>.*)$")
FILE_LINE = re.compile(r"^(?P<path>.+?): (?P<code>F\d{3}) (?P<message>.*)$")


def uri(path):
    while path.startswith("./"):
        path = path[2:]
    return quote(path, safe="/-._~")


def problem_lines(text):
    """(uri, line, column, code, message) of each problem line the run printed."""
    problems = []
    for line in text.splitlines():
        match = LINE.match(line) or FILE_LINE.match(line)
        if match:
            found = match.groupdict()
            problems.append((uri(found["path"]), int(found.get("line") or 0),
                             int(found.get("column") or 0), found["code"], found["message"]))
    return problems


def results(log):
    driver = log["runs"][0]["tool"]["driver"]
    out = []
    for result in log["runs"][0]["results"]:
        # The rule the result names is the one its index points at, and helps with --explain's text.
        rule = driver["rules"][result["ruleIndex"]]
        assert rule["id"] == result["ruleId"], (rule["id"], result["ruleId"])
        assert rule["help"]["text"].startswith(rule["id"] + ": "), rule
        location = result["locations"][0]["physicalLocation"]
        region = location.get("region", {})
        # A note's command converted: its result is no error.
        want = "note" if result["message"]["text"].startswith("note: ") else "error"
        assert result["level"] == want, (result["level"], result["message"]["text"])
        out.append((location["artifactLocation"]["uri"], region.get("startLine", 0),
                    region.get("startColumn", 0), result["ruleId"], result["message"]["text"]))
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    if jsonschema is None:
        print("skipped: needs python3-jsonschema")
        sys.exit(77)
    program, cases = os.path.abspath(sys.argv[1]), sys.argv[2]
    with open(SCHEMA, encoding="utf-8") as f:
        validator = jsonschema.Draft4Validator(json.load(f))
    failures, checked, problems_seen, notes_seen = [], 0, 0, 0
    for name in sorted(os.listdir(cases)):
        case = os.path.join(cases, name)
        status_file = os.path.join(case, "status")
        tree_from = os.path.join(case, "tree.from")
        if not os.path.isdir(os.path.join(case, "tree")) and not os.path.exists(tree_from):
            continue
        if os.path.exists(status_file) and open(status_file).read().strip() == "2":
            continue  # a usage error writes no log
        with open(os.path.join(case, "args"), encoding="utf-8") as f:
            args = shlex.split(f.readline())
        with tempfile.TemporaryDirectory() as work:
            run = os.path.join(work, "run")
            if os.path.isdir(os.path.join(case, "tree")):
                shutil.copytree(os.path.join(case, "tree"), os.path.join(run, "tree"), symlinks=True)
            # Inputs shared with the single-file cases, as the case driver copies them.
            if os.path.exists(tree_from):
                os.makedirs(os.path.join(run, "tree"), exist_ok=True)
                with open(tree_from, encoding="utf-8") as f:
                    for source in f.read().split():
                        shutil.copy(os.path.join(cases, "..", "cases", source, "input.sps"),
                                    os.path.join(run, "tree", source + ".sps"))
            # The log beside the run's folder, where no case's output goes.
            done = subprocess.run([program] + args + ["--sarif", "../problems.sarif"], cwd=run,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            with open(os.path.join(work, "problems.sarif"), encoding="utf-8") as f:
                log = json.load(f)
        checked += 1
        errors = sorted(validator.iter_errors(log), key=str)
        if errors:
            failures.append("%s: not valid SARIF 2.1.0: %s" % (name, errors[0].message))
            continue
        # The problem lines go to standard error when the diff or the report takes standard output.
        to_stderr = "--diff" in args or "-" in args
        lines = problem_lines((done.stderr if to_stderr else done.stdout).decode("utf-8"))
        got = results(log)
        quiet = "-q" in args or "--quiet" in args  # no problem lines to hold the log to
        if not quiet and got != lines:
            failures.append("%s: results differ from the problem lines:\n  %s\n  %s" % (name, got, lines))
        problems_seen += len(lines)
        notes_seen += sum(1 for line in lines if line[4].startswith("note: "))
    # The validator is no formality: a log with a wrong level is refused.
    if checked:
        broken = copy.deepcopy(log)
        broken["runs"][0]["results"] = [{"message": {"text": "x"}, "level": "fatal"}]
        if validator.is_valid(broken):
            failures.append("the schema let a result with level \"fatal\" through")
    if problems_seen == 0 or notes_seen == 0:
        failures.append("no case had a problem or no case a note to log")
    for failure in failures:
        print("--- " + failure)
    print("%d passed, %d failed" % (checked - len(failures), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
