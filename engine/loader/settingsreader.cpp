/*
 * Fills the game settings, view state, mouse options, flags, verbs and media tables of a World
 * from a text in which a value is known by its line position, not by a key. ReadGameSettings takes
 * the file version from the first line and uses it to decide which optional lines exist, so its
 * reads must stay in file order and a line that is not needed must still be consumed. After the
 * fixed part the helpers read lists that run up to a marker line. Values are written into the
 * World as they are read, so a failure leaves it partly filled and the caller must test the
 * reader's ok().
 */
#include "engine/loader/settingsreader.h"

#include <cstdint>
#include <string_view>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "common/text/versiongate.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

using common::GateFrom;
using common::GateFrom99Passes;
using common::GateFromOr99;
using common::LowerCase;

// Game fonts use Fonts 1..99; slot 100 is the built-in font.
constexpr int kGameFonts = kFontSlots - 1;

std::string Lower(std::string_view text) { return LowerCase(text); }

// The three game sizes and the back buffer each resolution code stands for.
bool PickResolution(int code, GameSettings& game) {
  struct Size {
    int code, width, height, screenWidth, screenHeight;
  };
  static constexpr Size kSizes[] = {
      {102, 1024, 768, 1024, 768}, {200, 320, 200, 640, 400}, {320, 320, 240, 640, 480},
      {640, 640, 480, 640, 480},   {800, 800, 600, 800, 600},
  };
  // An unknown code leaves the sizes in game untouched.
  for (const Size& s : kSizes) {
    if (s.code != code) continue;
    game.GameWidth = s.width;
    game.GameHeight = s.height;
    game.ScreenWidth = s.screenWidth;
    game.ScreenHeight = s.screenHeight;
    return true;
  }
  return false;
}

// Consumes lines up to and including the line `end`; false (and a failure) when it is missing.
bool SkipTo(GameTextReader& reader, std::string_view end) {
  while (!reader.AtEnd()) {
    // The whole line must match; a marker with extra blanks is passed over like any other line.
    if (reader.Line() == end) return true;
  }
  if (reader.ok()) reader.Fail("the line \"" + std::string(end) + "\" is missing");
  return false;
}

// The extension of a media path: its last three characters, lower-case.
std::string LastThree(std::string_view path) {
  // "pics/Door.PNG" gives "png"; a path of three characters or fewer is taken whole.
  return Lower(path.size() <= 3 ? path : path.substr(path.size() - 3));
}

// Music of old files and videos: the last four characters when the fourth-last is not a dot.
std::string LastThreeOrFour(std::string_view path) {
  // "intro.mpeg" gives "mpeg" because the fourth-last character is "m"; "song.mp3" has a dot there
  // and gives "mp3".
  if (path.size() >= 4 && path[path.size() - 4] != '.') return Lower(path.substr(path.size() - 4));
  return LastThree(path);
}

using ExtensionRule = std::string (*)(std::string_view);

// Reads name and path pairs into a media table up to the line `end` (to the end of the file when
// `end` is empty); returns the number of pairs.
int ReadMediaPairs(GameTextReader& reader, Rmediaspeicher& table, std::string_view end,
                   ExtensionRule extension, const char* kind) {
  int count = 0;
  for (;;) {
    if (reader.AtEnd()) {
      if (!end.empty() && reader.ok()) {
        reader.Fail("the line \"" + std::string(end) + "\" is missing");
      }
      return count;
    }
    const std::string_view name = reader.Line();
    // Only a name line can end the table; a path that equals the marker is taken as a path.
    if (!end.empty() && name == end) return count;
    const std::string_view path = reader.Line();
    // A name without a path fails in the second Line, and the half pair is not stored or counted.
    if (!reader.ok()) return count;
    // Entries are numbered from 1, so the table is full when count equals kMediaEntries. The test
    // follows the marker test, so a table filled exactly to its limit is accepted.
    if (count == kMediaEntries) {
      reader.Fail(std::string("more than ") + std::to_string(kMediaEntries) + " " + kind);
      return count;
    }
    ++count;
    table.names[count] = std::string(name);
    table.exts[count] = extension(path);
  }
}

