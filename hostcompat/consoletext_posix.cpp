// Text with file names on POSIX: the names are the bytes the system gave, written unchanged.
#include "hostcompat/consoletext.h"

namespace hostcompat {

void WriteNames(std::ostream& out, const std::string& text, StreamForm) { out << text; }

}  // namespace hostcompat
