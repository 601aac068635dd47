// Building the demo project into a game folder, and the engine reading what was built.
#include "editor/builder/gamebuilder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>

#include "common/file/archivepassword.h"
#include "common/text/lines.h"
#include "engine/loader/gameloader.h"
#include "engine/media/bitmapfonts.h"
#include "engine/media/imagecache.h"
#include "engine/world/world.h"
#include "platform/archive/archivereader.h"
#include "platform/canvas/recordingcanvas.h"
#include "platform/image/decodeimage.h"
#include "platform/image/imagepair.h"
#include "tests/editor/builder/buildfixture.h"

namespace {

namespace fs = std::filesystem;
using buildtest::DemoBuild;
using quendrel::BuildOutcome;

// An empty string stands for an archive that can't be opened, a member that isn't in it, and a
// member without content. Tests that search the result or compare it with "" therefore fail in all
// three cases.
std::string Member(const fs::path& archive, const std::string& name, const std::string& password = {}) {
  platform::ArchiveReader reader;
  std::string bytes;
  if (!reader.OpenFile(archive) || reader.FindMember(name) < 0) return {};
  reader.ReadMember(reader.FindMember(name), bytes, password);
  return bytes;
}

// Tells a replaced file from an untouched one even when the bytes are equal, because a new file
// put in the old one's place has its own inode number. A failing stat gives 0, so a missing file
// also differs from an earlier snapshot.
ino_t Inode(const fs::path& file) {
  struct stat st{};
  return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// What the engine made of a built folder. The world sits behind a unique_ptr, so its address stays
// the same when a Built is returned or moved.
struct Built {
  std::unique_ptr<quenplay::World> world = std::make_unique<quenplay::World>();
  quenplay::GameData data;
  std::string error;
  bool ok = false;
};

// Loads by the folder that holds the executable, not by the executable's own path. The result goes
// into ok and the reason into error, so callers assert ok before they use world or data.
Built LoadBuilt(const DemoBuild& b) {
  Built built;
  built.ok = quenplay::LoadGameData(*built.world, {b.game.parent_path(), {}, "Demo"}, built.data, built.error);
  return built;
}

// Drives the two phases by hand instead of through Build(), so the state between them can be
// checked. Later blocks depend on earlier ones: first the folder, then the archive contents, then
// the engine loading them.
TEST(GameBuilder, BuildsTheDemoGameFolder) {
  DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  // The fixture may come without music. Then no music.dat is expected, and the checks on it are
  // left out.
  const bool withMusic = !b.media.music.empty();
  b.project.LoadingImage = "cellar";
  // A leftover from an earlier loading picture in another format. The chosen picture "cellar" is a
  // JPEG, so the build writes loading.jpg and has to remove this PNG.
  ASSERT_TRUE(testsupport::WriteFileBytes(b.Data() / "loading.png", "older picture"));

  // Phase 1, then two ticks of the timer: the first only counts, the second builds.
  b.Builder().projectmakegameExecute();
  // Phase 1 ends with the marker file in the game folder and the project saved, but with nothing
  // packed yet. The next three checks pin that state.
  EXPECT_EQ(b.Builder().Outcome(), BuildOutcome::Waiting);
  EXPECT_TRUE(fs::exists(b.game.parent_path() / "zovodover"));
  EXPECT_TRUE(fs::exists(b.projectDir / "Demo.adv"));
  EXPECT_TRUE(fs::exists(b.projectDir / "Demo.003")) << "the save keeps the text files for the build";
  b.Builder().delayTimer();
  EXPECT_EQ(b.Builder().MakeGameTicks(), 1);
  // No game.dat after one tick shows that the first tick only raised the counter; the packing
  // belongs to the second.
  EXPECT_FALSE(fs::exists(b.Data() / "game.dat"));
  b.Builder().delayTimer();
  EXPECT_EQ(b.Builder().Outcome(), BuildOutcome::Created);
  EXPECT_FALSE(b.Builder().TimerEnabled());
  EXPECT_EQ(b.host.calls.front(), "timer on");
  EXPECT_EQ(b.prompter.Errors(), std::vector<std::string>{});
  EXPECT_TRUE(b.prompter.Asked("Game was created under " + b.game.string() + " .\r\rStart now?"));

  // GameFiles() is compared as a whole, so an extra file fails the test as much as a missing one.
  // The names are in alphabetical order, which is why music.dat is added before sfx.dat.
  std::vector<std::string> files = {"Demo", "data", "data/font.dat", "data/fonts.dat", "data/game.dat",
                                    "data/gfx.dat", "data/loading.jpg"};
  if (withMusic) files.push_back("data/music.dat");
  files.push_back("data/sfx.dat");
  EXPECT_EQ(b.GameFiles(), files) << "no marker, no staging folder, no older loading picture";
  // The mask leaves only the owner's execute bit, so the other permissions may differ with the
  // user's umask.
  EXPECT_EQ(fs::status(b.game).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  EXPECT_TRUE(testsupport::ReadFileBytes(b.Data() / "font.dat") == testsupport::ReadFileBytes(b.installData / "font.dat"));
  EXPECT_FALSE(fs::exists(b.projectDir / "Demo.001")) << "the loose text files are gone";
  // A successful build clears the three change flags and remembers the folder. A later build needs
  // both to offer an update and to leave unchanged media archives alone.
  EXPECT_TRUE(b.project.GameBuiltBefore);
  EXPECT_FALSE(b.project.ImagesChanged || b.project.SoundsChanged || b.project.MusicChanged);
  EXPECT_EQ(b.project.LastGameDir, b.game.parent_path().string());

  // The listing comes from an outside tool, so the archives are also read by something other than
  // the project's own reader. Without unzip on the machine this block is skipped and the rest
  // still runs.
  if (buildtest::HaveTool("unzip")) {
    // Game texts are deflated at the highest level, while sounds and fonts are stored
    // uncompressed. The member order is compared too, so sfx.dat has to list step.wav before
    // creak.wav.
    const struct {
      const char* archive;
      std::vector<std::string> members;
    } expected[] = {
        {"game.dat", {"game.001 Defl:X", "game.002 Defl:X", "game.003 Defl:X", "game.004 Defl:X"}},
        {"sfx.dat", {"step.wav Stored", "creak.wav Stored"}},
        {"fonts.dat", {"font.001 Stored"}},
    };
    for (const auto& e : expected) EXPECT_EQ(buildtest::UnzipListing(b.Data() / e.archive), e.members) << e.archive;
    // Pictures with an alpha channel become a colour and alpha pair; the opaque ones, the JPEG
    // and the paletted ones are stored as they are.
    const std::vector<std::string> gfx = buildtest::UnzipListing(b.Data() / "gfx.dat");
    EXPECT_EQ(gfx.size(), b.media.images.size() + 25);
    for (const char* member : {"hall.png Stored", "cellar.jpg Stored", "door.png Stored", "lamp.png Stored",
                               "hero.pnj Stored", "hero.pna Stored", "key.pnj Stored", "key.pna Stored",
                               "arrow.pnj Stored", "arrow.pna Stored"})
      EXPECT_NE(std::find(gfx.begin(), gfx.end(), member), gfx.end()) << member;
    if (withMusic) {
      EXPECT_EQ(buildtest::UnzipListing(b.Data() / "music.dat"), std::vector<std::string>{"theme.ogg Stored"});
    }
  }

  // game.001 names the pair of an alpha PNG and keeps the others.
  const std::string settings = Member(b.Data() / "game.dat", "game.001");
  // An entry is a name line followed by a path line, both ended by CR LF. The hero's path ends in
  // .pnj although the project's file is a PNG, because the engine has to look for the pair.
  EXPECT_NE(settings.find("hero\r\n" + (b.mediaDir / "hero.pnj").string() + "\r\n"), std::string::npos);
  EXPECT_NE(settings.find("hall\r\n" + (b.mediaDir / "hall.png").string() + "\r\n"), std::string::npos);
  EXPECT_NE(Member(b.Data() / "game.dat", "game.003").find("speech(hero;|#00000#| \"Where am I?\")"), std::string::npos);

  // The pair gives back the PNG within the tolerance of two JPEGs of quality 96.
  platform::Image original, pair;
  // The arrow has an alpha channel and is packed as arrow.pnj with arrow.pna. Decoding both the
  // source and the pair allows a comparison byte by byte.
  ASSERT_TRUE(platform::DecodeImage(testsupport::ReadFileBytes(b.mediaDir / "arrow.png"), "arrow.png", original));
  ASSERT_TRUE(platform::DecodePair(Member(b.Data() / "gfx.dat", "arrow.pnj"), Member(b.Data() / "gfx.dat", "arrow.pna"),
                                   pair));
  // Equal sizes are asserted first, because the loop below uses one index for both pixel buffers.
  ASSERT_EQ(pair.width, original.width);
  ASSERT_EQ(pair.height, original.height);
  EXPECT_TRUE(pair.hasAlpha);
  double total = 0;
  int worst = 0;
  for (size_t i = 0; i < original.pixels.size(); ++i) {
    // The difference is taken for each stored byte, alpha included, not for each pixel. The sum
    // gives the mean error and worst keeps the largest single one.
    const int d = std::abs(int(original.pixels[i]) - int(pair.pixels[i]));
    total += d;
    worst = std::max(worst, d);
  }
  // Two limits are needed: the mean catches a picture that is slightly off everywhere, while the
  // worst value catches a single spoiled spot that the mean would hide.
  EXPECT_LT(total / double(original.pixels.size()), 1.5);
  EXPECT_LE(worst, 64) << "at the sprite's hard edge";

  // The engine reads the game: its data, an image pair and the fonts.
  Built built = LoadBuilt(b);
  ASSERT_TRUE(built.ok) << built.error;
  const quenplay::World& w = *built.world;
  EXPECT_EQ(w.RoomCount, 3);
  EXPECT_EQ(w.game.StartCutscene, "intro");
  EXPECT_EQ(w.ImageCount, 10 + static_cast<int>(b.media.images.size()));
  // The editor's slot number indexes the engine's table, so this also shows that a build keeps
  // images in their slots. The hero has become a pair and the door is still a PNG.
  EXPECT_EQ(w.Images.exts[b.project.Images.FindExact("hero")], "pnj");
  EXPECT_EQ(w.Images.exts[b.project.Images.FindExact("door")], "png");
  EXPECT_EQ(built.data.archivePassword, "");
  quenplay::MediaArchives archives(built.data.dataFolder, built.data.archivePassword);
  platform::RecordingCanvas canvas;
  std::vector<std::string> boxes;
  // Messages the cache would show to the player are collected in boxes, so a failed load can print
  // its reason below.
  quenplay::ImageCache images(*built.world, archives, canvas, [&](const std::string& t) { boxes.push_back(t); });
  images.loadimage("hero");
  const int slot = quenplay::FindImageSlot(w, "hero");
  // Slot 0 means that the image was not found. The check for an empty list matters because front()
  // on an empty vector is undefined.
  ASSERT_GT(slot, 0) << (boxes.empty() ? "" : boxes.front());
  EXPECT_TRUE(w.ImagePool[slot].hasAlpha);
  EXPECT_EQ(w.ImagePool[slot].width, 48);
  std::string fontError;
  EXPECT_TRUE(quenplay::LoadFonts(*built.world, archives, canvas, fontError)) << fontError;
}

// Two builds in a row, because a loss of texts during saving or clean-up might only show when the
// project is built again.
TEST(GameBuilder, TheDemoKeepsItsTranslationsThroughEveryBuild) {
  DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  // make-demo stores "no speech file" as the files do: a single blank.
  for (int s = 0; s <= 2; ++s)
    for (const std::string& voice : b.project.Languages[s].voicespeech) EXPECT_EQ(voice, " ") << "slot " << s;
  // Copies taken before the first build. Both rounds compare with them, so a change made in round
  // one can't become the expected value of round two.
  const quendrel::Lines english = b.project.Languages[1].speech, german = b.project.Languages[2].speech;
  ASSERT_EQ(german.front(), "Wo bin ich?");
  for (int build = 1; build <= 2; ++build) {
    SCOPED_TRACE("build " + std::to_string(build));
    b.prompter.answers = {true, false};  // the second build updates the first
    ASSERT_EQ(b.Build(), BuildOutcome::Created);
    EXPECT_EQ(b.project.Languages[1].speech, english);
    EXPECT_EQ(b.project.Languages[2].speech, german);
    // The CR LF on both sides makes the sentence match only as a whole line of game.004, not as
    // part of a longer one.
    EXPECT_NE(Member(b.Data() / "game.dat", "game.004").find("\r\nWo bin ich?\r\n"), std::string::npos);
    Built built = LoadBuilt(b);
    ASSERT_TRUE(built.ok) << built.error;
    // Asserted because the next line reads element 0, which an empty list doesn't have.
    ASSERT_FALSE(built.world->Languages[2].speech.empty());
    EXPECT_EQ(built.world->Languages[2].speech[0], "Wo bin ich?");
    EXPECT_EQ(built.world->Languages[1].speech[0], "Where am I?");
  }
}

// Covers paths without a folder part, which are resolved against the project folder. The three
// entries take different routes: the hero becomes a pair, the hall stays a PNG and the creak goes
// into the sound archive.
TEST(GameBuilder, MediaStoredWithBareFileNamesArePackedUnderThoseNames) {
  DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  // Stored without a folder: the files lie in the project folder.
  const struct {
    quendrel::mediaspeicher* table;
    const char* name;
    const char* file;
  } bare[] = {{&b.project.Images, "hero", "hero.png"}, {&b.project.Images, "hall", "hall.png"},
              {&b.project.Sounds, "creak", "creak.wav"}};
  for (const auto& m : bare) {
    fs::copy_file(b.mediaDir / m.file, b.projectDir / m.file);
    const int slot = m.table->FindExact(m.name);
    ASSERT_GT(slot, 0) << m.name;
    // Only the path changes; name and slot stay, so the scripts and tables that refer to the image
    // still fit. The slot was asserted above 0 before Edit is called.
    m.table->Edit(slot)->path = m.file;
  }
  ASSERT_EQ(b.Build(), BuildOutcome::Created);
  EXPECT_EQ(b.prompter.Errors(), std::vector<std::string>{});

  const struct {
    const char* archive;
    const char* member;
  } members[] = {{"gfx.dat", "hero.pnj"}, {"gfx.dat", "hero.pna"}, {"gfx.dat", "hall.png"}, {"sfx.dat", "creak.wav"}};
  for (const auto& m : members) EXPECT_NE(Member(b.Data() / m.archive, m.member), "") << m.archive << " " << m.member;
  platform::ArchiveReader gfx;
  ASSERT_TRUE(gfx.OpenFile(b.Data() / "gfx.dat"));
  // An extension with its dot, such as ".png", has four characters. A longer name therefore has
  // something in front of it, which would be lost if the name were cut at a folder separator that
  // isn't there.
  for (const auto& member : gfx.Members()) EXPECT_GT(member.name.size(), 4u) << "a member named by its extension alone";
  // The path in game.001 stays bare as well: the extension changes from png to pnj, and no project
  // folder is put in front.
  EXPECT_NE(Member(b.Data() / "game.dat", "game.001").find("hero\r\nhero.pnj\r\n"), std::string::npos);

  // The engine finds the pair under the image's name.
  Built built = LoadBuilt(b);
  ASSERT_TRUE(built.ok) << built.error;
  quenplay::MediaArchives archives(built.data.dataFolder, built.data.archivePassword);
  platform::RecordingCanvas canvas;
  std::vector<std::string> boxes;
  quenplay::ImageCache images(*built.world, archives, canvas, [&](const std::string& t) { boxes.push_back(t); });
  images.loadimage("hero");
  const int slot = quenplay::FindImageSlot(*built.world, "hero");
  ASSERT_GT(slot, 0) << (boxes.empty() ? "" : boxes.front());
  EXPECT_TRUE(built.world->ImagePool[slot].hasAlpha);
}

// Runs four builds on one folder: a first one, an update without changes, an update with changes,
// and one where the update is declined. Each compares with inode numbers taken earlier, so the
// order of the blocks matters.
TEST(GameBuilder, RebuildKeepsUnchangedMediaArchivesAndRepacksChangedOnes) {
  DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  ASSERT_EQ(b.Build(), BuildOutcome::Created);
  const char* media[] = {"gfx.dat", "sfx.dat"};
  std::map<std::string, std::string> before;
  std::map<std::string, ino_t> inodes;
  for (const char* f : {"gfx.dat", "sfx.dat", "game.dat", "fonts.dat"}) {
    before[f] = testsupport::ReadFileBytes(b.Data() / f);
    inodes[f] = Inode(b.Data() / f);
  }

  // Answered Yes to the update question: no dialog, the same folder, the media left alone.
  b.prompter.log.clear();
  // The first answer accepts the update, the second declines to start the game. The log was
  // emptied just before, so the first build's dialog can't be mistaken for a new one.
  b.prompter.answers = {true, false};
  ASSERT_EQ(b.Build(), BuildOutcome::Created);
  EXPECT_TRUE(b.prompter.Asked("Update previously created game?"));
  // rfind with position 0 can only match at the start, so it serves as a test for the prefix
  // "dialog".
  for (const std::string& l : b.prompter.log) EXPECT_NE(l.rfind("dialog", 0), 0u) << l;
  for (const char* f : media) {
    // Content alone wouldn't do here: repacking the same files gives the same bytes, as the check
    // on sfx.dat further down shows. The inode tells whether the archive was left in place.
    EXPECT_TRUE(testsupport::ReadFileBytes(b.Data() / f) == before[f]) << f;
    EXPECT_EQ(Inode(b.Data() / f), inodes[f]) << f << " was rewritten";
  }
  // Texts and fonts are packed in each build, even when no media changed, so these two files have
  // to be new ones.
  EXPECT_NE(Inode(b.Data() / "game.dat"), inodes["game.dat"]);
  EXPECT_NE(Inode(b.Data() / "fonts.dat"), inodes["fonts.dat"]);

  // Changed images repack gfx.dat only; a missing archive is packed again.
  b.project.ImagesChanged = true;
  // The sounds are not flagged as changed, so only the missing file can make the build pack them
  // again.
  fs::remove(b.Data() / "sfx.dat");
  b.prompter.answers = {true, false};
  ASSERT_EQ(b.Build(), BuildOutcome::Created);
  EXPECT_NE(Inode(b.Data() / "gfx.dat"), inodes["gfx.dat"]);
  EXPECT_TRUE(testsupport::ReadFileBytes(b.Data() / "sfx.dat") == before["sfx.dat"]) << "same files, same dates";

  // Declining the update shows the dialog again and repacks everything.
  for (const char* f : media) inodes[f] = Inode(b.Data() / f);
  b.prompter.answers = {false, false};
  b.prompter.log.clear();
  ASSERT_EQ(b.Build(), BuildOutcome::Created);
  for (const char* f : media) EXPECT_NE(Inode(b.Data() / f), inodes[f]) << f;
  EXPECT_EQ(std::count_if(b.prompter.log.begin(), b.prompter.log.end(),
                          [](const std::string& l) { return l.rfind("dialog Demo", 0) == 0; }),
            1);
}

// The second round updates the first one's folder without any media change. Since the password is
// new, the media archives have to be packed again all the same, or the engine would open them with
// a password that no longer fits.
TEST(GameBuilder, ProtectionEncryptsEveryMediaArchiveWithANewPasswordEachBuild) {
  DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  b.project.gamesetup.protect = true;
  std::string passwords[2];
  for (std::string& password : passwords) {
    ASSERT_EQ(b.Build(), BuildOutcome::Created);
    const std::string line = Member(b.Data() / "game.dat", "game.005");
    // The encoded password takes 60 characters and the line end 2, which makes 62. The size is
    // asserted before the line is cut at position 60.
    ASSERT_EQ(line.size(), 62u);
    EXPECT_EQ(line.substr(60), "\r\n");
    ASSERT_TRUE(common::DecodeArchivePassword(line.substr(0, 60), password));
    for (const char* archive : {"gfx.dat", "sfx.dat", "music.dat"}) {
      if (!fs::exists(b.Data() / archive)) continue;
      platform::ArchiveReader reader;
      ASSERT_TRUE(reader.OpenFile(b.Data() / archive));
      for (const platform::ArchiveMember& m : reader.Members()) EXPECT_TRUE(m.encrypted) << archive << " " << m.name;
      if (buildtest::HaveTool("unzip")) {
        // unzip -t decrypts and checks the members without writing files, and exits with 0 only
        // when all is well. The second call shows that a wrong password is refused, so the
        // encryption flag isn't just a label.
        EXPECT_EQ(buildtest::RunQuietly("unzip -t -P " + password + " " + buildtest::Quote(b.Data() / archive)), 0);
        EXPECT_NE(buildtest::RunQuietly("unzip -t -P wrong " + buildtest::Quote(b.Data() / archive)), 0);
      }
    }
    Built built = LoadBuilt(b);
    ASSERT_TRUE(built.ok) << built.error;
    EXPECT_EQ(built.data.archivePassword, password);
    // Set at the end of the round, so it applies to the second build, where the update question
    // comes before the one about starting.
    b.prompter.answers = {true, false};
  }
  EXPECT_NE(passwords[0], passwords[1]);
  platform::ArchiveReader fonts;
  ASSERT_TRUE(fonts.OpenFile(b.Data() / "fonts.dat"));
  EXPECT_FALSE(fonts.Members()[0].encrypted) << "only the media archives are protected";
}

TEST(GameBuilder, TestRunStartsTheGameInItsFolder) {
  DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  // The game has to run in its own folder, but the editor must not change its working directory
  // for that; this is compared right after the build.
  const fs::path ownFolder = fs::current_path();
  b.prompter.answers = {true};  // Start now?
  ASSERT_EQ(b.Build(), BuildOutcome::Created);
  EXPECT_EQ(fs::current_path(), ownFolder);
  const fs::path started = b.game.parent_path() / "started.txt";
  // The started program runs on its own and writes its lines when it gets to them. Polling waits
  // at most 100 times 50 ms, about 5 seconds, and stops as soon as three lines are there.
  for (int i = 0; i < 100 && common::SplitLines(testsupport::ReadFileBytes(started)).size() < 3; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::vector<std::string> lines = common::SplitLines(testsupport::ReadFileBytes(started));
  ASSERT_EQ(lines.size(), 3u);
  // Both sides are made canonical, because a temporary folder reached through a symbolic link can
  // have two spellings.
  EXPECT_EQ(fs::canonical(lines[0]), fs::canonical(b.game.parent_path()));
  EXPECT_EQ(lines[1], b.game.string()) << "started by its absolute path";
  EXPECT_EQ(lines[2], "-devmode");
}

TEST(GameBuilder, RunningGameThatTookTheMarkerKeepsItsExecutable) {
  DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  // The content is unlike any real executable, so a copy made over it would show in the comparison
  // at the end.
  ASSERT_TRUE(testsupport::WriteFileBytes(b.game, "running engine"));
  b.Builder().projectmakegameExecute();
  // Between the phases the missing marker is the sign that a game is running from this folder. The
  // build then packs the data as usual but leaves the executable alone.
  fs::remove(b.game.parent_path() / "zovodover");  // as a game running from there does
  b.Builder().delayTimer();
  b.Builder().delayTimer();
  EXPECT_EQ(b.Builder().Outcome(), BuildOutcome::Created);
  EXPECT_EQ(testsupport::ReadFileBytes(b.game), "running engine");
  EXPECT_TRUE(fs::exists(b.Data() / "game.dat"));
}


// The picture's extension has four letters, but the engine looks for loading.jpg. Taking just the
// last three letters of "jpeg" would give loading.peg, which the last check rules out.
TEST(GameBuilder, JpegLoadingPictureGetsTheNameTheEngineLooksFor) {
  DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  fs::copy_file(b.mediaDir / "cellar.jpg", b.mediaDir / "splash.jpeg");
  quendrel::MediaEntry& e = *b.project.Images.Edit(b.project.Images.FirstFree());
  e.name = "splash";
  e.path = (b.mediaDir / "splash.jpeg").string();
  // Written with a capital on purpose: the image is named "splash", so the lookup has to ignore
  // case.
  b.project.LoadingImage = "Splash";
  ASSERT_EQ(b.Build(), BuildOutcome::Created);
  EXPECT_TRUE(testsupport::ReadFileBytes(b.Data() / "loading.jpg") == testsupport::ReadFileBytes(b.mediaDir / "cellar.jpg"));
  EXPECT_FALSE(fs::exists(b.Data() / "loading.peg"));
}


TEST(GameBuilder, InvokedAgainWhileWaitingStartsOver) {
  DemoBuild b;
  ASSERT_EQ(b.setupError, "");
  b.Builder().projectmakegameExecute();
  ASSERT_TRUE(b.Builder().TimerEnabled());
  // Without this font phase 1 can't succeed, so the second call fails after the first has already
  // switched the timer on.
  b.project.Fonts.Free(1);
  b.Builder().projectmakegameExecute();
  EXPECT_EQ(b.Builder().Outcome(), BuildOutcome::Failed);
  EXPECT_FALSE(b.Builder().TimerEnabled()) << "no phase 2 for the earlier choice";
  // The order counts: the second call switches the earlier timer off before it fails, and the host
  // is enabled again at the end. A timer still running would build from the abandoned choice.
  EXPECT_EQ(b.host.calls, (std::vector<std::string>{"timer on", "timer off", "enabled"}));
  EXPECT_EQ(b.GameFiles(), std::vector<std::string>{}) << "its marker is gone";
}

}  // namespace
