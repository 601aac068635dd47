#pragma once
// Writing zip archives: the project container, the game archive, the font and media archives.
// Members carry bare file names only, and every member of one archive is packed the same way:
// stored (media, which is already compressed) or deflated at level 9 (text). With a password
// every member is encrypted with the zip format's traditional encryption, which the engine and
// common unzip tools read; it hides content from casual eyes and is no strong secrecy.
//
// Nothing touches the target until Commit: the archive is built in a temporary file beside it
// and renamed over it only when complete, so a failed write leaves the old archive as it was.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Compression { Store, Deflate9 };

class ArchiveWriter {
public:
  // An archive that Commit writes to `target`. An empty `password` means no encryption. The
  // password is kept only in memory and never appears in a message.
  ArchiveWriter(std::filesystem::path target, Compression compression, std::string password = {});

  // Adds a member from memory, dated `modified` (now when not given). `name` (CP-1252) must be
  // a bare file name and differ, ignoring letter case, from the members added before; else
  // false with the reason and nothing is added.
  bool AddMemory(std::string_view name, std::string bytes, std::optional<std::time_t> modified = {},
                 std::string* error = nullptr);
  // Adds the file `file` under its own name, or under `name` when that is not empty, keeping
  // the file's date. The file is read when the archive is written. Refused like AddMemory, and
  // when `file` is no readable regular file.
  bool AddFile(const std::filesystem::path& file, std::string_view name = {}, std::string* error = nullptr);

  // Number of members added.
  size_t Count() const { return members_.size(); }

  // Writes the archive and renames it over the target. An archive needs at least one member.
  // On failure the target is unchanged and no temporary file stays behind.
  bool Commit(std::string* error = nullptr);

private:
  struct Pending {
    std::string name;
    std::string bytes;           // content, when `file` is empty
    std::filesystem::path file;  // content read from this file, which also gives the date
    std::time_t modified = 0;
  };
  bool Accept(std::string_view name, std::string* error) const;

  std::filesystem::path target_;
  Compression compression_;
  std::string password_;
  std::vector<Pending> members_;
};

}  // namespace platform
