/*
 * Looks for the first reason why a project cannot be built or a game cannot be placed at a path,
 * and returns it as text for the user; an empty optional means no objection. The project check
 * goes from the media pools to the settings that refer to them, and shares its file test and
 * message between pools and named images. The code here only reads the model and queries the disk.
 */
#include "editor/builder/buildchecks.h"

#include "common/text/lowercase.h"
#include "editor/files/storedpath.h"
#include "editor/texts/uitexts.h"
#include "platform/fs/diskname.h"

namespace quendrel {

namespace {

// The first used slot of `media` whose file is missing, as its message.
std::optional<std::string> MissingMedia(const mediaspeicher& media, const std::filesystem::path& projectDir) {
  std::optional<std::string> message;
  // The callback has no way to end the walk, so testing `message` first keeps the first missing
  // file and spares the disk lookups for the rest.
  media.ForEachUsed([&](int, const MediaEntry& e) {
    if (!message && !StoredFileExists(e.path, projectDir)) message = MissingFileMessage(e.path);
  });
  return message;
}

// An image named in the settings: its file must exist, and the image must be in the pool
// (else UI text `notInPool`).
std::optional<std::string> NamedImage(const Project& p, std::string_view name, int notInPool,
                                      const std::filesystem::path& projectDir) {
  const int slot = FindImageByName(p, name);
  // Slot 0 means not found and has to be ruled out before the slot is used as an index.
  if (slot == 0) return GetLangText(notInPool);
  if (!StoredFileExists(p.Images[slot].path, projectDir)) return MissingFileMessage(p.Images[slot].path);
  return std::nullopt;
}

}  // namespace

std::string MissingFileMessage(std::string_view path) {
  return GetLangText(115) + " " + std::string(path) + " " + GetLangText(116);
}

int FindImageByName(const Project& project, std::string_view name) {
  return project.Images.FindExact(common::LowerCase(name));
}

std::optional<std::string> CheckProjectForBuild(const Project& p, const std::filesystem::path& projectDir) {
  const GameSettings& g = p.gamesetup;
  if (auto m = MissingMedia(p.Images, projectDir)) return m;
  // An empty name is no failure here: the image is checked only when the option is on and a name
  // is set.
  if (g.CheckBox3 && !g.textscenebg.empty())
    if (auto m = NamedImage(p, g.textscenebg, 424, projectDir)) return m;
  if (!p.LoadingImage.empty())
    if (auto m = NamedImage(p, p.LoadingImage, 404, projectDir)) return m;
  for (const mediaspeicher* media : {&p.Music, &p.Sounds, &p.Movies})
    if (auto m = MissingMedia(*media, projectDir)) return m;
  if (p.Fonts[1].name.empty()) return GetLangText(117);
  if (g.startskript.empty()) return GetLangText(118);
  // Both names are lower-cased, so a start script "Intro" finds a cutscene "intro".
  const std::string start = common::LowerCase(g.startskript);
  bool found = false;
  p.Cutscenes.ForEachUsed([&](int, const Rcutscene& c) { found = found || common::LowerCase(c.name) == start; });
  if (!found) return GetLangText(283) + " " + GetLangText(116);
  // Each of these rooms is required only while its own switch is on.
  if (g.bedienfeld && g.bedienraum.empty()) return GetLangText(119);
  if (g.CheckBox5 && g.coinroom.empty()) return GetLangText(472);
  if (g.CheckBox2 && g.Edit2.empty()) return GetLangText(120);
  return std::nullopt;
}

std::optional<std::string> CheckGameTarget(const std::filesystem::path& executable) {
  namespace fs = std::filesystem;
  const fs::path folder = executable.parent_path();
  auto shown = [](const fs::path& p) { return platform::FromDiskName(p); };
  // With an error code the disk queries do not throw; a failed query returns false and raises no
  // objection here.
  std::error_code ec;
  // A path that ends in a separator has no file name, while "." and ".." count as file names in
  // std::filesystem and need their own test.
  if (!executable.has_filename() || executable.filename() == "." || executable.filename() == "..")
    return "No file name was given for the game" + (folder.empty() ? std::string() : " in " + shown(folder)) + ".";
  if (fs::is_directory(executable, ec))
    return shown(executable) + " is a folder. Choose a file name for the game, not a folder.";
  // For "/games/a/play" this tests "/games/a" and then "/games/a/data", so the message about the
  // outer folder comes first.
  for (const fs::path& needed : {folder, folder / "data"})
    if (fs::exists(needed, ec) && !fs::is_directory(needed, ec))
      return "The game's " + std::string(needed == folder ? "folder " : "data folder ") + shown(needed) +
             " cannot be made: a file of that name is there.";
  return std::nullopt;
}

}  // namespace quendrel
