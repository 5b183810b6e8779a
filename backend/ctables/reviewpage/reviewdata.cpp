// Reading the conversion report into the review page's model, tolerant of missing members.
#include "reviewdata.h"

namespace {

using nlohmann::json;

// Turns the report's JSON into the structs of reviewdata.h without throwing on members that are
// absent or of another type. Everything goes through this lookup, which gives null for a
// non-object or a missing key; Text, Number and Flag add the type check and the fallback value.
// ReadFile builds on ReadCommand and counts results per kind as it goes, while ReadReviewSummary
// takes the report's own totals and does not compare them with those counts. Strings are not
// copied, so the JSON value must stay alive and unchanged while the results are in use.
const json* Member(const json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A string member as a view; absent, null or not a string: empty and *present false.
std::string_view Text(const json& object, const char* key, bool* present = nullptr) {
    const json* value = Member(object, key);
    const bool isText = value && value->is_string();
    if (present) *present = isText;
    // get_ref gives the string inside the JSON value itself; a copy taken with get would die here
    // and leave the view dangling.
    return isText ? std::string_view(value->get_ref<const std::string&>()) : std::string_view();
}

long long Number(const json& object, const char* key) {
    const json* value = Member(object, key);
    // A fraction is cut towards zero, so 3.9 reads as 3; a number written as a string reads as 0.
    return value && value->is_number() ? value->get<long long>() : 0;
}

bool Flag(const json& object, const char* key) {
    const json* value = Member(object, key);
    return value && value->is_boolean() && value->get<bool>();
}

ReviewCommand ReadCommand(const json& object) {
    ReviewCommand command;
    command.kind = Text(object, "kind");
    command.line = Number(object, "line");
    command.converted = Flag(object, "converted");
    if (const json* diagnostics = Member(object, "diagnostics"); diagnostics && diagnostics->is_array()) {
        for (const json& text : *diagnostics) {
            if (text.is_string()) command.diagnostics.push_back(text.get_ref<const std::string&>());
        }
    }
    if (const json* notes = Member(object, "notes"); notes && notes->is_array()) {
        for (const json& note : *notes) {
            const std::string_view text = Text(note, "text");
            // An object without a text still adds an empty note, so the command counts as
            // converted with notes; an entry that is not an object is skipped.
            if (note.is_object()) command.notes.push_back(text);
        }
    }
    command.original = Text(object, "original");
    // The flag keeps an empty replacement apart from none at all, which the page shows
    // differently.
    command.replacement = Text(object, "replacement", &command.hasReplacement);
    return command;
}

ReviewFile ReadFile(const json& object) {
    ReviewFile file;
    file.input = Text(object, "input");
    file.output = Text(object, "output", &file.hasOutput);
    file.status = Text(object, "status");
    file.error = Text(object, "error");
    if (const json* commands = Member(object, "commands"); commands && commands->is_array()) {
        file.commands.reserve(commands->size());
        for (const json& entry : *commands) {
            ReviewCommand command = ReadCommand(entry);
            if (command.WithNotes()) ++file.withNotes;
            // A command of another kind adds to none of these four counters but is still kept in
            // commands, and its notes still count.
            if (command.kind == "TABLES") {
                ++(command.converted ? file.tablesConverted : file.tablesFailed);
            } else if (command.kind == "IGRAPH") {
                ++(command.converted ? file.igraphConverted : file.igraphFailed);
            }
            file.commands.push_back(std::move(command));
        }
    }
    return file;
}

}  // namespace

bool ReviewFile::HasProblem() const {
    // A missing status reads as empty and therefore counts as a problem.
    return status != "converted" || !error.empty() || tablesFailed > 0 || igraphFailed > 0 ||
           withNotes > 0;
}

ReviewFile ReadReviewFile(const nlohmann::json& file) { return ReadFile(file); }

ReviewSummary ReadReviewSummary(const nlohmann::json& report) {
    ReviewSummary result;
    result.mode = Text(report, "mode");
    result.layout = Text(report, "layout");
    // Without a summary the counts stay at zero; they are not worked out from the files.
    if (const json* summary = Member(report, "summary")) {
        result.files = Number(*summary, "files");
        result.tablesConverted = Number(*summary, "tables_converted");
        result.tablesFailed = Number(*summary, "tables_failed");
        result.igraphConverted = Number(*summary, "igraph_converted");
        result.igraphFailed = Number(*summary, "igraph_failed");
        result.tablesWithNotes = Number(*summary, "tables_with_notes");
        result.igraphWithNotes = Number(*summary, "igraph_with_notes");
        result.stopped = Number(*summary, "stopped");
        result.errors = Number(*summary, "errors");
    }
    return result;
}

Review ReadReview(const nlohmann::json& report) {
    Review review;
    review.summary = ReadReviewSummary(report);
    if (const json* files = Member(report, "files"); files && files->is_array()) {
        review.files.reserve(files->size());
        for (const json& entry : *files) review.files.push_back(ReadFile(entry));
    }
    return review;
}
