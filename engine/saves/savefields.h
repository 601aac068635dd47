#pragma once
// Fields of save-game lines. A line holds ";"-separated fields; the reader trims the blanks
// around each field and drops one leading and one trailing double quote, as the script
// arguments are read.
//
// Texts (names, variable texts, text slots) are written as they stand, so a file without
// unusual texts has exactly the plain layout. A text that would not read back that way - one
// holding ";" or a line break, or one that begins or ends with a blank or a double quote - is
// written in double quotes with ";", CR, LF and "%" as "%3B", "%0D", "%0A" and "%25". A plain
// text never begins with a double quote, so a field in double quotes is such an escaped text;
// there "%" followed by anything but two hex digits reads as itself.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenplay {

// A text as the writer puts it into a field.
std::string SaveText(std::string_view text);
// Whether a text goes into a field as it stands (SaveText gives the text itself).
bool IsPlainSaveText(std::string_view text);
// Appends SaveText(text) to `out`.
void AppendSaveText(std::string& out, std::string_view text);

// The fields of a line, each trimmed and unquoted (escaped texts decoded). A line that begins
// with ";" has its first field after that ";" (as script arguments are read).
void SplitSaveFields(std::string_view line, std::vector<std::string>& fields);
// One field of a line read so, as a view into the field when it needs no decoding; an escaped
// text is decoded into `decoded` and the view is into that.
std::string_view ReadSaveFieldView(std::string_view field, std::string& decoded);
// A whole line read as one field.
std::string ReadSaveField(std::string_view line);

// Numbers of the fields. Integers in decimal (or "$"/"0x" hex); booleans as any number
// (non-zero is true) or true/false; colours as unsigned decimal (negative values wrap); reals
// with "." or ",". Nothing when the text is no such number.
std::optional<int> SaveInt(std::string_view field);
std::optional<bool> SaveBool(std::string_view field);
std::optional<std::uint32_t> SaveColour(std::string_view field);
std::optional<double> SaveReal(std::string_view field);

// Number text as the writer puts it.
void AppendInt(std::string& out, long long value);
void AppendBool(std::string& out, bool value);  // "-1" / "0"
void AppendReal(std::string& out, double value);

}  // namespace quenplay
