#include "platform/fs/storedpath.h"

#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

#include "common/text/cp1252.h"
#include "common/text/lowercase.h"
#include "platform/fs/barename.h"
#include "platform/fs/diskname.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

enum class Want { Any, File };

bool Fits(const fs::path& p, Want want) {
  std::error_code ec;
  if (want == Want::File) return fs::is_regular_file(p, ec);
  return fs::exists(fs::symlink_status(p, ec));
}

// The entry of `folder` named `part` ignoring letter case: the exact spelling first, then the
// byte-wise smallest disk name among the matches.
std::optional<fs::path> FindEntry(const fs::path& folder, std::string_view part, Want want) {
  fs::path exact = folder / ToDiskName(part);
  if (Fits(exact, want)) return exact;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  std::optional<std::string> best;
  for (fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    std::string disk = it->path().filename().native();
    // A disk name that no CP-1252 text spells cannot be what the data names.
    std::string stored = common::Utf8ToCp1252(disk);
    if (common::Cp1252ToUtf8(stored) != disk || !common::SameText(stored, part)) continue;
    if (best && *best <= disk) continue;
    if (Fits(folder / disk, want)) best = disk;
  }
  if (!best) return std::nullopt;
  return folder / *best;
}

// Walks `parts` down from `start`, matching each part on disk.
ResolvedPath Walk(const fs::path& start, const std::vector<std::string>& parts) {
  ResolvedPath r{start, true};
  for (const std::string& part : parts) {
    if (!r.found) {
      r.path /= ToDiskName(part);
      continue;
    }
    if (part == "..") {
      r.path /= "..";
      continue;
    }
    if (auto hit = FindEntry(r.path, part, Want::Any)) {
      r.path = *hit;
    } else {
      r.found = false;
      r.path /= ToDiskName(part);
    }
  }
  if (r.found) r.found = Fits(r.path, Want::Any);
  return r;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The parts of a stored name without "." and empty parts. For an absolute name ".." removes
// the part before it (and nothing at the root); for a relative one it stays for the disk.
std::vector<std::string> SplitParts(std::string_view text, bool absolute) {
  std::vector<std::string> parts;
  size_t i = 0;
  while (i <= text.size()) {
    size_t j = i;
    while (j < text.size() && !IsSeparator(text[j])) ++j;
    std::string part(text.substr(i, j - i));
    if (part.empty() || part == ".") {
    } else if (part == ".." && absolute) {
      if (!parts.empty()) parts.pop_back();
    } else {
      parts.push_back(std::move(part));
    }
    i = j + 1;
  }
  return parts;
}

}  // namespace

ResolvedPath ResolveStoredPath(std::string_view stored, const fs::path& base) {
  bool drive = stored.size() >= 2 && stored[1] == ':' &&
               ((stored[0] >= 'A' && stored[0] <= 'Z') || (stored[0] >= 'a' && stored[0] <= 'z'));
  bool rooted = !drive && !stored.empty() && IsSeparator(stored[0]);
  std::vector<std::string> parts = SplitParts(drive ? stored.substr(2) : stored, drive || rooted);
  if (parts.empty()) return {};
  if (!drive && !rooted) return base.empty() ? ResolvedPath{} : Walk(base, parts);

  ResolvedPath first;
  if (rooted) {
    first = Walk("/", parts);
    if (first.found) return first;
  }
  if (base.empty()) return first;
  for (size_t k = 0; k < parts.size(); ++k) {
    ResolvedPath r = Walk(base, std::vector<std::string>(parts.begin() + static_cast<std::ptrdiff_t>(k), parts.end()));
    if (r.found) return r;
    if (k == 0 && !rooted) first = r;
  }
  return first;
}

std::optional<fs::path> FindFileInFolder(const fs::path& folder, std::string_view name) {
  if (folder.empty() || !IsBareFileName(name)) return std::nullopt;
  return FindEntry(folder, name, Want::File);
}

}  // namespace platform
