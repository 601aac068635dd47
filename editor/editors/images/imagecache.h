#pragma once
// The editor windows' picture cache: up to 15000 slots, each holding one decoded picture by its
// image name. A picture is decoded once, from the file its `Images` entry names, and drawn from
// here until the cache is emptied. The room view keeps one (its `TextureCache`, emptied when a
// room opens or the view resets); each frame-animation editor keeps one for the frames it shows
// (emptied when it shows another entry).
//
// Only the top-left 3072 x 1536 pixels of a picture are kept (6 x 3 pieces of 512 pixels, as
// the view always showed them); `width` stays the width of the whole picture, which the
// mirrored drawing of characters reckons with.
//
// A picture that cannot be loaded keeps its slot and its name with nothing to draw, so it is
// tried once per cache and reported once: a name not in the media pool silently, a missing file
// with the message "<path> is not existent." (taken by the window through TakeMessages and shown
// after drawing). The project's tables are never changed by a failed load.
#include <QImage>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quendrel {

struct Project;

struct CachedImage {
  static constexpr int TileSize = 512;
  static constexpr int MaxTilesAcross = 6;
  static constexpr int MaxTilesDown = 3;

  std::string name;       // the image's name (an Images entry name); empty = free slot
  bool hasAlpha = false;  // drawn blended, otherwise opaque
  int width = 0;          // width of the whole picture; 0 when nothing was loaded
  int height = 0;
  QImage image;           // what is drawn (null: nothing); RGB32 opaque, ARGB32 premultiplied blended

  int tilesAcross() const { return (image.width() + TileSize - 1) / TileSize; }
  int tilesDown() const { return (image.height() + TileSize - 1) / TileSize; }
  // The picture mirrored left to right, made on first use.
  const QImage& Mirrored() const;

private:
  mutable QImage mirrored_;
};

class ImageCache {
public:
  static constexpr int Slots = 15000;

  explicit ImageCache(Project& project) : project_(project) {}

  // -1 for an empty name; else the first slot whose name equals it exactly; -1 if none.
  int FindCachedImage(std::string_view name) const;
  // The first slot whose name is empty; 0 when all are used.
  int FreeImageSlot() const;
  // The slot's entry (a free entry outside 1..Slots).
  const CachedImage& operator[](int slot) const;
  // Names a slot (its picture is dropped); an empty name frees it.
  void SetName(int slot, std::string_view name);
  // Loads the picture named in the slot; the editor is busy meanwhile.
  void Load(int slot);
  // The slot of a picture to draw: the cached one, else the name goes into a free slot and is
  // loaded there. -1 for an empty name or when every slot is used.
  int Obtain(std::string_view name);
  // Frees every slot.
  void Clear();
  int UsedCount() const;
  // Pictures decoded since the cache was made (each file is decoded once per cache).
  int Decodes() const { return decodes_; }

  // The messages of failed loads since the last call (CP-1252 text).
  std::vector<std::string> TakeMessages();

private:
  void Reindex(const std::string& name);

  Project& project_;
  std::vector<CachedImage> slots_;  // slot k at k - 1; grows up to Slots
  std::unordered_map<std::string, int> index_;  // name -> first slot holding it
  std::vector<std::string> messages_;
  int decodes_ = 0;
};

}  // namespace quendrel
