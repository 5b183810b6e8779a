# Renders one manual page as plain text with CR LF line ends, for the Windows zips.
# usage: cmake -DGROFF=... -DPAGE=page.1 -DOUTPUT=page.txt -P rendertext.cmake
execute_process(
  COMMAND ${GROFF} -man -Tascii -P-cbou -rLL=78n -rcR=1 ${PAGE}
  OUTPUT_VARIABLE text
  ERROR_VARIABLE warnings
  RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff could not render ${PAGE} cleanly: ${warnings}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
