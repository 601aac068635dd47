// A built game played with the pointer from outside, as a tester drives it: the steps tool's
// click on a door with the verb "look" chosen keeps the door's look block until the hero has
// walked to the door, and the frames tool's picture shows the cursor and the action line.
// The game's start cutscene only makes room changes direct and gives the hero the focus; the
// camera takes the game to the hall.
//
// With QUENDREL_POINTER_GAME set to a folder, the game and its events file are written there
// and kept, to be run by hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/archive/archivewriter.h"
#include "platform/image/image.h"
#include "platform/image/pngcodec.h"
#include "tests/engine/startup/startupfixture.h"
#include "tests/support/tempdir.h"
#include "tests/tools/toolrun.h"

namespace {

namespace fs = std::filesystem;

std::string WhitePng(int width, int height) {
  platform::Image image = platform::MakeImage(width, height);
  for (std::size_t k = 0; k < image.pixels.size(); ++k) image.pixels[k] = 0xFF;
  std::string bytes;
  platform::EncodePng(image, bytes);
  return bytes;
}

// fonts.dat with game font 1: one page of 8 x 16 cells, every glyph a solid block.
bool WriteGameFont(const fs::path& data, const fs::path& scratch) {
  std::vector<std::string> metrics = {"1", "8", "16", "32", "16"};
  for (int c = 32; c <= 255; ++c) metrics.push_back("8");
  const fs::path inner = scratch / "font.001";
  platform::ArchiveWriter font(inner, platform::Compression::Store);
  font.AddMemory("fontdata.001", common::JoinLines(metrics));
  platform::Image page = platform::MakeImage(256, 256);
  for (std::size_t k = 0; k < page.pixels.size(); ++k) page.pixels[k] = 0xFF;
  std::string white;
  platform::EncodeBmp16(page, white);
  font.AddMemory("font1.bm1", white);
  font.AddMemory("font1.al1", white);
  if (!font.Commit()) return false;
  platform::ArchiveWriter fonts(data / "fonts.dat", platform::Compression::Store);
  fonts.AddMemory("font.001", testsupport::ReadFileBytes(inner));
  return fonts.Commit();
}

// A 640 x 480 game: the hero stands in cell (6, 17) of the hall; the door's box is 300..380 x
// 100..260, its click walks the hero to cell (18, 16) and its look block lets the hero speak.
// Cursors 1 and 2 show a white 16 x 16 hand; cursor 2 is the verb "look" (right button).
bool WriteDoorGame(const fs::path& folder) {
  fixturegame::Game game = startupfixture::GameAt("640");
  game.fonts = {"Arial;-1;0;12;0;0;0;0;400"};
  game.checks = "00100000";  // the action line on
  game.infotext = "16777215";
  game.images.push_back({"hand", "C:\\art\\hand.png"});
  game.cursors = {{1, {"hand"}}, {2, {"hand"}}};
  fixturegame::Object door;
  door.name = "door";
  door.width = 80;
  door.height = 160;
  game.objects = {door};
  fixturegame::Room hall;
  hall.name = "hall";
  hall.width = 640;
  hall.height = 480;
  fixturegame::RoomObject placed;
  placed.name = "halldoor";
  placed.objName = "door";
  placed.x = 300;
  placed.y = 100;
  placed.script = {"on (mouse)",  "{", "  showinfo(Door; false)",  "}",
                   "on (click)",  "{", "  walkto(hero; 18; 16)",   "}",
                   "on (look)",   "{", "  speech(hero; \"A sturdy door.\")", "}"};
  hall.objects = {placed};
  game.rooms = {hall};
  fixturegame::Character hero;
  hero.name = "hero";
  hero.walkSpeed = 4;
  game.characters = {hero};
  fixturegame::Placed standing;
  standing.name = "hero";
  standing.charName = "hero";
  standing.room = "hall";
  standing.x = 110;
  standing.y = 330;
  game.placed = {standing};
  game.cutscenes = {{"Intro", {"setscreenchange(direct)", "setfocus(hero)"}}};
  if (!startupfixture::WriteGameFolder(folder, game, {{"hand.png", WhitePng(16, 16)}})) {
    return false;
  }
  return WriteGameFont(folder / "data", folder);
}

// The room change follows the hero into the hall (shown from step 2 on with the direct
// transition), step 3 picks the verb with the right button on the floor, step 4 points at the
// door (its mouse block shows the label), step 5 clicks it.
const char* const kEvents =
    "step 3 rightclick 600 20\n"
    "step 4 move 340 150\n"
    "step 5 click 340 150\n";

struct DoorGame {
  DoorGame() {
    const char* keep = std::getenv("QUENDREL_POINTER_GAME");
    folder = keep != nullptr ? fs::path(keep) : dir.path() / "door";
    fs::create_directories(folder);
    EXPECT_TRUE(WriteDoorGame(folder));
    events = folder / "events.txt";
    EXPECT_TRUE(testsupport::WriteFileBytes(events, kEvents));
  }
  testsupport::TempDir dir;
  fs::path folder;
  fs::path events;
};

TEST(PointerGame, VerbClickRunsTheLookBlockWhenTheHeroArrives) {
  DoorGame game;
  std::string out;
  ASSERT_EQ(toolrun::RunTool({"steps", game.folder.string(), "60", "--events", game.events.string(),
                     "--trace", "--print", "CurrentCommand", "--print", "RoomChars[1].x",
                     "--print", "PendingAction", "--print", "RoomChars[1].speech"},
                    game.dir / "out.txt", out),
            0)
      << out;
  const auto step = [&](int k) {
    const std::string head = "step " + std::to_string(k) + ": ";
    const std::size_t at = out.find(head);
    if (at == std::string::npos) return std::string("missing");
    return out.substr(at + head.size(), out.find('\n', at) - at - head.size());
  };
  const std::string pending = "PendingAction={  speech(hero; \"A sturdy door.\")";
  // The click of step 5 keeps the look block and its click block sends the hero off; twelve
  // cells of four steps later the hero stands at the door, the block is handed over in the
  // next step and runs in the one after.
  EXPECT_EQ(step(4), "CurrentCommand=look RoomChars[1].x=110 PendingAction= RoomChars[1].speech=");
  EXPECT_EQ(step(5), "CurrentCommand=look RoomChars[1].x=110 " + pending + " RoomChars[1].speech=");
  EXPECT_EQ(step(52), "CurrentCommand=look RoomChars[1].x=345 " + pending + " RoomChars[1].speech=");
  EXPECT_EQ(step(53), "CurrentCommand=look RoomChars[1].x=350 " + pending + " RoomChars[1].speech=");
  EXPECT_EQ(step(54), "CurrentCommand=look RoomChars[1].x=350 PendingAction= RoomChars[1].speech=");
  EXPECT_EQ(step(55),
            "CurrentCommand=look RoomChars[1].x=350 PendingAction= "
            "RoomChars[1].speech=A sturdy door.");
}

TEST(PointerGame, FramesShowTheCursorAndTheActionLine) {
  DoorGame game;
  const fs::path png = game.dir / "shown.png";
  std::string out;
  ASSERT_EQ(toolrun::RunTool({"frames", game.folder.string(), "6", png.string(), "--events",
                     game.events.string()},
                    game.dir / "out.txt", out),
            0)
      << out;
  platform::Image shown;
  ASSERT_TRUE(platform::DecodePng(testsupport::ReadFileBytes(png), shown));
  const auto white = [&](int x, int y) {
    const std::uint8_t* p = shown.pixel(x, y);
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
  };
  // Cursor 2 (click point 2, 4) stretched to 32 x 32 at the pointer (340, 150): 338..370 x
  // 146..178 (its edge pixels smoothed).
  EXPECT_TRUE(white(340, 148));
  EXPECT_TRUE(white(368, 176));
  EXPECT_FALSE(white(336, 144));
  EXPECT_FALSE(white(372, 180));
  // "Look at Door" (12 glyphs of 8) centred in font 1 above the bottom edge (480 - 16 - 20).
  int lit = 0;
  for (int x = 0; x < 640; ++x) lit += white(x, 450) ? 1 : 0;
  EXPECT_EQ(lit, 12 * 8);
  EXPECT_TRUE(white(320 - 48, 450));
  EXPECT_FALSE(white(320 - 49, 450));
}

// "--at K FILE" writes the picture after frame K as well: the cursor moved by the events of
// step 5 is not there yet after frame 3 and is after frame 6. K outside 1..N is refused.
TEST(PointerGame, FramesWritesThePicturesOfEarlierFrames) {
  DoorGame game;
  const fs::path early = game.dir / "early.png", last = game.dir / "last.png";
  std::string out;
  const struct {
    std::vector<std::string> at;
    int status;
  } cases[] = {
      {{"--at", "0", early.string()}, 2},
      {{"--at", "7", early.string()}, 2},
      {{"--at", "3"}, 2},
      {{"--at", "3", early.string()}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at[1]);
    std::vector<std::string> arguments = {"frames", game.folder.string(), "6", last.string(), "--events",
                                          game.events.string()};
    arguments.insert(arguments.end(), c.at.begin(), c.at.end());
    EXPECT_EQ(toolrun::RunTool(arguments, game.dir / "out.txt", out), c.status) << out;
    EXPECT_EQ(fs::exists(early), c.status == 0);
  }
  platform::Image before, after;
  ASSERT_TRUE(platform::DecodePng(testsupport::ReadFileBytes(early), before));
  ASSERT_TRUE(platform::DecodePng(testsupport::ReadFileBytes(last), after));
  const auto white = [](const platform::Image& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, y);
    return p[0] > 200 && p[1] > 200 && p[2] > 200;
  };
  EXPECT_FALSE(white(before, 368, 176));
  EXPECT_TRUE(white(after, 368, 176));
}

}  // namespace
