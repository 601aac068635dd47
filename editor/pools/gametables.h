#pragma once
// The game pool's five categories and their tables, one row each: the image index of their
// nodes, the UI texts of their default name, "full" message and kind word, the editor window
// they are shown in, their completion list and their default-name counter.
#include <array>
#include <cstdint>

#include "editor/model/project.h"
#include "editor/pools/discard.h"
#include "editor/pools/poolhost.h"
#include "editor/tree/treemodel.h"

namespace quendrel {

struct GameKind {
  int category;
  int image;          // TreeKind of the entries
  int baseText;       // default name: this word + counter
  int fullText;       // message when the table is full
  int kindText;       // "The Script" etc. in the duplicate-name message
  PoolWindow window;  // the editor window of the kind
  int wordList;       // completion list of the names; 0 for none
  uint16_t EditorSession::*counter;
  Mailbox EditorSession::*mailbox;  // the request mailbox of the kind's window
};

inline constexpr std::array<GameKind, kGameCategoryCount> kGameKinds = {{
    {kCharacterCategory, kCharacterNode, 31, 143, 155, PoolWindow::Character, 0, &EditorSession::CharacterCounter,
     &EditorSession::CharacterRequest},
    {kScriptCategory, kScriptNode, 33, 141, 156, PoolWindow::Script, kScriptWords, &EditorSession::ScriptCounter,
     &EditorSession::ScriptRequest},
    {kItemCategory, kItemNode, 32, 142, 152, PoolWindow::Item, kItemWords, &EditorSession::ItemCounter, &EditorSession::ItemRequest},
    {kObjectCategory, kObjectNode, 30, 144, 153, PoolWindow::Object, 0, &EditorSession::ObjectCounter, &EditorSession::ObjectRequest},
    {kRoomCategory, kRoomNode, 29, 145, 154, PoolWindow::Room, kRoomWords, &EditorSession::RoomCounter, &EditorSession::RoomRequest},
}};

// The kind whose entries have this image index; null for folders and unknown images.
inline const GameKind* GameKindOfImage(int image) {
  for (const GameKind& k : kGameKinds)
    if (k.image == image) return &k;
  return nullptr;
}

// Calls f(table) with the category's table.
template <class F>
decltype(auto) WithGameTable(Project& p, int category, F&& f) {
  switch (category) {
    case kScriptCategory: return f(p.Cutscenes);
    case kItemCategory: return f(p.Items);
    case kObjectCategory: return f(p.Objects);
    case kRoomCategory: return f(p.Rooms);
    default: return f(p.Characters);
  }
}

}  // namespace quendrel
