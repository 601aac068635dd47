#pragma once
// Number text as the project and game files hold it: decimal integers, booleans "-1"/"0",
// reals with "." in general format (up to 15 significant digits). Never the process locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

std::string IntToStr(int64_t value);
// Integer conversion: leading blanks allowed, optional sign, decimal digits or "$"/"0x" hex;
// nothing else after the number; must fit 32 bits. Empty optional when the text is no integer.
std::optional<int32_t> StrToInt(std::string_view text);
int32_t StrToIntDef(std::string_view text, int32_t fallback);

// "-1" for true, "0" for false.
std::string BoolToStr(bool value);
// A number is true when not zero; "true"/"false" in any letter case are accepted too.
std::optional<bool> StrToBool(std::string_view text);

// General format, up to 15 significant digits, "." separator: 1, 0.66, 1.25, 1E20, 1E-5.
std::string FloatToStr(double value);
// A real with "." (callers apply CommaToPoint first); blanks around it allowed.
std::optional<double> StrToFloat(std::string_view text);

// Round to nearest with exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int64_t Round(double value);
// Drop the fraction (toward zero).
int64_t Trunc(double value);

}  // namespace common
