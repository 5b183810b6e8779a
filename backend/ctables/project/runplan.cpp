// A project run's options resolved into its plan.
#include "runplan.h"

#include <cstdio>

#include "hostcompat/standardstreams.h"

// Copies the options into a plan field by field and settles the values that depend on more than a
// plain copy: the kinds converted, the output folder, the job count, the colour and the console's
// stream.
RunPlan ResolveRunPlan(const ProjectOptions& options, const std::string& currentFolder, unsigned processors) {
    RunPlan plan;
    plan.paths = options.paths;
    plan.exclude = options.exclude;
    plan.mode = options.mode;
    plan.conversion.batch = options.batch;
    plan.conversion.keepLayout = options.keepLayout;
    // "igraph" turns tables off and "tables" turns igraph off; an empty or other text leaves both
    // on.
    plan.conversion.convertTables = options.only != "igraph";
    plan.conversion.convertIgraph = options.only != "tables";
    plan.only = options.only;
    if (options.mode == OutputMode::kConvert) plan.outputDir = options.outputDir;
    plan.backupSuffix = options.backupSuffix;
    plan.breakLinks = options.breakLinks;
    plan.currentFolder = currentFolder;
    plan.reportPath = options.reportPath;
    plan.htmlPath = options.htmlPath;
    plan.sarifPath = options.sarifPath;
    plan.encoding = options.encoding;
    plan.jobs = options.jobs != 0 ? options.jobs : processors;
    plan.quiet = options.quiet;
    plan.strict = options.strict;
    const bool diff = options.mode == OutputMode::kDiff;
    // kAuto colours only a diff that goes to a terminal, while kAlways sets the flag in every
    // mode.
    plan.colour = options.colour == ColourChoice::kAlways ||
                  (options.colour == ColourChoice::kAuto && diff && hostcompat::IsTerminal(stdout));
    plan.consoleOnStandardError = options.reportPath == "-" || diff;
    return plan;
}
