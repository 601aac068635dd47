#pragma once
// Blend codes: every canvas call takes one. Byte 0 is the source factor, byte 1 the destination
// factor, byte 2 the operation; higher bits are ignored. The same factors apply to colour and
// alpha. A byte outside its list makes the whole code act as blending off.
#include <cstdint>

namespace platform {

using BlendCode = std::uint32_t;

enum class BlendFactor : std::uint8_t {
  Zero, One, SrcColor, InvSrcColor, SrcAlpha, InvSrcAlpha, DestAlpha, InvDestAlpha, DestColor,
  InvDestColor, SrcAlphaSat,
};

// Add: src·fs + dst·fd; RevSubtract: dst·fd − src·fs; Subtract: src·fs − dst·fd;
// Min and Max take the per-channel minimum or maximum and ignore the factors.
enum class BlendOp : std::uint8_t { Add, RevSubtract, Subtract, Min, Max };

struct BlendMode {
  BlendFactor source = BlendFactor::One;
  BlendFactor dest = BlendFactor::Zero;
  BlendOp op = BlendOp::Add;
  bool operator==(const BlendMode&) const = default;
};

// The codes the engine draws with.
constexpr BlendCode kBlendOpaque = 1;            // ONE, ZERO, ADD: blending off
constexpr BlendCode kBlendAlpha = 1284;          // SRCALPHA, INVSRCALPHA, ADD
constexpr BlendCode kBlendAdd = 260;             // SRCALPHA, ONE, ADD
constexpr BlendCode kBlendRevSubtract = 65796;   // SRCALPHA, ONE, REVSUBTRACT
constexpr BlendCode kBlendMultiply = 512;        // ZERO, SRCCOLOR, ADD
constexpr BlendCode kBlendMin = 196865;          // ONE, ONE, MIN

BlendMode DecodeBlendCode(BlendCode code);
// True for ONE, ZERO, ADD: the source replaces the target.
bool BlendsOff(const BlendMode& mode);

}  // namespace platform
