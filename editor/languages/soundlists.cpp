/*
 * Looks for the sound and music command words at each position of the scripts and sorts the names
 * found into one file per kind. The kSoundKinds table drives both functions, tying a word to its
 * option, its file and the pool to look in. One set of listed names is shared by all kinds, so the
 * first command to mention a name decides its file.
 */
#include "editor/languages/soundlists.h"

#include <unordered_set>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "editor/languages/projectscripts.h"
#include "editor/textids/textcommands.h"

namespace quendrel {

namespace {

struct SoundKind {
  std::string_view word;
  bool SoundListOptions::*included;
  const char* file;
  bool music;  // looked up in Music rather than Sounds
};
// The words must be in lower case, because WordAt lowers only the script's characters.
constexpr SoundKind kSoundKinds[] = {
    {"playsound", &SoundListOptions::playsound, kSoundsFile, false},
    {"loopsound", &SoundListOptions::loopsound, kLoopSoundsFile, false},
    {"playmusic", &SoundListOptions::playmusic, kMusicTracksFile, true},
};

bool WordAt(std::string_view line, size_t q, std::string_view word) {
  // Keeps the index below inside the line: the 9 letters of "playsound" fit a line of 12 up to q =
  // 3. Only the letters themselves are compared, not what stands before or after them.
  if (q + word.size() > line.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (common::LowerChar(line[q + i]) != word[i]) return false;
  return true;
}

}  // namespace

ExportFiles CollectSoundLists(const Project& p, const SoundListOptions& o) {
  ExportFiles files;
  std::unordered_set<std::string> listed;
  ForEachProjectScript(p, [&](const Lines& script) {
    for (size_t l = 0; l < script.size(); ++l) {
      const std::string& line = script[l];
      for (size_t q = 0; q < line.size(); ++q) {
        for (const SoundKind& kind : kSoundKinds) {
          if (!(o.*kind.included) || !WordAt(line, q, kind.word)) continue;
          const std::string name = common::LowerCase(common::GetArgument(common::TextInParens(CommandTextAt(script, l, q)), 1));
          // A name found in the pool is skipped before it reaches the set. So if "theme" is in
          // Sounds but not in Music, playsound passes over it and a later playmusic still lists
          // it.
          if (o.skipInPool && (kind.music ? p.Music : p.Sounds).FindExact(name)) continue;
          // The insert stands last so that blank names never enter the set; it reports false for a
          // name already listed.
          if (name.empty() || name == " " || !listed.insert(name).second) continue;
          files.Append(kind.file, " - " + name);
        }
      }
    }
  });
  return files;
}

bool ExportSoundLists(const Project& project, const SoundListOptions& options, const std::filesystem::path& folder,
                      std::string* error) {
  std::vector<std::string> stale;
  for (const SoundKind& kind : kSoundKinds)
    if (options.*kind.included) stale.push_back(kind.file);
  return CollectSoundLists(project, options).Write(folder, stale, error);
}

}  // namespace quendrel
