/*
 * Tests the cache that turns image names into decoded pictures for the room drawing. Obtain looks
 * a name up and, if it is new, gives it a slot, finds its file through the project's media list
 * and decodes it; later calls return the same slot. A failed load keeps its slot with a null
 * image, so callers must check the image and not just the slot number. Messages pile up in the
 * cache until they are taken. The scenes write real files, since the format is judged by content.
 */
#include "editor/editors/room/roomimagecache.h"

#include <gtest/gtest.h>

#include "platform/image/bmpcodec.h"
#include "platform/image/jpegcodec.h"
#include "platform/image/pngcodec.h"
#include "tests/editor/editors/room/roomscene.h"
#include "tests/platform/image/testimages.h"

namespace {

using testsupport::Filled;
using testsupport::RoomScene;

// Slots count from 1, and -1 means that a name is not there. The second Obtain is answered from
// the cache, which is why the decode count stays at 1.
TEST(RoomImageCache, OneEntryPerNameDecodedOnce) {
  RoomScene s;
  s.AddImage("door", Filled(20, 30, QColor(1, 2, 3)));
  const int slot = s.cache.Obtain("door");
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(s.cache.Obtain("door"), slot);
  EXPECT_EQ(s.cache.FindCachedImage("door"), slot);
  EXPECT_EQ(s.cache.FindCachedImage("Door"), -1);  // names compare exactly
  EXPECT_EQ(s.cache.FindCachedImage(""), -1);
  EXPECT_EQ(s.cache.Obtain(""), -1);
  EXPECT_EQ(s.cache.UsedCount(), 1);
  EXPECT_EQ(s.cache.Decodes(), 1);
  EXPECT_EQ(s.cache[slot].width, 20);
  EXPECT_EQ(s.cache[slot].height, 30);
  EXPECT_EQ(s.cache.FreeImageSlot(), 2);

  // A named slot taken out of the middle is the next free one; clearing frees all.
  s.AddImage("lamp", Filled(4, 4, QColor(9, 9, 9)));
  EXPECT_EQ(s.cache.Obtain("lamp"), 2);
  s.cache.SetName(1, "");
  EXPECT_EQ(s.cache.FreeImageSlot(), 1);
  EXPECT_EQ(s.cache.FindCachedImage("door"), -1);
  s.cache.Clear();
  EXPECT_EQ(s.cache.UsedCount(), 0);
  EXPECT_EQ(s.cache.FindCachedImage("lamp"), -1);
}

TEST(RoomImageCache, FormatsByContent) {
  // Every file is 8 x 4; the Targa and the GIF carry one keyed pixel at (0, 0).
  const platform::Image picture = Filled(8, 4, QColor(10, 200, 30));
  std::string png, pngAlpha, jpeg, bmp;
  platform::EncodePng(picture, png);
  platform::EncodePng(Filled(8, 4, QColor(10, 200, 30, 100)), pngAlpha);
  platform::EncodeJpeg(picture, 95, jpeg);
  platform::EncodeBmp16(picture, bmp);
  testimages::TgaSpec tga;
  tga.width = 8;
  tga.height = 4;
  tga.descriptor = 0x20;  // top row first
  // The pixels are stored blue, green, red, so the last three bytes are the picture's (10, 200,
  // 30) and the first pixel is magenta, the colour keyed out here. The explicit length is needed
  // because a zero byte inside the literal would otherwise end the string.
  for (int i = 0; i < 32; ++i) tga.pixelData += i == 0 ? std::string("\xFF\x00\xFF", 3) : std::string("\x1E\xC8\x0A", 3);
  testimages::GifSpec gif;
  gif.screenWidth = gif.width = 8;
  gif.screenHeight = gif.height = 4;
  gif.global = {{10, 200, 30}, {0, 0, 0}};
  // Colour 1 is the transparent one, and only the first of the 32 pixels uses it.
  gif.transparent = 1;
  gif.indices.assign(32, 0);
  gif.indices[0] = 1;
  const struct {
    const char* file;
    std::string bytes;
    bool hasAlpha;
    int cornerAlpha;
  } cases[] = {
      {"a.png", png, false, 255},
      {"b.png", pngAlpha, true, 100},
      {"c.jpeg", jpeg, false, 255},  // an extension the view never knew: read by content
      {"d.jpg", png, false, 255},    // a PNG named as JPEG
      {"e.bmp", bmp, false, 255},
      {"f.tga", testimages::WriteTga(tga), true, 0},
      {"g.gif", testimages::WriteGif(gif), true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The cases share the name "pic", so each needs an empty cache, or Obtain would hand back the
    // picture of the case before.
    RoomScene s;
    s.AddFile("pic", c.file, c.bytes);
    const int slot = s.cache.Obtain("pic");
    ASSERT_GT(slot, 0);
    const quendrel::CachedImage& entry = s.cache[slot];
    ASSERT_FALSE(entry.image.isNull());
    EXPECT_EQ(entry.image.size(), QSize(8, 4));
    EXPECT_EQ(entry.hasAlpha, c.hasAlpha);
    EXPECT_NEAR(entry.image.pixelColor(0, 0).alpha(), c.cornerAlpha, 1);
    // JPEG is lossy and the 16-bit BMP has fewer steps per channel, so the green value is only
    // near 200.
    EXPECT_NEAR(entry.image.pixelColor(7, 3).green(), 200, 8);
    EXPECT_TRUE(s.cache.TakeMessages().empty());
  }
}

TEST(RoomImageCache, TargaKeyIsTheGameSettingsColour) {
  RoomScene s;
  s.project.gamesetup.targacolor = 0x0A141E;  // red 30, green 20, blue 10 (red in the low byte)
  testimages::TgaSpec tga;
  tga.width = 2;
  tga.height = 1;
  tga.pixelData = std::string("\x0A\x14\x1E\xFF\x00\xFF", 6);  // BGR: (30, 20, 10), magenta
  s.AddFile("key", "key.tga", testimages::WriteTga(tga));
  const quendrel::CachedImage& entry = s.cache[s.cache.Obtain("key")];
  ASSERT_FALSE(entry.image.isNull());
  EXPECT_EQ(qAlpha(entry.image.pixel(0, 0)), 0);
  // Magenta, which is keyed out in the format test, stays opaque here: the setting replaces the
  // key colour and does not add a second one.
  EXPECT_EQ(qAlpha(entry.image.pixel(1, 0)), 255);
}

TEST(RoomImageCache, FailedLoadsKeepTheNameAndSpeakOnce) {
  RoomScene s;
  s.AddFile("gone", "gone.png", "x");
  // Removed after it was registered, so the media list still has an entry whose path leads to no
  // file.
  std::filesystem::remove(s.dir / "gone.png");
  s.AddFile("junk", "junk.png", "not a picture");
  // Asking twice for each name shows that a failure is remembered and not tried again. Only the
  // missing file gives a message, and just one; a file that cannot be decoded and a name without a
  // media entry stay silent, though all three take a slot.
  for (const char* name : {"gone", "gone", "junk", "junk", "nowhere", "nowhere"}) {
    const int slot = s.cache.Obtain(name);
    ASSERT_GT(slot, 0) << name;
    EXPECT_EQ(s.cache[slot].name, name);
    EXPECT_TRUE(s.cache[slot].image.isNull()) << name;
  }
  EXPECT_EQ(s.cache.UsedCount(), 3);
  const std::vector<std::string> messages = s.cache.TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], (s.dir / "gone.png").string() + " is not existent.");
  EXPECT_FALSE(s.project.EditorBusy);
}

