# Writes the bytes of INPUT as a C++ array named NAME into the header OUTPUT.
file(READ ${INPUT} bytes HEX)
string(LENGTH "${bytes}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REPEAT "0x..," 16 line)  # CMake's expressions know no {n}
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT} "// Made at build time from ${INPUT_NAME}; do not edit.\n#pragma once\n\n"
     "inline constexpr unsigned char ${NAME}[${size}] = {\n    ${bytes}\n};\n")
