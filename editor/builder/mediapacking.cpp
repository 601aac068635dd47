/*
 * Packs the used entries of one media table into an uncompressed archive, with a password when one
 * is given. PackMediaArchive goes through the table and adds each file under its bare file name;
 * images listed in the alpha map go through AddPair instead, which splits them into a colour and
 * an alpha file. Success and `written` are separate results, as an empty table succeeds without an
 * archive.
 */
#include "editor/builder/mediapacking.h"

#include "common/file/atomicfile.h"
#include "common/text/fields.h"
#include "common/text/lines.h"
#include "editor/builder/buildchecks.h"
#include "editor/texts/uitexts.h"
#include "platform/archive/archivewriter.h"
#include "platform/fs/diskname.h"
#include "platform/fs/storedpath.h"
#include "platform/image/decodeimage.h"
#include "platform/image/imagepair.h"

namespace quendrel {

namespace fs = std::filesystem;

namespace {

// Writes the pair of `png` into `scratch` and adds both files.
bool AddPair(platform::ArchiveWriter& zip, const fs::path& png, const std::string& colourName, const fs::path& scratch,
             std::string* error) {
  std::string bytes;
  platform::Image image;
  platform::ImagePairBytes pair;
  if (!common::ReadFileBytes(png, bytes, error)) return false;
  if (!platform::DecodeImage(bytes, platform::FromDiskName(png.filename()), image, error)) {
    // The decoder is given only the file name, so the full path is put in front to show which
    // image failed.
    if (error) *error = platform::FromDiskName(png) + ": " + *error;
    return false;
  }
  if (!platform::EncodePair(image, pair, error)) return false;
  const std::string alphaName = platform::PairAlphaName(colourName);
  // Both halves are written to the scratch folder first because they are added to the archive as
  // files.
  const fs::path colourFile = scratch / platform::ToDiskName(colourName);
  const fs::path alphaFile = scratch / platform::ToDiskName(alphaName);
  return common::ReplaceFile(colourFile, pair.colour, error) && common::ReplaceFile(alphaFile, pair.alpha, error) &&
         zip.AddFile(colourFile, colourName, error) && zip.AddFile(alphaFile, alphaName, error);
}

// The file name of a stored path; a path without a folder ("door.png") is its own file name.
std::string StoredFileName(const std::string& storedPath) {
  std::string name = common::FileNamePart(storedPath);
  return name.empty() && common::FolderPart(storedPath).empty() ? storedPath : name;
}

}  // namespace

std::string PairColourName(const std::string& storedPath) {
  std::string name = StoredFileName(storedPath);
  // Cuts the extension but keeps the dot: "pics/door.png" gives "door." and then "door.pnj". A
  // name shorter than three characters becomes just "pnj".
  name.resize(name.size() >= 3 ? name.size() - 3 : 0);
  return name + "pnj";
}

bool PackMediaArchive(const MediaPackRequest& r, bool& written, const BuildStatus& status, std::string* error) {
  written = false;
  platform::ArchiveWriter zip(r.archive, platform::Compression::Store, r.password);
  const std::string kindText = GetLangText(r.statusText);
  if (status) status(kindText);
  bool ok = true;
  r.table->ForEachUsed([&](int slot, const MediaEntry& e) {
    // The callback cannot end the loop, so after a failure the remaining entries are passed over
    // and the first message is kept.
    if (!ok) return;
    if (status) status(kindText + " : " + e.name);
    const platform::ResolvedPath file = platform::ResolveStoredPath(e.path, r.projectDir);
    if (!file.found) {
      if (error) *error = MissingFileMessage(e.path);
      ok = false;
      return;
    }
    // Without an alpha map the iterator is only a placeholder; the condition below tests `r.alpha`
    // first and never compares it.
    const auto pair = r.alpha ? r.alpha->find(slot) : AlphaPngs::const_iterator{};
    if (r.alpha && pair != r.alpha->end())
      ok = AddPair(zip, pair->second, PairColourName(e.path), r.scratch, error);
    else
      ok = zip.AddFile(file.path, StoredFileName(e.path), error);
  });
  if (!ok) return false;
  // Nothing to pack is a success with `written` still false, which tells the caller to drop an
  // older archive.
  if (zip.Count() == 0) return true;
  if (!zip.Commit(error)) return false;
  written = true;
  return true;
}

}  // namespace quendrel
