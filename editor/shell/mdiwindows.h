#pragma once
// The seven MDI editor windows of the main window, by form name: the window toggle's two UI
// texts, the request mailbox the window polls and how often, the word of its config.ini position
// keys ("<word> Top", "<word> Left") and where it opens when no position is stored.
#include <array>
#include <string_view>

#include "editor/model/session.h"
#include "editor/texts/configkeys.h"

namespace quendrel {

struct MdiWindowInfo {
  const char* formName;
  const char* action;       // the main window's toggle action
  int showText;             // toggle caption while the window is closed
  int hideText;             // toggle caption while it is open
  Mailbox EditorSession::*mailbox;  // null: the window has no mailbox (the cursor window)
  int pollMs;               // mailbox timer
  const char* configWord;   // also the key that records the window as open at exit
  int defaultLeft;
  int defaultTop;
};

// In the order of the window menu.
inline constexpr std::array<MdiWindowInfo, 7> kMdiWindows = {{
    {"room", "windowroom", 36, 37, &EditorSession::RoomRequest, 200, kKeyRaum, 1, 1},
    {"objbox", "windowobject", 38, 39, &EditorSession::ObjectRequest, 250, kKeyObjekt, 15, 15},
    {"charbox", "Windowchar", 40, 41, &EditorSession::CharacterRequest, 250, kKeyCharacter, 45, 45},
    {"itembox", "windowitem", 42, 43, &EditorSession::ItemRequest, 250, kKeyGegenstand, 30, 30},
    {"Form2", "windowpreview", 44, 45, &EditorSession::PreviewRequest, 250, kKeyVorschau, 604, 462},
    {"skriptwindow", "windowskript", 46, 47, &EditorSession::ScriptRequest, 250, kKeySkript, 564, 12},
    {"mausbox", "windowmaus", 48, 49, nullptr, 250, kKeyMauszeiger, 5, 305},
}};

// The window of a form name (compared exactly); null when it names none of the seven.
const MdiWindowInfo* FindMdiWindow(std::string_view formName);

}  // namespace quendrel
