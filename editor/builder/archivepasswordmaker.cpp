/*
 * Builds the password by drawing every character directly from std::random_device through a
 * uniform distribution, with no seeded generator in between.
 */
#include "editor/builder/archivepasswordmaker.h"

#include <random>
#include <string_view>

#include "common/file/archivepassword.h"

namespace quendrel {

std::string MakeArchivePassword() {
  static constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::random_device source;
  // Both bounds are inclusive, so the last index is the size less one.
  std::uniform_int_distribution<int> pick(0, static_cast<int>(kAlphabet.size()) - 1);
  std::string password;
  for (int i = 0; i < common::kArchivePasswordLength; ++i) password += kAlphabet[static_cast<size_t>(pick(source))];
  return password;
}

}  // namespace quendrel
