/*
 * Decides how a media request is treated, in functions that keep no state between calls. The tree
 * node's picture index gives a kind, the kind selects the table in which a name is looked up, and
 * kind and path ending together select how the file is opened. The rest builds the label and the
 * rectangle a picture is drawn in.
 */
#include "editor/editors/preview/previewrules.h"

#include <algorithm>
#include <array>

#include "common/text/fields.h"
#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "editor/tree/treemodel.h"

namespace quendrel {
namespace {

bool OneOf(std::string_view ending, std::initializer_list<std::string_view> endings) {
  return std::find(endings.begin(), endings.end(), ending) != endings.end();
}

}  // namespace

PreviewKind PreviewKindOfNode(int image) {
  switch (image) {
    case kMusicNode: return PreviewKind::Music;
    case kSoundNode: return PreviewKind::Sound;
    case kVideoNode: return PreviewKind::Video;
    case kImageNode: return PreviewKind::Image;
    default: return PreviewKind::None;
  }
}

PreparedAs PreparedFor(PreviewKind kind, std::string_view path) {
  // A path shorter than three characters is taken whole, so substr never starts beyond its end.
  // "Song.OGG" gives "ogg" and "theme.xm" gives ".xm".
  const std::string ending = common::LowerCase(path.substr(path.size() >= 3 ? path.size() - 3 : 0));
  const std::initializer_list<std::string_view> streams = {"wav", "ogg", "mp3", "mp2", "mp1"};
  switch (kind) {
    case PreviewKind::Music:
      if (OneOf(ending, streams)) return PreparedAs::Stream;
      if (OneOf(ending, {".it", ".xm", "mod", "s3m", "mo3", "umx"})) return PreparedAs::Tracker;
      return PreparedAs::Nothing;
    case PreviewKind::Sound: return OneOf(ending, streams) ? PreparedAs::Stream : PreparedAs::Nothing;
    case PreviewKind::Video: return ending == "swf" ? PreparedAs::Flash : PreparedAs::Video;
    case PreviewKind::Image:
      return OneOf(ending, {"bmp", "png", "jpg", "jpe", "gif", "tga"}) ? PreparedAs::Picture : PreparedAs::Nothing;
    case PreviewKind::None: break;
  }
  return PreparedAs::Nothing;
}

const mediaspeicher* PreviewTable(const Project& p, PreviewKind kind) {
  switch (kind) {
    case PreviewKind::Music: return &p.Music;
    case PreviewKind::Sound: return &p.Sounds;
    case PreviewKind::Video: return &p.Movies;
    case PreviewKind::Image: return &p.Images;
    case PreviewKind::None: break;
  }
  return nullptr;
}

std::string PreviewPath(const mediaspeicher& table, std::string_view name) {
  const std::string lower = common::LowerCase(name);
  std::string path;
  // An empty name must not match a slot whose own name is empty.
  if (lower.empty()) return path;
  table.ForEachUsed([&](int, const MediaEntry& e) {
    // Only the sought name is lower-cased, so an entry is found only when its stored name is
    // already in lower case.
    if (e.name == lower) path = e.path;
  });
  return path;
}

std::string PreviewLabel(std::string_view path) { return common::FileNamePart(path); }

std::string PictureLabel(std::string_view path, int width, int height) {
  return PreviewLabel(path) + " (" + std::to_string(width) + "*" + std::to_string(height) + ")";
}

FitRect FitPicture(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight) {
  // Keeps the divisions below from meeting a zero; the caller gets an empty rectangle.
  if (pictureWidth <= 0 || pictureHeight <= 0 || boxWidth <= 0 || boxHeight <= 0) return {};
  // Scale by the tighter side; the other side is rounded to the nearest pixel.
  int w = boxWidth, h = boxHeight;
  // Compares the aspect ratios by cross-multiplying, in 64 bits so that large sizes do not
  // overflow. A 400x100 picture in a 200x200 box gives 80000 > 20000: the width stays 200, the
  // height becomes 100 * 200 / 400 = 50, and centring puts it at y = 75.
  if (static_cast<int64_t>(pictureWidth) * boxHeight > static_cast<int64_t>(pictureHeight) * boxWidth)
    h = static_cast<int>(common::Round(static_cast<double>(pictureHeight) * boxWidth / pictureWidth));
  else
    w = static_cast<int>(common::Round(static_cast<double>(pictureWidth) * boxHeight / pictureHeight));
  // A very narrow picture can round to nothing: 1000x1 in a 100x100 box has a height of 0.1, which
  // is raised to 1.
  w = std::max(w, 1);
  h = std::max(h, 1);
  return {(boxWidth - w) / 2, (boxHeight - h) / 2, w, h};
}

}  // namespace quendrel
