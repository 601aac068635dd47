#pragma once
// The game pool's duplicate command on the tables: a copy of an entity under a new name.
#include <string>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

// The source name followed by the smallest n from 1 up such that no name of the category's
// table equals it ignoring case (Kitchen gives Kitchen1, then Kitchen2).
std::string DuplicateName(Project& project, int category, std::string_view source);

struct DuplicateResult {
  enum Status { Done, NoSource, Full } status = NoSource;
  int slot = 0;      // the copy's slot
  std::string name;  // the copy's name
};

// Copies the entry named `source` (exactly) into the first free slot of its table, starting
// from a new entry of the kind and then copying:
//   script     its lines
//   item       its script, the 10 speeds and all frames
//   character  speeds, frames, text colour, walk speed, start zoom, the four options, the extra
//              action names and each action's box and foot point (not the walk sound or font)
//   object     speeds, frames, box size and the lit flag
//   room       everything it holds, its room-object instances included; each copied instance
//              name gets the smallest number from 1 up that no other instance of any room
//              has (compared exactly). Character instances are not copied.
// The copy's name joins the kind's completion list (13, 12, 15; copied instance names list 16).
DuplicateResult DuplicateEntity(Project& project, int category, std::string_view source);

}  // namespace quendrel
