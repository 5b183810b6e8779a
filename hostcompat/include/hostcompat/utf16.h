// Heap UTF-16 strings made from the process's multibyte text.
// Every string returned here is owned by the caller until KOVAMBRelease.
#pragma once

typedef char16_t KOVAWChar;

// A new heap copy of text.
KOVAWChar* KOVAMBReplicate(const KOVAWChar* text);

// Appends text to *address (a string made here); *address may move.
int KOVAMBAppend(KOVAWChar** address, const KOVAWChar* text);

// A new heap UTF-16 string with the text of the NUL-terminated bytes.
KOVAWChar* KOVAMBTranscodeGeneric(const char* bytes);

// Frees *address and sets it to null.
void KOVAMBRelease(KOVAWChar** address);
