/*
 * Places speech and narrator texts and passes them to DrawSpeechText. Speech is anchored to a
 * character's position and scaled height, while the narrator has a fixed place that follows the
 * room's scroll. Both read the timers and the text switch from the world and change nothing there.
 */
#include "engine/render/overlaytexts.h"

#include "common/text/numbers.h"
#include "engine/render/speechtext.h"

namespace quenplay {

namespace {

using common::Round;

void Speech(RenderContext& context, int v) {
  const World& world = context.read();
  const Rroomchar& c = world.RoomChars[v];
  if (c.talkTime < 1) return;
  const Rroom& room = world.Rooms[world.view.CurrentRoom];
  const Rcharacter& def = world.Characters[c.charIndex];
  // Outside the valid animation numbers there is no foot point to read, so the text sits at the
  // character's own y.
  const int fy = c.animation >= 1 && c.animation <= kAnimations ? def.footpoint[c.animation].y : 0;
  const auto x = static_cast<double>(Round(static_cast<double>(c.x) - c.subX)) - room.scrollX;
  // The last term corrects the height for scale. With c.y 300, fy 100 and a scale of 0.5 the
  // result is 300 - 100 + 50 = 250, before subY and scroll.
  const auto y = static_cast<double>(Round(static_cast<double>(c.y) - fy - c.subY)) -
                 room.scrollY + static_cast<double>(Round((1.0 - c.depthScale) * fy));
  DrawSpeechText(context, c.speech, static_cast<float>(x), static_cast<float>(y), c.speechFade,
                 c.speechFont, def.textColor);
}

}  // namespace

void DrawSpeechTexts(RenderContext& context) {
  const World& world = context.read();
  if (!world.speech.TextOn) return;
  const std::string& room = world.Rooms[world.view.CurrentRoom].name;
  int focus = -1;
  for (int v = 1; v <= world.RoomCharCount; ++v) {
    const Rroomchar& c = world.RoomChars[v];
    if (c.name.empty() || c.room != room) continue;
    if (c.name == world.view.FocusCharacter) {
      // The focus character is held back so that its text is drawn over the others; of several
      // with that name only the first speaks.
      if (focus < 0) focus = v;
      continue;
    }
    Speech(context, v);
  }
  if (focus >= 1) Speech(context, focus);
}

void DrawNarratorText(RenderContext& context) {
  const World& world = context.read();
  const SpeechState& s = world.speech;
  // With texts off, a narration without a voice is still shown, as it could not be followed
  // otherwise.
  if (s.NarratorTime < 1 || (!s.TextOn && s.NarratorHasVoice)) return;
  int x = s.NarratorX;
  int y = s.NarratorY;
  if (world.Rooms.InRange(world.view.CurrentRoom)) {
    x -= world.Rooms[world.view.CurrentRoom].scrollX;
    y -= world.Rooms[world.view.CurrentRoom].scrollY;
  }
  DrawSpeechText(context, s.NarratorText, static_cast<float>(x), static_cast<float>(y),
                 s.NarratorFade, s.NarratorFont, world.game.OfftextColor);
}

}  // namespace quenplay
