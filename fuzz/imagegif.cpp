// The picture decoders on a file named "fuzz.gif": decoded by content as the media cache and
// the editor decode, so a GIF seed that mutates into another format reaches that decoder.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzzinput.h"
#include "platform/image/decodeimage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::InputBytes(data, size);
  platform::Image image;
  platform::DecodeImage(bytes, "fuzz.gif", image);
  return 0;
}
