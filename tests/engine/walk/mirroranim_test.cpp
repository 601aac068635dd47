#include "engine/walk/mirroranim.h"

#include <gtest/gtest.h>

namespace {

using quenplay::MirrorAnimIndex;
using quenplay::Rcharacter;

TEST(MirrorAnimIndex, ShowsTheOtherSide) {
  enum Talk { kSilent, kTalking };
  enum Images { kTalkImages, kNoTalkImages };
  const struct {
    int animation;
    bool realLeft;
    Talk talk;
    Images images;
    int expected;
  } cases[] = {
      // Front and back swap; right stays right (the drawing mirrors it) without own left
      // animations, and turns into the own left animation with them, and back.
      {1, false, kSilent, kTalkImages, 2},
      {2, true, kSilent, kTalkImages, 1},
      {3, false, kSilent, kTalkImages, 3},
      {3, true, kSilent, kTalkImages, 33},
      {6, false, kSilent, kTalkImages, 6},
      {6, true, kSilent, kTalkImages, 34},
      {9, true, kSilent, kTalkImages, 35},
      {12, true, kSilent, kTalkImages, 36},
      {33, true, kSilent, kTalkImages, 3},
      {36, true, kSilent, kTalkImages, 12},
      {36, false, kSilent, kTalkImages, 2},
      {4, false, kSilent, kTalkImages, 5},
      {11, false, kSilent, kTalkImages, 10},
      // Bored, take-front and extras show the back stand; take-right stays.
      {13, true, kSilent, kTalkImages, 2},
      {15, false, kSilent, kTalkImages, 2},
      {16, true, kSilent, kTalkImages, 16},
      {17, true, kSilent, kTalkImages, 2},
      {32, true, kSilent, kTalkImages, 2},
      // Talking turns front and back stands and walks into their talk animations...
      {1, false, kTalking, kTalkImages, 8},
      {2, true, kTalking, kTalkImages, 7},
      {5, false, kTalking, kTalkImages, 10},
      {4, true, kTalking, kTalkImages, 11},
      {13, false, kTalking, kTalkImages, 8},
      {3, true, kTalking, kTalkImages, 33},
      // ...unless the talk animation has no image in its first frame.
      {1, false, kTalking, kNoTalkImages, 2},
      {5, true, kTalking, kNoTalkImages, 4},
      {8, false, kSilent, kNoTalkImages, 1},
      {8, false, kSilent, kTalkImages, 7},
      // Out of range: unchanged.
      {0, false, kSilent, kTalkImages, 0},
      {37, true, kTalking, kTalkImages, 37},
  };
  for (const auto& c : cases) {
    Rcharacter character;
    character.realLeft = c.realLeft;
    if (c.images == kTalkImages) {
      character.frames[7][1].image1 = "talkback";
      character.frames[8][1].image2 = "talkfront";
      character.frames[10][1].image1 = "walktalkback";
      character.frames[11][1].image1 = "walktalkfront";
    } else {
      character.frames[7][2].image1 = "second frame only";
      character.frames[8][1].script = "a script is no image";
    }
    EXPECT_EQ(MirrorAnimIndex(c.animation, character, c.talk == kTalking ? 25 : 0), c.expected)
        << "animation " << c.animation << " realLeft " << c.realLeft << " talk " << c.talk
        << " images " << c.images;
  }
}

}  // namespace
