#pragma once
// The data and scripts of a room exchange file.
//
// "room.dat", line by line:
//   "//Room " + name
//   width, height, scroll x and y, depth lines 1 and 2, zoom factor; background, parallax
//   "doppelwm" + the double-walkmap boolean
//   "fxshape", then the three effect shapes (8 lines each, as the entity file has them)
//   the inventory-field boolean; "x;y;columns;rows;spacing x;spacing y"
//   the walkmap line (192 x 96 cells)
//   per object instance: ";;Roomobject " + name and its seven lines
//   per object the instances show (their object names, distinct ignoring case, in the order of
//   their first instance): the object's block as the entity file has it
//
// "script.dat": the script-file blocks of the one room: "//Room " + room with the room script;
// per instance "//Object " + instance + ";" + room (also when its script is empty); per cell
// with a script "//Walkmap #" + xxx + yyy + room (the older "//Walkmap " + xx + yy is read too).
// The room names in the headers are not used when reading.
#include <string>
#include <string_view>
#include <vector>

#include "editor/files/textlines.h"
#include "editor/model/project.h"

namespace quendrel {

// The objects a room's instances show, in the order described above; names without an object
// of exactly that name are passed over.
std::vector<const Robj*> UsedObjects(const Project& project, const Rroom& room);

std::string WriteRoomData(const Project& project, const Rroom& room);
std::string WriteRoomScripts(const Rroom& room);

// The image uses of a room: background, parallax, then per used object, state, frame, image 1
// then image 2, each the path of the Images entry of its name.
std::vector<std::string> RoomImagePaths(const Project& project, const Rroom& room);

// A room as read from an exchange file, before it joins a project.
struct ExchangedRoom {
  Rroom room;                 // its name stays empty: the stored name is not used
  std::vector<Robj> objects;  // in file order, under the names stored
};

// Reads "room.dat". A missing "doppelwm" or "fxshape" line (older files) leaves the double
// walkmap off and the default shapes; an empty spacing field gives 1.0.
bool ReadRoomData(std::string_view bytes, ExchangedRoom& room, ReadReport& report);
// Reads "script.dat" into the room read before: the room script, the scripts of its instances
// (by the instance names stored) and of its walkmap cells. Blocks for no instance or cell of the
// room are left out with a note.
void ReadRoomScripts(std::string_view bytes, Rroom& room, ReadReport& report);

}  // namespace quendrel
