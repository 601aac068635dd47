/*
 * Unpacks numeric blend codes and checks both the decoded mode and whether it counts as blending
 * switched off. The lowest byte picks the source factor, the next the destination factor and the
 * third the operation: 1284 is 0x0504, so source 4 (SrcAlpha) and destination 5 (InvSrcAlpha). A
 * byte past its list gives the default mode, which is off and so differs from code 0, which blends
 * everything to zero.
 */
#include "platform/canvas/blendcode.h"

#include <gtest/gtest.h>

namespace {

using platform::BlendFactor;
using platform::BlendMode;
using platform::BlendOp;

TEST(BlendCode, BytesAreSourceDestinationOperation) {
  const struct { platform::BlendCode code; BlendMode want; bool off; } cases[] = {
      {1, {BlendFactor::One, BlendFactor::Zero, BlendOp::Add}, true},
      {1284, {BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha, BlendOp::Add}, false},
      {65796, {BlendFactor::SrcAlpha, BlendFactor::One, BlendOp::RevSubtract}, false},
      {196865, {BlendFactor::One, BlendFactor::One, BlendOp::Min}, false},
      {0, {BlendFactor::Zero, BlendFactor::Zero, BlendOp::Add}, false},
      {0x040A00, {BlendFactor::Zero, BlendFactor::SrcAlphaSat, BlendOp::Max}, false},
      // the top byte is ignored
      {0x7F000504, {BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha, BlendOp::Add}, false},
      {0x0B04, {}, true},    // destination factor past the list
      {0x050000, {}, true},  // operation past the list
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::DecodeBlendCode(c.code), c.want) << c.code;
    EXPECT_EQ(platform::BlendsOff(platform::DecodeBlendCode(c.code)), c.off) << c.code;
  }
}

}  // namespace
