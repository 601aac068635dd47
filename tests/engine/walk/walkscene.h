#pragma once
// A room drawn as ASCII for the walk tests, and a walker driven through it.
//
// Map symbols: '#' blocked, '.' free, 'S' the walker's start, 'T' its walk target, 'X' a walk
// target on a blocked cell, 'o' another character standing there, '*' a cell the walker
// stands on during its walk, 'E' the cell where it ends when that is not the target. Row 1 of
// the text is walk-grid row 1, column 1 is grid column 1; the rest of the grid is blocked.
// A map can instead be a window of a larger room: its first cell at another grid cell, and the
// rest of the grid free.
#include <memory>
#include <string>
#include <vector>

#include "engine/walk/pathfinder.h"
#include "engine/world/world.h"

namespace walktest {

inline constexpr int kCellSize = 10;
inline constexpr double kFineCellSize = 5.0;
inline constexpr int kWalker = 1;

// Where a map lies on the walk grid.
struct Placement {
  quenplay::IntPoint origin{1, 1};  // the grid cell of the map's first row and column
  bool open = false;                // the grid outside the map is free, else blocked
};

struct Scene {
  std::unique_ptr<quenplay::World> world = std::make_unique<quenplay::World>();
  std::unique_ptr<quenplay::PathFinder> finder = std::make_unique<quenplay::PathFinder>();
  std::vector<std::string> rows;  // the map without walk marks ('*', 'E' read as '.')
  Placement placement;
  std::string header;  // the fixture's lines before the map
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
Scene MakeScene(const std::vector<std::string>& rows, bool fine = false,
                Placement placement = {});

// A scene from tests/engine/walk/fixtures/<name>/walk.txt: the map, after optional lines
// "fine" (the fine walk grid), "at X Y" (the map's first cell is grid cell X, Y) and "open"
// (the grid outside the map is free).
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
// when it is not the target; cells stood on outside the map are listed after it.
std::string DrawWalk(const Scene& scene, const WalkResult& walk);

}  // namespace walktest
