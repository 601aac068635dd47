/*
 * Checks the lookup of a placed object by name over the rooms of a project, once exactly and once
 * ignoring case. The result gives room and slot, both 0 when nothing is found.
 */
#include "editor/model/roomobjectlookup.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomObjectLookup, FindsInstancesAcrossNamedRooms) {
  quendrel::Project p;
  p.Rooms.Edit(1)->name = "hall";
  p.Rooms.Edit(1)->objects.Edit(4)->name = "Door";
  p.Rooms.Edit(2)->objects.Edit(1)->name = "ghost";  // room 2 has no name: invisible
  p.Rooms.Edit(900)->name = "cellar";
  p.Rooms.Edit(900)->objects.Edit(200)->name = "lamp";
  // An empty name must find nothing, or the first unused slot of "hall" would match it.
  const struct { const char* name; int exactRoom, exactSlot, anyCaseRoom, anyCaseSlot; } cases[] = {
      {"Door", 1, 4, 1, 4}, {"door", 0, 0, 1, 4}, {"lamp", 900, 200, 900, 200},
      {"LAMP", 0, 0, 900, 200}, {"ghost", 0, 0, 0, 0}, {"", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    quendrel::RoomObjectRef exact = quendrel::FindRoomObjectExact(p, c.name);
    quendrel::RoomObjectRef anyCase = quendrel::FindRoomObjectIgnoreCase(p, c.name);
    EXPECT_EQ(exact.room, c.exactRoom) << c.name;
    EXPECT_EQ(exact.slot, c.exactSlot) << c.name;
    EXPECT_EQ(anyCase.room, c.anyCaseRoom) << c.name;
    EXPECT_EQ(anyCase.slot, c.anyCaseSlot) << c.name;
  }
}

}  // namespace
