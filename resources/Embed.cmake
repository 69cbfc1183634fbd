# Writes NAME.cpp, which defines one resource from the file SOURCE or, without one, from the digits in HEX.

if(SOURCE)
    file(READ "${SOURCE}" HEX HEX)
endif()

string(LENGTH "${HEX}" digits)
math(EXPR size "${digits} / 2")

string(REPEAT "." 64 one_line)
string(REGEX REPLACE "(${one_line})" "\\1\n" lines "${HEX}")
string(REGEX REPLACE "([^\n][^\n])" "0x\\1," bytes "${lines}")

file(WRITE "${NAME}.cpp" "#include \"resources/BinaryData.h\"

static const unsigned char bytes[] {
${bytes} 0, 0 };

const char* const BinaryData::${NAME} = reinterpret_cast<const char*> (bytes);
const int BinaryData::${NAME}Size = ${size};
")
