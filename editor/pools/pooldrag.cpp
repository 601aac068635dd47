/*
 * Writes a pool drag as three newline-ended header lines followed by the raw text, and reads it
 * back. The text comes last and has no terminator, so it may be empty or contain newlines itself.
 */
#include "editor/pools/pooldrag.h"

#include "common/text/numbers.h"

namespace quendrel {
namespace {

// The next line of `rest` (without its "\n"); false when there is no "\n".
bool TakeLine(std::string_view& rest, std::string_view& line) {
  const size_t end = rest.find('\n');
  if (end == std::string_view::npos) return false;
  line = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  return true;
}

}  // namespace

std::string EncodePoolDrag(const PoolDrag& drag) {
  return std::string(drag.source == PoolSource::Game ? "game" : "media") + "\n" + common::IntToStr(drag.category) +
         "\n" + common::IntToStr(drag.image) + "\n" + drag.text;
}

std::optional<PoolDrag> DecodePoolDrag(std::string_view bytes) {
  std::string_view source, category, image;
  // Each call cuts its line off the front, so the order must match EncodePoolDrag. Afterwards
  // bytes holds just the text.
  if (!TakeLine(bytes, source) || !TakeLine(bytes, category) || !TakeLine(bytes, image)) return std::nullopt;
  PoolDrag drag;
  if (source == "game")
    drag.source = PoolSource::Game;
  else if (source == "media")
    drag.source = PoolSource::Media;
  else
    return std::nullopt;
  const std::optional<int32_t> c = common::StrToInt(category), i = common::StrToInt(image);
  // A category or image that does not parse as a number rejects the whole drag.
  if (!c || !i) return std::nullopt;
  drag.category = *c;
  drag.image = *i;
  drag.text = bytes;
  return drag;
}

}  // namespace quendrel
