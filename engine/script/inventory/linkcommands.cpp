// link and givelink: a script starts a two-object command when an item is picked in the
// interface: the item to use (or "give"), the icon that follows the pointer and the first part
// of the sentence the action line shows until the second object is clicked.
#include <string>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "engine/script/interpreter.h"
#include "engine/script/inventory/inventorycommands.h"

namespace quenplay::script {

namespace {

// The item whose icon follows the pointer: the one the popped-up coin was opened over, else the
// one clicked last; unchanged when neither was an item.
void TakeLinkedIcon(World& w) {
  const World& read = w;
  const std::string& hotspot =
      read.view.CoinOpen && read.view.CoinHotspot.rfind("ite", 0) == 0 ? read.view.CoinHotspot
                                                                        : read.pointer.ClickedHotspot;
  if (hotspot.rfind("ite", 0) != 0) return;
  if (const auto n = common::StrToInt(std::string_view(hotspot).substr(3))) {
    w.pointer.LinkCursorItem = *n;
  }
}

// "<command> <thing> <connector> ": the command and the label of the action that ran the script.
void StartSentence(World& w, const std::string& connector) {
  const World& read = w;
  for (int k = 1; k <= 20; ++k) {
    const Rcommand& command = read.Commands[k];
    if (command.name != read.pointer.PreviousCommand) continue;
    const std::string& label = read.pointer.LastTargetLabel;
    w.pointer.LinkItemText = command.text + " " + (label.empty() ? label : label.substr(1)) +
                             " " + connector + " ";
    return;
  }
}

}  // namespace

CommandResult LinkCommand(Interpreter& interpreter, const CommandCall& call) {
  World& w = interpreter.world();
  w.pointer.CurrentCommand = "link";
  w.pointer.LinkItem = common::LowerCase(interpreter.ExpandText(call.args, false));
  TakeLinkedIcon(w);
  StartSentence(w, w.game.LinkText);
  return CommandResult::Continue;
}

CommandResult GiveLinkCommand(Interpreter& interpreter, const CommandCall& call) {
  (void)call;
  World& w = interpreter.world();
  w.pointer.CurrentCommand = "givelink";
  w.pointer.LinkItem = "give";
  w.pointer.GiveItem = std::as_const(w).Items[w.pointer.ClickedItem].name;
  TakeLinkedIcon(w);
  StartSentence(w, w.game.GiveLinkText);
  return CommandResult::Continue;
}

}  // namespace quenplay::script
