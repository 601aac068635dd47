#pragma once
// Finding the files that project and game data name. Those names were written on Windows: "\"
// or "/" between parts, any letter case, often a drive ("C:\Games\x\door.png"). Here every part
// is looked up on disk ignoring letter case (CP-1252 rules, as Windows compared them), and the
// process's current folder is never used: relative names resolve against a folder the caller
// gives.
//
// When several entries of a folder match a part, the one spelt exactly as stored wins, else the
// byte-wise smallest disk name, so the same disk always gives the same answer.
//
// Absolute names. A drive ("C:\...", "C:..."), or a Windows root or share ("\Games\...",
// "\\server\share\...") names a place on another machine: only its parts below the root mean
// anything here. A name that begins with a separator is first tried as an absolute path of this
// machine (that is how paths written here look). Failing that, and for every drive name, its
// parts are tried below `base`, longest tail first: for "C:\Games\x\door.png" the candidates are
// base/Games/x/door.png, base/x/door.png and base/door.png; the first that exists is taken. So a
// project moved here with its media beside or below it keeps finding them.
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

struct ResolvedPath {
  // The entry found; when nothing was found, where the name would be: the first candidate with
  // every existing part matched on disk and the rest appended as stored.
  std::filesystem::path path;
  bool found = false;
};

// Resolves a stored name (CP-1252) against the folder `base` as described above. "." parts are
// skipped; in a relative name ".." goes up as the disk does, in an absolute one it removes the
// part before it. A name with no parts at all ("", "\", "."), and a relative name with an empty
// `base`, is never found. This finds what the data names; it confines nothing: names from
// outside input that must stay inside a folder are reduced to bare names first (barename.h).
ResolvedPath ResolveStoredPath(std::string_view stored, const std::filesystem::path& base);

// The regular file (symbolic links followed) directly in `folder` whose name equals the bare
// `name` ignoring letter case, chosen as above; nothing when none, or when `name` is not bare.
std::optional<std::filesystem::path> FindFileInFolder(const std::filesystem::path& folder,
                                                      std::string_view name);

}  // namespace platform
