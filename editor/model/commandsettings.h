#pragma once
// The verbs, boolean flags and action-line texts of the open project, as plain data named after
// the controls of the commands-and-flags window that shows them.
//
// StringGrid1: 2 columns x 20 rows, Cells(col, row) with both indexes from 0 as in a grid
// control. Row 0 is the header row (its captions belong to the window, the model keeps it
// empty); rows 1..19 hold one verb each: column 0 the name scripts use, column 1 the text the
// game shows. A row whose name cell is empty is unused.
//
// CheckListBox1: the flags, kept sorted as they are added (ignoring case, a new name after equal
// ones); an item's check mark is the flag's initial value. Indexes from 0, as in a list control.
#include <array>
#include <cassert>
#include <string>
#include <string_view>
#include <vector>

namespace quendrel {

class VerbGrid {
public:
  static constexpr int ColCount = 2;
  static constexpr int RowCount = 20;
  static constexpr int FirstVerbRow = 1;
  static constexpr int LastVerbRow = RowCount - 1;
  static constexpr bool InRange(int col, int row) {
    return col >= 0 && col < ColCount && row >= 0 && row < RowCount;
  }

  std::string& Cells(int col, int row) {
    assert(InRange(col, row));
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
  }
  const std::string& Cells(int col, int row) const {
    assert(InRange(col, row));
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
  }
  // Both columns of every row emptied.
  void Clear();

private:
  std::array<std::array<std::string, ColCount>, RowCount> cells_;
};

struct BoolFlag {
  std::string name;
  bool checked = false;  // the flag's initial value
};

class FlagList {
public:
  const std::vector<BoolFlag>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  const BoolFlag& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }
  void SetChecked(int index, bool checked) { items_.at(static_cast<size_t>(index)).checked = checked; }

  // Inserts at the sorted position and returns it.
  int Add(std::string name, bool checked = false);
  // Index of the first flag whose name equals `name` ignoring case; -1 when none.
  int IndexOf(std::string_view name) const;
  // Removes the flag at `index` (nothing outside 0..Count-1).
  void Delete(int index);
  void Clear() { std::vector<BoolFlag>().swap(items_); }

private:
  std::vector<BoolFlag> items_;
};

struct CommandSettings {
  VerbGrid StringGrid1;
  FlagList CheckListBox1;
  std::string linktext = "mit";      // link word of a use-with action
  std::string givelink = "zu";       // give word
  std::string walktext = "Gehe zu";  // walk text
};

}  // namespace quendrel
