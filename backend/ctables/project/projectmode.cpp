// The project run: find the files, plan their outputs, convert them on worker threads, and
// print and report the results in sorted path order as they become available.
#include "projectmode.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <system_error>

#include "atomicfile/atomicfile.h"
#include "atomicfile/durablebatch.h"
#include "diffpath.h"
#include "filefinder.h"
#include "hostcompat/consoletext.h"
#include "hostcompat/mbcs.h"
#include "hostcompat/standardstreams.h"
#include "orderedwork.h"
#include "outputbatch.h"
#include "outputplan.h"
#include "progressline.h"
#include "projectfile.h"
#include "projectoptions.h"
#include "reportjson.h"
#include "reportstream.h"
#include "reporttext.h"
#include "reviewoutput.h"
#include "runplan.h"
#include "sariflog.h"
#include "standardstreams.h"
#include "unifieddiff.h"
#include "workerthreads.h"

namespace {

// How far workers may run ahead of delivery: each file ahead holds its report, so no further
// than a few files a worker. Further with outputs, so that workers go on while a batch is
// flushed, as far as staged outputs may wait (atomicfile::MostStagedAtOnce).
constexpr std::size_t kAheadPerWorker = 4;
constexpr std::size_t kAhead = 32;
// Beyond this many workers a larger window only costs memory (a -j far above the processors).
constexpr unsigned kMostWorkersAhead = 256;

// Lines that name files: UTF-8 on a redirected stream, the console's own wide output on a console.
void WriteLines(std::ostream& out, const std::string& text) {
    hostcompat::WriteNames(out, text, hostcompat::StreamForm::Utf8);
}

int UsageError(const std::string& reason) {
    WriteLines(std::cerr, "cmdrecast: " + reason + "\n");
    std::cerr << ProjectUsage() << std::flush;
    return 2;
}

}  // namespace

