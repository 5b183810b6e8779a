# Cross toolchain for 32-bit Windows, the form the programs ship in.
set(MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
