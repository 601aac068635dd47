/*
 * Turns the four loose text files of a saved project into the game archive. WriteGameArchive reads
 * all of them into memory, replaces texts by ids, redirects the paths of images with alpha and
 * writes the results as archive entries; the loose files themselves are not changed. The alpha map
 * filled on the way tells the later packing of the images which of them to split.
 */
#include "editor/builder/gametexts.h"

#include "common/file/archivepassword.h"
#include "common/text/lines.h"
#include "common/text/lowercase.h"
#include "editor/languages/textmarks.h"
#include "editor/textids/textids.h"
#include "editor/texts/uitexts.h"
#include "platform/archive/archivewriter.h"
#include "platform/fs/diskname.h"
#include "platform/fs/storedpath.h"
#include "platform/image/pngcodec.h"

namespace quendrel {

namespace fs = std::filesystem;

std::array<fs::path, 4> LooseProjectFiles(const fs::path& projectDir, const std::string& projectName) {
  std::array<fs::path, 4> files;
  // For the project "Quest" these are Quest.001 to Quest.004, with index 0 holding .001.
  for (int k = 0; k < 4; ++k) files[static_cast<size_t>(k)] = projectDir / platform::ToDiskName(projectName + ".00" + std::to_string(k + 1));
  return files;
}

void StripNewMarks(RLang& origin) {
  for (Lines* list : {&origin.speech, &origin.offspeech, &origin.showinfo, &origin.textout, &origin.setstring, &origin.row})
    for (std::string& entry : *list)
      if (HasNewMark(entry)) entry.erase(0, kNewTextMark.size());
}

void SplitAlphaPng(std::vector<std::string>& lines, const mediaspeicher& images, const fs::path& projectDir,
                   AlphaPngs& alpha, const BuildStatus& status) {
  // emplace keeps the first entry, so when two images share a path only the lower of the visited
  // positions is found by it.
  std::map<std::string, int, std::less<>> slotOfPath;  // the first image of each path
  images.ForEachUsed([&](int s, const MediaEntry& e) { slotOfPath.emplace(e.path, s); });
  size_t at = 0;
  while (at < lines.size() && lines[at] != "Images :") ++at;
  // Name and path lines alternate up to "Sounds :".
  for (size_t name = at + 1; name + 1 < lines.size() && lines[name] != "Sounds :"; name += 2) {
    std::string& path = lines[name + 1];
    // A name line directly before the end of the section has no path, and the heading must not be
    // taken for one.
    if (path == "Sounds :") break;
    if (path.size() < 3 || common::LowerCase(std::string_view(path).substr(path.size() - 3)) != "png") continue;
    if (status) status(GetLangText(535) + " : " + path);
    const auto slot = slotOfPath.find(path);
    if (slot == slotOfPath.end()) continue;
    const platform::ResolvedPath file = platform::ResolveStoredPath(path, projectDir);
    // PNG colour types 4 (grey with alpha) and 6 (colour with alpha) carry an alpha channel. A
    // file that was not found gives -1 and keeps its line.
    const int type = file.found ? platform::PngColourTypeOfFile(file.path) : -1;
    if (type != 4 && type != 6) continue;
    alpha[slot->second] = file.path;
    // "pics/door.PNG" becomes "pics/door.pnj"; PairColourName forms the matching file name for the
    // image archive.
    path.replace(path.size() - 3, 3, "pnj");
  }
}

bool WriteGameArchive(Project& project, const fs::path& projectDir, const fs::path& archive, const std::string& password,
                      AlphaPngs& alpha, const BuildStatus& status, std::string* error) {
  const auto files = LooseProjectFiles(projectDir, project.ProjectName());
  std::array<std::vector<std::string>, 4> texts;
  for (size_t k = 0; k < 4; ++k)
    if (!common::ReadTextLines(files[k], texts[k], error)) return false;

  // Affects only the lists in memory. The language file was read into `texts[3]` above, so
  // game.004 keeps its marks.
  StripNewMarks(project.Languages[0]);
  if (status) status(GetLangText(534));
  // Index `k` holds the file .00(k+1), so 2 is the script file and 1 the entity file.
  if (!TagTextIdLines(texts[2], kScriptFileSeparator, project.Languages[0], error) ||
      !TagTextIdLines(texts[1], kEntityFileSeparator, project.Languages[0], error))
    return false;
  SplitAlphaPng(texts[0], project.Images, projectDir, alpha, status);

  platform::ArchiveWriter zip(archive, platform::Compression::Deflate9);
  for (size_t k = 0; k < 4; ++k)
    if (!zip.AddMemory("game.00" + std::to_string(k + 1), common::JoinLines(texts[k]), {}, error)) return false;
  if (!password.empty()) {
    const std::string line = common::EncodeArchivePassword(password);
    // An empty line counts as a failed encoding; going on would ship media archives that the game
    // has no password for.
    if (line.empty()) {
      if (error) *error = "The archive password could not be encoded.";
      return false;
    }
    if (!zip.AddMemory("game.005", line + "\r\n", {}, error)) return false;
  }
  return zip.Commit(error);
}

}  // namespace quendrel
