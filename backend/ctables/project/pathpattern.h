// Shell-style patterns over relative paths, for --exclude: the same on every platform.
#pragma once

#include <string>
#include <vector>

// Whether the whole of path matches pattern: * any run of bytes (also across "/"), ? any one
// byte, [abc], [a-z], [!abc] one byte of a set or outside it, \ takes the next byte as it is.
// Letter case counts. A pattern with an unclosed [ takes the [ as itself.
bool PathMatches(const std::string& pattern, const std::string& path);

// Whether any pattern matches path.
bool AnyPathMatches(const std::vector<std::string>& patterns, const std::string& path);
