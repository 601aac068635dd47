#pragma once
// A room's walk grid: 192 x 96 cells (x 1..192 outer, y 1..96 inner), each with a blocked flag,
// a has-script flag and an optional cell script. Games with the short walk-map line use only
// x 1..96, y 1..48; the rest stays blocked.
//
// Representation: the two flags of all cells live in one block allocated on the first write,
// so an unused room costs nothing and reads as "every cell blocked, no script". Cell scripts
// are kept sparsely, only for the cells that have one. Cells outside the grid read as blocked
// without script and take no writes.
#include <cstddef>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/world/tables.h"

namespace quenplay {

struct WalkmapCell {
  std::uint8_t blocked = 1;    // non-zero: not walkable
  std::uint8_t hasScript = 0;  // the cell has a script (run when a character enters it)
};

class Walkmap {
 public:
  static constexpr int kWidth = 192;
  static constexpr int kHeight = 96;

  Walkmap() = default;
  Walkmap(const Walkmap& other);
  Walkmap& operator=(const Walkmap& other);
  Walkmap(Walkmap&&) noexcept = default;
  Walkmap& operator=(Walkmap&&) noexcept = default;

  static constexpr bool InRange(int x, int y) {
    return x >= 1 && x <= kWidth && y >= 1 && y <= kHeight;
  }

  WalkmapCell& cell(int x, int y);
  const WalkmapCell& cell(int x, int y) const;

  // The cell's script list, created empty when the cell has none yet.
  StringList& script(int x, int y);
  // The cell's script list, or an empty list when it has none.
  const StringList& script(int x, int y) const;
  // The cell's script list when one was created, else null.
  StringList* FindScript(int x, int y);

  // The 96 cells of column x in order of y, for bulk reads; null when the grid was never
  // written (every cell blocked) or x is out of range.
  const WalkmapCell* Column(int x) const {
    if (!cells_ || x < 1 || x > kWidth) return nullptr;
    return cells_->data() + Key(x, 1);
  }

  // The 96 cells of column x for bulk writes (the grid is allocated when it was not); null when
  // x is out of range.
  WalkmapCell* EditColumn(int x);

  // Every cell blocked, no flags, no scripts.
  void Clear();

  std::size_t AllocatedBytes() const;

 private:
  using Cells = std::array<WalkmapCell, static_cast<std::size_t>(kWidth * kHeight)>;
  static std::size_t Key(int x, int y) {
    return static_cast<std::size_t>((x - 1) * kHeight + (y - 1));
  }

  std::unique_ptr<Cells> cells_;
  std::map<std::size_t, StringList> scripts_;
  WalkmapCell scratch_{};
  StringList scratchScript_;
};

}  // namespace quenplay
