# Builds a text file into a library that links no Qt, as Qt's resources
# would for a Qt one: at build time the file becomes a generated C++ source
# that defines
#
#   extern const char <name>[];              // the file's bytes, then a 0 byte
#   extern const std::size_t <name>Size;     // how many bytes the file holds
#
# in namespace hang_pindle_embedded.  Call hang_pindle_embed_text(<target>
# <name> <file>); the source is remade whenever the file changes.
#
# The bytes are written as a list of numbers rather than a string literal:
# C++ promises string literals only up to 65,536 characters, and
# -Wpedantic warns beyond that.

if(CMAKE_SCRIPT_MODE_FILE)
  # cmake -DINPUT=<file> -DOUTPUT=<source> -DNAME=<name> -P EmbedText.cmake
  file(READ "${INPUT}" hex HEX)
  string(LENGTH "${hex}" hexDigits)
  math(EXPR size "${hexDigits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # A byte above 0x7f (UTF-8 beyond ASCII, as an emoji's) does not fit a
  # char as a plain number.
  string(REGEX REPLACE "0x([89a-f][0-9a-f])," "char(0x\\1)," bytes "${bytes}")
  file(WRITE "${OUTPUT}"
    "// Made at build time from ${INPUT}; edit that file, not this one.\n"
    "#include <cstddef>\n"
    "namespace hang_pindle_embedded {\n"
    "extern const char ${NAME}[] = {${bytes}0x00};\n"
    "extern const std::size_t ${NAME}Size = ${size};\n"
    "}\n")
  return()
endif()

set(HANG_PINDLE_EMBED_TEXT_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(hang_pindle_embed_text target name file)
  cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
  set(source "${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.cpp")
  add_custom_command(
    OUTPUT "${source}"
    COMMAND "${CMAKE_COMMAND}" -DINPUT=${file} -DOUTPUT=${source} -DNAME=${name}
            -P "${HANG_PINDLE_EMBED_TEXT_SCRIPT}"
    DEPENDS "${file}" "${HANG_PINDLE_EMBED_TEXT_SCRIPT}"
    COMMENT "Building ${file} into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${source}")
endfunction()
