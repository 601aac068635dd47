/*
 * Drives a MediaPool over a plain project, the media tree and a recording host, using real files
 * in a temporary folder. Paths reach the pool through Insert, which asks the host's dialog for
 * them, or through AddFiles, which is handed them directly. The checks then compare the slot
 * table, the tree outline, the completion lists and the host's messages, which have to agree after
 * an addition or a deletion. Delete and the click handlers act on the tree's selection, so a node
 * is selected before they are called.
 */
#include "editor/pools/mediapool.h"

#include <gtest/gtest.h>

#include "platform/fs/diskname.h"
#include "platform/image/pngcodec.h"
#include "tests/editor/pools/poolfixture.h"
#include "tests/support/tempdir.h"

namespace quendrel {
namespace {

using testing_pools::Outline;

// A small PNG of colour type 2 (opaque) or 6 (with alpha) from the encoder; the other colour
// types get the same file with the IHDR colour type byte changed, which is all the gate reads.
std::string PngOfColourType(int type) {
  platform::Image image = platform::MakeImage(2, 2);
  // One pixel that is not opaque makes the encoder write a file with alpha; an untouched image is
  // fully opaque.
  if (type == 4 || type == 6) image.pixel(0, 0)[3] = 10;
  std::string bytes;
  EXPECT_TRUE(platform::EncodePng(image, bytes));
  // Offset 25 is the colour type: 8 bytes of signature, 4 of chunk length, 4 of chunk name, 8 of
  // width and height, 1 of bit depth. The chunk's checksum is not recomputed, so a changed file
  // suits the gate but not a decoder that verifies it.
  bytes[25] = static_cast<char>(type);
  return bytes;
}

class MediaPoolTest : public testing::Test, public testing_pools::PoolFixture {
protected:
  TreeNode* Root(int kind) { return trees.media.Root(kind); }
  const std::vector<std::string>& Words(int list) { return p.CompletionLists[list].Items(); }
  // An empty file in the temporary folder.
  std::filesystem::path File(const std::string& name, const std::string& bytes = "x") {
    testsupport::WriteFileBytes(dir / name, bytes);
    return dir / name;
  }
  std::vector<std::string> Names(const mediaspeicher& table) {
    // Free slots are skipped, so the result shows the order of the used slots but not their
    // numbers.
    std::vector<std::string> names;
    table.ForEachUsed([&](int, const MediaEntry& e) { names.push_back(e.name); });
    return names;
  }

  testsupport::TempDir dir;
  // The fixture base is constructed before this member, so the project, the reset trees and the
  // host exist when the pool receives them.
  MediaPool pool{p, trees.media, host};
};

// Both slash styles end the folder part, and dots in folder names or earlier in the file name do
// not count: a.b.ogg gives a.b. Without a dot three characters still go, so noext becomes no, and
// the two letters of ab leave an empty name.
TEST(MediaNameTest, TheExtensionOfTwoToFourLettersGoes) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"C:\\Media\\Door.PNG", "Door"},    {"/home/a/theme.it", "theme"},   {"C:\\m\\intro.mpeg", "intro"},
      {"C:\\m\\song.xm", "song"},         {"boom.wav", "boom"},            {"C:\\a.b\\clip.mpeg", "clip"},
      {"C:\\m\\noext", "no"},             {"C:\\m\\ab", ""},               {"/x/y/a.b.ogg", "a.b"},
      {"C:\\m\\my file.jpeg", "my file"},
  };
  for (const auto& c : cases) EXPECT_EQ(MediaName(c.path), c.name) << c.path;
}

