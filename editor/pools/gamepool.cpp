/*
 * Runs the game pool's commands on the selected tree node and keeps tables, completion lists and
 * tree nodes in step. A node is tied to its table entry by image, which gives the kind, and by
 * text, which gives the name; no slot number is stored in the tree. Insert and Duplicate fill a
 * slot first and then share Place to add the node. Editor windows learn of a selection through
 * request strings in the project, where ScriptRequest carries a leading digit for the kind and
 * "free" stands for no entity.
 */
#include "editor/pools/gamepool.h"

#include <unordered_set>
#include <vector>

#include "common/config/configfile.h"
#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "editor/pools/duplicate.h"
#include "editor/pools/entityrename.h"
#include "editor/pools/newentities.h"
#include "editor/texts/configkeys.h"
#include "editor/texts/uitexts.h"

namespace quendrel {

namespace {

// Null for no selection and for folders, which is how the methods below tell entities from
// folders.
const GameKind* KindOf(const TreeNode* node) { return node ? GameKindOfImage(node->image) : nullptr; }

// The default name: the kind's word and counter; each name of the table equal to the candidate
// (ignoring case) moves the counter on, until a pass finds none.
std::string DefaultName(Project& p, const GameKind& kind) {
  const std::string base = GetLangText(kind.baseText);
  // A reference into the project, so numbers stepped over here stay used up even if the caller
  // then finds the table full. The accepted number itself is not consumed; Insert does that at its
  // end.
  uint16_t& counter = p.*kind.counter;
  for (;;) {
    const std::string candidate = base + common::IntToStr(counter);
    const int equal = WithGameTable(p, kind.category, [&](auto& table) {
      int n = 0;
      table.ForEachUsed([&](int, const auto& e) { n += common::SameText(e.name, candidate) ? 1 : 0; });
      return n;
    });
    if (equal == 0) return candidate;
    // Advances by the number of matches: at counter 3 with one entry named word plus 3, the next
    // candidate is word plus 4.
    counter = static_cast<uint16_t>(counter + equal);
  }
}

// The slot is reset to its kind's defaults first and named afterwards. Characters are handled by
// the default branch, as in WithGameTable.
void SetNewEntity(Project& p, int category, int slot, const std::string& name) {
  switch (category) {
    case kScriptCategory: *p.Cutscenes.Edit(slot) = Rcutscene{name, {}}; return;
    case kItemCategory: SetNewItem(*p.Items.Edit(slot)); p.Items.Edit(slot)->name = name; return;
    case kObjectCategory: SetNewObject(*p.Objects.Edit(slot)); p.Objects.Edit(slot)->name = name; return;
    case kRoomCategory:
      SetNewRoom(*p.Rooms.Edit(slot), p.GameWidth, p.GameHeight);
      p.Rooms.Edit(slot)->name = name;
      return;
    default:
      SetNewCharacter(*p.Characters.Edit(slot), p.GameWidth, p.GameHeight);
      p.Characters.Edit(slot)->name = name;
      return;
  }
}

}  // namespace

TreeNode* GamePool::Place(int category, const std::string& name, int image) {
  TreeNode* folder = tree_.Selected();
  if (folder && NodeCategoryIndex(tree_, folder) == category) {
    // An entity cannot hold children, so its parent folder or root takes the new node.
    if (!IsFolder(folder)) {
      folder = folder->Parent();
      tree_.Select(folder);
    }
  } else {
    folder = tree_.Root(category);
    tree_.Select(folder);
  }
  // The position 0 is provisional, since SortLevel orders the level afterwards. The node pointer
  // is returned for the caller to start the in-place rename.
  TreeNode* node = tree_.InsertChild(folder, 0, name, image);
  p_.ProjectModified = true;
  host_.RefreshStatusBar();
  tree_.Select(node);
  SortLevel(tree_, folder);
  return node;
}

TreeNode* GamePool::Insert(int category) {
  if (category < 0 || category >= kGameCategoryCount || tree_.RootCount() <= category) return nullptr;
  const GameKind& kind = kGameKinds[static_cast<size_t>(category)];
  // The window is opened before the table is checked, so it appears even when the insert ends with
  // the "full" message.
  if (!host_.IsWindowOpen(kind.window)) host_.OpenWindow(kind.window);

  const std::string name = DefaultName(p_, kind);
  const int slot = WithGameTable(p_, category, [](auto& table) { return table.FirstFree(); });
  if (slot == 0) {
    host_.ShowError(GetLangText(kind.fullText));
    return nullptr;
  }
  SetNewEntity(p_, category, slot, name);
  if (kind.wordList) p_.CompletionLists.AddSorted(kind.wordList, name);
  TreeNode* node = Place(category, name, kind.image);
  // Runs after the node is placed, so the next default name starts its search past this one.
  ++(p_.*kind.counter);
  return node;
}

TreeNode* GamePool::NewFolder() {
  TreeNode* folder = AddNewFolder(tree_, p_.GameFolderCounter);
  if (folder) p_.ProjectModified = true;
  return folder;
}

void GamePool::Click() {
  const TreeNode* node = tree_.Selected();
  const GameKind* kind = KindOf(node);
  if (!kind) return;
  const std::string& name = node->text;
  // Items and rooms have scripts of their own, so a click on one fills two mailboxes: an item Lamp
  // puts "1Lamp" into ScriptRequest and, further down, "Lamp" into ItemRequest.
  switch (kind->category) {
    case kItemCategory: p_.ScriptRequest = "1" + name; break;
    case kRoomCategory: p_.ScriptRequest = "8" + name; break;
    default: break;
  }
  if (host_.IsWindowOpen(kind->window)) host_.BringToFront(kind->window);
  // For scripts the kind's mailbox is ScriptRequest itself, hence the "0" prefix. The mailbox is
  // written whether or not the window is open.
  p_.*kind->mailbox = kind->category == kScriptCategory ? "0" + name : name;
}

void GamePool::KeyUp() {
  const TreeNode* node = tree_.Selected();
  if (!node) return;
  const GameKind* kind = KindOf(node);
  const int category = kind ? kind->category : -1;
  if (category == kScriptCategory)
    p_.ScriptRequest = "0" + node->text;
  else if (category == kItemCategory)
    p_.ScriptRequest = "1" + node->text;
  else
    p_.ScriptRequest = "free";
  // Unlike Click, a key release writes the kind's own mailbox just when its window is open. A room
  // also puts "free" into ScriptRequest here, not "8" and its name.
  if (!kind || !host_.IsWindowOpen(kind->window)) return;
  host_.BringToFront(kind->window);
  // Skipped for scripts, because their mailbox is ScriptRequest and the plain name would overwrite
  // the prefixed one set above.
  if (category != kScriptCategory) p_.*kind->mailbox = node->text;
}

bool GamePool::DoubleClick() {
  const TreeNode* node = tree_.Selected();
  if (!node) return false;
  const bool rename = IsFolder(node) && node->Depth() == 1 && node->ChildCount() == 0;
  if (const GameKind* kind = KindOf(node); kind && !host_.IsWindowOpen(kind->window)) {
    host_.OpenWindow(kind->window);
    if (kind->category == kScriptCategory) p_.ScriptRequest = "0" + node->text;
  }
  return rename;
}

TreeNode* GamePool::Duplicate() {
  const TreeNode* node = tree_.Selected();
  const GameKind* kind = KindOf(node);
  if (!kind || tree_.RootCount() <= kind->category) return nullptr;
  // The copy is made from the table entry named by the node's text, so a node without a matching
  // entry yields NoSource and null, with no message.
  const DuplicateResult r = DuplicateEntity(p_, kind->category, node->text);
  if (r.status == DuplicateResult::NoSource) return nullptr;
  if (r.status == DuplicateResult::Full) {
    host_.ShowError(GetLangText(kind->fullText));
    return nullptr;
  }
  TreeNode* copy = Place(kind->category, r.name, kind->image);
  switch (kind->category) {
    case kScriptCategory: p_.ScriptRequest = "0" + r.name; break;
    case kItemCategory:
      p_.ScriptRequest = "1" + r.name;
      p_.ItemRequest = r.name;
      break;
    case kRoomCategory:
      p_.RoomRequest = r.name;
      p_.ScriptRequest = "8" + r.name;
      break;
    // Characters and objects have no script request, so their own mailbox is enough.
    default: p_.*kind->mailbox = r.name; break;
  }
  return copy;
}

bool GamePool::Delete() {
  TreeNode* node = tree_.Selected();
  if (!node || node->Depth() == 0) return false;
  const int category = NodeCategoryIndex(tree_, node);
  if (category >= kGameCategoryCount) return false;
  const GameKind* kind = KindOf(node);
  if (!p_.SilentDelete) {
    // Entities ask for confirmation, and folders do so when they have children; an empty folder
    // goes without a question.
    if (kind && !host_.Confirm(GetLangText(137) + " " + node->text + " " + GetLangText(138))) return false;
    if (!kind && node->ChildCount() > 0 &&
        !host_.Confirm(GetLangText(139) + " " + node->text + " " + GetLangText(140)))
      return false;
  }
  if (kind) {
    // The entry goes before the node, whose text supplies the name.
    DiscardEntity(p_, kind->category, node->text);
    RemoveNode(node);
  } else {
    // The folder leaves the tree first, so the names below it no longer count as present in the
    // sweep that follows.
    RemoveNode(node);
    // Entries of the category that no node of their kind names any more go with the folder.
    const GameKind& swept = kGameKinds[static_cast<size_t>(category)];
    std::unordered_set<std::string> named;
    tree_.ForEachTopDown([&](const TreeNode& n, int) {
      if (n.image == swept.image) named.insert(common::LowerCase(n.text));
    });
    // Slots are collected first and discarded after the pass, so the table is not changed while it
    // is being walked.
    std::vector<int> gone;
    WithGameTable(p_, category, [&](auto& table) {
      table.ForEachUsed([&](int slot, const auto& e) {
        if (!named.count(common::LowerCase(e.name))) gone.push_back(slot);
      });
    });
    for (int slot : gone) DiscardSlot(p_, category, slot);
  }
  host_.RefreshStatusBar();
  RouteAfterDelete();
  return true;
}

// Tells the editor windows about the selection left after a delete. With an item folder or root
// selected, ScriptRequest and ItemRequest both become "free"; mailboxes of other categories keep
// their content.
void GamePool::RouteAfterDelete() {
  const TreeNode* node = tree_.Selected();
  if (!node) return;
  const int category = NodeCategoryIndex(tree_, node);
  const GameKind* kind = KindOf(node);
  if (kind && kind->category == kScriptCategory)
    p_.ScriptRequest = "0" + node->text;
  else if (kind && kind->category == kItemCategory)
    p_.ScriptRequest = "1" + node->text;
  else if (category == kScriptCategory || category == kItemCategory)
    p_.ScriptRequest = "free";
  for (const GameKind& k : kGameKinds) {
    if (k.category == kScriptCategory) continue;
    // Comparing addresses works because KindOf returns pointers into this same array.
    if (kind == &k)
      p_.*k.mailbox = node->text;
    else if (category == k.category)
      p_.*k.mailbox = "free";
  }
}

std::string GamePool::RenameEnded(TreeNode* node, std::string_view text) {
  p_.ProjectModified = true;
  // The name before the edit comes from oldNodeName_, which must have been set when the rename
  // began; it is also the key for finding the table entry.
  const std::string old = oldNodeName_;
  std::string s = CleanGameName(text);
  if (s.empty()) s = old;

  bool taken = false;
  tree_.ForEachTopDown([&](const TreeNode& n, int) {
    // Nodes matching the old name are ignored, so changing just the case, as in hall to Hall, is
    // accepted. Comparing images lets an item and a script share a name.
    if (n.image == node->image && common::SameText(n.text, s) && !common::SameText(n.text, old)) taken = true;
  });
  const GameKind* kind = KindOf(node);
  if (taken) {
    const std::string kindWord = kind ? GetLangText(kind->kindText) : std::string();
    host_.ShowError(kindWord + " \"" + s + "\" " + GetLangText(147));
    s = old;
  }
  // Folders have no table entry, so for them just the node's text changes.
  if (kind && s != old) {
    CarryGameName(p_, kind->category, old, s);
    if (kind->category == kObjectCategory) Notice(kKeyRenameObj, 157);
    if (kind->category == kCharacterCategory) Notice(kKeyRenameChr, 158);
  }
  tree_.SetText(node, s);
  SortLevel(tree_, node->Parent());
  return s;
}

// Shows a message once per configuration: afterwards the key is stored as yes and later calls
// return early. Without a configuration folder nothing can be remembered, so the message appears
// each time.
void GamePool::Notice(const char* key, int text) {
  const std::filesystem::path folder = host_.ConfigDir();
  if (!folder.empty() && common::ReadConfigValue(kConfigFileName, folder, key) == kValueYes) return;
  host_.ShowInformation(GetLangText(text));
  if (!folder.empty()) common::WriteConfigValue(kConfigFileName, folder, key, kValueYes);
}

GamePoolMenu GamePool::MenuFor(const TreeNode* node) {
  GamePoolMenu m;
  if (!node) return m;
  m.rename = m.remove = node->Depth() > 0;
  const GameKind* kind = KindOf(node);
  m.duplicate = kind != nullptr;
  m.exportEntry = kind && (kind->category == kCharacterCategory || kind->category == kRoomCategory);
  return m;
}

void GamePool::Export() {
  const GameKind* kind = KindOf(tree_.Selected());
  if (kind && (kind->category == kCharacterCategory || kind->category == kRoomCategory))
    host_.ExportEntry(kind->category);
}

}  // namespace quendrel
