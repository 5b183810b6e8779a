// The review page's style sheet: readable side-by-side code, problems that stand out.
#include "pageassets.h"

const char kReviewPageStyle[] = R"CSS(
:root { --ok: #1b7a3a; --bad: #b3261e; --bad-bg: #fdecea; --notes: #8a5a00; --line: #d6d9de; --muted: #5f6670;
  --code-bg: #f6f8fa; }
* { box-sizing: border-box; }
[hidden] { display: none !important; }
body { margin: 0; font: 15px/1.45 system-ui, -apple-system, "Segoe UI", sans-serif; color: #1f2328;
  background: #fff; }
header, main, #controls { max-width: 1400px; margin: 0 auto; padding: 0 20px; }
h1 { font-size: 1.6em; margin: 18px 0 4px; }
h2 { font-size: 1.15em; margin: 0; word-break: break-all; }
h3 { font-size: 1em; margin: 0 0 8px; font-weight: 600; display: flex; flex-wrap: wrap; gap: 4px 10px;
  align-items: baseline; }
a { color: #0b57d0; }
.verdict { margin: 0 0 12px; font-size: 1.05em; }
.verdict.bad { color: var(--bad); font-weight: 600; }
.verdict.ok { color: var(--ok); font-weight: 600; }
.verdict.notes { color: var(--notes); font-weight: 600; }
#summary { display: flex; flex-wrap: wrap; gap: 12px 32px; align-items: center; margin-bottom: 16px; }
.counts { display: grid; grid-template-columns: repeat(7, auto); gap: 0 18px; margin: 0; }
.counts div { display: flex; flex-direction: column-reverse; }
.counts dt { color: var(--muted); font-size: .85em; }
.counts dd { margin: 0; font-size: 1.5em; font-weight: 600; }
.counts dd.bad-count { color: var(--bad); }
#summary-chart text { font: 13px system-ui, sans-serif; fill: #1f2328; }
#summary-chart .chart-kind { font-weight: 600; }
.bar-ok { fill: var(--ok); }
.bar-failed { fill: var(--bad); }
.legend { color: var(--muted); font-size: .85em; }
.legend span::before { content: ""; display: inline-block; width: 10px; height: 10px; margin: 0 4px 0 10px; }
.legend .ok::before { background: var(--ok); }
.legend .bad::before { background: var(--bad); }
/* The file list: rows laid out on their own (a grid each) rather than as one table, inside a
   box of its own height, so that thousands of files neither slow the filter nor push the
   commands far down. */
.file-list-box { max-height: 24em; overflow: auto; border: 1px solid var(--line); margin: 6px 0 10px; }
#file-list { display: block; width: 100%; font-size: .93em; border-collapse: collapse; }
#file-list thead, #file-list tbody { display: block; }
#file-list thead { position: sticky; top: 0; z-index: 1; }
#file-list tr { display: grid; grid-template-columns: minmax(0, 1fr) repeat(4, 7.5em) 7em; }
/* Thousands of rows on a department's index: those scrolled out of the box are not laid out. */
#file-list tbody tr { content-visibility: auto; contain-intrinsic-size: auto 1.9em; }
th, td { display: block; text-align: left; padding: 4px 10px; border-bottom: 1px solid var(--line); }
th { background: #f0f2f5; font-weight: 600; font-size: .9em; }
th:not(:first-child):not(:last-child) { text-align: right; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
td.file { word-break: break-all; }
td.n.bad-count, .status-bad { color: var(--bad); font-weight: 600; }
.status-ok { color: var(--ok); }
details { margin: 0 0 14px; }
details ul { columns: 2; font-size: .9em; }
#controls { position: sticky; top: 0; z-index: 2; background: rgba(255,255,255,.96);
  border-bottom: 1px solid var(--line); padding-top: 8px; padding-bottom: 8px; display: flex;
  flex-wrap: wrap; gap: 8px 20px; align-items: center; }
#controls label { cursor: pointer; }
#search { font: inherit; padding: 4px 8px; width: 22em; max-width: 100%; border: 1px solid #9aa0a6;
  border-radius: 4px; }
#shown-count { color: var(--muted); }
/* Skipping the rendering of what is out of view keeps 10 000 commands fast to open and filter. */
section.file { margin: 22px 0; content-visibility: auto; contain-intrinsic-size: auto 900px; }
.file-head { border-bottom: 2px solid var(--line); padding-bottom: 4px; margin-bottom: 10px; }
.file-meta { color: var(--muted); font-size: .9em; margin: 2px 0 0; word-break: break-all; }
.file-error { background: var(--bad-bg); border-left: 4px solid var(--bad); padding: 6px 10px;
  margin: 8px 0; white-space: pre-wrap; }
article.cmd { border: 1px solid var(--line); border-radius: 6px; padding: 10px 12px; margin: 0 0 12px;
  content-visibility: auto; contain-intrinsic-size: auto 260px; }
article.cmd.failed { border-color: var(--bad); border-left-width: 5px; }
article.cmd.noted { border-color: var(--notes); border-left-width: 5px; }
.cmd-link { font-family: ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace; font-weight: 400;
  word-break: break-all; }
.kind { font-size: .8em; letter-spacing: .04em; background: #e8eaed; border-radius: 3px; padding: 0 6px; }
.state-ok { color: var(--ok); }
.state-failed { color: #fff; background: var(--bad); border-radius: 3px; padding: 0 6px; }
.state-notes { color: #fff; background: var(--notes); border-radius: 3px; padding: 0 6px; }
ul.diagnostics { list-style: none; margin: 0 0 10px; padding: 6px 10px; background: var(--bad-bg);
  border-left: 4px solid var(--bad); color: #7a1812; font-weight: 600; }
ul.diagnostics li { white-space: pre-wrap; }
article.cmd.noted ul.diagnostics { background: #fdf3e1; border-left-color: var(--notes); color: #5c3c00; }
.pair { display: grid; grid-template-columns: minmax(0, 1fr) minmax(0, 1fr); gap: 10px; }
@media (max-width: 800px) { .pair { grid-template-columns: minmax(0, 1fr); } }
.side-title { font-size: .8em; color: var(--muted); margin-bottom: 2px; }
pre { margin: 0; padding: 8px 10px; background: var(--code-bg); border: 1px solid var(--line);
  border-radius: 4px; font: 13px/1.4 ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace;
  white-space: pre-wrap; overflow-wrap: anywhere; tab-size: 8; }
.no-replacement { color: var(--muted); font-style: italic; margin: 0; padding: 8px 0; }
:target { outline: 3px solid #f2b600; outline-offset: 2px; }
.back { margin: 0 0 6px; }
#failed-list, #notes-list { list-style: none; padding: 0; }
#failed-list li, #notes-list li { padding: 4px 0; border-bottom: 1px solid var(--line);
  content-visibility: auto; contain-intrinsic-size: auto 1.9em; }
#failed-list .kind, #notes-list .kind { margin: 0 8px; }
#failed-list .diagnostic { color: #7a1812; white-space: pre-wrap; }
a.code { font-family: ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace; font-weight: 600;
  color: inherit; }
#codes { margin: 28px 0; }
.code-help pre { margin: 8px 0; background: #fff; }
#notes-list .diagnostic { color: var(--notes); white-space: pre-wrap; }
)CSS";
