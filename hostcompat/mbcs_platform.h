// What each platform's file gives the shared byte-string services: how one character
// is upper-cased.
#pragma once

// Upper-cases the character of len bytes at s in place when its upper case has the same
// byte length; leaves it alone otherwise.
void UpperCaseCharacter(char* s, int len);
