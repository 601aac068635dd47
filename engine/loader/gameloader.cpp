/*
 * Finds the game archive in the data folder, opens it from memory and reads its text members in
 * order into a new World. The settings come first, since the entity reader depends on their file
 * version; entities and scripts must exist, while languages and the archive password are optional.
 * The caller's World and GameData are replaced only after everything has succeeded, so a failed
 * load leaves both as they were and explains itself in the error text.
 */
#include "engine/loader/gameloader.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "common/file/archivepassword.h"
#include "common/text/lines.h"
#include "common/text/lowercase.h"
#include "engine/loader/entityreader.h"
#include "engine/loader/gametextreader.h"
#include "engine/loader/languagereader.h"
#include "engine/loader/scriptreader.h"
#include "engine/loader/settingsreader.h"
#include "engine/world/console.h"
#include "engine/world/scriptlists.h"
#include "engine/world/world.h"
#include "platform/archive/archivereader.h"
#include "platform/fs/barename.h"
#include "platform/fs/diskname.h"
#include "platform/fs/storedpath.h"

namespace quenplay {

namespace {

// Switches are looked for in the first six arguments only.
constexpr int kSwitchArguments = 6;

// One text file of the archive: the first member with a bare name matching "*" + extension.
struct TextMember {
  std::string name;
  std::string bytes;
};

class ArchiveTexts {
 public:
  // Holds references to the archive and the World, so both must outlive it.
  ArchiveTexts(platform::ArchiveReader& archive, std::string label, World& world)
      : archive_(archive), label_(std::move(label)), world_(world) {}

  // The member for the extension; nothing when there is none. A failure to unpack it goes to
  // `error`.
  std::optional<TextMember> Find(std::string_view extension, std::string& error) {
    // The first match with a bare name wins; others are noted in the console and passed over. An
    // empty result means either no member or a failed unpacking, and only the error text tells
    // which, so it must be empty on entry.
    for (int index : archive_.MatchMembers(std::string("*").append(extension))) {
      const std::string& name = archive_.Members()[static_cast<std::size_t>(index)].name;
      if (!platform::IsBareFileName(name)) {
        Note("Archive member " + name + " skipped: its name is no bare file name.");
        continue;
      }
      TextMember member{name, {}};
      if (!archive_.ReadMember(index, member.bytes, {}, &error)) return std::nullopt;
      return member;
    }
    return std::nullopt;
  }

 private:
  void Note(const std::string& text) { AddConsoleLine(world_.Console, StatusLine(text)); }

