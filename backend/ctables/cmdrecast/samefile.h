// Whether two paths name one file, for refusing to write the output over the input.
#pragma once

// True when both paths name one existing file, through whatever links or spellings.
bool SameFile(const char* a, const char* b);
