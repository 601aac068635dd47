#pragma once
// The centre of an effect shape: the mean of its four corners, each axis rounded to the nearest
// integer with halves to the even neighbour. The project reader sets it after reading a shape;
// the room editor after moving a corner.
#include "editor/model/project.h"

namespace quendrel {

void calcziehpunkt(Rfxshape& shape);
// Shape 1..3 of room 1..1000; nothing for indexes outside those ranges.
void calcziehpunkt(Project& project, int room, int shape);

}  // namespace quendrel
