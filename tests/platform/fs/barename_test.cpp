/*
 * Tests two ways of handling a file name that may carry a path: refusing anything but a bare name,
 * and cutting it down to its last part. Slash, backslash and drive colon all count as separators,
 * whatever the host system uses.
 */
#include "platform/fs/barename.h"

#include <gtest/gtest.h>

namespace {

TEST(IsBareFileName, AcceptsOnlyNamesInsideTheFolder) {
  struct Case { std::string name; bool bare; };
  const Case cases[] = {
      {"door.png", true},     {"save.001", true},      {"a b.txt", true},   {"\xC4rger.wav", true},
      {"", false},            {".", false},            {"..", false},       {"../x", false},
      {"/tmp/x", false},      {"a\\..\\..\\x", false}, {"C:\\x", false},    {"C:x", false},
      {"a/b", false},         {"sub/", false},         {"\\x", false},      {std::string("a\0b", 3), false},
  };
  // The name with a zero byte is built with an explicit length, as a plain literal would end at
  // "a" and pass for a bare name.
  for (const Case& c : cases) EXPECT_EQ(platform::IsBareFileName(c.name), c.bare) << c.name;
}

TEST(ReduceToBareName, KeepsOnlyTheLastPart) {
  struct Case { const char* name; const char* bare; };
  const Case cases[] = {
      {"save.001", "save.001"},
      {"C:\\Games\\x\\door.png", "door.png"},
      {"..\\..\\save.001", "save.001"},
      {"../../etc/passwd", "passwd"},
      {"C:evil.txt", "evil.txt"},
      {"a/b\\c", "c"},
      {"folder\\", ""},
      {"..", ""},
      {"C:", ""},
      {"", ""},
  };
  // An empty result means no usable name was left, as for "..", "C:" or a trailing separator, so
  // callers have to check for it.
  for (const Case& c : cases) EXPECT_EQ(platform::ReduceToBareName(c.name), c.bare) << c.name;
}

}  // namespace
