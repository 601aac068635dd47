/*
 * Builds the short text keys for things in a room, parses them back into a kind and a number, and
 * composes script ids from a leading digit, padded numbers and the room name.
 */
#include "editor/editors/room/instancekeys.h"

#include <cstdio>

#include "common/text/numbers.h"

namespace quendrel {
namespace {

// The width is a minimum: 7 becomes "007", but 1234 keeps all four digits.
std::string ThreeDigits(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

}  // namespace

InstanceKey ParseInstanceKey(std::string_view key) {
  InstanceKey parsed;
  if (key.size() < 4) return parsed;
  const std::string_view prefix = key.substr(0, 3);
  // Text that is not a number falls back to 0 and is rejected together with zero and negative
  // numbers.
  const int n = common::StrToIntDef(key.substr(3), 0);
  if (n <= 0) return parsed;
  if (prefix == "obj")
    parsed.kind = InstanceKey::Kind::Object;
  else if (prefix == "mid")
    parsed.kind = InstanceKey::Kind::Handle;
  else if (prefix == "chr")
    parsed.kind = InstanceKey::Kind::Character;
  else
    return parsed;
  // The number is set only once the prefix is known, so a None result keeps number 0.
  parsed.number = n;
  return parsed;
}

std::string ObjectKey(int slot) { return "obj" + common::IntToStr(slot); }
std::string HandleKey(int slot) { return "mid" + common::IntToStr(slot); }
std::string CharacterKey(int entry) { return "chr" + common::IntToStr(entry); }

std::string RoomScriptId(std::string_view room) { return "8" + std::string(room); }
std::string ObjectScriptId(int slot, std::string_view room) { return "6" + ThreeDigits(slot) + std::string(room); }
std::string CharacterScriptId(int entry) { return "7" + ThreeDigits(entry); }
// Cell (3, 12) of room "hall" gives "5003012hall".
std::string WalkmapCellScriptId(int x, int y, std::string_view room) {
  return "5" + ThreeDigits(x) + ThreeDigits(y) + std::string(room);
}

}  // namespace quendrel
