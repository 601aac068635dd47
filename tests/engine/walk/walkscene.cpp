/*
 * Turns an ASCII map into a world with one room and a walker, moves the walker by the steps the
 * path finder hands out, and draws the walk back into the map. A scene owns its world and finder,
 * and the walk changes the walker's position in that world, so a second walk on the same scene
 * carries on where the first stopped. Loading also returns the fixture's own text, in the same
 * layout as the drawn result, so that the two can be compared.
 */
#include "tests/engine/walk/walkscene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "common/text/lines.h"
#include "tests/support/tempdir.h"

namespace walktest {

using quenplay::IntPoint;

// Read from the room at each call, so doubleWalkmap has to be set before any position is worked
// out from a cell.
double Scene::cellSize() const {
  return world->Rooms[1].doubleWalkmap ? kFineCellSize : kCellSize;
}

// Cell 3 has its centre at 2 * 10 + 5 = 25 on the normal grid and at 2 * 5 + 2.5 = 12.5 on the
// fine one.
float Scene::PixelOf(int cell) const {
  return static_cast<float>((cell - 1) * cellSize() + cellSize() / 2);
}

// Reverses PixelOf: 25 / 10 truncates to 2, plus 1 gives cell 3.
IntPoint Scene::WalkerCell() {
  const auto& w = walker();
  return {static_cast<int>(std::trunc(w.x / cellSize())) + 1,
          static_cast<int>(std::trunc(w.y / cellSize())) + 1};
}

int Scene::AddOther(IntPoint cell, bool ghost) {
  auto& world_ = *world;
  // Slots count from 1 and the walker holds the first, so the first other character gets slot 2.
  const int slot = ++world_.RoomCharCount;
  auto& other = world_.RoomChars[slot];
  other.name = "other" + std::to_string(slot);
  other.room = "hall";
  other.x = PixelOf(cell.x);
  other.y = PixelOf(cell.y);
  // Characters share two definitions, 1 for persons, the walker among them, and 2 for ghosts.
  // Changing definition 1 here would change the walker too.
  const int def = ghost ? 2 : 1;
  other.charIndex = def;
  world_.Characters[def].name = ghost ? "ghost" : "person";
  world_.Characters[def].ghost = ghost;
  return slot;
}

Scene MakeScene(const std::vector<std::string>& rows, bool fine, Placement placement) {
  Scene scene;
  scene.placement = placement;
  auto& world = *scene.world;
  world.game.CellSize = kCellSize;
  world.game.FineCellSize = kFineCellSize;
  world.RoomCount = 1;
  auto& room = world.Rooms[1];
  room.name = "hall";
  room.doubleWalkmap = fine;
  world.RoomCharCount = 1;
  auto& walker = world.RoomChars[kWalker];
  walker.name = "walker";
  walker.room = "hall";
  walker.charIndex = 1;
  walker.direction = 1;
  world.Characters[1].name = "person";

  // Has to come before the map is read in, since the map's own blocked cells are written over this
  // free floor.
  if (placement.open) {
    for (int x = 1; x <= quenplay::Walkmap::kWidth; ++x) {
      for (int y = 1; y <= quenplay::Walkmap::kHeight; ++y) room.walkmap.cell(x, y).blocked = 0;
    }
  }
  std::vector<IntPoint> others;
  for (int row_ = 1; row_ <= static_cast<int>(rows.size()); ++row_) {
    std::string row = rows[static_cast<std::size_t>(row_ - 1)];
    // With the origin at (10, 20), the map's first row is grid row 20 and its third column is grid
    // column 12.
    const int y = placement.origin.y + row_ - 1;
    for (int column = 1; column <= static_cast<int>(row.size()); ++column) {
      const int x = placement.origin.x + column - 1;
      char& ch = row[static_cast<std::size_t>(column - 1)];
      // Walk marks count as free floor, so a map with its expected walk drawn in serves as the
      // input as well.
      if (ch == '*' || ch == 'E') ch = '.';
      const bool blocked = ch == '#' || ch == 'X';
      room.walkmap.cell(x, y).blocked = blocked ? 1 : 0;
      if (ch == 'S') scene.start = {x, y};
      if (ch == 'T' || ch == 'X') scene.target = {x, y};
      // Collected row by row, so the others get their slots in reading order.
      if (ch == 'o') others.push_back({x, y});
    }
    scene.rows.push_back(row);
  }
  walker.x = scene.PixelOf(scene.start.x);
  walker.y = scene.PixelOf(scene.start.y);
  // The walk target is held in cells, while the walker's position is in pixels.
  walker.walkTargetX = scene.target.x;
  walker.walkTargetY = scene.target.y;
  for (const IntPoint& o : others) scene.AddOther(o);
  return scene;
}

Scene LoadScene(const std::string& name, std::string* expectedMap) {
  const auto file = testsupport::FixturesDir("engine/walk") / name / "walk.txt";
  std::vector<std::string> lines = common::SplitLines(testsupport::ReadFileBytes(file));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // A fatal assertion cannot be used in a function that returns a value, so an empty fixture is
  // reported and loading goes on with an empty map.
  EXPECT_FALSE(lines.empty()) << file;
  bool fine = false;
  Placement placement;
  std::string header;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "fine") {
      fine = true;
    } else if (word == "open") {
      placement.open = true;
    } else if (word == "at") {
      words >> placement.origin.x >> placement.origin.y;
      EXPECT_FALSE(words.fail()) << file << ": " << line;
    } else {
      // The first line that is not an option starts the map, and a blank line counts as such. The
      // option lines are cut off so that map row 1 is lines[0].
      lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
    header += line + "\n";
  }
  // Taken from the raw lines, since MakeScene drops the walk marks from the rows it keeps.
  std::string map = header;
  for (const auto& line : lines) map += line + "\n";
  *expectedMap = map;
  Scene scene = MakeScene(lines, fine, placement);
  scene.header = header;
  return scene;
}

