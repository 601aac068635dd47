// additem, delitem, showinv / showinventory, inv_up, inv_down, setitem, exchange and pickup.
//
// Every owner has five inventories: the placed characters their own, and the five global ones
// stand for the owner while no character has the focus. An inventory is a list of item names
// with a count per entry (raised instead of a new entry while the game groups items) and the
// first entry shown.
#include <algorithm>
#include <string>
#include <utility>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/characters/characterhelpers.h"
#include "engine/script/executor/arguments.h"
#include "engine/script/interpreter.h"
#include "engine/script/inventory/inventorycommands.h"
#include "engine/script/rooms/roomhelpers.h"
#include "engine/script/values/lookups.h"

namespace quenplay::script {

namespace {

// One inventory of an owner.
struct InventoryRef {
  StringList* names = nullptr;
  IntList* counts = nullptr;
  int* first = nullptr;

  bool valid() const { return names != nullptr; }
  // The counts follow the names one to one (a count missing reads as 1).
  void Align() const { counts->resize(names->size(), 1); }
  // The first entry of the item; -1 none.
  int Find(const std::string& item) const {
    const auto at = std::find(names->begin(), names->end(), item);
    return at == names->end() ? -1 : static_cast<int>(at - names->begin());
  }
};

InventoryRef GlobalInventory(World& w, int n) {
  Inventory& inventory = w.Inventories[n];
  return {&inventory.names, &inventory.counts, &inventory.first};
}

InventoryRef CharacterInventory(World& w, int placed, int n) {
  Rroomchar& c = w.RoomChars[placed];
  return {&c.inventories[n], &c.counts[n], &c.invFirst[n]};
}

int InventoryNumber(Interpreter& interpreter, const CommandCall& call, int n) {
  const std::string text = call.Arg(n);
  if (text.empty()) return 1;
  const auto number = interpreter.EvalExpression(text);
  if (!number || number->size() != 1 || (*number)[0] < '1' || (*number)[0] > '5') return 1;
  return (*number)[0] - '0';
}

// The inventory additem and delitem work on: owner argument 1 ("off" and "none" the global
// ones, as "self" when there is neither a self character nor a focus), number argument 3.
InventoryRef OwnersInventory(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const World& read = w;
  std::string owner = NameArgument(interpreter, call, 1);
  if (owner == "self") {
    const int self = read.script.SelfChar;
    owner = self != -1 ? read.RoomChars[self].name : read.view.FocusCharacter;
    if (owner == kNoFocus) owner = "off";
  }
  const int n = InventoryNumber(interpreter, call, 3);
  if (owner == "off" || owner == "none") return GlobalInventory(w, n);
  const int placed = FindCharacterInCount(read, owner);
  if (placed < 1) return {};
  return CharacterInventory(w, placed, n);
}

// The inventory shown now: of the focus character, or the global one without a focus.
InventoryRef ShownInventory(World& w) {
  const World& read = w;
  const int n = std::clamp(read.view.CurrentInventory, 1, kInventoriesPerOwner);
  if (read.view.FocusCharacter == kNoFocus) return GlobalInventory(w, n);
  const int placed = FindCharacterInCount(read, read.view.FocusCharacter);
  if (placed < 1) return {};
  return CharacterInventory(w, placed, n);
}

// Argument 2 of additem and delitem, and argument 1 of setitem: "givelink" is the item being
// given.
std::string ItemArgument(Interpreter& interpreter, const CommandCall& call, int n) {
  std::string item = NameArgument(interpreter, call, n);
  if (item == "givelink") item = interpreter.world().pointer.GiveItem;
  return item;
}

// Every picture of the item's states, kept for good: inventories are drawn in every room.
void LoadItemPictures(Interpreter& interpreter, int item) {
  const RItem& definition = std::as_const(interpreter.world()).Items[item];
  if (!definition.frames.Allocated()) return;
  for (int s = 1; s <= kItemStates; ++s) {
    for (int f = 1; f <= kItemFrames; ++f) {
      const std::string& image = definition.frames[s][f].image;
      if (!image.empty()) interpreter.host().LoadImage("\"" + image);
    }
  }
}

}  // namespace

CommandResult AddItemCommand(Interpreter& interpreter, const CommandCall& call) {
  const InventoryRef inventory = OwnersInventory(interpreter, call);
  if (!inventory.valid()) return CommandResult::Continue;
  const std::string item = ItemArgument(interpreter, call, 2);
  // An item that does not exist is still added by its name.
  if (const int known = FindItem(interpreter.world(), item); known >= 1) {
    LoadItemPictures(interpreter, known);
  }
  inventory.Align();
  const int held = inventory.Find(item);
  if (interpreter.world().game.GroupItems && held >= 0) {
    ++(*inventory.counts)[static_cast<std::size_t>(held)];
    return CommandResult::Continue;
  }
  // A new entry goes in front of the first one shown, so it is seen at once.
  const auto at = static_cast<std::ptrdiff_t>(
      std::clamp(*inventory.first - 1, 0, static_cast<int>(inventory.names->size())));
  inventory.names->insert(inventory.names->begin() + at, item);
  inventory.counts->insert(inventory.counts->begin() + at, 1);
  return CommandResult::Continue;
}

CommandResult DelItemCommand(Interpreter& interpreter, const CommandCall& call) {
  const InventoryRef inventory = OwnersInventory(interpreter, call);
  if (!inventory.valid()) return CommandResult::Continue;
  const std::string item = ItemArgument(interpreter, call, 2);
  inventory.Align();
  const int held = inventory.Find(item);
  if (held < 0) return CommandResult::Continue;
  const auto at = static_cast<std::size_t>(held);
  if (interpreter.world().game.GroupItems && (*inventory.counts)[at] > 1) {
    --(*inventory.counts)[at];
    return CommandResult::Continue;
  }
  inventory.names->erase(inventory.names->begin() + held);
  inventory.counts->erase(inventory.counts->begin() + held);
  // The view stays where it was, unless that is now past the last entry.
  *inventory.first = std::clamp(*inventory.first, 1,
                                std::max(1, static_cast<int>(inventory.names->size())));
  return CommandResult::Continue;
}

CommandResult ShowInvCommand(Interpreter& interpreter, const CommandCall& call) {
  const auto number = interpreter.EvalExpression(call.args);
  if (!number) return CommandResult::Continue;
  const std::string n = common::LowerCase(*number);
  if (n.size() == 1 && n[0] >= '1' && n[0] <= '5') {
    interpreter.world().view.CurrentInventory = n[0] - '0';
  }
  return CommandResult::Continue;
}

CommandResult InvUpCommand(Interpreter& interpreter, const CommandCall& call) {
  const auto n = common::StrToInt(call.Arg(1));
  if (!n) return CommandResult::Continue;
  const InventoryRef inventory = ShownInventory(interpreter.world());
  if (!inventory.valid()) return CommandResult::Continue;
  const std::int64_t first = static_cast<std::int64_t>(*inventory.first) - *n;
  *inventory.first = first < 1 ? 1 : static_cast<int>(std::min<std::int64_t>(first, INT32_MAX));
  return CommandResult::Continue;
}

CommandResult InvDownCommand(Interpreter& interpreter, const CommandCall& call) {
  const auto n = common::StrToInt(call.Arg(1));
  if (!n) return CommandResult::Continue;
  const InventoryRef inventory = ShownInventory(interpreter.world());
  if (!inventory.valid()) return CommandResult::Continue;
  const std::int64_t first = static_cast<std::int64_t>(*inventory.first) + *n;
  if (first <= static_cast<std::int64_t>(inventory.names->size()) && first >= 1) {
    *inventory.first = static_cast<int>(first);
  }
  return CommandResult::Continue;
}

CommandResult SetItemCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  const int index = FindItem(w, ItemArgument(interpreter, call, 1));
  if (index < 1) return CommandResult::Continue;
  const auto state = NumberArgument(interpreter, call.Arg(2));
  if (!state || *state < 0 || *state > kItemStates) return CommandResult::Continue;
  RItem& item = w.Items[index];
  item.nextStates.Fill(0);
  item.delayCount.Fill(1);
  item.frame.Fill(1);
  item.frameChanged = true;
  // State 0 restarts the state the item shows.
  if (*state != 0) item.state = *state;
  const bool skipping = Skipping(w);
  for (int n = 3; n <= 12; ++n) {
    const std::string text = call.Arg(n);
    if (text.empty()) continue;
    const auto value = NumberArgument(interpreter, text);
    if (!value) return CommandResult::Continue;
    if (*value < 1 || *value > kItemStates) continue;
    if (skipping) {
      item.state = *value;
    } else {
      item.nextStates[n - 2] = static_cast<std::uint8_t>(*value);
    }
  }
  return CommandResult::Continue;
}

