// Names of the primary languages a translation entry can name.
#pragma once

namespace verprobe {

// The name for the low byte of a language identifier; "Unknown" for any byte not in the table.
const char* LanguageName(unsigned lowByte);

}  // namespace verprobe
