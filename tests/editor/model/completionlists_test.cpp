/*
 * Checks the word lists, reached by number from 1 to 18, from their start state through adding,
 * renaming and removing words. Sorted adding and searching ignore case, while the video list keeps
 * the order in which words arrive. Several lists start with built-in words, which sort in among
 * the names added later.
 */
#include "editor/model/completionlists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quendrel::CompletionListSet;
using Words = std::vector<std::string>;

TEST(CompletionLists, StartUpState) {
  CompletionListSet lists;
  const struct { int n; int count; const char* first; const char* last; } cases[] = {
      {1, 8, "blend", "shutters"},         {3, 26, "alley", "underwater"},
      {4, 24, "art", "zoom"},              {5, 1, "origin", "origin"},
      {6, 13, "cantall", "rightclick"},    {14, 1, "self", "self"},
      {15, 1, "last", "last"},             {18, 4, "front", "back"},
  };
  for (const auto& c : cases) {
    const Words& items = lists[c.n].Items();
    ASSERT_EQ(static_cast<int>(items.size()), c.count) << c.n;
    EXPECT_EQ(items.front(), c.first) << c.n;
    EXPECT_EQ(items.back(), c.last) << c.n;
  }
  // With the table above this covers all 18 lists; these start empty.
  for (int n : {2, 7, 8, 9, 10, 11, 12, 13, 16, 17}) EXPECT_EQ(lists[n].Count(), 0) << n;
  lists.FillCommandWords(Words{"walkto", "if_bool", "Speech"});
  // Sorted ignoring case: by byte value "Speech" would come before "if_bool".
  EXPECT_EQ(lists[17].Items(), (Words{"if_bool", "Speech", "walkto"}));
}

TEST(CompletionLists, FollowAddRenameAndDelete) {
  CompletionListSet lists;
  auto& rooms = lists[quendrel::kRoomWords];
  lists.AddSorted(quendrel::kRoomWords, "Kitchen");
  lists.AddSorted(quendrel::kRoomWords, "attic");
  // "last" is no name added here but the start word of this list.
  EXPECT_EQ(rooms.Items(), (Words{"attic", "Kitchen", "last"}));

  lists.Rename(quendrel::kRoomWords, "kitchen", "Bath");  // found ignoring case, then sorted
  EXPECT_EQ(rooms.Items(), (Words{"attic", "Bath", "last"}));
  lists.Rename(quendrel::kRoomWords, "cellar", "Zoo");  // an unknown old name changes nothing
  EXPECT_EQ(rooms.Items(), (Words{"attic", "Bath", "last"}));

  EXPECT_TRUE(lists.Remove(quendrel::kRoomWords, "BATH"));
  // The second call finds nothing left and reports false.
  EXPECT_FALSE(lists.Remove(quendrel::kRoomWords, "bath"));
  EXPECT_EQ(rooms.Items(), (Words{"attic", "last"}));

  // Videos are appended unsorted, to the list their path chooses.
  const struct { const char* path; int list; } videos[] = {
      {"C:\\m\\intro.swf", 10}, {"C:\\m\\logo.SWF", 10}, {"C:\\m\\end.mpeg", 11}, {"swf", 10}, {"sw", 11},
  };
  // Just the last three characters decide, ignoring case and without asking for a dot: "swf" alone
  // gives 10, while "sw" is too short and gives 11 like "end.mpeg".
  for (const auto& v : videos) EXPECT_EQ(CompletionListSet::VideoListFor(v.path), v.list) << v.path;
  lists.AddUnsorted(quendrel::kVideoWords, "zeta");
  lists.AddUnsorted(quendrel::kVideoWords, "alpha");
  EXPECT_EQ(lists[quendrel::kVideoWords].Items(), (Words{"zeta", "alpha"}));

  // A name shared by a sound and a music entry leaves only the list it is removed from.
  lists.AddSorted(quendrel::kSoundWords, "rain");
  lists.AddSorted(quendrel::kMusicWords, "rain");
  lists.Remove(quendrel::kMusicWords, "rain");
  EXPECT_TRUE(lists[quendrel::kSoundWords].Contains("RAIN"));
  EXPECT_FALSE(lists[quendrel::kMusicWords].Contains("rain"));
}

}  // namespace
