/*
 * Hands out decoded pictures by slot number: Obtain looks the name up in the index and, on a miss,
 * names a free slot and loads the file into it. Slot numbers count from 1, the vector from 0.
 * SetName writes the names and repairs the index through Reindex, so a name leads to the lowest
 * slot holding it. A failed load leaves the name in place, so the next Obtain finds the slot and
 * does not try the file again.
 */
#include "editor/editors/images/imagecache.h"

#include <algorithm>

#include "common/text/lines.h"
#include "common/text/lowercase.h"
#include "editor/model/project.h"
#include "editor/texts/uitexts.h"
#include "platform/fs/diskname.h"
#include "platform/fs/storedpath.h"
#include "platform/image/decodeimage.h"

namespace quendrel {
namespace {

// Keeps the editor busy while a picture loads and restores what it was.
class BusyScope {
public:
  // Puts back the earlier value rather than false, so a load inside an already busy operation does
  // not end that busy state.
  explicit BusyScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~BusyScope() { flag_ = before_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

private:
  bool& flag_;
  bool before_;
};

// The path of the last Images entry named `name` in lower case; empty when none.
std::string ImagePath(const Project& p, std::string_view name) {
  // Entry names are compared as stored, so a match relies on them being in lower case already.
  const std::string lower = common::LowerCase(name);
  std::string path;
  p.Images.ForEachUsed([&](int, const MediaEntry& e) {
    if (e.name == lower) path = e.path;
  });
  return path;
}

QImage ToQImage(const platform::Image& picture, bool hasAlpha) {
  const int w = std::min(picture.width, CachedImage::TileSize * CachedImage::MaxTilesAcross);
  const int h = std::min(picture.height, CachedImage::TileSize * CachedImage::MaxTilesDown);
  // The view only borrows the pixels of `picture`, which dies with the caller; copy() makes the
  // result own its data. A 4000 x 1000 picture is cut to 3072 x 1000 here.
  const QImage view(picture.pixels.data(), picture.width, picture.height, picture.width * 4, QImage::Format_RGBA8888);
  return view.copy(0, 0, w, h).convertToFormat(hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

const CachedImage& FreeEntry() {
  static const CachedImage entry;
  return entry;
}

}  // namespace

const QImage& CachedImage::Mirrored() const {
  if (mirrored_.isNull() && !image.isNull()) mirrored_ = image.mirrored(true, false);
  return mirrored_;
}

int ImageCache::FindCachedImage(std::string_view name) const {
  if (name.empty()) return -1;
  const auto it = index_.find(std::string(name));
  return it == index_.end() ? -1 : it->second;
}

int ImageCache::FreeImageSlot() const {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name.empty()) return static_cast<int>(i) + 1;
  return slots_.size() < static_cast<size_t>(Slots) ? static_cast<int>(slots_.size()) + 1 : 0;
}

// The reference points into the vector, so it must not be kept across a SetName that grows it or a
// Clear.
const CachedImage& ImageCache::operator[](int slot) const {
  if (slot < 1 || slot > static_cast<int>(slots_.size())) return FreeEntry();
  return slots_[static_cast<size_t>(slot - 1)];
}

void ImageCache::SetName(int slot, std::string_view name) {
  if (slot < 1 || slot > Slots) return;
  if (static_cast<int>(slots_.size()) < slot) slots_.resize(static_cast<size_t>(slot));
  CachedImage& entry = slots_[static_cast<size_t>(slot - 1)];
  const std::string old = entry.name;
  entry = CachedImage{};
  entry.name = name;
  // The old name is reindexed after the slot has lost it: with "a" in slots 2 and 5, renaming slot
  // 2 moves the index of "a" to 5; with no other holder the name leaves the index.
  if (!old.empty()) Reindex(old);
  if (!entry.name.empty()) Reindex(entry.name);
}

void ImageCache::Reindex(const std::string& name) {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name) {
      index_[name] = static_cast<int>(i) + 1;
      return;
    }
  index_.erase(name);
}

void ImageCache::Load(int slot) {
  if (slot < 1 || slot > static_cast<int>(slots_.size())) return;
  CachedImage& entry = slots_[static_cast<size_t>(slot - 1)];
  if (entry.name.empty()) return;
  BusyScope busy(project_.EditorBusy);
  entry.image = QImage();
  entry.width = entry.height = 0;
  entry.hasAlpha = false;

  // Not in the media pool: nothing to draw, nothing to say.
  const std::string stored = ImagePath(project_, entry.name);
  if (stored.empty()) return;
  const platform::ResolvedPath file = platform::ResolveStoredPath(stored, platform::ToDiskName(project_.ProjectDir));
  std::string bytes;
  if (!file.found || !common::ReadFileBytes(file.path, bytes)) {
    messages_.push_back(stored + " " + GetLangText(116));
    return;
  }
  // The format is told by the file's content; one that cannot be decoded draws nothing.
  const platform::ImageFormat format = platform::DetectImageFormat(bytes, stored);
  platform::Image picture;
  if (!platform::DecodeImage(bytes, stored, picture)) return;
  ++decodes_;
  bool hasAlpha = picture.hasAlpha;
  // These two formats are drawn opaque whatever the decoder reports.
  if (format == platform::ImageFormat::Bmp || format == platform::ImageFormat::Jpeg) hasAlpha = false;
  if (format == platform::ImageFormat::Tga) {
    // Targa pictures are keyed with the game settings' Targa colour (red in the low byte).
    const int32_t key = project_.gamesetup.targacolor;
    // The key must be applied before ToQImage copies the pixels. A key of 0x00C08040 gives red
    // 0x40, green 0x80 and blue 0xC0.
    platform::ApplyColorKey(picture, static_cast<uint8_t>(key & 0xFF), static_cast<uint8_t>((key >> 8) & 0xFF),
                            static_cast<uint8_t>((key >> 16) & 0xFF));
    hasAlpha = true;
  }
  entry.hasAlpha = hasAlpha;
  entry.width = picture.width;
  entry.height = picture.height;
  entry.image = ToQImage(picture, hasAlpha);
}

int ImageCache::Obtain(std::string_view name) {
  if (name.empty()) return -1;
  int slot = FindCachedImage(name);
  if (slot > 0) return slot;
  slot = FreeImageSlot();
  if (slot == 0) return -1;
  SetName(slot, name);
  Load(slot);
  return slot;
}

// Waiting messages and the decode count outlive this, so a failed load is still reported after the
// cache is emptied.
void ImageCache::Clear() {
  slots_.clear();
  slots_.shrink_to_fit();
  index_.clear();
}

int ImageCache::UsedCount() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const CachedImage& e) { return !e.name.empty(); }));
}

std::vector<std::string> ImageCache::TakeMessages() {
  std::vector<std::string> taken;
  taken.swap(messages_);
  return taken;
}

}  // namespace quendrel
