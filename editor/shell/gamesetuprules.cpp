/*
 * Holds the rules behind the game setup as plain functions: each takes values and returns a
 * corrected value, a yes or no, or the number of a UI text. Only gameresChange writes to the
 * project. ResolutionOf is the shared way into the resolution table.
 */
#include "editor/shell/gamesetuprules.h"

#include <array>

#include "common/text/numbers.h"

namespace quendrel {
namespace {

// The position in this table is the gameres value, so the order must not change.
constexpr std::array<GameResolution, kResolutionCount> kResolutions = {{
    {640, 480, 24, false},
    {320, 200, 20, false},
    {320, 240, 24, false},
    {800, 600, 24, true},
    {1024, 768, 24, true},
}};

bool HasAnyOf(std::string_view text, std::string_view chars) {
  return text.find_first_of(chars) != std::string_view::npos;
}

// A value outside the range lands one step beyond the limit, not on it: with -10 to 138, -50 gives
// -11 and 200 gives 139. The sign picks the side, so the range must contain 0.
int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  if (value >= low && value <= high) return value;
  return value <= 0 ? low - 1 : high + 1;
}

}  // namespace

GameResolution ResolutionOf(int32_t gameres) {
  if (gameres < 0 || gameres >= kResolutionCount) return kResolutions[0];
  return kResolutions[static_cast<size_t>(gameres)];
}

// False means either a low resolution or an index out of range; in the latter case the project is
// left untouched.
bool gameresChange(Project& project, int32_t gameres) {
  if (gameres < 0 || gameres >= kResolutionCount) return false;
  const GameResolution r = ResolutionOf(gameres);
  project.ProjectModified = true;
  project.gamesetup.gameres = gameres;
  project.GameWidth = r.width;
  project.GameHeight = r.height;
  project.GameRows = r.rows;
  return r.high;
}

// For a game height of 480, empty text gives 160, "20" gives 50, "300" gives 240 and "124" gives
// 120. The upper limit is applied after the lower one, so it wins when they conflict.
std::string NormaliseTaskbarHeight(std::string_view text, int32_t gameHeight) {
  int64_t h = text.empty() ? gameHeight / 3 : common::StrToIntDef(text, 0);
  if (h < 50) h = 50;
  if (h > gameHeight / 2) h = gameHeight / 2;
  if (h % 10 != 0) h = common::Round(static_cast<double>(h) / 10.0) * 10;
  return common::IntToStr(h);
}

std::string KeepDigits(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

std::string KeepDigitsAndMinus(std::string_view text) {
  std::string out;
  for (char c : text)
    if ((c >= '0' && c <= '9') || c == '-') out += c;
  return out;
}

// The first failing test decides the text, and 0 means all passed. Only projectname must not be
// empty.
int GameSetupCheck(const GameSettings& s) {
  constexpr std::string_view kNameChars = "{}();\\/:*?<|>\"";
  constexpr std::string_view kRoomChars = "(){};,\"";
  if (HasAnyOf(s.projectname, kNameChars)) return 269;
  if (s.projectname.empty()) return 270;
  if (HasAnyOf(s.startskript, kRoomChars)) return 271;
  if (HasAnyOf(s.bedienraum, kRoomChars)) return 272;
  if (HasAnyOf(s.Edit2, kRoomChars)) return 273;
  return 0;
}

bool HiResNoticeDue(int32_t gameres, bool hiResFlag, int screenWidth) {
  return ResolutionOf(gameres).high && hiResFlag && screenWidth <= 1024;
}

// Tested from the top down, so each number is the lower end of its band: 649 gives 430 and 650
// gives 431.
int FadeTimeText(int32_t position) {
  if (position >= 1450) return 433;
  if (position >= 1000) return 432;
  if (position >= 650) return 431;
  if (position >= 300) return 430;
  if (position > 0) return 429;
  return 241;
}

int32_t ClampCoinMarkerTop(int32_t top) { return Clamp(top, -10, 138); }
int32_t ClampCoinMarkerLeft(int32_t left) { return Clamp(left, -10, 188); }

}  // namespace quendrel
