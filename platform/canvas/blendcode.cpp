/*
 * Splits a packed blend code into its factors and operation, and tests for blending off.
 */
#include "platform/canvas/blendcode.h"

namespace platform {

BlendMode DecodeBlendCode(BlendCode code) {
  const unsigned source = code & 0xFF;
  const unsigned dest = (code >> 8) & 0xFF;
  const unsigned op = (code >> 16) & 0xFF;
  constexpr unsigned kFactors = static_cast<unsigned>(BlendFactor::SrcAlphaSat) + 1;
  constexpr unsigned kOps = static_cast<unsigned>(BlendOp::Max) + 1;
  // Checked before the casts: 1284 is 0x0504, so source 4, destination 5, operation 0 pass.
  if (source >= kFactors || dest >= kFactors || op >= kOps) return BlendMode{};
  return BlendMode{static_cast<BlendFactor>(source), static_cast<BlendFactor>(dest),
                   static_cast<BlendOp>(op)};
}

bool BlendsOff(const BlendMode& mode) { return mode == BlendMode{}; }

}  // namespace platform
