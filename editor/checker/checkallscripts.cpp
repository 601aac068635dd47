#include "editor/checker/checkallscripts.h"

#include <functional>
#include <optional>

#include "common/text/numbers.h"
#include "editor/checker/scriptchecker.h"
#include "editor/model/project.h"
#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

// UI texts that begin a script's name in messages; each ends in a double quote.
constexpr int kCutscenePrefix = 108;  // named scripts
constexpr int kItemPrefix = 109;      // item scripts and every frame script
constexpr int kRoomPrefix = 110;
constexpr int kWalkmapPrefix = 111;
constexpr int kRoomObjectPrefix = 112;
constexpr int kCharacterPrefix = 113;  // placed characters
// UI texts that follow the script's name for an unbalanced pair.
constexpr int kBracesText = 107;
constexpr int kParensText = 438;
constexpr int kBracketsText = 559;
constexpr int kErrorCaption = 366;
constexpr int kInformationCaption = 367;
constexpr int kNoErrorsText = 179;

// Closes the quote of the prefix before a command error.
constexpr char kSeparator[] = "\" : ";

// Walkmap cell scripts are checked on rows 1..96, the rows the project files hold.
constexpr int kWalkmapScriptRows = 96;

// The first error of a multi-line script, named by its prefix.
std::optional<std::string> ScriptError(const std::string& prefix, const Lines& script) {
  if (!BracesBalanced(script)) return prefix + GetLangText(kBracesText);
  if (!ParensBalanced(script)) return prefix + GetLangText(kParensText);
  if (!BracketsBalanced(script)) return prefix + GetLangText(kBracketsText);
  ScriptCheckResult r = CheckScript(script);
  if (!r.passed) return prefix + kSeparator + r.lines.front();
  return std::nullopt;
}

// The first error among the non-empty frame scripts of one entity, state (or action) outer and
// frame inner.
template <class Grid, class ScriptOf>
std::optional<std::string> FrameScriptError(const std::string& name, const Grid& frames,
                                            ScriptOf scriptOf) {
  if (!frames.Allocated()) return std::nullopt;
  for (int state = 1; state <= Grid::RowCount; ++state) {
    for (int frame = 1; frame <= Grid::ColCount; ++frame) {
      const std::string& script = scriptOf(frames(state, frame));
      if (script.empty()) continue;
      ScriptCheckResult r = CheckScriptLine(script);
      if (!r.passed) {
        return GetLangText(kItemPrefix) + name + " (Frame " + common::IntToStr(state) + "/" +
               common::IntToStr(frame) + ") " + kSeparator + r.lines.front();
      }
    }
  }
  return std::nullopt;
}

// Runs `check(record)` over the used slots of a table in slot order until one gives an error.
template <class Table, class Check>
std::optional<std::string> FirstError(const Table& table, Check check) {
  for (int slot = 1; slot <= table.StoredSlots(); ++slot) {
    const auto& record = table[slot];
    if (record.name.empty()) continue;
    if (std::optional<std::string> error = check(record)) return error;
  }
  return std::nullopt;
}

std::optional<std::string> FirstProjectError(const Project& p) {
  const std::string cutscene = GetLangText(kCutscenePrefix);
  const std::string item = GetLangText(kItemPrefix);
  const std::string room = GetLangText(kRoomPrefix);
  const std::string walkmap = GetLangText(kWalkmapPrefix);
  const std::string roomObject = GetLangText(kRoomObjectPrefix);
  const std::string character = GetLangText(kCharacterPrefix);
  const auto frameScript = [](const Rframe& f) -> const std::string& { return f.script; };
  const auto itemFrameScript = [](const ItemFrame& f) -> const std::string& { return f.script; };

  // One entry per kind of script, in the order they are checked.
  const std::function<std::optional<std::string>()> kinds[] = {
      [&] {
        return FirstError(p.Cutscenes, [&](const Rcutscene& c) {
          return ScriptError(cutscene + c.name, c.script);
        });
      },
      [&] {
        return FirstError(p.Items,
                          [&](const RItem& i) { return ScriptError(item + i.name, i.script); });
      },
      [&] {
        return FirstError(p.Rooms,
                          [&](const Rroom& r) { return ScriptError(room + r.name, r.script); });
      },
      [&] {
        return FirstError(p.Rooms, [&](const Rroom& r) {
          std::optional<std::string> cellError;
          r.walkmap.ForEachScript([&](int x, int y, const Lines& script) {
            if (cellError || y > kWalkmapScriptRows) return;
            cellError = ScriptError(
                walkmap + r.name + " " + common::IntToStr(x) + "/" + common::IntToStr(y), script);
          });
          return cellError;
        });
      },
      [&] {
        return FirstError(p.Rooms, [&](const Rroom& r) {
          return FirstError(r.objects, [&](const Rroomobj& o) {
            return ScriptError(roomObject + r.name + " / " + o.name, o.script);
          });
        });
      },
      [&] {
        return FirstError(p.RoomChars, [&](const Rroomchar& c) {
          return ScriptError(character + c.name, c.script);
        });
      },
      [&] {
        return FirstError(p.Items, [&](const RItem& i) {
          return FrameScriptError(i.name, i.frames, itemFrameScript);
        });
      },
      [&] {
        return FirstError(p.Objects, [&](const Robj& o) {
          return FrameScriptError(o.name, o.frames, frameScript);
        });
      },
      [&] {
        return FirstError(p.Characters, [&](const Rcharacter& c) {
          return FrameScriptError(c.name, c.frames, frameScript);
        });
      },
  };
  for (const auto& kind : kinds)
    if (std::optional<std::string> error = kind()) return error;
  return std::nullopt;
}

}  // namespace

ScriptCheckResult CheckAllScripts(const Project& project) {
  if (std::optional<std::string> error = FirstProjectError(project))
    return ScriptCheckResult::Failed(std::move(*error));
  return ScriptCheckResult::Passed();
}

ScriptCheckNotice NoticeOf(const ScriptCheckResult& result) {
  if (result.passed) return {false, GetLangText(kInformationCaption), GetLangText(kNoErrorsText)};
  std::string text;
  for (const std::string& line : result.lines) text += (text.empty() ? "" : "\n") + line;
  return {true, GetLangText(kErrorCaption), text};
}

}  // namespace quendrel
