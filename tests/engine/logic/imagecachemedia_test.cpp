#include "engine/logic/imagecachemedia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/recordingcanvas.h"
#include "tests/engine/logic/logicfixture.h"
#include "tests/support/tempdir.h"

namespace {

using namespace logictest;

// The picture cache releases the permanent pictures it loaded, through the engine's image
// cache: their textures are freed and the slots cleared; other permanent images stay.
TEST(ImageCacheMedia, CharacterPicturesAreFreedWithTheirTextures) {
  testsupport::TempDir data;
  platform::RecordingCanvas device;
  auto world = MakeWorld();
  World& w = *world;
  MediaArchives archives(data.path(), "");
  std::vector<std::string> errors;
  ImageCache images(w, archives, device, [&](const std::string& text) { errors.push_back(text); });
  platform::Image picture;
  picture.width = picture.height = 8;
  picture.pixels.assign(8 * 8 * 4, 255);
  images.PoolPicture(2, "\"bob1", picture);    // the character's picture, not yet in use
  w.ImagePool[2].useCount = 0;
  images.PoolPicture(3, "\"cursor", picture);  // a permanent image of start-up

  w.Rooms[2].name = "cellar";
  const int definition = AddDefinition(w, "bob");
  w.Characters[definition].frames[1][1].image1 = "bob1";
  const int bob = Place(w, "bob", definition, 2, 2);
  ImageCacheMedia media(images, device);
  RecordingStepScripts script;
  FakeClock clock;
  LogicServices services;
  services.script = &script;
  services.media = &media;
  services.clock = &clock;
  LogicStep step(w, services);
  const auto run = [&] {
    clock.seconds += 0.02;
    step.ProcessFrame();
  };
  run();
  EXPECT_EQ(std::as_const(w).ImagePool[2].useCount, 1);
  w.RoomChars[bob].room = "cellar";
  run();
  w.view.CharacterCache.states[0] = "2";  // as the next loadroom leaves it
  device.ClearLines();
  run();
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(std::as_const(w).ImagePool[2].name.empty());
  EXPECT_EQ(device.Lines(), std::vector<std::string>{"free-texture id=1"});
  EXPECT_EQ(std::as_const(w).ImagePool[3].name, "\"cursor");
}

}  // namespace
