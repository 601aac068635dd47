/*
 * Finds and opens the archives of the data folder and hands out their members, either as bytes or
 * as files in the temp folder. ReadMember and Unpacked both get their reader from Archive, which
 * keeps each opened one in a map for the life of the object. Unpacked prefers a file already in
 * the temp folder and opens the archive only when there is none.
 */
#include "engine/media/mediaarchives.h"

#include <system_error>
#include <utility>
#include <vector>

#include "common/text/lowercase.h"
#include "platform/fs/barename.h"
#include "platform/fs/storedpath.h"

namespace quenplay {

MediaArchives::MediaArchives(std::filesystem::path dataFolder, std::string password)
    : dataFolder_(std::move(dataFolder)), password_(std::move(password)) {}

const platform::ArchiveReader* MediaArchives::Archive(std::string_view name, std::string* error) {
  // The lower-case key lets GFX.DAT and gfx.dat share one reader.
  const std::string key = common::LowerCase(name);
  if (auto it = archives_.find(key); it != archives_.end()) return it->second.get();
  const auto file = platform::FindFileInFolder(dataFolder_, name);
  if (!file) {
    if (error) *error = "data\\" + std::string(name) + " could not be found!";
    return nullptr;
  }
  auto reader = std::make_unique<platform::ArchiveReader>();
  // A reader that fails to open is not stored, so the next call tries again. The pointer returned
  // for a stored one stays valid as long as this object lives.
  if (!reader->OpenFile(*file, error)) return nullptr;
  return archives_.emplace(key, std::move(reader)).first->second.get();
}

bool MediaArchives::ReadMember(std::string_view archive, std::string_view member,
                               std::string& bytes, std::string* error) {
  const platform::ArchiveReader* reader = Archive(archive, error);
  if (reader == nullptr) return false;
  const int index = reader->FindMember(member);
  if (index < 0) {
    if (error) *error = std::string(member) + " is not in data\\" + std::string(archive) + ".";
    return false;
  }
  return reader->ReadMember(index, bytes, password_, error);
}

std::optional<std::filesystem::path> MediaArchives::Unpacked(std::string_view archive,
                                                             std::string_view file,
                                                             std::string* error) {
  // Must come first: the name is used for a lookup on disk and for writing.
  if (!platform::IsBareFileName(file)) return std::nullopt;
  const std::filesystem::path temp = tempFolder();
  if (auto found = platform::FindFileInFolder(temp, file)) return found;
  const platform::ArchiveReader* reader = Archive(archive, error);
  if (reader == nullptr) return std::nullopt;
  const int index = reader->FindMember(file);
  if (index < 0) return std::nullopt;
  std::error_code ec;
  std::filesystem::create_directories(temp, ec);
  std::vector<std::string> skipped;
  if (!reader->Extract({index}, temp, password_, &skipped, error)) return std::nullopt;
  // Looked up again after unpacking, so the caller gets a path only if the file is really there.
  return platform::FindFileInFolder(temp, file);
}

}  // namespace quenplay
