#pragma once
// Field and argument helpers for the ";"-separated lines of project and game files and for
// script commands. Text is CP-1252 bytes; nothing here converts encodings.
#include <string>
#include <string_view>

namespace common {

// Field n (from 1) of a ";"-separated line, untrimmed; empty when the line has fewer fields.
std::string GetField(std::string_view line, int n);
// The same field without a copy: a view into `line`.
std::string_view FieldView(std::string_view line, int n);

// Every "," replaced by "." (before a real is converted).
std::string CommaToPoint(std::string_view text);

// The byte that stands for ";" inside a frame script stored at the end of a ";" line.
inline constexpr char kEscapedSemicolon = '\xAF';
// ";" -> 0xAF, and every 0xAF -> ";".
std::string EscapeSemicolons(std::string_view script);
std::string UnescapeSemicolons(std::string_view text);

// The n-th ";"-separated argument of a command: blanks trimmed at both ends, then one leading
// and one trailing double quote removed. A ";" inside quotes still separates. A text that begins
// with ";" has its first argument after that ";". Arguments beyond the last are empty.
std::string GetArgument(std::string_view text, int n);

// The text after the first "(" up to (not including) the next ")", or to the end when no ")"
// follows; empty when there is no "(". Untrimmed (the engine's script reader trims on top).
std::string TextInParens(std::string_view text);

// Part of a path after its last separator ("\" or "/"); empty when there is none.
std::string FileNamePart(std::string_view path);
// Part of a path before its last separator, without it; empty when there is none.
std::string FolderPart(std::string_view path);

}  // namespace common
