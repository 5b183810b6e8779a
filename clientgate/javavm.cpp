// Start-up of the Java VM through the JNI invocation interface, the call of the client's
// static main method and the reading of a pending Java exception as text.
#include "javavm.h"

#include <jni.h>

#include "errorbox.h"
#include "jclauncher.h"
#include "messages.h"
#include "vmoptions.h"

namespace clientgate {

using gateplatform::WString;

namespace {

using CreateJavaVM = jint(JNICALL*)(JavaVM**, void**, void*);

// The VM calls this when the client ends the VM (System.exit); it never returns.
extern "C" void JNICALL exitHook(jint status) {
  g_launcher.reset();
  gateplatform::terminateProcess(status);
}

// The text of an exception from its toString(); empty when any step yields nothing.
WString exceptionText(JNIEnv* env, jthrowable exception) {
  if (!exception) return {};
  jclass type = env->GetObjectClass(exception);
  jmethodID toString = type ? env->GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
  jstring text = toString ? static_cast<jstring>(env->CallObjectMethod(exception, toString)) : nullptr;
  if (!text) {
    env->ExceptionClear();  // no further JNI call may run with the lookup's own failure pending
    return {};
  }
  jsize length = env->GetStringLength(text);
  const jchar* chars = env->GetStringChars(text, nullptr);
  if (!chars) return {};
  WString result(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(length));
  env->ReleaseStringChars(text, chars);
  return result;
}

void reportJniError(JNIEnv* env, unsigned failurePoint) {
  WString text;
  if (jthrowable exception = env->ExceptionOccurred()) {
    env->ExceptionClear();
    text = exceptionText(env, exception);
  }
  if (text.empty()) text = formatMessage(kMsgFailurePoint, failurePoint);
  reportError(kMsgJniError, text);
}

// Runs the client's main method; false when it could not be called or ended with an exception.
bool runMain(JNIEnv* env, const JCLauncher& launcher) {
  jclass driver = env->FindClass(launcher.mainClassName().c_str());
  if (!driver) return reportJniError(env, 682), false;
  jmethodID main = env->GetStaticMethodID(driver, "main", "([Ljava/lang/String;)V");
  if (!main) return reportJniError(env, 750), false;
  jclass stringClass = env->FindClass("java/lang/String");
  if (!stringClass) return reportJniError(env, 766), false;
  const auto& arguments = launcher.arguments();
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(arguments.size()), stringClass, nullptr);
  if (!array) return reportJniError(env, 773), false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    jstring argument = env->NewString(reinterpret_cast<const jchar*>(arguments[i].data()),
                                      static_cast<jsize>(arguments[i].size()));
    env->SetObjectArrayElement(array, static_cast<jsize>(i), argument);
    env->DeleteLocalRef(argument);
  }

  env->CallStaticVoidMethod(driver, main, array);

  if (jthrowable exception = env->ExceptionOccurred()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
    reportError(kMsgMainThrew, exceptionText(env, exception));
    return false;
  }
  return true;
}

}  // namespace

int runJavaClient(const JCLauncher& launcher) {
  // The VM gets its own modifiable copies, freed as soon as the creation call has returned.
  std::vector<std::string> copies = launcher.vmOptionStrings();
  std::vector<JavaVMOption> options(copies.size());
  for (std::size_t i = 0; i < copies.size(); ++i) {
    options[i].optionString = copies[i].data();
    options[i].extraInfo = copies[i] == kExitHookOption ? reinterpret_cast<void*>(&exitHook) : nullptr;
  }
  JavaVMInitArgs initArgs{};
  initArgs.version = JNI_VERSION_1_6;
  initArgs.nOptions = static_cast<jint>(options.size());
  initArgs.options = options.data();
  initArgs.ignoreUnrecognized = JNI_TRUE;

  launcher.setPath();

  unsigned error = 0;
  void* library = gateplatform::loadLibrary(launcher.vmLibraryPath(), error);
  if (!library) reportError(kMsgVmNotFound, launcher.vmLibraryPath(), error);
  void* entry = gateplatform::findSymbol(library, "JNI_CreateJavaVM", error);
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (!entry) {
    reportError(kMsgVmNotFound, launcher.vmLibraryPath(), error);
  } else {
    try {
      reinterpret_cast<CreateJavaVM>(entry)(&vm, reinterpret_cast<void**>(&env), &initArgs);
    } catch (...) {
      vm = nullptr;  // a VM whose creation threw is no VM
    }
  }
  options.clear();
  copies.clear();

  if (!vm) launcher.restartWithSmallerHeap();

  // Anything but a normal end of the client's main is a failure, so it ends with status 1.
  int status = runMain(env, launcher) ? 0 : 1;
  vm->DestroyJavaVM();
  return status;
}

}  // namespace clientgate
