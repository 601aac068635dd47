#pragma once
// The keys by which the room editor names what lies under the pointer or is selected, and the
// script ids it writes into ScriptRequest for them.
//
//   "obj" + n   object instance n of the edited room (slot 1..200)
//   "mid" + n   the baseline handle of object instance n
//   "chr" + v   character instance v (entry 1..300 of RoomChars)
//   "free", ""  nothing
//
// Numbers are decimal without leading zeros in a key and three digits with leading zeros in a
// script id.
#include <string>
#include <string_view>

namespace quendrel {

struct InstanceKey {
  enum class Kind { None, Object, Handle, Character };
  Kind kind = Kind::None;
  int number = 0;

  bool IsObject() const { return kind == Kind::Object; }
  bool IsCharacter() const { return kind == Kind::Character; }
  bool IsHandle() const { return kind == Kind::Handle; }
};

// The key of a text; a prefix without a positive number after it is Kind::None.
InstanceKey ParseInstanceKey(std::string_view key);

std::string ObjectKey(int slot);
std::string HandleKey(int slot);
std::string CharacterKey(int entry);

// "8" + room: the room's script.
std::string RoomScriptId(std::string_view room);
// "6" + slot in three digits + room: an object instance's script.
std::string ObjectScriptId(int slot, std::string_view room);
// "7" + entry in three digits: a placed character's script.
std::string CharacterScriptId(int entry);
// "5" + x in three digits + y in three digits + room: a walkmap cell's script.
std::string WalkmapCellScriptId(int x, int y, std::string_view room);

}  // namespace quendrel