int RunProject(int argc, char** argv) {
    hostcompat::HoldClosedStandardStreams();
    EnableLocale();
    ProjectOptions options;
    std::string error;
    if (!ParseProjectOptions(std::vector<std::string>(argv + 1, argv + argc), options, error))
        return UsageError(error);
    // A diff's headers name each file relative to the current folder, where git apply and
    // patch -p1 will run.
    const RunPlan plan = ResolveRunPlan(
        options, options.mode == OutputMode::kDiff ? CurrentFolder() : std::string(), ProcessorCount());
    if (plan.mode == OutputMode::kConvert) {
        std::string folder = InputFolderHolding(plan.outputDir, plan.paths);
        if (!folder.empty())
            return UsageError("the output folder " + plan.outputDir + " is inside the input folder " + folder +
                              "; a later run would take the converted files for inputs");
    }
    // No output may fall on an input, whatever its name: refused before anything is written.
    std::string overInput = OutputOverInput(
        plan.paths, plan.reportPath, plan.htmlPath,
        plan.htmlPath.empty() ? std::string() : ReviewPageFolder(plan.htmlPath));
    if (!overInput.empty()) return UsageError(overInput);
    if (plan.mode == OutputMode::kDiff) {
        for (const std::string& path : plan.paths) {
            std::string clean;
            if (!path.empty() && !DiffPath(path, plan.currentFolder, clean))
                return UsageError(
                    path +
                    " is not below the current folder; a diff names its files relative to it");
        }
    }
    const unsigned jobs = plan.jobs;

    // Files are planned as they are found, so that memory stays flat however large the tree,
    // unless an output could meet another file: then the whole tree is known first.
    const std::string& outputDir = plan.outputDir;
    std::unique_ptr<SyntaxFileSearch> search;
    std::vector<PlannedFile> held;
    // Where arguments overlap, files are told apart by identity, taken before anything is
    // rewritten.
    if ((outputDir.empty() || OutputsPlannableOneByOne(plan.paths, outputDir)) &&
        !ArgumentsOverlap(plan.paths))
        search = std::make_unique<SyntaxFileSearch>(plan.paths, plan.exclude, false);
    else
        held = PlanOutputs(FindSyntaxFiles(plan.paths, plan.exclude), outputDir);
    overInput = OutputOverInput(held);
    if (!overInput.empty()) return UsageError(overInput);
    const std::size_t heldCount = held.size();

    // With the report or the diff on standard output, the console lines move to standard error.
    std::ostream& console = plan.consoleOnStandardError ? std::cerr : std::cout;
    if (plan.mode == OutputMode::kDiff) hostcompat::SetBinaryOutput();  // the diff keeps each line's own line end
    ProjectReport report;  // the totals; each file is reported as it is delivered
    report.plan = plan;
    const bool changeKnown = ReportsChanges(plan.mode);
    // Only converted outputs are staged for a batch flush; the other modes write nothing or
    // rewrite in place one by one.
    const bool staging = plan.mode == OutputMode::kConvert;
    // Slot i % ahead holds file i from its planning until it is delivered.
    const std::size_t ahead =
        staging ? atomicfile::MostStagedAtOnce()
                : std::max(kAhead, kAheadPerWorker * std::min(jobs, kMostWorkersAhead));
    std::vector<PlannedFile> planned(ahead);
    std::vector<std::unique_ptr<FileReport>> results(ahead);
    std::vector<std::unique_ptr<atomicfile::AtomicFile>> staged(ahead);
    std::atomic<std::size_t> problems{0};
    ProgressLine progress;
    std::unique_ptr<ReportStream> json;
    if (!plan.reportPath.empty()) json = std::make_unique<ReportStream>(plan.reportPath);
    std::unique_ptr<SarifLog> sarif;
    if (!plan.sarifPath.empty()) sarif = std::make_unique<SarifLog>(plan.sarifPath);
    std::unique_ptr<ReviewOutput> page;
    if (!plan.htmlPath.empty()) page = std::make_unique<ReviewOutput>(plan.htmlPath);

    OutputBatch outputs([&](FileReport& file) {
        AddToSummary(report.summary, file);
        if (!plan.quiet && ProblemCount(file) + WithNotesCount(file) > 0) {
            progress.Clear();
            std::ostringstream lines;
            WriteProblemLines(lines, file);
            WriteLines(console, lines.str());
            console.flush();
            CheckStandardOutput();
        }
        if (!file.diff.empty()) {
            progress.Clear();
            // Once standard output has failed, the rest of the diff is not worth making.
            if (CheckStandardOutput() == 0)
                std::cout << (plan.colour ? ColouredDiff(file.diff) : file.diff) << std::flush;
            CheckStandardOutput();
            file.diff = std::string();
        }
        if (sarif) sarif->Add(file);
        if (json || page) {
            const nlohmann::json entry = FileReportJson(file, changeKnown);
            if (json) json->Add(entry);
            if (page) page->Add(entry);
        }
    });
    const WorkThreads threads = RunOrderedTaken(
        [&](std::size_t i) {
            PlannedFile& slot = planned[i % ahead];
            if (!search) {
                if (i >= held.size()) return false;
                slot = std::move(held[i]);
                return true;
            }
            FoundFile found;
            if (!search->Next(found)) return false;
            slot = PlanOutput(found, outputDir);
            return true;
        },
        jobs,
        [&](std::size_t i) {
            if (staging) {
                // Workers hold the clean-up signals back for good, so that each output they
                // create needs no change of the signal mask; a signal goes to this thread.
                atomicfile::HoldSignalsInThisThread();
            }
            const std::size_t at = i % ahead;
            results[at] = std::make_unique<FileReport>(ConvertProjectFile(planned[at], plan, staging ? &staged[at] : nullptr));
            problems += static_cast<std::size_t>(ProblemCount(*results[at]));
        },
        [&](std::size_t i) {
            const std::size_t at = i % ahead;
            outputs.Add(std::move(*results[at]), std::move(staged[at]));
            results[at].reset();
            planned[at] = PlannedFile();
        },
        [&](const WorkProgress& p) {
            if (search)
                progress.Show(p.done, p.total, p.allKnown, problems.load());
            else
                progress.Show(p.done, heldCount, true, problems.load());
        },
        // Workers stay at most this far ahead of a batch being flushed.
        ahead);
    outputs.Finish();
    progress.Clear();
    if (threads.refused) {
        console.flush();
        if (threads.started == 0)
            std::cerr << "cmdrecast: no worker thread could be started; the files were converted "
                         "one after another\n";
        else
            std::cerr << "cmdrecast: the system granted only " << threads.started
                      << (threads.started == 1 ? " worker thread; the run went on with it\n"
                                               : " worker threads; the run went on with them\n");
    }

    WriteSummaryLine(console, report.summary);
    if (plan.mode == OutputMode::kInPlace) WriteInPlaceLine(console, report.summary);
    console.flush();
    CheckStandardOutput();
    int status = ProjectStatus(report.summary, plan.mode, plan.strict);
    // A report on standard output that fails is told as standard output's failure, below.
    if (json && !json->Finish(report) && plan.reportPath != "-") {
        const std::string& refusal = json->Refusal();
        WriteLines(std::cerr, "cmdrecast: " + (refusal.empty() ? "cannot write the report " + plan.reportPath : refusal) + "\n");
        status = 1;
    }
    if (sarif && !sarif->Finish()) {
        WriteLines(std::cerr, "cmdrecast: cannot write the SARIF log " + plan.sarifPath + "\n");
        status = 1;
    }
    if (page && !page->Finish(BuildReportJson(report))) {
        const std::string& refusal = page->Refusal();
        WriteLines(std::cerr, "cmdrecast: " + (refusal.empty() ? "cannot write the review page " + plan.htmlPath : refusal) + "\n");
        status = 1;
    }
    // The diff, the report or the console lines there: a failed write must not pass for a
    // complete one.
    if (const int error = FlushStandardOutput()) {
        std::cerr << "cmdrecast: cannot write to standard output: "
                  << std::generic_category().message(error) << std::endl;
        status = 1;
    }
    return status;
}
