// A VM library that prints every option it is given, one a line (the exit hook's option by name
// only, its address varies), and then, like a VM short of memory, creates no VM.
#include <jni.h>

#include <cstdio>

extern "C" JNIEXPORT jint JNICALL JNI_CreateJavaVM(JavaVM** vm, void** env, void* args) {
  const auto* init = static_cast<const JavaVMInitArgs*>(args);
  std::printf("version %x, %d options, ignore unrecognized %d\n", static_cast<unsigned>(init->version),
              static_cast<int>(init->nOptions), static_cast<int>(init->ignoreUnrecognized));
  for (jint i = 0; i < init->nOptions; ++i)
    std::printf("%s%s\n", init->options[i].optionString, init->options[i].extraInfo ? " (with hook)" : "");
  std::fflush(stdout);
  *vm = nullptr;
  *env = nullptr;
  return JNI_ENOMEM;
}
