// The project run: find the files, plan their outputs, convert them on worker threads, and
// print and report the results in sorted path order as they become available.
#include "projectmode.h"

#include <atomic>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "atomicfile/atomicfile.h"
#include "filefinder.h"
#include "hostcompat/consoletext.h"
#include "hostcompat/mbcs.h"
#include "orderedwork.h"
#include "outputplan.h"
#include "progressline.h"
#include "projectfile.h"
#include "projectoptions.h"
#include "reportjson.h"
#include "reporttext.h"
#include "reviewpage.h"
#include "unifieddiff.h"
#include "workerthreads.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// The diff keeps each line's own line end, also where text mode would change it.
void SetBinaryOutput() {
#ifdef _WIN32
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

// Lines that name files: UTF-8 on a redirected stream, the console's own wide output on a console.
void WriteLines(std::ostream& out, const std::string& text) {
    hostcompat::WriteNames(out, text, hostcompat::StreamForm::Utf8);
}

int UsageError(const std::string& reason) {
    WriteLines(std::cerr, "cmdrecast: " + reason + "\n");
    std::cerr << ProjectUsage() << std::flush;
    return 2;
}

bool WriteText(const std::string& text, const std::string& path) {
    if (path == "-") {
        WriteLines(std::cout, text);
        std::cout.flush();
        return static_cast<bool>(std::cout);
    }
    return atomicfile::WriteWholeFile(path, text, atomicfile::Mode::Replace) == atomicfile::Result::Done;
}

// The JSON report and the review page are two views of one value.
bool WriteReports(const ProjectReport& report, const ProjectOptions& options) {
    nlohmann::json value = BuildReportJson(report);
    bool written = true;
    if (!options.reportPath.empty() && !WriteText(value.dump(2) + "\n", options.reportPath)) {
        WriteLines(std::cerr, "cmdrecast: cannot write the report " + options.reportPath + "\n");
        written = false;
    }
    if (!options.htmlPath.empty()) {
        std::ostringstream page;
        if (!WriteReviewPage(value, page) || !WriteText(page.str(), options.htmlPath)) {
            WriteLines(std::cerr, "cmdrecast: cannot write the review page " + options.htmlPath + "\n");
            written = false;
        }
    }
    return written;
}

}  // namespace

int RunProject(int argc, char** argv) {
    EnableLocale();
    ProjectOptions options;
    std::string error;
    if (!ParseProjectOptions(std::vector<std::string>(argv + 1, argv + argc), options, error))
        return UsageError(error);
    if (options.mode == OutputMode::kConvert) {
        std::string folder = InputFolderHolding(options.outputDir, options.paths);
        if (!folder.empty())
            return UsageError("the output folder " + options.outputDir + " is inside the input folder " + folder +
                              "; a later run would take the converted files for inputs");
    }
    unsigned jobs = options.jobs != 0 ? options.jobs : ProcessorCount();

    std::vector<PlannedFile> plan = PlanOutputs(FindSyntaxFiles(options.paths),
                                                options.mode == OutputMode::kConvert ? options.outputDir : "");

    // With the report or the diff on standard output, the console lines move to standard error.
    const bool diff = options.mode == OutputMode::kDiff;
    std::ostream& console = options.reportPath == "-" || diff ? std::cerr : std::cout;
    const bool colour = options.colour == ColourChoice::kAlways ||
                        (options.colour == ColourChoice::kAuto && diff && StandardOutputIsTerminal());
    if (diff) SetBinaryOutput();
    const bool keepAll = !options.reportPath.empty() || !options.htmlPath.empty();
    ProjectReport report;
    report.mode = options.mode;
    report.keepLayout = options.keepLayout;
    report.batch = options.batch;
    FileJob job;
    job.batch = options.batch;
    job.mode = options.mode;
    job.keepLayout = options.keepLayout;
    job.backupSuffix = options.backupSuffix;
    std::vector<FileReport> results(plan.size());
    std::atomic<std::size_t> problems{0};
    ProgressLine progress;

    RunOrdered(
        plan.size(), jobs,
        [&](std::size_t i) {
            results[i] = ConvertProjectFile(plan[i], job);
            problems += static_cast<std::size_t>(ProblemCount(results[i]));
        },
        [&](std::size_t i) {
            FileReport& file = results[i];
            AddToSummary(report.summary, file);
            if (!options.quiet && ProblemCount(file) > 0) {
                progress.Clear();
                std::ostringstream lines;
                WriteProblemLines(lines, file);
                WriteLines(console, lines.str());
                console.flush();
            }
            if (!file.diff.empty()) {
                progress.Clear();
                std::cout << (colour ? ColouredDiff(file.diff) : file.diff) << std::flush;
                file.diff = std::string();
            }
            if (keepAll)
                report.files.push_back(std::move(file));
            else
                file = FileReport();  // only the totals are needed from here on
        },
        [&](const WorkProgress& p) { progress.Show(p.done, p.total, problems.load()); });
    progress.Clear();

    WriteSummaryLine(console, report.summary);
    console.flush();
    int status = ProjectStatus(report.summary);
    if (keepAll && !WriteReports(report, options)) status = 1;
    return status;
}
