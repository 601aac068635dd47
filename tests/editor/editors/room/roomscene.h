#pragma once
// A small room for the room view's tests: a 640 x 480 game with room 1 "hall" open in the room
// editor, pictures written as files into a temporary folder and entered in Images, and helpers
// that define and place objects and characters.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <string>

#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomimagecache.h"
#include "editor/model/project.h"
#include "platform/image/image.h"
#include "tests/support/tempdir.h"

namespace testsupport {

// A picture of one colour; alpha below 255 makes it a PNG with an alpha channel.
platform::Image Filled(int width, int height, QColor colour);

struct RoomScene {
  RoomScene();

  // Writes the picture as "<name>.png" and enters it in Images (name lower-cased).
  void AddImage(const std::string& name, const platform::Image& picture);
  // Enters a file of any content as "<file>" under the media name `name`.
  void AddFile(const std::string& name, const std::string& file, const std::string& bytes);
  // An object definition whose state 1 frame 1 shows `image` at (0, 0).
  quendrel::Robj& DefineObject(const std::string& name, const std::string& image, int width, int height);
  quendrel::Rroomobj& PlaceObject(const std::string& object, int x, int y, int layer, int baseline = 1);
  // A character definition whose actions 1..4 and 33 show `image` at (0, 0) in a box of the
  // image's size, with the foot point at the bottom middle.
  quendrel::Rcharacter& DefineCharacter(const std::string& name, const std::string& image, int width, int height);
  quendrel::Rroomchar& PlaceCharacter(const std::string& character, int x, int y, int direction);

  // One frame of the view.
  QImage Draw();

  quendrel::Rroom& room() { return *project.Rooms.Edit(1); }

  TempDir dir;
  quendrel::Project project;
  quendrel::RoomEditorState state;
  quendrel::RoomImageCache cache{project};
};

// The colour of a pixel as (r, g, b).
QColor Pixel(const QImage& image, int x, int y);
// Within `tolerance` per channel.
testing::AssertionResult Near(QColor got, QColor want, int tolerance = 1);

}  // namespace testsupport
