#pragma once
// The script window's command menu: its submenus of command captions, the template each caption
// inserts and where the caret goes in it, the "{ }" block, and the preset scripts (built in, and
// the author's own from presets.txt).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/project.h"

namespace quendrel {

// A submenu of commands: its object name, its caption (UI text `captionText`, or `caption` when
// that is 0) and its items in order; "-" is a separator line. An entry whose object name is "-"
// is a separator line of the menu itself.
struct CommandSubmenu {
  std::string_view objectName;
  int captionText;
  std::string_view caption;
  std::span<const std::string_view> items;
};

inline constexpr std::string_view kMenuSeparator = "-";

// The command submenus in menu order, with the menu's own separator lines; the presets submenu
// (Vorlagen1) comes before them and is built by the window.
std::span<const CommandSubmenu> CommandSubmenus();

// Caption of the text-scene level preset with `rows` rows (1..9).
std::string TextsceneLevelCaption(int rows);

struct CommandTemplate {
  std::string text;
  int back = 0;  // characters from the template's end back to the caret
  bool operator==(const CommandTemplate&) const = default;
};

// The template of a command caption: "On (event)" gives "on (event)"; a caption with nothing in
// its parentheses is its own template; otherwise name + " ()" for at most one argument or
// name + " (" + " ;" x (k-1) + " )" for k arguments (arguments in angle brackets do not count),
// the caret right after the "("; a few captions have templates of their own.
CommandTemplate TemplateFor(std::string_view caption);

// Inserting a template at the caret (line text, column from 1): on a line of blanks only the
// line becomes indent + template; otherwise indent + template goes in as a new line above it.
// The indent is caretColumn - 1 blanks; the caret lands `back` characters before the
// template's end, on the template's line.
struct TemplateInsertion {
  bool newLineAbove = false;
  std::string line;
  int caretColumn = 1;
};
TemplateInsertion InsertTemplate(std::string_view caretLine, int caretColumn, const CommandTemplate& t);

// Lines that go in above the caret line, and where the caret goes afterwards: the line
// `caretLine` of them (from 0) at column `caretColumn` (from 1; 0 keeps the caret's column).
struct BlockInsertion {
  Lines lines;
  int caretLine = 0;
  int caretColumn = 0;
};

// "{ }": indent + "{", indent, indent + "}" with an indent of caretColumn blanks; the caret on
// the middle line after the indent.
BlockInsertion BraceBlock(int caretColumn);

// A preset's lines inserted above the caret line, the caret on the last of them in its column.
BlockInsertion PresetBlock(Lines lines);

enum class PresetKind { Item, Character, Object, Room };

// The built-in preset scripts. The item preset links to the open item (CurrentScriptId "1" +
// name of an item), the character preset names the open placed character ("7" + slot); with
// any other script open that name is empty.
Lines BuiltInPreset(PresetKind kind, const Project& project, std::string_view currentScriptId);
// A text-scene level of `rows` rows (1..9).
Lines TextsceneLevelPreset(int rows);

// presets.txt: a header line begins with "preset " (any letter case); the rest of it is the
// caption. A preset's body is the lines after its header up to the next header or the end.
// Lines before the first header belong to no preset. Presets are numbered from 1.
std::vector<std::string> PresetCaptions(const Lines& file);
// The body of preset `number`; empty when the file holds no such preset.
Lines PresetBody(const Lines& file, int number);

}  // namespace quendrel
