#pragma once
// A room's walkmap: 192 columns x 98 rows of cells, indexed from 1 (x column, y row). The
// project files use rows 1..96; a room uses 96 x 48 cells, or 192 x 96 with a double walkmap.
// Each cell has a blocked byte (1 blocked, 0 walkable), a has-script byte and, while that byte
// is 1, a cell script.
//
// Representation: the blocked bytes stay a single fill value (0 for a room never written, 1
// after Fill(1) as a new room gets it) until one cell differs; only then are they stored
// densely (one byte per cell). Cell scripts are sparse: a map from cell to script holds exactly
// the cells whose has-script byte is 1, so hasScript and the script's existence never disagree.
#include <cstdint>
#include <map>
#include <vector>

#include "editor/model/slots.h"

namespace quendrel {

class Walkmap {
public:
  static constexpr int Columns = 192;
  static constexpr int Rows = 98;
  static constexpr bool InRange(int x, int y) { return x >= 1 && x <= Columns && y >= 1 && y <= Rows; }

  // 0 outside the map.
  uint8_t blocked(int x, int y) const;
  // False (and nothing changed) outside the map.
  bool SetBlocked(int x, int y, uint8_t value);
  // Every cell gets `value` as its blocked byte and loses its script.
  void Fill(uint8_t value);

  // 1 when the cell has a script, 0 otherwise (also outside the map).
  uint8_t hasScript(int x, int y) const;
  // 1 gives the cell an (empty) script unless it has one; 0 releases its script.
  bool SetHasScript(int x, int y, uint8_t value);
  // The cell's script; empty when it has none.
  const Lines& script(int x, int y) const;
  // The cell's script to write; gives the cell a script (hasScript 1). Null outside the map.
  Lines* EditScript(int x, int y);
  int ScriptCount() const { return static_cast<int>(scripts_.size()); }

  // Calls f(x, y, script) for every cell with a script: column x outer, row y inner, as the
  // script file lists them.
  template <class F>
  void ForEachScript(F&& f) const {
    for (const auto& [key, lines] : scripts_) f(key / Rows + 1, key % Rows + 1, lines);
  }

  bool DenseBlocked() const { return !blocked_.empty(); }
  size_t AllocatedBytes() const;

private:
  static int Key(int x, int y) { return (x - 1) * Rows + (y - 1); }
  uint8_t fill_ = 0;
  std::vector<uint8_t> blocked_;  // empty while every cell holds fill_
  std::map<int, Lines> scripts_;
};

}  // namespace quendrel
