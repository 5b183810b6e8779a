// A VM library for the launcher's tests that never delivers a VM: it prints the heap level
// it was started with and its maximum-heap option, then fails as a VM short of memory would.
#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" JNIEXPORT jint JNICALL JNI_CreateJavaVM(JavaVM** vm, void** env, void* args) {
  const auto* init = static_cast<const JavaVMInitArgs*>(args);
  const char* maxHeap = "(no -Xmx)";
  for (jint i = 0; i < init->nOptions; ++i)
    if (std::strncmp(init->options[i].optionString, "-Xmx", 4) == 0) maxHeap = init->options[i].optionString;
  const char* level = std::getenv("KOVAClientMaxHeapLevel");
  std::printf("stub VM: KOVAClientMaxHeapLevel=%s %s\n", level ? level : "(unset)", maxHeap);
  std::fflush(stdout);
  *vm = nullptr;
  *env = nullptr;
  return JNI_ENOMEM;
}