TEST_F(MediaPoolTest, AddedFilesKeepThePathUnderTheLowerCaseName) {
  host.files = {File("Door.PNG", PngOfColourType(6)), File("Wall.bmp")};
  ASSERT_NE(pool.Insert(kImageMedia), nullptr);
  // Two files chosen together still mean one dialog, and further down one recount.
  EXPECT_EQ(host.dialogs.size(), 1u);
  // The first 14 characters are the title and the bar; the rest of the recorded text is left open.
  EXPECT_EQ(host.dialogs[0].substr(0, 14), "Add Imagefile|");
  // Slots count from 1. The table holds the name in lower case while the node keeps the file's own
  // capitals.
  EXPECT_EQ(p.Images[1].name, "door");
  EXPECT_EQ(p.Images[1].path, platform::FromDiskName(dir / "Door.PNG"));
  EXPECT_EQ(Outline(*Root(kImageMedia)), "IMAGES(Door,Wall)");
  EXPECT_EQ(trees.media.Selected()->text, "Door");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(p.ProjectModified);
  EXPECT_EQ(host.recounts, 1);

  // The same media name again is refused with the name and text 147.
  p.ImagesChanged = false;
  // Where the file system tells case apart this is a second file beside Door.PNG, yet both give
  // the media name door, and that name decides.
  host.files = {File("door.png", PngOfColourType(6))};
  EXPECT_EQ(pool.Insert(kImageMedia), nullptr);
  EXPECT_EQ(host.messages, std::vector<std::string>{"E:door already exists."});
  EXPECT_EQ(p.Images.UsedCount(), 2);
  EXPECT_FALSE(p.ImagesChanged);
  // A cancelled dialog adds nothing.
  host.files.clear();
  EXPECT_EQ(pool.Insert(kImageMedia), nullptr);
}

