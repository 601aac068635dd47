// The preview's rules: the kind by the media node, what a path is prepared as, where a name's
// file is, the file name label and how a picture fits.
#include "editor/editors/preview/previewrules.h"

#include <gtest/gtest.h>

namespace {

using quendrel::FitPicture;
using quendrel::FitRect;
using quendrel::PreparedAs;
using quendrel::PreviewKind;

// The kind is read from the node's picture index alone. An index outside the four media ones gives
// None, also when it lies between them, as 3 does.
TEST(PreviewRules, KindByTheNodesPictureIndex) {
  const struct {
    int image;
    PreviewKind kind;
  } cases[] = {{2, PreviewKind::Music}, {6, PreviewKind::Sound}, {20, PreviewKind::Video}, {4, PreviewKind::Image},
               {11, PreviewKind::None}, {0, PreviewKind::None}, {3, PreviewKind::None}};
  for (const auto& c : cases) EXPECT_EQ(quendrel::PreviewKindOfNode(c.image), c.kind) << c.image;
}

// Upper and lower case count the same. Exactly three characters are compared, so a two-letter
// ending includes its dot: "song.xm" ends in ".xm", while "/m/xm" ends in "/xm" and "song.flac" in
// "lac", which match nothing.
TEST(PreviewRules, PreparedByTheLastThreeCharactersAndTheKind) {
  const struct {
    PreviewKind kind;
    const char* path;
    PreparedAs as;
  } cases[] = {
      {PreviewKind::Music, "C:\\m\\theme.OGG", PreparedAs::Stream},
      {PreviewKind::Music, "/m/a.mp1", PreparedAs::Stream},
      {PreviewKind::Music, "/m/song.xm", PreparedAs::Tracker},   // ".xm" with its dot
      {PreviewKind::Music, "/m/song.IT", PreparedAs::Tracker},
      {PreviewKind::Music, "/m/song.mod", PreparedAs::Tracker},
      {PreviewKind::Music, "/m/song.umx", PreparedAs::Tracker},
      {PreviewKind::Music, "/m/song.flac", PreparedAs::Nothing},
      {PreviewKind::Music, "/m/xm", PreparedAs::Nothing},        // no dot before "xm"
      {PreviewKind::Sound, "/s/knock.wav", PreparedAs::Stream},
      {PreviewKind::Sound, "/s/song.xm", PreparedAs::Nothing},   // trackers only as music
      {PreviewKind::Video, "/v/intro.avi", PreparedAs::Video},
      {PreviewKind::Video, "/v/intro.mpg", PreparedAs::Video},
      {PreviewKind::Video, "/v/menu.SWF", PreparedAs::Flash},
      {PreviewKind::Image, "/i/bg.png", PreparedAs::Picture},
      {PreviewKind::Image, "/i/bg.jpe", PreparedAs::Picture},
      {PreviewKind::Image, "/i/bg.tga", PreparedAs::Picture},
      {PreviewKind::Image, "/i/bg.psd", PreparedAs::Nothing},
      {PreviewKind::None, "/i/bg.png", PreparedAs::Nothing},
      {PreviewKind::Music, "", PreparedAs::Nothing},
  };
  for (const auto& c : cases) EXPECT_EQ(quendrel::PreparedFor(c.kind, c.path), c.as) << c.path;
}

TEST(PreviewRules, ThePathOfTheLastSlotOfTheLowerCasedName) {
  quendrel::mediaspeicher table;
  *table.Edit(1) = {"theme", "/a/theme.ogg"};
  *table.Edit(3) = {"theme", "/b/theme.ogg"};
  *table.Edit(4) = {"Other", "/c/other.ogg"};
  // Slots 1 and 3 share the name and the later one wins. Slot 2 is left unset, so the search must
  // also get past a gap.
  EXPECT_EQ(quendrel::PreviewPath(table, "theme"), "/b/theme.ogg");
  EXPECT_EQ(quendrel::PreviewPath(table, "THEME"), "/b/theme.ogg");
  // Only the name asked for is lower-cased: "Other" becomes "other", which differs from the stored
  // "Other", so a stored name with capitals is not found.
  EXPECT_EQ(quendrel::PreviewPath(table, "Other"), "");  // the stored name is compared exactly
  EXPECT_EQ(quendrel::PreviewPath(table, "missing"), "");
  EXPECT_EQ(quendrel::PreviewPath(table, ""), "");
}

// Both kinds of slash separate folders, whatever system the test runs on, because projects may
// hold Windows paths.
TEST(PreviewRules, LabelsNameTheFileAndAPicturesSize) {
  EXPECT_EQ(quendrel::PictureLabel("C:\\Games\\x\\bg.png", 640, 480), "bg.png (640*480)");
  EXPECT_EQ(quendrel::PictureLabel("/home/a/bg.png", 32, 16), "bg.png (32*16)");
  EXPECT_EQ(quendrel::PreviewLabel("C:\\Games\\x\\theme.ogg"), "theme.ogg");
}

// The smaller of the two scales is used and the rest is split evenly. For 640x480 in 240x150 these
// are 0.375 and 0.3125, giving 200x150 with (240 - 200) / 2 = 20 at the left. In a box 300 high
// 0.375 binds, giving 240x180 with 60 above. A picture or box with a zero side gives an empty
// rectangle instead of a division by zero.
TEST(PreviewRules, APictureFitsTheBoxKeepingItsShapeAndCentred) {
  const struct {
    int pw, ph, bw, bh;
    FitRect fit;
  } cases[] = {
      {640, 480, 240, 150, {20, 0, 200, 150}},   // height binds
      {640, 480, 240, 300, {0, 60, 240, 180}},   // width binds
      {32, 32, 240, 150, {45, 0, 150, 150}},     // small pictures grow
      {100, 50, 200, 100, {0, 0, 200, 100}},     // exact
      {0, 10, 240, 150, {}},
      {10, 10, 0, 150, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FitPicture(c.pw, c.ph, c.bw, c.bh), c.fit) << c.pw << "x" << c.ph;
}

}  // namespace
