#pragma once
// The archive password file "game.005" that the builder writes into a protected game and the
// engine reads back: one line of 60 decimal digits. Character k (1..20) of the password is
// written as the three digits of its character code times the multiplier of its group
// (characters 1-5, 6-10, 11-15, 16-20). Every multiplier gives exactly three digits for every
// character code 48..122, so each group is always three digits wide.
//
// This only hides the media archives from casual eyes; it is no secrecy. The password itself is
// never logged or shown.
#include <array>
#include <string>
#include <string_view>

namespace common {

inline constexpr int kArchivePasswordLength = 20;
inline constexpr std::array<int, 4> kArchivePasswordMultipliers = {7, 3, 8, 5};

// The 60-digit line for a password of 20 characters from "0"-"9", "A"-"Z", "a"-"z"; empty when
// the password is not such a text.
std::string EncodeArchivePassword(std::string_view password);

// The password of a 60-digit line (trailing blanks ignored); false when the line is not one the
// encoder can write (wrong length, a non-digit, a group that is no multiple of its multiplier or
// gives a character outside the alphabet).
bool DecodeArchivePassword(std::string_view line, std::string& password);

}  // namespace common