TEST_F(MediaPoolTest, OnlyPngsWithAnAlphaChannelPass) {
  // In PNG the value 4 within the colour type stands for alpha: 4 and 6 contain it, while 0, 2 and
  // 3 do not.
  const struct {
    int type;
    bool added;
  } cases[] = {{0, false}, {2, false}, {3, false}, {4, true}, {6, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Each refusal adds a message, so the list is emptied per case to let the first element belong
    // to the current file.
    host.messages.clear();
    const std::string name = "t" + std::to_string(c.type) + ".png";
    pool.AddFiles(kImageMedia, {File(name, PngOfColourType(c.type))});
    // The lookup takes the file name with its extension and gives -1 when nothing matches, so a
    // positive result means a used slot.
    EXPECT_EQ(FindMediaSlot(p.Images, name) > 0, c.added);
    EXPECT_EQ(host.messages.empty(), c.added);
    if (!c.added) {
      EXPECT_EQ(host.messages[0],
                "E:Only Full Color PNGs INCLUDING an Alpha Channel are supported. More Info in the Manual under "
                "Tips & Tricks.");
    }
  }
  // Only images are checked, and only files named .png.
  pool.AddFiles(kImageMedia, {File("fake.jpg", PngOfColourType(2)), File("notapng.PNG", "text")});
  // Slots 1 and 2 went to the files of type 4 and 6. The three refused ones used up no slot, which
  // makes this one 3.
  EXPECT_EQ(FindMediaSlot(p.Images, "fake.jpg"), 3);
  // The ending is matched regardless of case, and a file without a PNG header is refused like one
  // without alpha.
  EXPECT_EQ(FindMediaSlot(p.Images, "notapng.png"), -1);
  pool.AddFiles(kSoundMedia, {File("beep.png", "x")});
  EXPECT_EQ(FindMediaSlot(p.Sounds, "beep.png"), 1);
}

TEST_F(MediaPoolTest, EachKindKeepsItsCompletionListAndMark) {
  // Cleared first, so that finding them set afterwards proves AddFiles did it.
  p.MusicChanged = p.SoundsChanged = p.MoviesChanged = false;
  pool.AddFiles(kMusicMedia, {File("theme.it"), File("battle.xm")});
  pool.AddFiles(kSoundMedia, {File("theme.wav")});
  pool.AddFiles(kVideoMedia, {File("intro.mpeg"), File("logo.SWF"), File("end.wmv")});
  EXPECT_EQ(Names(p.Music), (std::vector<std::string>{"theme", "battle"}));
  // The table keeps the order of adding, theme before battle, while the completion list is sorted.
  EXPECT_EQ(Words(kMusicWords), (std::vector<std::string>{"battle", "theme"}));
  EXPECT_EQ(Words(kSoundWords), std::vector<std::string>{"theme"});
  // All three videos share the Movies table; the swf ending alone sends logo to a word list of its
  // own.
  EXPECT_EQ(Words(kFlashVideoWords), std::vector<std::string>{"logo"});
  EXPECT_EQ(Words(kVideoWords), (std::vector<std::string>{"intro", "end"}));  // videos are not sorted
  EXPECT_TRUE(p.MusicChanged && p.SoundsChanged && p.MoviesChanged);
  EXPECT_EQ(Outline(*Root(kVideoMedia)), "VIDEO(end,intro,logo)");

  // The same mpeg file twice: a notice for videos.
  pool.AddFiles(kVideoMedia, {dir / "intro.mpeg"});
  EXPECT_EQ(host.messages, std::vector<std::string>{"I:intro already exists."});

  // Deleting an entry clears its slot and its own kind's list only.
  p.SilentDelete = true;
  // Delete works on the selection, so a text that matches no child would delete whatever was
  // selected before. A failed assertion in here leaves the lambda but not the test.
  auto remove = [&](int kind, const std::string& text) {
    TreeNode* root = Root(kind);
    for (int i = 0; i < root->ChildCount(); ++i)
      if (root->Child(i)->text == text) trees.media.Select(root->Child(i));
    ASSERT_TRUE(pool.Delete());
  };
  remove(kMusicMedia, "theme");
  remove(kVideoMedia, "logo");
  remove(kVideoMedia, "end");
  EXPECT_EQ(Words(kMusicWords), std::vector<std::string>{"battle"});
  // Music and sounds both had a theme; removing the music entry must not take the sound's word
  // along.
  EXPECT_EQ(Words(kSoundWords), std::vector<std::string>{"theme"});
  EXPECT_EQ(Words(kFlashVideoWords), std::vector<std::string>{});
  EXPECT_EQ(Words(kVideoWords), std::vector<std::string>{"intro"});
  EXPECT_EQ(Names(p.Movies), std::vector<std::string>{"intro"});
  EXPECT_EQ(Names(p.Sounds), std::vector<std::string>{"theme"});
  // With logo and end gone, intro is the one child left to select, and the preview follows the
  // selection.
  EXPECT_EQ(p.PreviewRequest, "intro");  // the entry that took the selection
}

TEST_F(MediaPoolTest, NewEntriesGoUnderTheSelectedFolderOfTheirKind) {
  TreeNode* fx = Folder(Root(kSoundMedia), "Fx");
  // This node has no table entry behind it; choosing where a new entry goes needs just the tree.
  TreeNode* pop = fx->AddChild("pop", kSoundNode);
  // An entry is selected here, not its folder, and the new file lands beside it inside Fx.
  trees.media.Select(pop);
  pool.AddFiles(kSoundMedia, {File("Bang.wav")});
  // A selection in the images gives no place for a sound, so zap falls back to the root of the
  // sounds.
  trees.media.Select(Root(kImageMedia));
  pool.AddFiles(kSoundMedia, {File("zap.ogg")});
  EXPECT_EQ(Outline(*Root(kSoundMedia)), "SOUNDS(Fx(Bang,pop),zap)");
  EXPECT_EQ(trees.media.Selected()->text, "Fx");  // the root's first child
}

TEST_F(MediaPoolTest, AFullTableStopsBeforeTheDialog) {
  // A name is enough to make a slot count as used. No nodes are made, which is why the outline at
  // the end shows a single child.
  for (int s = 1; s <= kMediaCapacity; ++s) p.Music.Edit(s)->name = std::string("m").append(std::to_string(s));
  host.files = {File("one.ogg")};
  EXPECT_EQ(pool.Insert(kMusicMedia), nullptr);
  EXPECT_TRUE(host.dialogs.empty());
  EXPECT_EQ(host.messages, std::vector<std::string>{"E:You sick bastard have added more than 15000 Musicfiles?!?!?!?"});

  // A selection larger than the free slots fills the table and stops with the message.
  p.Music.Free(15000);
  host.messages.clear();
  pool.AddFiles(kMusicMedia, {File("a.ogg"), File("b.ogg")});
  // One slot is free: a takes it, b finds none and causes the single message.
  EXPECT_EQ(p.Music[15000].name, "a");
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(Outline(*Root(kMusicMedia)), "MUSIC(a)");
}

TEST_F(MediaPoolTest, DeletingAFolderClearsEveryEntryBeneath) {
  TreeNode* all = Folder(Root(kSoundMedia), "All");
  TreeNode* steps = Folder(all, "Steps");
  trees.media.Select(steps);
  pool.AddFiles(kSoundMedia, {File("walk.wav"), File("run.wav")});
  trees.media.Select(Root(kSoundMedia));
  // With the root selected, door lands next to All and so outside the folder that is deleted
  // below.
  pool.AddFiles(kSoundMedia, {File("door.wav")});
  // A slot that no node shows goes too.
  p.Images.Edit(7)->name = "orphan";

  host.answer = false;
  trees.media.Select(all);
  // Refusing the question returns false, and the folder must survive for the second attempt.
  EXPECT_FALSE(pool.Delete());
  EXPECT_EQ(host.messages, std::vector<std::string>{"Q:Delete the subfolder All and all its entries?"});
  host.answer = true;
  p.SoundsChanged = false;
  ASSERT_TRUE(pool.Delete());
  // walk and run sit two levels down, in Steps under All, so clearing the direct children alone
  // would miss them.
  EXPECT_EQ(Names(p.Sounds), std::vector<std::string>{"door"});
  EXPECT_EQ(Words(kSoundWords), std::vector<std::string>{"door"});
  EXPECT_TRUE(p.SoundsChanged);
  // The deleted folder held sounds, yet the image slot is freed as well: the clearing of slots
  // without a node reaches across kinds. A table filled without matching nodes loses those entries
  // here.
  EXPECT_FALSE(p.Images.Used(7));
  EXPECT_EQ(trees.media.Selected()->text, "door");
  EXPECT_EQ(p.PreviewRequest, "door");

  // An entry asks; a root is never deleted.
  host.messages.clear();
  trees.media.Select(Root(kSoundMedia)->Child(0));
  ASSERT_TRUE(pool.Delete());
  EXPECT_EQ(host.messages, std::vector<std::string>{"Q:Delete door ?"});
  EXPECT_EQ(p.PreviewRequest, "free");  // the root is selected now
  EXPECT_FALSE(pool.Delete());
}

TEST_F(MediaPoolTest, FolderRenamesAreCleanedAndNeverDuplicate) {
  Folder(Root(kImageMedia), "Backgrounds");
  TreeNode* folder = Folder(Root(kSoundMedia), "Fx");
  // The rows run in order on one folder, so each expected text depends on the rows before it. A
  // refused name leaves the current one standing: after the fourth row that is the cleaned text
  // and no longer Fx.
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"backgrounds", "Fx"},           // a folder of another kind has it
      {"FX", "Fx"},                    // capitals alone
      {"Fx", "Fx"},
      {" Loud: <fx>*? ", " Loud fx "},  // cleaned, blanks kept
      {"\\/|", " Loud fx "},           // nothing left
      {"images", " Loud fx "},         // a root is a folder too
  };
  for (const auto& c : cases) {
    pool.RenameStarted(folder);
    EXPECT_EQ(pool.RenameEnded(folder, c.typed), c.shown) << c.typed;
  }
  // Refused folder names are dropped without telling the user.
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(MediaPool::MenuFor(Root(kImageMedia)).rename);
  EXPECT_FALSE(MediaPool::MenuFor(Root(kImageMedia)).remove);
  EXPECT_FALSE(MediaPool::MenuFor(folder->AddChild("boom", kSoundNode)).rename);
}

