// Locale set-up and byte-string services in the user's multibyte code page.
// Every function treats a byte that does not begin a valid character as a
// one-byte character, so no walk over a user's text can stop early or skip bytes.
#pragma once

#include <cstddef>

// Sets the process up for the user's locale. Call once, before any other function here.
int EnableLocale();

// Byte length of the character at s (n >= 1 bytes available): 1 or more for a
// character, 0 for the NUL byte. A byte the code page rejects counts as 1.
int KOVAMBmblen_A(const char* s, std::size_t n);

// Upper-cases s in place; only characters whose upper case has the same byte
// length are changed, so the length never changes. Returns s.
char* KOVAMBstrupr_A(char* s);

// Non-zero when a and b are equal ignoring case. A length of -1 means "up to the NUL".
int KOVAMBqstricmp_A(const char* a, int lengthA, const char* b, int lengthB, int flags);

// Cuts buffer in place to at most n bytes without splitting a character. Returns buffer.
char* KOVAMBStringTruncate_A(char* buffer, std::size_t n);
