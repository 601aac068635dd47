#pragma once
// The planning grid of the walk planner: (192 + 2) x (96 + 2) blocked flags, columns 0 and 193
// and rows 0 and 97 blocked as a border around the room's walk grid. It is stored column by
// column with one more blocked ring outside the border, so that every cell a wall follower
// can stand on (never outside the border) reads its four neighbours at fixed offsets.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/world/tables.h"

namespace quenplay {

class PlanningGrid {
 public:
  static constexpr int kWidth = 192 + 2;
  static constexpr int kHeight = 96 + 2;
  static constexpr int kStride = kHeight + 2;  // stored cells per column
  static constexpr int kCells = (kWidth + 2) * kStride;

  // The stored index of cell (x, y), -1 <= x <= kWidth, -1 <= y <= kHeight.
  static constexpr std::size_t At(int x, int y) {
    return static_cast<std::size_t>((x + 1) * kStride + (y + 1));
  }
  static IntPoint CellAt(int at) { return {at / kStride - 1, at % kStride - 1}; }
  static bool InGrid(int x, int y) {
    return static_cast<unsigned>(x) < static_cast<unsigned>(kWidth) &&
           static_cast<unsigned>(y) < static_cast<unsigned>(kHeight);
  }

  // Cells outside the grid read as blocked.
  bool Blocked(int x, int y) const { return !InGrid(x, y) || cells_[At(x, y)] != 0; }
  // Sets an inner cell (the border stays blocked); others are left alone.
  void SetBlocked(int x, int y, std::uint8_t blocked) {
    if (x >= 1 && x < kWidth - 1 && y >= 1 && y < kHeight - 1) cells_[At(x, y)] = blocked;
  }

  // The stored flags (any non-zero byte is a blocked cell), At-indexed.
  const std::uint8_t* data() const { return cells_.data(); }
  std::uint8_t* data() { return cells_.data(); }
  void Fill(std::uint8_t blocked) { cells_.fill(blocked); }

 private:
  std::array<std::uint8_t, kCells> cells_{};
};

}  // namespace quenplay
