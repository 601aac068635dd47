// The typing event of the steps tool: characters typed on the keyboard, so that the developer
// console, the built-in menu's slot names and a script's text entry can be driven from an
// events file.
#include <string>

#include "engine/app/gamelogic.h"
#include "engine/app/runninggame.h"
#include "engine/input/keyboard.h"
#include "tools/quenplay-tool/steps/stepevents.h"

namespace quenplaytool {

namespace {

// The virtual-key code of the key that types `c`: letters (either case), digits, the blank and
// the typed controls have one; 0 for characters whose key depends on the layout.
int KeyOf(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c;
  if (c == 8 || c == 13 || c == 27) return c;
  return 0;
}

// The text with its escapes: \n Enter, \b Backspace, \e Esc, \\ a backslash.
std::string Typed(const std::string& text) {
  std::string typed;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      typed += text[i];
      continue;
    }
    switch (text[++i]) {
      case 'n':
        typed += '\r';
        break;
      case 'b':
        typed += '\b';
        break;
      case 'e':
        typed += '\x1B';
        break;
      case '\\':
        typed += '\\';
        break;
      default:
        typed += '\\';
        typed += text[i];
        break;
    }
  }
  return typed;
}

void Type(EventContext& c, const StepEvent& e) {
  quenplay::Keyboard& keyboard = c.game.logic().keyboard();
  for (const char ch : Typed(e.text)) {
    const int key = KeyOf(ch);
    if (key != 0) keyboard.FormKeyDown(key);
    keyboard.FormKeyPress(ch);
    if (key != 0) keyboard.Edit1KeyUp(key);
  }
}

const EventRegistration type{{"type",
                              "type TEXT       TEXT (CP-1252) is typed key by key; \\n is Enter, "
                              "\\b Backspace, \\e Esc, \\\\ a backslash",
                              0, true, Type}};

}  // namespace

}  // namespace quenplaytool