WalkResult Walk(Scene& scene, int maxSteps) {
  WalkResult result;
  // No cell has this value, as cells count from 1, so a first standstill never looks like a
  // second.
  IntPoint lastStill{-1, -1};
  for (int i = 0; i < maxSteps; ++i) {
    const IntPoint c = scene.WalkerCell();
    auto& w = scene.walker();
    // Tested before a step is taken, so arrival is noticed one pass later: a walk of five steps
    // needs a maxSteps of at least 6 to be reported as ended.
    if (c.x == w.walkTargetX && c.y == w.walkTargetY) {
      result.ended = true;
      break;
    }
    const IntPoint step = scene.finder->NextWalkStep(*scene.world, kWalker, c.x, c.y,
                                                     scene.room());
    result.steps.push_back(step);
    if (step.x == 0 && step.y == 0) {
      // One standstill is not the end, because the finder also stands still for a step when it
      // plans around someone. A second one on the same cell, with no move between, is.
      if (lastStill == c) {
        result.ended = true;
        break;
      }
      lastStill = c;
      continue;
    }
    lastStill = {-1, -1};
    w.x += static_cast<float>(step.x * scene.cellSize());
    w.y += static_cast<float>(step.y * scene.cellSize());
    // Only the cell reached is recorded: a step of (2, 0) from column 2 adds column 4 and not
    // column 3.
    result.cells.push_back(scene.WalkerCell());
  }
  return result;
}

std::string DrawWalk(const Scene& scene, const WalkResult& walk) {
  std::vector<std::string> rows = scene.rows;
  std::string outside;
  const auto mark = [&](IntPoint c, char ch) {
    const int x = c.x - scene.placement.origin.x + 1;
    const int y = c.y - scene.placement.origin.y + 1;
    std::string* row = y >= 1 && y <= static_cast<int>(rows.size())
                           ? &rows[static_cast<std::size_t>(y - 1)]
                           : nullptr;
    if (row == nullptr || x < 1 || x > static_cast<int>(row->size())) {
      outside += " " + std::to_string(c.x) + "," + std::to_string(c.y);
      return;
    }
    char& cell = (*row)[static_cast<std::size_t>(x - 1)];
    // Walls, start, target and other characters keep their symbols. A '*' may be overwritten
    // because the end cell has already been marked as walked on when 'E' is drawn.
    if (cell == '.' || cell == '*') cell = ch;
  };
  for (const IntPoint& c : walk.cells) mark(c, '*');
  // An end cell outside the map goes through mark twice and so is listed twice when it is not the
  // target.
  if (!walk.cells.empty() && walk.cells.back() != scene.target) mark(walk.cells.back(), 'E');
  std::string map = scene.header;
  for (const auto& row : rows) map += row + "\n";
  if (!outside.empty()) map += "outside the map:" + outside + "\n";
  return map;
}

}  // namespace walktest