CommandResult ExchangeCommand(Interpreter& interpreter, const CommandCall& call) {
  const CharacterArg first = CharacterArgument(interpreter, call, 1);
  if (first.stop) return CommandResult::EndChain;
  if (first.index < 1) return CommandResult::Continue;
  World& w = interpreter.world();
  const int second = FindCharacterInCount(w, NameArgument(interpreter, call, 2));
  if (second < 1 || second == first.index) return CommandResult::Continue;
  Rroomchar& a = w.RoomChars[first.index];
  Rroomchar& b = w.RoomChars[second];
  // The first entries shown stay with their characters.
  for (int n = 1; n <= kInventoriesPerOwner; ++n) {
    std::swap(a.inventories[n], b.inventories[n]);
    std::swap(a.counts[n], b.counts[n]);
  }
  return CommandResult::Continue;
}

CommandResult PickupCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  if (Skipping(w)) return CommandResult::EndChain;
  const CharacterArg who = CharacterArgument(interpreter, call, 1);
  if (who.stop) return CommandResult::EndChain;
  if (who.index < 1) return CommandResult::Continue;
  const World& read = w;
  const int direction = read.RoomChars[who.index].direction;
  // Facing front the front take animation; facing right or left the right one (drawn mirrored
  // for left); facing back there is none.
  int take = 0;
  if (direction == 1) take = 15;
  if (direction == 3 || direction == 4) take = 16;
  if (take == 0) return CommandResult::Continue;
  if (!AnimationExists(DefinitionOf(read, who.index), take)) return CommandResult::EndChain;
  Rroomchar& c = w.RoomChars[who.index];
  // Played once, then the character returns to what it showed.
  c.resumeAnimation = c.animation;
  c.animation = take;
  return CommandResult::Continue;
}

void RegisterInventoryCommands(HandlerTable& table) {
  SetHandlerByName(table, "additem", &AddItemCommand);
  SetHandlerByName(table, "delitem", &DelItemCommand);
  SetHandlerByName(table, "showinv", &ShowInvCommand);
  SetHandlerByName(table, "inv_up", &InvUpCommand);
  SetHandlerByName(table, "inv_down", &InvDownCommand);
  SetHandlerByName(table, "setitem", &SetItemCommand);
  SetHandlerByName(table, "exchange", &ExchangeCommand);
  SetHandlerByName(table, "pickup", &PickupCommand);
  SetHandlerByName(table, "link", &LinkCommand);
  SetHandlerByName(table, "givelink", &GiveLinkCommand);
}

}  // namespace quenplay::script
