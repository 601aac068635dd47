/*
 * Converts through the common CP-1252 routines, working on the path's native bytes so that
 * separators need no handling.
 */
#include "platform/fs/diskname.h"

#include "common/text/cp1252.h"

namespace platform {

std::filesystem::path ToDiskName(std::string_view cp1252) {
  return std::filesystem::path(common::Cp1252ToUtf8(cp1252));
}

std::string FromDiskName(const std::filesystem::path& name) {
  return common::Utf8ToCp1252(name.native());
}

}  // namespace platform
