/*
 * Tests names by a byte search, and cuts longer ones to a tail that must pass the same test.
 */
#include "platform/fs/barename.h"

namespace platform {

bool IsBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length 4 keeps the NUL in the searched set.
  return name.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

std::string ReduceToBareName(std::string_view name) {
  size_t cut = name.find_last_of("\\/:");
  std::string_view rest = cut == std::string_view::npos ? name : name.substr(cut + 1);
  return IsBareFileName(rest) ? std::string(rest) : std::string();
}

}  // namespace platform
