/*
 * Takes one session through a series of toggles and compares a four-digit picture of the modes
 * after each, so a mode left on beside another shows up.
 */
#include "editor/shell/roommodes.h"

#include <gtest/gtest.h>

namespace {

using quendrel::RoomMode;

std::string OnModes(const quendrel::EditorSession& s) {
  std::string on;
  for (RoomMode m : quendrel::kRoomModes) on += quendrel::RoomModeOn(s, m) ? '1' : '0';
  return on;
}

TEST(ToggleRoomMode, AtMostOneModeIsOn) {
  struct Step {
    RoomMode toggle;
    const char* after;  // walkmap, depth, item field, FX shapes
  };
  // State carries over from step to step: the second Depth switches off what the first switched
  // on.
  const Step steps[] = {
      {RoomMode::Walkmap, "1000"}, {RoomMode::Depth, "0100"},   {RoomMode::Depth, "0000"},
      {RoomMode::FxShape, "0001"}, {RoomMode::ItemField, "0010"}, {RoomMode::Walkmap, "1000"},
      {RoomMode::Walkmap, "0000"},
  };
  quendrel::EditorSession s;
  EXPECT_EQ(OnModes(s), "0000");
  for (const Step& step : steps) {
    quendrel::ToggleRoomMode(s, step.toggle);
    EXPECT_EQ(OnModes(s), step.after);
  }
}

}  // namespace
