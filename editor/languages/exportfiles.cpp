/*
 * Gathers lines per file name in memory and writes each file in one go. Every access goes through
 * Find, a linear search ignoring case, so the spelling used first is the one kept. A file whose
 * lines were cleared keeps its place in the order but counts as not collected when names are
 * listed or files written.
 */
#include "editor/languages/exportfiles.h"

#include <system_error>

#include "common/text/lines.h"
#include "common/text/lowercase.h"
#include "platform/fs/barename.h"
#include "platform/fs/diskname.h"
#include "platform/fs/storedpath.h"

namespace quendrel {

namespace fs = std::filesystem;

ExportFiles::File* ExportFiles::Find(const std::string& file) {
  for (File& f : files_)
    if (common::SameText(f.name, file)) return &f;
  return nullptr;
}

const ExportFiles::File* ExportFiles::Find(const std::string& file) const {
  return const_cast<ExportFiles*>(this)->Find(file);
}

void ExportFiles::Append(const std::string& file, std::string line) {
  File* f = Find(file);
  if (!f) {
    files_.push_back({file, {}});
    // Taken after push_back, which may move the elements. For the same reason a pointer from Find
    // or Lines must not be kept across an Append that adds a file.
    f = &files_.back();
  }
  f->lines.push_back(std::move(line));
}

void ExportFiles::Restart(const std::string& file) {
  if (File* f = Find(file)) f->lines.clear();
}

const std::vector<std::string>* ExportFiles::Lines(const std::string& file) const {
  const File* f = Find(file);
  return f && !f->lines.empty() ? &f->lines : nullptr;
}

std::vector<std::string> ExportFiles::Names() const {
  std::vector<std::string> names;
  for (const File& f : files_)
    if (!f.lines.empty()) names.push_back(f.name);
  return names;
}

bool ExportFiles::Write(const fs::path& folder, const std::vector<std::string>& stale, std::string* error) const {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    if (error) *error = "Cannot make the folder " + platform::FromDiskName(folder) + ": " + ec.message();
    return false;
  }
  for (const std::string& name : stale) {
    if (Lines(name)) continue;
    // remove also returns false, with ec clear, when the file is already gone; only a set ec
    // counts as a failure.
    if (const auto old = platform::FindFileInFolder(folder, name); old && !fs::remove(*old, ec) && ec) {
      if (error) *error = "Cannot delete " + platform::FromDiskName(*old) + ": " + ec.message();
      return false;
    }
  }
  for (const File& f : files_) {
    // Names that are not bare file names are skipped without an error. A failure further down ends
    // the loop, and files written before it remain.
    if (f.lines.empty() || !platform::IsBareFileName(f.name)) continue;
    const fs::path target = platform::FindFileInFolder(folder, f.name).value_or(folder / platform::ToDiskName(f.name));
    if (!common::WriteTextLines(target, f.lines, error)) return false;
  }
  return true;
}

}  // namespace quendrel
