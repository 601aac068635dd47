#pragma once
// A graphics device that draws nothing and writes one text line per call, for tests of the
// draw passes. It keeps the state a caller can observe (texture ids, the render-target list,
// Antialias) as a real device does: a render into a target that was not made is logged but its
// callback is not called. Line formats (reals with up to 3 decimals, colours as 8 hex digits):
//   make-texture id=3 size=64x32            free-texture id=3
//   make-target index=0 size=256x256 tex=4  (index=-1 tex=0 when the size is not positive)
//   render-into index=0 clear=1 colour=00000000 ... end-render-into index=0
//   render-into index=7 not-made
//   render clear=1 colour=00000000 ... end-render        flip
//   quad tex=4 blend=1284 pts=(0,0)(512,0)(512,512)(0,512) colour=ffffffff [uv=(0,0)-(0.5,1)]
//   fill-quad blend=1284 pts=... colours=66000000,44000000,99000000,77000000
//   fill-rect blend=1 rect=(0,0,320,240) colour=ff000000     frame-rect ... (same fields)
//   line blend=1284 from=(0,2) to=(256,2) colours=ff000000,ff000000
//   pixel blend=1 at=(3,4) colour=00545454
//   clip (0,0)-(320,240)                     antialias on|off
// Four equal corner colours are written once as colour=..., otherwise as colours=a,b,c,d.
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/graphicsdevice.h"

namespace platform {

class RecordingCanvas final : public GraphicsDevice {
public:
  TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
  void FreeTexture(TextureId texture) override;
  int MakeRenderTarget(int width, int height) override;
  TextureId RenderTargetTexture(int index) const override;
  void RenderInto(int index, Colour background, bool clear,
                  const std::function<void()>& draw) override;
  void Render(Colour background, bool clear, const std::function<void()>& draw) override;
  void Flip() override;

  void DrawTexture(TextureId texture, const Quad& quad, const QuadColours& colours, BlendCode code,
                   const TexCoords& uv) override;
  void FillQuad(const Quad& quad, const QuadColours& colours, BlendCode code) override;
  void FillRect(float left, float top, float width, float height, Colour colour,
                BlendCode code) override;
  void FrameRect(float left, float top, float width, float height, Colour colour,
                 BlendCode code) override;
  void Line(float x1, float y1, float x2, float y2, Colour c1, Colour c2, BlendCode code) override;
  void PutPixel(int x, int y, Colour colour, BlendCode code) override;
  void SetClipRect(int left, int top, int right, int bottom) override;
  void SetAntialias(bool on) override;
  bool Antialias() const override { return antialias_; }

  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines joined, each ending in "\n".
  std::string Text() const;
  void ClearLines() { lines_.clear(); }

private:
  std::vector<std::string> lines_;
  TextureId next_texture_ = 1;
  std::vector<TextureId> targets_;  // texture of each made target
  bool antialias_ = true;
};

}  // namespace platform
