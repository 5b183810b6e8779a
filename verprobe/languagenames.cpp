// The language-name table, keyed by the low byte of a language identifier.
#include "languagenames.h"

namespace verprobe {
namespace {

// Turns the low byte of a language identifier into a fixed name by a linear search of a constant
// table. The pointers it returns refer to static storage, so they stay valid and must not be
// freed.
struct LanguageEntry {
    unsigned lowByte;
    const char* name;
};

constexpr LanguageEntry kLanguages[] = {
    {0x00, "NEUTRAL"},   {0x02, "BULGARIAN"}, {0x04, "CHINESE"},   {0x05, "CZECH"},
    {0x06, "DANISH"},    {0x07, "GERMAN"},    {0x08, "GREEK"},     {0x09, "ENGLISH"},
    {0x0A, "SPANISH"},   {0x0B, "FINNISH"},   {0x0C, "FRENCH"},    {0x0E, "HUNGARIAN"},
    {0x0F, "ICELANDIC"}, {0x10, "ITALIAN"},   {0x11, "JAPANESE"},  {0x12, "KOREAN"},
    {0x13, "DUTCH"},     {0x14, "NORWEGIAN"}, {0x15, "POLISH"},    {0x16, "PORTUGUESE"},
    {0x18, "ROMANIAN"},  {0x19, "RUSSIAN"},   {0x1A, "CROATIAN"},  {0x1B, "SLOVAK"},
    {0x1D, "SWEDISH"},   {0x1F, "TURKISH"},   {0x24, "SLOVENIAN"},
};

constexpr char kUnknownLanguage[] = "Unknown";

}  // namespace

const char* LanguageName(unsigned lowByte) {
    // The whole argument is compared, so 0x09 gives ENGLISH, while a full identifier such as
    // 0x0409 matches no entry.
    for (const LanguageEntry& entry : kLanguages)
        if (entry.lowByte == lowByte) return entry.name;
    return kUnknownLanguage;
}

}  // namespace verprobe