TEST(RoomImageCache, LastImagesEntryOfTheLowerCaseNameAndStoredPathsFoundIgnoringCase) {
  RoomScene s;
  s.AddImage("door", Filled(5, 5, QColor(1, 1, 1)));
  s.AddImage("door2", Filled(7, 7, QColor(1, 1, 1)));
  s.project.Images.Edit(2)->name = "door";  // two entries of one name: the last one counts
  // The slot's name is lower-cased for the media lookup; the file is found ignoring case.
  s.project.Images.Edit(2)->path = (s.dir / "DOOR2.PNG").string();
  const quendrel::CachedImage& entry = s.cache[s.cache.Obtain("Door")];
  // The width tells the entries apart: 7 belongs to the second picture, 5 to the first.
  EXPECT_EQ(entry.width, 7);
}

// Tiles are 512 pixels square, so at most 6 x 512 = 3072 by 3 x 512 = 1536 pixels are kept, and
// this picture loses 28 columns and 64 rows. The entry's width still gives the file's full 3100,
// so it must not be used as the size of the kept image.
TEST(RoomImageCache, KeepsTheTopLeftSixByThreeTiles) {
  RoomScene s;
  std::string jpeg;
  ASSERT_TRUE(platform::EncodeJpeg(Filled(3100, 1600, QColor(50, 50, 50)), 50, jpeg));
  s.AddFile("huge", "huge.jpg", jpeg);
  const quendrel::CachedImage& entry = s.cache[s.cache.Obtain("huge")];
  EXPECT_EQ(entry.image.size(), QSize(3072, 1536));
  EXPECT_EQ(entry.width, 3100);
  EXPECT_EQ(entry.tilesAcross(), 6);
  EXPECT_EQ(entry.tilesDown(), 3);
}

}  // namespace
