#pragma once
// Where the script text lies in the game's text files. Only script text carries text ids: the
// names, numbers and headers around it stay exactly as written.
//
//  - game.003 (the script file): every line of a block after its header line is script text; a
//    block's lines form one script, so a command may run on over the block's following lines,
//    but never into the next block. The file's two header lines and the block headers are no
//    script text.
//  - game.002 (the entity file): the frame scripts, each one field at the end of a line: field 2
//    of the state lines of items, field 5 of the frame lines (x1;y1;x2;y2;script) of objects and
//    characters. Each frame script is a script of its own.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quendrel {

// Columns [begin, end) of line `line`.
struct ScriptSpan {
  size_t line = 0;
  size_t begin = 0;
  size_t end = 0;
};
// One script: its spans in text order.
using ScriptSpans = std::vector<ScriptSpan>;

// True for the header lines that start a block of the script file.
bool IsScriptBlockHeader(std::string_view line);

std::vector<ScriptSpans> ScriptFileScripts(const std::vector<std::string>& lines);
std::vector<ScriptSpans> EntityFileScripts(const std::vector<std::string>& lines);

}  // namespace quendrel
