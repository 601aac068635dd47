#pragma once
// Reading zip archives: the project container, the exchange files, the game archive and the
// media archives. Archives are outside input: a file that is no zip, is cut short or damaged, or
// a wrong password gives an error text, never a crash. Members are best read into memory; when
// they must go to disk, only members with bare names are written, into the one folder the caller
// names, so no member can land anywhere else.
//
// Member names are CP-1252 text like all other names in the system (inside the archive they are
// UTF-8). Passwords are the zip format's traditional encryption; a password is only used for the
// call it is given to and never appears in a message.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ArchiveMember {
  std::string name;               // as stored, CP-1252
  std::uint64_t size = 0;         // bytes when unpacked
  std::uint64_t compressedSize = 0;
  std::uint16_t method = 0;       // zip method number: 0 stored, 8 deflated
  bool encrypted = false;
  std::time_t modified = 0;       // the member's date (zip keeps local time in 2-second steps)
};

class ArchiveReader {
public:
  ArchiveReader();
  ~ArchiveReader();
  ArchiveReader(ArchiveReader&&) noexcept;
  ArchiveReader& operator=(ArchiveReader&&) noexcept;

  // Opens an archive file and reads its directory; an archive already open is closed first.
  bool OpenFile(const std::filesystem::path& file, std::string* error = nullptr);
  // Opens an archive held in memory (the reader keeps the bytes).
  bool OpenMemory(std::string bytes, std::string* error = nullptr);
  // Opens member `index` of `outer`, itself an archive. A stored member without a password is
  // read in place, straight from `outer`'s file (which must stay open while this reader is
  // used); any other is unpacked into memory first.
  bool OpenMember(const ArchiveReader& outer, int index, std::string* error = nullptr);
  void Close();
  bool IsOpen() const;

  // The directory, in archive order; indices below refer to it.
  const std::vector<ArchiveMember>& Members() const;

  // The member named `name` ignoring letter case: the exact spelling first, else the first in
  // archive order; -1 when there is none.
  int FindMember(std::string_view name) const;
  // Members matching a "*" pattern ("*.001"), in archive order.
  std::vector<int> MatchMembers(std::string_view pattern) const;
  // The members the engine unpacks for a media name and extension (see MatchesMediaName).
  std::vector<int> FindMediaMembers(std::string_view name, std::string_view ext) const;

  // Unpacks member `index` into `bytes`. An encrypted member needs `password`.
  bool ReadMember(int index, std::string& bytes, std::string_view password = {},
                  std::string* error = nullptr) const;

  // Unpacks members `indices` into `folder`, replacing files of the same name (each file is
  // written whole under a temporary name and renamed, so a link placed there is replaced, not
  // followed). The file gets the member's date. A member whose name is not bare is skipped and
  // a message for it added to `skipped`. Stops at the first member that cannot be unpacked or
  // written (false, `error`); the files written before it stay.
  bool Extract(const std::vector<int>& indices, const std::filesystem::path& folder,
               std::string_view password = {}, std::vector<std::string>* skipped = nullptr,
               std::string* error = nullptr) const;
  // Extract of every member.
  bool ExtractAll(const std::filesystem::path& folder, std::string_view password = {},
                  std::vector<std::string>* skipped = nullptr, std::string* error = nullptr) const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
