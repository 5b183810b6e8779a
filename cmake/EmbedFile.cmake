# Files of the source tree compiled in as C++ constants, their bytes exactly as they stand.
# Included, it gives recast_embed_file(); run as a script (cmake -P), it writes one source.
#
#   recast_embed_file(TARGET NAME FILE HEADER)
# adds to TARGET a generated source that defines `const char NAME[]`, FILE's bytes ending in a NUL,
# declared extern in HEADER (on the target's include path). The source is remade when FILE
# changes; only CMake itself runs, so the cross builds need no other tool.

if(CMAKE_SCRIPT_MODE_FILE)
  # cmake -DINPUT=... -DOUTPUT=... -DNAME=... -DHEADER=... -P EmbedFile.cmake
  file(READ "${INPUT}" hex HEX)
  # The pages write the constant as a C string: a NUL in the file would cut it short there.
  string(REGEX MATCHALL "[0-9a-f][0-9a-f]" bytes "${hex}")
  list(FIND bytes "00" nul)
  if(NOT nul EQUAL -1)
    message(FATAL_ERROR "${INPUT}: holds a NUL byte at offset ${nul}")
  endif()
  # A string literal of hex escapes, sixteen bytes a line: every byte an escape of its own, so
  # none runs into the next, and the literal's own NUL ends it.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" body "${hex}")
  string(REPEAT "\\\\x.." 16 line)
  string(REGEX REPLACE "(${line})" "\\1\"\n  \"" body "${body}")
  get_filename_component(source "${INPUT}" NAME)
  file(WRITE "${OUTPUT}"
       "// Made by the build from ${source}: its bytes. Edit that file, not this one.\n"
       "#include \"${HEADER}\"\n\n"
       "const char ${NAME}[] =\n  \"${body}\";\n")
  return()
endif()

set(RECAST_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(recast_embed_file target name file header)
  get_filename_component(input "${file}" ABSOLUTE)
  get_filename_component(base "${file}" NAME)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${base}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" "-DINPUT=${input}" "-DOUTPUT=${output}" "-DNAME=${name}"
            "-DHEADER=${header}" -P "${RECAST_EMBED_SCRIPT}"
    DEPENDS "${input}" "${RECAST_EMBED_SCRIPT}"
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
