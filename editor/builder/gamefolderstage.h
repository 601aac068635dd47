#pragma once
// The files a build writes into a game's data folder are made under a staging folder inside it
// (same disk, so putting them in place is a rename) and put in place together once all of them
// are complete. A build that fails before that leaves the game built before exactly as it was;
// the staging folder and everything in it go away with the stage. A data folder that the stage
// made itself goes away with it too, with the files put there, unless the build kept it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quendrel {

class GameFolderStage {
public:
  GameFolderStage() = default;
  ~GameFolderStage();
  GameFolderStage(const GameFolderStage&) = delete;
  GameFolderStage& operator=(const GameFolderStage&) = delete;

  // Makes the data folder when it does not exist, and a fresh hidden staging folder in it.
  bool Open(const std::filesystem::path& dataFolder, std::string* error = nullptr);

  // Where the file `name` of the data folder is written before it is put in place.
  std::filesystem::path Path(std::string_view name) const;
  // The staged file `name` is put in place by Commit.
  void Put(std::string_view name);
  // Path and Put at once.
  std::filesystem::path Stage(std::string_view name);
  // The data folder's file `name` is deleted by Commit (an archive with nothing left in it, a
  // loading picture of another format).
  void Drop(std::string_view name);

  // Renames every staged file over its place in the data folder, then deletes the dropped
  // ones. A staged file that was not written is an error; nothing is renamed then.
  bool Commit(std::string* error = nullptr);
  // The build succeeded: a data folder the stage made stays.
  void Keep() { keep_ = true; }

  const std::filesystem::path& DataFolder() const { return data_; }

private:
  std::filesystem::path data_;
  std::filesystem::path stage_;
  std::vector<std::string> staged_;
  std::vector<std::string> dropped_;
  std::vector<std::string> committed_;
  bool madeData_ = false;
  bool keep_ = false;
};

// Copies `source` to `target` through a temporary file beside the target renamed over it, so a
// running program of that name keeps its file and an older copy stays whole when the copy
// fails. `executable` gives the copy the permissions of a program (0777 under the umask, so 0755
// with the usual one).
bool ReplaceWithCopy(const std::filesystem::path& source, const std::filesystem::path& target, bool executable,
                     std::string* error = nullptr);

}  // namespace quendrel
