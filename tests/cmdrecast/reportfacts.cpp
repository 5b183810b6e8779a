// Reads a project conversion report for the project-mode case driver (run_project_case.sh):
// whether it holds together, and its files and commands as plain lines a shell script reads.
//   reportfacts REPORT check            the files in sorted path order, the summary adding up
//   reportfacts REPORT rules            "interactive" or "batch"
//   reportfacts REPORT layout           "classic" or "kept"
//   reportfacts REPORT files            one line per file: input TAB status TAB output
//   reportfacts REPORT console DIR [crlf]
//                                       DIR/console.N: the single-file form's console lines for
//                                       file N (from 0), with CR LF line ends when asked
//   reportfacts REPORT error-outputs    the output path of each file in error that has one
//   reportfacts REPORT written DIR      every converted command's replacement stands in its
//                                       output under DIR as written (line ends aside; outputs
//                                       of ASCII only, whose text the report does not re-encode)
#include <algorithm>
#include <fstream>
#include <iterator>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

int Check(const json& report) {
    int failures = 0;
    std::vector<std::string> inputs;
    for (const json& file : report.at("files")) inputs.push_back(file.at("input").get<std::string>());
    for (std::size_t i = 1; i < inputs.size(); ++i) {
        if (inputs[i] < inputs[i - 1]) {
            std::cout << "report not in sorted path order: " << inputs[i - 1] << " before " << inputs[i] << '\n';
            ++failures;
            break;
        }
    }
    long tablesConverted = 0, tablesFailed = 0, igraphConverted = 0, igraphFailed = 0, stopped = 0, errors = 0;
    long tablesWithNotes = 0, igraphWithNotes = 0;
    for (const json& file : report.at("files")) {
        const std::string status = file.at("status").get<std::string>();
        stopped += status == "stopped";
        errors += status == "error";
        long fileWithNotes = 0, fileFailed = 0;
        for (const json& command : file.at("commands")) {
            const bool tables = command.at("kind") == "TABLES";
            const bool converted = command.at("converted").get<bool>();
            (tables ? (converted ? tablesConverted : tablesFailed) : (converted ? igraphConverted : igraphFailed)) += 1;
            // Every note is one of the command's diagnostics; only a converted command has notes.
            const json& notes = command.at("notes");
            for (const json& note : notes) {
                const json& diagnostics = command.at("diagnostics");
                if (std::find(diagnostics.begin(), diagnostics.end(), note.at("text")) == diagnostics.end()) {
                    std::cout << "a note is not among the command's diagnostics: " << note.dump() << '\n';
                    ++failures;
                }
            }
            if (!notes.empty() && !converted) {
                std::cout << "a command not converted has notes\n";
                ++failures;
            }
            fileWithNotes += !notes.empty();
            fileFailed += !converted;
            (tables ? tablesWithNotes : igraphWithNotes) += !notes.empty();
        }
        if (file.at("commands_with_notes") != fileWithNotes) {
            std::cout << "commands_with_notes of " << file.at("input") << " does not add up\n";
            ++failures;
        }
        if (status == "converted" && fileWithNotes + fileFailed > 0) {
            std::cout << file.at("input") << " needs review but is reported converted\n";
            ++failures;
        }
    }
    const json& summary = report.at("summary");
    const bool adds = summary.at("files") == report.at("files").size() && summary.at("tables_converted") == tablesConverted &&
                      summary.at("tables_failed") == tablesFailed && summary.at("igraph_converted") == igraphConverted &&
                      summary.at("igraph_failed") == igraphFailed && summary.at("stopped") == stopped &&
                      summary.at("errors") == errors && summary.at("tables_with_notes") == tablesWithNotes &&
                      summary.at("igraph_with_notes") == igraphWithNotes;
    if (!adds) {
        std::cout << "report summary does not add up\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

std::string OutputOf(const json& file) {
    const json& output = file.at("output");
    return output.is_null() ? std::string() : output.get<std::string>();
}

int Console(const json& report, const std::string& dir, bool crlf) {
    std::size_t index = 0;
    for (const json& file : report.at("files")) {
        std::ofstream out(dir + "/console." + std::to_string(index++), std::ios::binary);
        for (const json& command : file.at("commands")) {
            if (command.value("left_by_earlier_run", false)) continue;  // no console line: nothing was done
            out << (command.at("kind") == "TABLES" ? "Tables" : "Igraph")
                << (command.at("converted").get<bool>() ? " conversion was successful!" : " conversion failed!")
                << (crlf ? "\r\n" : "\n");
        }
        if (!out) return 1;
    }
    return 0;
}

int Written(const json& report, const std::string& dir) {
    int failures = 0;
    for (const json& file : report.at("files")) {
        const std::string output = OutputOf(file);
        if (output.empty()) continue;
        std::ifstream in(dir + "/" + output, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bool ascii = true;
        for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (!ascii) continue;
        // The report's texts end their lines in line feeds: a Windows output's carriage returns
        // go, and in a file of carriage returns alone each one is a line feed there.
        const bool carriageReturnLines = text.find('\n') == std::string::npos;
        std::string plain;
        for (char c : text)
            if (c != '\r') plain.push_back(c);
            else if (carriageReturnLines) plain.push_back('\n');
        for (const json& command : file.at("commands")) {
            if (!command.at("converted").get<bool>()) continue;
            const std::string replacement = command.at("replacement").get<std::string>();
            if (plain.find(replacement) == std::string::npos) {
                std::cout << output << ": the replacement of line " << command.at("line") << " is not what was written\n";
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: reportfacts REPORT check|rules|files|console DIR [crlf]|error-outputs\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    json report;
    try {
        report = json::parse(in);
    } catch (const std::exception& error) {
        std::cout << "the report is not JSON: " << error.what() << '\n';
        return 1;
    }
    const std::string what = argv[2];
    try {
        if (what == "check") return Check(report);
        if (what == "rules" || what == "layout") {
            std::cout << report.at(what).get<std::string>() << '\n';
            return 0;
        }
        if (what == "only") {  // the kind converted alone, or nothing
            const json& only = report.at("only");
            std::cout << (only.is_null() ? std::string() : only.get<std::string>()) << '\n';
            return 0;
        }
        if (what == "files") {
            for (const json& file : report.at("files"))
                std::cout << file.at("input").get<std::string>() << '\t' << file.at("status").get<std::string>() << '\t'
                          << OutputOf(file) << '\n';
            return 0;
        }
        if (what == "console" && argc >= 4) return Console(report, argv[3], argc >= 5 && std::string(argv[4]) == "crlf");
        if (what == "written" && argc >= 4) return Written(report, argv[3]);
        if (what == "error-outputs") {
            for (const json& file : report.at("files"))
                if (file.at("status") == "error" && !OutputOf(file).empty()) std::cout << OutputOf(file) << '\n';
            return 0;
        }
    } catch (const std::exception& error) {
        std::cout << "the report lacks a field: " << error.what() << '\n';
        return 1;
    }
    std::cerr << "reportfacts: unknown request " << what << '\n';
    return 2;
}