void ReadFlags(GameTextReader& reader, World& world) {
  int slot = 0;
  for (;;) {
    if (reader.AtEnd()) {
      if (reader.ok()) reader.Fail("the line \"Commands :\" is missing");
      return;
    }
    const std::string_view line = reader.Line();
    if (line == "Commands :") return;
    if (slot == decltype(world.GameBools)::kCapacity) {
      reader.Fail("more than 1000 booleans");
      return;
    }
    RGamebool& flag = world.GameBools[++slot];
    // The value is the tail of the line. "door0" gives "door" with false; any other ending counts
    // as true and loses two characters, so "door-1" gives "door" with true. A line of fewer than
    // two characters gives an empty name.
    if (!line.empty() && line.back() == '0') {
      flag.value = false;
      flag.name = Lower(line.substr(0, line.size() - 1));
    } else {
      flag.value = true;
      flag.name = Lower(line.substr(0, line.size() < 2 ? 0 : line.size() - 2));
    }
  }
}

void ReadCommands(GameTextReader& reader, World& world) {
  int slot = 0;
  for (;;) {
    if (reader.AtEnd()) {
      if (reader.ok()) reader.Fail("the line \"Mediapool :\" is missing");
      return;
    }
    const std::string_view name = reader.Line();
    // Tested before the text line is read, because the marker has no second line and reading on
    // would swallow the first line after it.
    if (name == "Mediapool :") return;
    const std::string text = reader.StringLine();
    if (slot == decltype(world.Commands)::kCapacity) {
      reader.Fail("more than 20 verbs");
      return;
    }
    Rcommand& command = world.Commands[++slot];
    // The name is lower-cased while both text fields keep the spelling of the file.
    command.name = Lower(name);
    command.text = text;
    command.text2 = text;
  }
}

// Keeps the bits of a negative number: -1 becomes 0xFFFFFFFF.
std::uint32_t Colour(int value) { return static_cast<std::uint32_t>(value); }

}  // namespace

