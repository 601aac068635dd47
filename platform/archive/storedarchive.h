#pragma once
// Stored zip archives whose members may be stored archives themselves: the project exchange
// file holds one archive per media kind, and each of those one archive per pool folder. The
// whole tree is written in one pass. Every file is read once, its checksum taken while it is
// copied; the checksum of a nested archive is combined from the checksums of its parts, so no
// byte is packed, read back or checksummed twice and nothing is staged in temporary files.
//
// Members carry bare file names, unique ignoring letter case within their archive; a file
// member keeps its file's date, an archive member the time it was added, so an archive written
// twice gives the same bytes. The archives are written without the zip64 extension, as the
// engine and the common zip tools read them: an archive, a member or an offset of 4 GiB or more,
// or more than 65535 members in one archive, is refused with a message.
//
// Nothing touches the target until Commit has written the whole archive beside it: it is then
// renamed over the target, so a failed write leaves an older archive as it was.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class StoredArchive {
public:
  StoredArchive();
  ~StoredArchive();
  StoredArchive(StoredArchive&&) noexcept;
  StoredArchive& operator=(StoredArchive&&) noexcept;

  // Adds the file `file` under its own name, or under `name` when that is not empty. The file
  // is read when the archive is written. False with the reason, nothing added, when the name is
  // not bare or already taken (ignoring case), or `file` is no readable regular file.
  bool AddFile(const std::filesystem::path& file, std::string_view name = {}, std::string* error = nullptr);
  // Adds a member that is an archive of its own, to be filled through the pointer returned
  // (valid as long as this archive). Null, with the reason, when the name is refused.
  StoredArchive* AddArchive(std::string_view name, std::string* error = nullptr);

  size_t Count() const { return members_.size(); }

  // Called with the name of each member of the outermost archive as its writing begins.
  using Progress = std::function<void(const std::string& member)>;

  // Writes the archive and renames it over `target` (an archive may be empty). On failure the
  // target is unchanged and no temporary file stays behind.
  bool Commit(const std::filesystem::path& target, const Progress& progress = {}, std::string* error = nullptr) const;
  // The archive's bytes in memory.
  bool WriteToMemory(std::string& bytes, std::string* error = nullptr) const;

  class Sink;

private:
  struct Member {
    std::string name;                          // CP-1252
    std::filesystem::path file;                // a file member
    std::unique_ptr<StoredArchive> archive;    // an archive member
    std::time_t added = 0;                     // an archive member's date
  };
  struct Written {
    uint32_t crc = 0;
    uint64_t size = 0;
  };
  bool Accept(std::string_view name, std::string* error) const;
  bool WriteTo(Sink& sink, Written& written, const Progress* progress, std::string* error) const;

  std::vector<Member> members_;
};

}  // namespace platform
