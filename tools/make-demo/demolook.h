#pragma once
// What the demo game shows, and where: the colours make-demo gives its pictures and texts, kept
// apart from every other colour of the game so that a check of the pictures the engine draws
// finds them, and the places they are found at (game pixels, 640 x 480).
namespace quendrel::demo {

struct Rgb {
  int r, g, b;
};

// The glass of the hall's window (the sky), at least 20 pixels around kHallSkyPoint.
inline constexpr Rgb kHallSky{118, 172, 232};
inline constexpr int kHallSkyPointX = 74, kHallSkyPointY = 129;
// The hero's coat: some 500 pixels of each of his 48 x 96 frames (fewer where an arm is in
// front of it), and nowhere else in the game.
inline constexpr Rgb kHeroCoat{40, 80, 200};
// The guide's robe: some 1000 pixels of each of his frames.
inline constexpr Rgb kGuideRobe{150, 40, 50};
// The stones of the cellar's back wall, around kCellarStonePoint (the mortar between them is
// darker).
inline constexpr Rgb kCellarStone{92, 88, 84};
inline constexpr int kCellarStonePointX = 330, kCellarStonePointY = 60;

// Where the hero's feet stand when the game starts (the hall).
inline constexpr int kHeroStartX = 330, kHeroStartY = 410;
// The speech colours of the hero and the guide, and the text scene's panel and row texts.
inline constexpr Rgb kHeroSpeech{150, 210, 255};
inline constexpr Rgb kGuideSpeech{255, 200, 120};
inline constexpr Rgb kPanelArea{24, 48, 80};
inline constexpr Rgb kPanelText{255, 224, 128};

}  // namespace quendrel::demo
