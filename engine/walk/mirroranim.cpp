#include "engine/walk/mirroranim.h"

namespace quenplay {

namespace {

struct MirrorTable {
  int shown[kAnimations + 1] = {};  // by animation 1..36
};

// Front and back swap (1..12 in threes: front, back, right); bored, take-front and the
// extras show the back stand, take-right stays. With own left animations, the right ones
// (3, 6, 9, 12) show the left ones (33..36) and back.
constexpr MirrorTable MakeTable(bool ownLeft) {
  MirrorTable t;
  for (int a = 1; a <= 12; a += 3) {
    t.shown[a] = a + 1;
    t.shown[a + 1] = a;
    t.shown[a + 2] = ownLeft ? 33 + (a - 1) / 3 : a + 2;
  }
  for (int a = 13; a <= kAnimations; ++a) t.shown[a] = 2;
  t.shown[16] = 16;
  if (ownLeft) {
    for (int a = 33; a <= 36; ++a) t.shown[a] = 3 * (a - 32);
  }
  return t;
}

constexpr MirrorTable kWithOwnLeft = MakeTable(true);
constexpr MirrorTable kMirroredLeft = MakeTable(false);

bool FirstFrameHasImage(const Rcharacter& character, int animation) {
  const Rframe& frame = character.frames[animation][1];
  return !frame.image1.empty() || !frame.image2.empty();
}

}  // namespace

int MirrorAnimIndex(int animation, const Rcharacter& character, int talkTime) {
  if (animation < 1 || animation > kAnimations) return animation;
  int shown = (character.realLeft ? kWithOwnLeft : kMirroredLeft).shown[animation];
  if (talkTime > 0) {
    if (shown == 1 || shown == 2) {
      shown += 6;
    } else if (shown == 4 || shown == 5) {
      shown += 6;
    }
  }
  switch (shown) {
    case 7:
    case 8:
    case 10:
    case 11:
      if (!FirstFrameHasImage(character, shown)) shown -= 6;
      break;
    default:
      break;
  }
  return shown;
}

}  // namespace quenplay
