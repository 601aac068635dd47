#pragma once
// A room drawn as ASCII for the walk tests, and a walker driven through it.
//
// Map symbols: '#' blocked, '.' free, 'S' the walker's start, 'T' its walk target, 'X' a walk
// target on a blocked cell, 'o' another character standing there, '*' a cell the walker
// stands on during its walk, 'E' the cell where it ends when that is not the target. Row 1 of
// the text is walk-grid row 1, column 1 is grid column 1; the rest of the grid is blocked.
#include <memory>
#include <string>
#include <vector>

#include "engine/walk/pathfinder.h"
#include "engine/world/world.h"

namespace walktest {

inline constexpr int kCellSize = 10;
inline constexpr double kFineCellSize = 5.0;
inline constexpr int kWalker = 1;

struct Scene {
  std::unique_ptr<quenplay::World> world = std::make_unique<quenplay::World>();
  std::unique_ptr<quenplay::PathFinder> finder = std::make_unique<quenplay::PathFinder>();
  std::vector<std::string> rows;  // the map without walk marks ('*', 'E' read as '.')
  quenplay::IntPoint start;
  quenplay::IntPoint target;

  quenplay::Rroom& room() { return world->Rooms[1]; }
  quenplay::Rroomchar& walker() { return world->RoomChars[kWalker]; }
  double cellSize() const;
  // Room pixel position (centre) of a cell.
  float PixelOf(int cell) const;
  quenplay::IntPoint WalkerCell();
  // Places another character on a cell; a ghost when asked.
  int AddOther(quenplay::IntPoint cell, bool ghost = false);
};

// A scene from map rows; fine selects the fine walk grid.
Scene MakeScene(const std::vector<std::string>& rows, bool fine = false);

// A scene from tests/engine/walk/fixtures/<name>/walk.txt: the map, after an optional first
// line "fine".
Scene LoadScene(const std::string& name, std::string* expectedMap);

struct WalkResult {
  std::vector<quenplay::IntPoint> cells;  // every cell stood on after a step, in order
  std::vector<quenplay::IntPoint> steps;  // every step returned, (0, 0) included
  bool ended = false;  // on its walk target, or standing still twice on one cell
};

// Drives the walker with NextWalkStep, moving it by whole cells, until it ends or maxSteps
// steps were taken.
WalkResult Walk(Scene& scene, int maxSteps);

// The scene's map with the walk drawn in: '*' for the cells stood on, 'E' for the end cell
// when it is not the target.
std::string DrawWalk(const Scene& scene, const WalkResult& walk);

}  // namespace walktest
