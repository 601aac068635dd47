/*
 * Builds rooms as text rows, with a fresh generator in each call so that nothing carries over from
 * one room to the next. Two kinds start as free floor and gain blocks, while the maze starts solid
 * and has its corridors cut out. The number and order of draws shape the result, so adding,
 * dropping or moving a draw changes the rooms that recorded walks rely on.
 */
#include "tests/engine/walk/walkrooms.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>

#include "engine/world/walkmap.h"

namespace walktest {

namespace {

constexpr int kW = quenplay::Walkmap::kWidth;
constexpr int kH = quenplay::Walkmap::kHeight;

using Rows = std::vector<std::string>;

// Draws must not depend on the standard library's distributions (they differ between
// implementations): only the generator's raw output is used.
int Pick(std::mt19937& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

// Coordinates count from 1. A rectangle over the edge is clipped, not shifted: from column 190
// with width 5, only 190 to 192 are written.
void Fill(Rows& rows, int x0, int y0, int w, int h, char ch) {
  for (int y = std::max(y0, 1); y < y0 + h && y <= kH; ++y) {
    for (int x = std::max(x0, 1); x < x0 + w && x <= kW; ++x)
      rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] = ch;
  }
}

}  // namespace

Rows FurnishedRoom(unsigned seed) {
  std::mt19937 rng(seed);
  Rows rows(kH, std::string(kW, '.'));
  for (int n = 3 + Pick(rng, 8); n > 0; --n)
    Fill(rows, 1 + Pick(rng, kW), 1 + Pick(rng, kH), 2 + Pick(rng, 30), 2 + Pick(rng, 20), '#');
  return rows;
}

Rows RandomBlocks(int percent, unsigned seed) {
  std::mt19937 rng(seed);
  Rows rows(kH, std::string(kW, '.'));
  for (auto& row : rows) {
    for (char& ch : row) {
      // Each cell takes a draw whatever the percentage, so with one seed a higher percentage keeps
      // the blocks of a lower one and adds more.
      if (Pick(rng, 100) < percent) ch = '#';
    }
  }
  return rows;
}

Rows Maze(int corridor, unsigned seed) {
  std::mt19937 rng(seed);
  Rows rows(kH, std::string(kW, '#'));
  const int pitch = corridor + 1;
  // One column is held back for the left wall. With corridor 3 the pitch is 4, giving 191 / 4 = 47
  // maze columns, the last at grid columns 186 to 188.
  const int cols = (kW - 1) / pitch;
  const int mazeRows = (kH - 1) / pitch;
  const auto origin = [pitch](int c) { return 2 + c * pitch; };
  std::vector<char> seen(static_cast<std::size_t>(cols * mazeRows), 0);
  std::vector<std::pair<int, int>> stack{{0, 0}};
  seen[0] = 1;
  Fill(rows, origin(0), origin(0), corridor, corridor, '.');
  while (!stack.empty()) {
    const auto [cx, cy] = stack.back();
    std::array<std::pair<int, int>, 4> next{};
    int n = 0;
    constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : kSteps) {
      const int nx = cx + s[0];
      const int ny = cy + s[1];
      if (nx >= 0 && nx < cols && ny >= 0 && ny < mazeRows &&
          seen[static_cast<std::size_t>(ny * cols + nx)] == 0)
        next[static_cast<std::size_t>(n++)] = {nx, ny};
    }
    // A dead end: go back to the cell before it. The search is over once the first cell is popped
    // too.
    if (n == 0) {
      stack.pop_back();
      continue;
    }
    const auto [nx, ny] = next[static_cast<std::size_t>(Pick(rng, n))];
    seen[static_cast<std::size_t>(ny * cols + nx)] = 1;
    // Opens both maze cells and the wall between them, starting from the left or upper one. With
    // corridor 2, going from maze column 0 to 1 clears grid columns 2 to 6, where 4 was the wall.
    Fill(rows, origin(std::min(cx, nx)), origin(std::min(cy, ny)),
         nx != cx ? 2 * corridor + 1 : corridor, ny != cy ? 2 * corridor + 1 : corridor, '.');
    stack.push_back({nx, ny});
  }
  for (int i = 0; i < cols * mazeRows / 12; ++i) {
    // The last maze column is left out because the wall to the right of the cell is opened, and
    // there it is the outer wall.
    const int c = Pick(rng, cols - 1);
    const int r = Pick(rng, mazeRows);
    Fill(rows, origin(c) + corridor, origin(r), 1, corridor, '.');
  }
  return rows;
}

}  // namespace walktest
