/*
 * Checks two name matchers against tables of inputs and expected answers, with a loop that prints
 * the failing pair. The first test covers patterns with stars, the second a media name plus
 * extension, which acts like such a pattern once the name is long enough. Both matchers must
 * ignore case.
 */
#include "platform/archive/memberpattern.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchesMemberPattern, StarTakesAnyRunAndCaseNeverCounts) {
  struct Case { const char* pattern; const char* name; bool match; };
  // "*.*" needs a real dot, so "x" fails, and a star may take nothing, so "*.001" takes ".001".
  // 0xC4 and 0xE4 are the two cases of one letter in Latin-1: case folding reaches past ASCII.
  const Case cases[] = {
      {"*.001", "Game.001", true},  {"*.001", "game.0011", false}, {"*.001", ".001", true},
      {"*.*", "x", false},          {"*.*", "a.b", true},          {"*", "", true},
      {"do*r*.PNG", "doorway.png", true}, {"do*r*.png", "dooway.png", false},
      {"game.dat", "GAME.DAT", true}, {"game.dat", "game.da", false}, {"\xC4*", "\xE4rger", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::MatchesMemberPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(MatchesMediaName, LongNamesLoseTheirLastThreeCharactersShortOnesMatchExactly) {
  struct Case { const char* name; const char* ext; const char* member; bool match; };
  // Five characters is where the cut begins: "abcde" becomes "ab*.wav", while the four of "door"
  // stay whole.
  const Case cases[] = {
      {"doorway", ".png", "doorway.png", true},
      {"doorway", ".png", "DOOR.PNG", true},       // "door*.png"
      {"doorway", ".png", "doorknob.png", true},   // other members sharing the stem come along
      {"doorway", ".png", "doo.png", false},
      {"doorway", ".png", "doorway.pnj", false},
      {"doorway", ".png", "doorway.png.bak", false},
      {"door", ".pnj", "door.pnj", true},          // four characters: only the name itself
      {"door", ".pnj", "doorway.pnj", false},
      {"abc", ".wav", "ABC.wav", true},
      {"abcde", ".wav", "ab.wav", true},           // "ab*.wav"
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::MatchesMediaName(c.name, c.ext, c.member), c.match) << c.name << " " << c.member;
}

}  // namespace