TEST_F(MediaPoolTest, ClicksRouteToThePreview) {
  TreeNode* folder = Folder(Root(kImageMedia), "Walls");
  TreeNode* brick = folder->AddChild("Brick", kImageNode);
  // AddChild appends without sorting, which leaves Brick before arch until the first click.
  TreeNode* arch = folder->AddChild("arch", kImageNode);  // out of order
  trees.media.Select(brick);
  pool.Click();
  EXPECT_EQ(p.PreviewRequest, "Brick");
  EXPECT_EQ(folder->Child(0), arch);  // a click sorts the tree
  trees.media.Select(folder);
  pool.KeyUp();
  // A folder has nothing to preview, so the request goes back to free.
  EXPECT_EQ(p.PreviewRequest, "free");

  EXPECT_TRUE(pool.DoubleClick() == false);  // a folder with entries
  trees.media.Select(Folder(Root(kImageMedia), "Bare"));
  EXPECT_TRUE(pool.DoubleClick());
  trees.media.Select(arch);
  EXPECT_FALSE(pool.DoubleClick());
  // One opening in total: neither folder opened a window, and the entry both opened the preview
  // and brought it to the front.
  EXPECT_EQ(host.opened, std::vector<PoolWindow>{PoolWindow::Preview});
  EXPECT_EQ(host.fronted, std::vector<PoolWindow>{PoolWindow::Preview});
}

}  // namespace
}  // namespace quendrel
