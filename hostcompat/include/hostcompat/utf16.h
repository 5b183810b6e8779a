// Heap UTF-16 strings made from the process's multibyte text.
// Every string returned here is owned by the caller until KOVAMBRelease, and
// may be read but not shortened or lengthened other than through KOVAMBAppend.
// Byte text is read in the ANSI code page on Windows. On POSIX, which has none, it is read
// as UTF-8 where it is valid and any other byte as its Windows-1252 character (legacy files
// were written there), so nothing is lost.
#pragma once

typedef char16_t KOVAWChar;

// A new heap copy of text; null when memory runs out.
KOVAWChar* KOVAMBReplicate(const KOVAWChar* text);

// Appends text to *address (a string made here, or null for a fresh copy);
// *address may move. 0 on success; -1 when memory runs out, *address untouched.
int KOVAMBAppend(KOVAWChar** address, const KOVAWChar* text);

// A new heap UTF-16 string with the text of the NUL-terminated bytes; null
// when memory runs out.
KOVAWChar* KOVAMBTranscodeGeneric(const char* bytes);

// Frees *address (null is allowed) and sets it to null.
void KOVAMBRelease(KOVAWChar** address);
