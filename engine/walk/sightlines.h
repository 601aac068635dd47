#pragma once
// Which cells the planner's straight trace reaches from one cell without a full block.
//
// The trace goes one cell at a time toward its target with the signs of the remaining
// distance; where the diagonal cell is blocked it goes only vertically, else only
// horizontally, when that cell is free, and otherwise it is fully blocked. Toward a target off
// both axes it takes the same steps for every target of one quadrant until it comes level with
// the target on one axis, and from there it goes straight. So per quadrant the steps are kept
// (up to the first full block) with the first step reaching each column and each row, and the
// free run straight on from each step: a target is then answered without tracing to it.
#include <array>
#include <cstdint>

#include "engine/walk/planninggrid.h"

namespace quenplay {

class SightLines {
 public:
  // Answers from (px, py) on `grid` from now on (the grid must not change meanwhile).
  void Reset(const PlanningGrid& grid, int px, int py);

  // Whether the trace from the start reaches (x, y) without a full block.
  bool Reaches(int x, int y);

  // The first cell (a PlanningGrid::At index) the trace reaches among the cells of `first` in
  // order and then of `second` backwards; -1 when none. The first few are answered one by
  // one; when those are not reached and the reachable cells are few (a narrow place), those
  // are marked all at once and the rest are only looked up.
  int FirstReached(const std::uint16_t* first, int firstCount, const std::uint16_t* second,
                   int secondCount);

 private:
  struct Step {
    std::int16_t x = 0;
    std::int16_t y = 0;
  };
  static constexpr int kPathCells = PlanningGrid::kWidth + PlanningGrid::kHeight;

  struct Quadrant {
    bool built = false;
    int count = 0;  // cells on the path, the start included
    std::array<Step, kPathCells> path;
    // Index on the path of the first cell in each column and row, counted from the start's.
    std::array<std::int16_t, PlanningGrid::kWidth> firstInColumn;
    std::array<std::int16_t, PlanningGrid::kHeight> firstInRow;
    int columns = 0;  // columns and rows the path reaches, the start's included
    int rows = 0;
    std::array<std::int16_t, kPathCells> runAcross;  // free cells straight on; -1 not yet
    std::array<std::int16_t, kPathCells> runAlong;
  };

  Quadrant& Built(int sx, int sy);
  int FreeRun(int x, int y, int dx, int dy) const;
  bool MarkAll(int limit);

  const PlanningGrid* grid_ = nullptr;
  int px_ = 0;
  int py_ = 0;
  std::array<int, 4> straight_{};      // free run from the start up, right, down, left; -1 not yet
  std::array<Quadrant, 4> quadrants_;  // (sx, sy): (+, -), (+, +), (-, +), (-, -)
  // Cells marked reachable all at once: those whose mark is mark_.
  std::uint32_t mark_ = 0;
  std::array<std::uint32_t, PlanningGrid::kCells> marks_{};
};

}  // namespace quenplay
