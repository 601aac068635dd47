#pragma once
// Zip archives made in memory with libzip, for harnesses whose parser reads its files from an
// archive (game.dat, gfx.dat, fonts.dat): the fuzzed bytes become the members, so mutations
// reach the parser instead of breaking the archive's checksums.
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct ZipMember {
  std::string name;
  std::string bytes;
};

// The archive of the members, stored (or deflated), encrypted with the zip format's
// traditional encryption when `password` is not empty. Empty when libzip refuses.
std::string MemoryZip(const std::vector<ZipMember>& members, std::string_view password = {},
                      bool deflate = false);

}  // namespace fuzz
