#pragma once
// Seeded random rooms of 192 x 96 cells for the walk tests, as map rows of '#' and '.' (see
// walkscene.h). The same seed always gives the same room: recorded walks depend on it.
#include <string>
#include <vector>

namespace walktest {

// Free floor with a few blocked rectangles standing about.
std::vector<std::string> FurnishedRoom(unsigned seed);
// Every cell blocked with the given chance in percent.
std::vector<std::string> RandomBlocks(int percent, unsigned seed);
// Corridors `corridor` cells wide between walls one cell thick, carved by a randomised
// depth-first search, with a few extra openings that make loops.
std::vector<std::string> Maze(int corridor, unsigned seed);

}  // namespace walktest
