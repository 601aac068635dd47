#pragma once
// Reading a request mailbox, as every editor window does on its timer: an empty mailbox means
// nothing to do, "free" resets the window, any other text names what to show. A name the project
// does not hold resets the window as "free" does, so a stale request never shows half a thing.
// The mailbox is emptied in every case.
#include <string>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

struct MailboxRequest {
  enum class Kind { None, Reset, Show };
  Kind kind = Kind::None;
  std::string name;  // Kind::Show: the entity name or ScriptId
};

MailboxRequest TakeMailboxRequest(Mailbox& box, const Project& project, std::string_view formName);

// Whether `text` names something that the window `formName` can show: a room ("room"), an
// object, character or item definition, a media entry of any kind ("Form2"), or a ScriptId whose
// owner exists ("skriptwindow"). Names compare exactly.
bool RequestTargetExists(const Project& project, std::string_view formName, std::string_view text);

// A ScriptId: "0" + named script, "1" + item, "5" + 3-digit x + 3-digit y + room (walkmap cell),
// "6" + 3-digit slot + room (room object), "7" + 3-digit slot (placed character), "8" + room.
bool ScriptIdExists(const Project& project, std::string_view id);

}  // namespace quendrel
