/*
 * Turns the text waiting in a window's mailbox into a request. TakeMailboxRequest empties the box,
 * then lets RequestTargetExists pick the table to search by form name; script windows go on to
 * ScriptIdExists, which takes the id apart by its first character. Nothing here changes the
 * project.
 */
#include "editor/shell/mailboxrequest.h"

#include "common/text/numbers.h"

namespace quendrel {
namespace {

constexpr std::string_view kFree = "free";

// Three decimal digits at `pos`; -1 when they are not.
int ThreeDigits(std::string_view id, size_t pos) {
  // The length test covers short ids, so callers may pass any position without checking first.
  if (id.size() < pos + 3) return -1;
  int value = 0;
  for (size_t i = pos; i < pos + 3; ++i) {
    if (id[i] < '0' || id[i] > '9') return -1;
    value = value * 10 + (id[i] - '0');
  }
  return value;
}

bool MediaExists(const Project& p, std::string_view name) {
  for (const mediaspeicher* table : {&p.Images, &p.Sounds, &p.Music, &p.Movies})
    if (table->FindExact(name) != 0) return true;
  return false;
}

}  // namespace

bool ScriptIdExists(const Project& p, std::string_view id) {
  if (id.empty()) return false;
  const std::string_view rest = id.substr(1);
  switch (id[0]) {
    case '0': return p.Cutscenes.FindExact(rest) != 0;
    case '1': return p.Items.FindExact(rest) != 0;
    case '5': {
      const int x = ThreeDigits(id, 1), y = ThreeDigits(id, 4);
      // Order matters: y is at least 1 only when the id has seven characters, so substr(7) cannot
      // throw. "5012007Hall" gives x 12, y 7 and room "Hall".
      return x >= 1 && y >= 1 && p.Rooms.FindExact(id.substr(7)) != 0;
    }
    case '6': {
      const int slot = ThreeDigits(id, 1);
      // An id of four characters or fewer yields an empty room name instead of a throwing substr.
      const int room = p.Rooms.FindExact(id.size() > 4 ? id.substr(4) : std::string_view());
      return room != 0 && p.Rooms[room].objects.Used(slot);
    }
    // The exact length rejects trailing text: "7003" asks for slot 3, "7003a" fails.
    case '7': return id.size() == 4 && p.RoomChars.Used(ThreeDigits(id, 1));
    case '8': return p.Rooms.FindExact(rest) != 0;
    default: return false;
  }
}

bool RequestTargetExists(const Project& p, std::string_view formName, std::string_view text) {
  if (formName == "room") return p.Rooms.FindExact(text) != 0;
  if (formName == "objbox") return p.Objects.FindExact(text) != 0;
  if (formName == "charbox") return p.Characters.FindExact(text) != 0;
  if (formName == "itembox") return p.Items.FindExact(text) != 0;
  if (formName == "Form2") return MediaExists(p, text);
  if (formName == "skriptwindow") return ScriptIdExists(p, text);
  return false;
}

MailboxRequest TakeMailboxRequest(Mailbox& box, const Project& project, std::string_view formName) {
  MailboxRequest request;
  if (box.empty()) return request;
  // Copied before the box is cleared, as the lookup and the result still need it.
  const std::string text = box.text();
  box.clear();
  if (text == kFree || !RequestTargetExists(project, formName, text)) {
    request.kind = MailboxRequest::Kind::Reset;
    return request;
  }
  request.kind = MailboxRequest::Kind::Show;
  request.name = text;
  return request;
}

}  // namespace quendrel
