/*
 * Checks the two status texts, which count named slots per table, against a small project with
 * gaps between its slots.
 */
#include "editor/shell/statuscounts.h"

#include <gtest/gtest.h>

#include "editor/texts/uitexts.h"

namespace {

TEST(StatusCounts, CountsUsedSlotsOfEachTable) {
  // The expected labels are English, and the language is shared by the whole process, so it is set
  // first.
  quendrel::AppUiTexts().SetLanguage(quendrel::kUiLanguageEnglish);
  quendrel::Project p;
  p.Images.Edit(1)->name = "a";
  p.Images.Edit(5)->name = "b";
  p.Images.Edit(3);  // written but unnamed: a free slot
  p.Music.Edit(2)->name = "m";
  p.Items.Edit(1)->name = "key";
  p.Objects.Edit(7)->name = "door";
  p.Cutscenes.Edit(1)->name = "intro";
  p.Cutscenes.Edit(2)->name = "outro";
  p.Rooms.Edit(1)->name = "hall";
  EXPECT_EQ(quendrel::MediaCountsText(p), "IMAGES: 2 |SOUNDS: 0 |MUSIC: 1 |VIDEO: 0");
  EXPECT_EQ(quendrel::EntityCountsText(p), "Item: 1 |Object: 1 |Character: 0 |Script: 2 |Room: 1");
}

}  // namespace