void ReadGameSettings(GameTextReader& reader, World& world, std::string& versionText) {
  GameSettings& game = world.game;
  const std::string_view first = reader.Line();
  versionText = std::string(first.substr(0, 3));
  // The gates below compare this number. A wrong gate would shift the lines after it and put
  // values into the wrong fields.
  const int v = common::FileVersion(first);
  game.FileVersion = v;

  reader.Skip();
  if (GateFrom(v, 8)) reader.Skip();  // the editor's last game folder

  const std::string_view resolution = reader.Line();
  const int code = reader.Int(Columns(resolution, 16, 3));
  if (!reader.ok()) return;
  if (!PickResolution(code, game)) {
    reader.Fail("unknown resolution code " + std::to_string(code) +
                " (102, 200, 320, 640 or 800 expected)");
    return;
  }
  // CellSize is a whole number for the listed widths, but the fine size may not be: a width of 800
  // gives 25 and 12.5, hence the division by 64.0. Both need the width set by PickResolution.
  game.CellSize = game.GameWidth / 32;
  game.FineCellSize = game.GameWidth / 64.0;
  game.CurrentCellSize = game.CellSize;

  world.FontCount = 0;
  if (GateFrom(v, 6)) {
    for (;;) {
      const std::string_view line = reader.Line();
      // The "GameFont" line that ends the list is consumed here, as the other branch does with its
      // Skip. The ok() test stops the loop at a missing line, since Line would then go on giving
      // empty lines that would be counted as fonts.
      if (!reader.ok() || Begins(line, "GameFont")) break;
      if (world.FontCount == kGameFonts) {
        reader.Fail("more than " + std::to_string(kGameFonts) + " fonts");
        return;
      }
      BitmapFont& font = world.Fonts[++world.FontCount];
      // The ninth field is divided by 20 to give frames: 500 becomes 25.
      font.fadeFrames =
          GateFrom(v, 13) ? static_cast<int>(common::Round(reader.Int(common::FieldView(line, 9)) / 20.0))
                          : 0;
    }
  } else {
    reader.Skip();  // "GameFont : "
  }
  reader.Skip();  // "GameFont2 : "
  reader.Skip();  // "GameFont3 : "
  if (GateFrom(v, 5)) {
    for (int i = 0; i < 3; ++i) reader.Skip();  // "GameFont4 : " .. "GameFont6 : "
  }
  reader.Skip();                       // "Gameicon : "
  if (GateFrom(v, 7)) reader.Skip();   // the loading picture
  if (GateFrom(v, 10)) {
    game.TextsceneBgOn = reader.BoolLine();
    game.TextsceneBgImage = Lower(reader.Line());
  }
  game.StartCutscene = Lower(Columns(reader.Line(), 15));
  if (GateFromOr99(v, 4)) {
    game.MainScriptName = Lower(reader.Line());
    game.AnywhereRoomName = Lower(reader.Line());
  }
  world.view.FadeStyle = reader.Int(Columns(reader.Line(), 16, 1));

  const std::string_view checks = Columns(reader.Line(), 10, 9);
  // A flag missing from a short line reads as off. Antialias is stored inverted, so for it a
  // missing character means on.
  auto check = [&](int k) { return Columns(checks, k, 1) == "1"; };
  game.TextOnOffAllowed = check(1);
  game.ItemIconDrag = check(2);
  game.ActionTextOn = check(3);
  game.ActionTextShown = game.ActionTextOn;
  game.TaskbarOn = check(4);
  game.Antialias = !check(5);
  game.TaskbarTop = check(6);
  game.GroupItems = check(7);

  if (GateFrom(v, 11)) game.ActionTextHeight = reader.IntLine();
  if (GateFromOr99(v, 2)) {
    game.CustomMenuOn = reader.BoolLine();
    game.CustomMenuRoom = Lower(reader.Line());
  }
  game.TaskbarHeight = reader.Int(Columns(reader.Line(), 14, 3));
  // Needs TaskbarHeight, TaskbarTop and GameHeight from the lines above. With a game height of 480
  // and a bar of 60 the position is 900 for a bar at the top and 60 otherwise.
  world.view.TaskbarPos =
      game.TaskbarTop ? 2 * game.GameHeight - game.TaskbarHeight : game.TaskbarHeight;
  world.view.TaskbarSlide = 0;
  world.view.TaskbarInset = 0;
  world.view.TaskbarShown = true;
  game.TaskbarRoomName = Lower(Columns(reader.Line(), 12));
  game.TaskbarPopup = reader.Int(Columns(reader.Line(), 13, 1));

  const std::string_view setup = reader.Line();
  // Any second field other than "hide" leaves one cell of the bar as the peek.
  game.TaskbarPeek = common::FieldView(setup, 2) == "hide" ? 0 : game.CellSize;
  Rmouse& mouse = world.MouseCursors;
  // The third field picks at most one of the two right-button modes: "1" the first, "2" the
  // second, anything else neither.
  mouse.rightSelectsSecond = common::FieldView(setup, 3) == "1";
  mouse.rightKeepsCommand = common::FieldView(setup, 3) == "2";
  mouse.secondCursor = 0;
  mouse.wheelUp = 0;
  mouse.wheelDown = 0;
  // Set before the gate below, so files without the wheel line end up with false.
  mouse.wheelCycles = false;

  if (GateFrom(v, 14)) {
    mouse.wheelCycles = reader.BoolLine();
    world.view.MenuFade.frames = static_cast<int>(common::Round(reader.IntLine() / 20.0));
    world.view.PanelFade.frames = static_cast<int>(common::Round(reader.IntLine() / 20.0));
    const int percent = reader.IntLine();
    // The percentage is a transparency: 0 gives alpha 255, 40 gives 255 - 102 = 153 and 100 gives
    // 0.
    game.AnywhereAlpha = 255 - static_cast<int>(common::Round(percent * 2.55));
    // Moves the alpha into the top byte, 153 becoming 0x99000000. The shift is done in 64 bits
    // because 255 << 24 does not fit a signed 32-bit int.
    game.AnywhereAlphaMask =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(game.AnywhereAlpha) << 24);
  }

  game.TargaColor = Colour(reader.Int(Columns(reader.Line(), 14)));
  game.MenuBorderColor = Colour(reader.Int(Columns(reader.Line(), 15)));
  game.MenuBackgroundColor = Colour(reader.Int(Columns(reader.Line(), 19)));
  game.MenuTextColor = Colour(reader.Int(Columns(reader.Line(), 13)));
  const std::string_view offtext = Columns(reader.Line(), 16);
  game.OfftextColor = Colour(reader.Int(common::FieldView(offtext, 1)));
  const std::string_view infotext = common::FieldView(offtext, 2);
  // The second colour may be left out; white with full alpha is then used and Int is not called on
  // the empty field.
  game.InfotextColor = infotext.empty() ? 0xFFFFFFU : Colour(reader.Int(infotext));

  if (GateFromOr99(v, 5)) {
    TextsceneStyle& style = game.TextsceneStyle;
    style.style = reader.IntLine();
    style.border = reader.IntLine();
    style.borderColor = Colour(reader.IntLine());
    style.areaColor = Colour(reader.IntLine());
    style.selectedColor = Colour(reader.IntLine());
    // This line stands inside the block, before the multiple-choice flag, so it has to be read at
    // this point.
    if (GateFrom(v, 15)) style.textColor = Colour(reader.IntLine());
    game.MultipleChoiceMode = reader.BoolLine();
  }
  if (GateFromOr99(v, 16)) game.SpeechDucking = reader.BoolLine();
  if (GateFromOr99(v, 17)) {
    game.CoinInterfaceOn = reader.BoolLine();
    game.CoinAutoPopup = reader.BoolLine();
    game.CoinRoomName = reader.StringLine();
    game.CoinFadeFrames = reader.IntLine();
    // Values under 10, zero included, are replaced by 40.
    if (game.CoinFadeFrames < 10) game.CoinFadeFrames = 40;
    // The file gives top before left, while the point takes the horizontal value first. At 640 x
    // 480, top 75 and left 100 give the centre 320, 240.
    const int top = reader.IntLine();
    const int left = reader.IntLine();
    // The editor places the centre on a 200 x 150 preview of the screen.
    game.CoinCenter = {static_cast<int>(common::Round(game.GameWidth / 200.0 * left)),
                       static_cast<int>(common::Round(game.GameHeight / 150.0 * top))};
  }

  // The current text and its origin copy start out equal, here and in the two lines below.
  game.LinkText = game.LinkTextOrigin = std::string(Columns(reader.Line(), 12));
  game.GiveLinkText = game.GiveLinkTextOrigin = std::string(Columns(reader.Line(), 12));
  game.WalkText = game.WalkTextOrigin = std::string(Columns(reader.Line(), 12));
  // Failed conversions above only produced zeros or false and let the reading run on; the tables
  // are not started after such a failure.
  if (!reader.ok()) return;

  reader.Skip();  // "Booleans :"
  ReadFlags(reader, world);
  ReadCommands(reader, world);
  // The lines between the verbs and the image list are passed over unread. Both markers must occur
  // in this order.
  if (!SkipTo(reader, "Gamepool :") || !SkipTo(reader, "Images :")) return;

  // The image and sound counts are ten more than the pairs read: 3 pairs fill entries 1 to 3 and
  // give 13. A call consumes its closing marker, so the next one starts at the first name of its
  // own table.
  world.ImageCount = 10 + ReadMediaPairs(reader, world.Images, "Sounds :", LastThree, "images");
  world.SoundCount = 10 + ReadMediaPairs(reader, world.Sounds, "Music :", LastThree, "sounds");
  if (GateFrom99Passes(v, 3)) {
    world.MusicCount = ReadMediaPairs(reader, world.Music, "Movie :", LastThree, "music files");
    ReadMediaPairs(reader, world.Movies, "", LastThreeOrFour, "videos");
  } else {
    ReadMediaPairs(reader, world.Music, "", LastThreeOrFour, "music files");
  }
}

}  // namespace quenplay
