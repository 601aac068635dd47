#pragma once
// Comparing colours read back from a GL device, which rounds blended results either way.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/canvas/colour.h"

namespace testsupport {

// The colour as eight hex digits (0xAABBGGRR).
inline std::string Hex(platform::Colour c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(c));
  return buf;
}

// Within 1 per channel.
inline ::testing::AssertionResult Near(platform::Colour got, platform::Colour want) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((got >> shift) & 0xFF);
    const int b = static_cast<int>((want >> shift) & 0xFF);
    if (a - b > 1 || b - a > 1) {
      return ::testing::AssertionFailure() << "got " << Hex(got) << ", want " << Hex(want);
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
