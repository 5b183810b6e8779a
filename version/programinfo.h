// The --version and --help requests every program answers the same way, before its own forms.
#pragma once

namespace recast {

// When the whole command line is "--version" or "--help", prints "name version" or helpText on
// standard output, sets status (0, or 1 when standard output could not be written) and returns
// true. Any other command line is left to the program: its own forms keep their meaning.
bool AnswerInfoRequest(int argc, char** argv, const char* name, const char* helpText, int& status);

}  // namespace recast
