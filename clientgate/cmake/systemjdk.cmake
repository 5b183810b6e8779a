# Locates the system's default JDK (headers, javac, jar, VM library) from the javac on PATH,
# following its links, so that another JDK installed alongside is never picked by accident.
# Set CLIENTGATE_JDK_HOME to choose another one.
if(NOT CLIENTGATE_JDK_HOME)
  find_program(CLIENTGATE_JAVAC_ON_PATH javac)
  if(CLIENTGATE_JAVAC_ON_PATH)
    file(REAL_PATH "${CLIENTGATE_JAVAC_ON_PATH}" _clientgate_javac)
    cmake_path(GET _clientgate_javac PARENT_PATH _clientgate_bin)
    cmake_path(GET _clientgate_bin PARENT_PATH _clientgate_home)
  elseif(DEFINED ENV{JAVA_HOME})
    set(_clientgate_home "$ENV{JAVA_HOME}")
  else()
    message(FATAL_ERROR "clientgate needs a JDK (javac on PATH or JAVA_HOME); on Debian: default-jdk-headless")
  endif()
  set(CLIENTGATE_JDK_HOME "${_clientgate_home}" CACHE PATH "JDK whose headers, tools and VM library clientgate uses")
endif()

if(NOT EXISTS "${CLIENTGATE_JDK_HOME}/include/jni.h")
  message(FATAL_ERROR "No jni.h in ${CLIENTGATE_JDK_HOME}/include")
endif()
if(WIN32)
  # Cross-compiling: the build machine's JDK has the portable jni.h, and the launcher has its
  # own machine-dependent part for Windows.
  set(_clientgate_jni_md_dir "${CMAKE_CURRENT_LIST_DIR}/../platform/jni_win32")
else()
  file(GLOB _clientgate_jni_md "${CLIENTGATE_JDK_HOME}/include/*/jni_md.h")
  list(GET _clientgate_jni_md 0 _clientgate_jni_md)
  cmake_path(GET _clientgate_jni_md PARENT_PATH _clientgate_jni_md_dir)
endif()
set(CLIENTGATE_JNI_INCLUDE_DIRS "${CLIENTGATE_JDK_HOME}/include" "${_clientgate_jni_md_dir}")
set(CLIENTGATE_JAVAC "${CLIENTGATE_JDK_HOME}/bin/javac")
set(CLIENTGATE_JAR "${CLIENTGATE_JDK_HOME}/bin/jar")
find_file(CLIENTGATE_VM_LIBRARY libjvm.so
  PATHS "${CLIENTGATE_JDK_HOME}/lib/server" "${CLIENTGATE_JDK_HOME}/jre/lib/amd64/server"
  NO_DEFAULT_PATH)