  platform::ArchiveReader& archive_;
  std::string label_;
  World& world_;
};

// Cuts the ending in any letter case, so "demo.EXE" becomes "demo"; a name that is nothing but
// ".exe" stays whole.
std::string WindowTitle(const std::string& executable) {
  if (executable.size() > 4 && common::LowerCase(executable.substr(executable.size() - 4)) ==
                                   ".exe") {
    return executable.substr(0, executable.size() - 4);
  }
  return executable;
}

void Summarise(World& world) {
  auto line = [&](const std::string& text) { AddConsoleLine(world.Console, StatusLine(text)); };
  line("All Game Data read :");
  line("   " + std::to_string(world.RoomCount) + " Rooms.");
  line("   " + std::to_string(world.RoomCharCount) + " Characters.");
  line("   " + std::to_string(world.ItemCount) + " Items.");
  line("   " + std::to_string(world.ObjectCount) + " Objects.");
  line("   " + std::to_string(world.CutsceneCount) + " Scripts.");
}

// Works on finished tables, so it runs after entities and scripts are read. The first script with
// the right name is taken and its blocks are scanned; otherwise MainScript stays -1.
void FindMainScriptAndMenu(World& world) {
  const World& read = world;
  world.script.MainScript = -1;
  if (!world.game.MainScriptName.empty()) {
    for (int i = 1; i <= world.CutsceneCount; ++i) {
      if (read.Cutscenes[i].name == world.game.MainScriptName) {
        world.script.MainScript = i;
        ScanScriptBlocks(world, i);
        break;
      }
    }
  }
  if (world.game.CustomMenuOn) {
    bool found = false;
    for (int i = 1; i <= world.RoomCount && !found; ++i) {
      found = read.Rooms[i].name == world.game.CustomMenuRoom;
    }
    // A custom menu whose room does not exist is switched off rather than failing the load.
    if (!found) world.game.CustomMenuOn = false;
  }
}

bool Read(World& world, platform::ArchiveReader& archive, const std::string& label,
          GameData& data, std::string& error) {
  ArchiveTexts texts(archive, label, world);
  auto required = [&](std::string_view extension) -> std::optional<TextMember> {
    auto member = texts.Find(extension, error);
    // Keeps an unpacking error if there is one, and reports the file as not found only when
    // nothing else was said.
    if (!member && error.empty()) {
      error = "game" + std::string(extension) + " could not be found in " + label + "!";
    }
    return member;
  };

  // Each file is dropped once it is read, so only one is held at a time.
  auto parse = [&](std::string_view extension, auto read) {
    // The member lives until the end of this call, longer than the reader that works on its text.
    const auto member = required(extension);
    if (!member) return false;
    GameTextReader reader(member->name, member->bytes);
    read(reader);
    if (!reader.ok()) error = reader.error();
    return reader.ok();
  };
  std::string versionText;
  if (!parse(".001", [&](GameTextReader& r) { ReadGameSettings(r, world, versionText); })) {
    return false;
  }
  AddConsoleLine(world.Console,
                 StatusLine("Game.dat opened.. Fileversion : " + versionText + "."));
  if (!parse(".002", [&](GameTextReader& r) { ReadEntities(r, world); }) ||
      !parse(".003", [&](GameTextReader& r) { ReadScripts(r, world); })) {
    return false;
  }

  if (const auto languages = texts.Find(".004", error)) {
    GameTextReader reader(languages->name, languages->bytes);
    ReadLanguages(reader, world);
    if (!reader.ok()) return error = reader.error(), false;
  } else if (!error.empty()) {
    return false;
  }

  // Stays empty when the archive has no .005 member.
  std::string password;
  if (const auto protection = texts.Find(".005", error)) {
    const std::vector<std::string> lines = common::SplitLines(protection->bytes);
    if (lines.empty() || !common::DecodeArchivePassword(lines[0], password)) {
      // The line is not quoted: it stands for the password.
      error = protection->name + " is damaged: it holds no archive password of 60 digits.";
      return false;
    }
  } else if (!error.empty()) {
    return false;
  }

  Summarise(world);
  FindMainScriptAndMenu(world);
  // Handed over only at the end, when no step can fail any more.
  data.archivePassword = std::move(password);
  return true;
}

}  // namespace

std::string GameArchiveName(const std::vector<std::string>& arguments) {
  std::string name = "game.dat";
  const std::size_t count = std::min<std::size_t>(arguments.size(), kSwitchArguments);
  // Later switches override earlier ones, and the six characters of "-file:" are cut:
  // "-file:demo.dat" gives "demo.dat".
  for (std::size_t i = 0; i < count; ++i) {
    if (Begins(arguments[i], "-file:")) name = arguments[i].substr(6);
  }
  return name;
}

bool LoadGameData(World& world, const GameDataRequest& request, GameData& data,
                  std::string& error) {
  error.clear();
  const std::string archiveName = GameArchiveName(request.arguments);
  const std::string label = "data\\" + archiveName;
  const std::string missing = label + " could not be found!";

  // The archive lies directly in the data folder: a name with a folder part names none.
  if (!platform::IsBareFileName(archiveName)) return error = missing, false;
  const platform::ResolvedPath file = platform::ResolveStoredPath(label, request.gameFolder);
  std::error_code ec;
  // The overload with an error code reports trouble as false instead of throwing, so it ends in
  // the same message as a missing file.
  if (!file.found || !std::filesystem::is_regular_file(file.path, ec)) {
    return error = missing, false;
  }
  std::string bytes;
  std::string why;
  if (!common::ReadFileBytes(file.path, bytes, &why)) {
    return error = label + " could not be read: " + why, false;
  }
  platform::ArchiveReader archive;
  if (!archive.OpenMemory(std::move(bytes), &why)) {
    return error = label + " is no game archive (" + why + ").", false;
  }

  // Built apart from the caller's World so that a half-read game never reaches it.
  auto fresh = std::make_unique<World>();
  // Earlier console lines are carried over, as the whole World is replaced below. Lines added
  // during a failed load vanish with this copy.
  fresh->Console = world.Console;
  fresh->game.GameFolder = platform::FromDiskName(request.gameFolder);
  GameData loaded;
  loaded.windowTitle = WindowTitle(request.executableName);
  loaded.archiveName = archiveName;
  loaded.dataFolder = file.path.parent_path();
  if (!Read(*fresh, archive, label, loaded, error)) return false;

  world = std::move(*fresh);
  data = std::move(loaded);
  return true;
}

}  // namespace quenplay
