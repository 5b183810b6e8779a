// The machine-dependent JNI declarations for Windows targets, used in place of the build
// machine's own when cross-compiling: the VM's entry points use the standard calling
// convention there, and a 64-bit integer is "long long" (long has 32 bits on 64-bit Windows).
#pragma once

#define JNIEXPORT __declspec(dllexport)
#define JNIIMPORT __declspec(dllimport)
#define JNICALL __stdcall

typedef int jint;
typedef long long jlong;
typedef signed char jbyte;
