#pragma once
// What a drag out of the game pool or the media pool carries, so that the window it is dropped
// on knows its source: the tree, the category of the dragged node (the index of the root above
// it), its kind (image index) and its text (CP-1252). The pools' widgets put it on the drag under
// the private MIME type kPoolDragMimeType.
#include <optional>
#include <string>
#include <string_view>

namespace quendrel {

inline constexpr const char* kPoolDragMimeType = "application/x-quendrel-pool-node";

enum class PoolSource { Game, Media };

struct PoolDrag {
  PoolSource source = PoolSource::Game;
  int category = 0;  // game pool: 0 characters .. 4 rooms; media pool: 0 images .. 3 videos
  int image = 0;     // the node's kind (TreeKind)
  std::string text;  // the dragged node's text
  bool operator==(const PoolDrag&) const = default;
};

// "game" or "media", the category and the kind, each on a line of its own, then the text.
std::string EncodePoolDrag(const PoolDrag& drag);
// Nothing for bytes that EncodePoolDrag did not write.
std::optional<PoolDrag> DecodePoolDrag(std::string_view bytes);

}  // namespace quendrel
