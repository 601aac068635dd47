#pragma once
// The one lower-casing routine of both programs: CP-1252 letters (ASCII, the accented Latin-1
// capitals and the CP-1252 extras Š Œ Ž Ÿ), as Windows lower-cases ANSI text.
#include <string>
#include <string_view>

namespace common {

char LowerChar(char c);
std::string LowerCase(std::string_view text);
// Equal ignoring letter case (by LowerChar).
bool SameText(std::string_view a, std::string_view b);

}  // namespace common
