/*
 * Finds the script text in the lines of the two game files and returns it as column ranges,
 * without copying or changing a line. Both scans skip two header lines and let block headers
 * decide how the lines below are read. The script file gives one script per block, the entity file
 * one per matching line.
 */
#include "editor/textids/scriptspans.h"

#include "common/text/numbers.h"

namespace quendrel {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr shortens to what is there, so a text shorter than the prefix compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

// Columns of field n (from 1) of a ";" line, as GetField cuts it; false when the line has fewer
// fields.
bool FieldColumns(const std::string& line, int n, size_t& begin, size_t& end) {
  // Steps over n - 1 separators: in "10;20;30;40;show" field 5 spans columns 12 to 16.
  size_t start = 0;
  for (int k = 1; k < n; ++k) {
    const size_t sep = line.find(';', start);
    if (sep == std::string::npos) return false;
    start = sep + 1;
  }
  const size_t sep = line.find(';', start);
  begin = start;
  end = sep == std::string::npos ? line.size() : sep;
  return true;
}

// A frame line of an object or character: four integer fields before the script.
bool IsFrameLine(const std::string& line, size_t& begin, size_t& end) {
  size_t b = 0, e = 0;
  for (int k = 1; k <= 4; ++k) {
    // A field ending at the line's end has no separator after it, so no script field can follow.
    if (!FieldColumns(line, k, b, e) || e == line.size()) return false;
    if (!common::StrToInt(std::string_view(line).substr(b, e - b))) return false;
  }
  return FieldColumns(line, 5, begin, end);
}

enum class Block { None, Item, FramedEntity };

}  // namespace

bool IsScriptBlockHeader(std::string_view line) {
  for (std::string_view h :
       {"//Cutscene ", "//Item ", "//Character ", "//Room ", "//Object ", "//Walkmap "})
    if (StartsWith(line, h)) return true;
  return false;
}

std::vector<ScriptSpans> ScriptFileScripts(const std::vector<std::string>& lines) {
  std::vector<ScriptSpans> scripts;
  bool inBlock = false;
  for (size_t i = 2; i < lines.size(); ++i) {
    if (IsScriptBlockHeader(lines[i])) {
      // Added at the header, so a block without lines still yields an empty script.
      scripts.emplace_back();
      inBlock = true;
    } else if (inBlock) {
      // Lines before the first block header are passed over; an empty line gives an empty span.
      scripts.back().push_back({i, 0, lines[i].size()});
    }
  }
  return scripts;
}

std::vector<ScriptSpans> EntityFileScripts(const std::vector<std::string>& lines) {
  std::vector<ScriptSpans> scripts;
  Block block = Block::None;
  for (size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (StartsWith(line, "//")) {
      if (StartsWith(line, "//Item "))
        block = Block::Item;
      else if (StartsWith(line, "//Object ") || StartsWith(line, "//Character "))
        block = Block::FramedEntity;
      else
        block = Block::None;  // placed characters and rooms hold no frame scripts
      continue;
    }
    size_t begin = 0, end = 0;
    // Item lines need only a second field, while framed lines must also pass the number test;
    // other blocks yield nothing.
    if (block == Block::Item ? FieldColumns(line, 2, begin, end)
                             : block == Block::FramedEntity && IsFrameLine(line, begin, end))
      scripts.push_back({{i, begin, end}});
  }
  return scripts;
}

}  // namespace quendrel
