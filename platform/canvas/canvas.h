#pragma once
// The 2D canvas the draw passes draw on. Every call takes a blend code; colours are engine
// colours (alpha top, red lowest). A texture is modulated by the vertex colours. Calls made
// while no surface is being rendered (outside GraphicsDevice::Render and RenderInto) draw
// nothing.
#include <cstdint>

#include "platform/canvas/blendcode.h"
#include "platform/canvas/colour.h"
#include "platform/canvas/quad.h"

namespace platform {

// A texture of a graphics device; 0 is no texture. Drawing a texture that does not exist
// draws nothing.
using TextureId = std::uint32_t;

class Canvas {
public:
  virtual ~Canvas() = default;

  // The part `uv` of a texture on a quad with a colour at each corner.
  virtual void DrawTexture(TextureId texture, const Quad& quad, const QuadColours& colours,
                           BlendCode code, const TexCoords& uv) = 0;
  // A four-point polygon filled with a colour at each corner (a triangle repeats a point).
  virtual void FillQuad(const Quad& quad, const QuadColours& colours, BlendCode code) = 0;
  virtual void FillRect(float left, float top, float width, float height, Colour colour,
                        BlendCode code) = 0;
  // The one-pixel border just inside the rectangle.
  virtual void FrameRect(float left, float top, float width, float height, Colour colour,
                         BlendCode code) = 0;
  // A one-pixel line from pixel (x1, y1) to pixel (x2, y2), its colour running from c1 to c2;
  // the end pixel is not drawn.
  virtual void Line(float x1, float y1, float x2, float y2, Colour c1, Colour c2,
                    BlendCode code) = 0;
  virtual void PutPixel(int x, int y, Colour colour, BlendCode code) = 0;
  // Limits drawing to the pixels left <= x < right, top <= y < bottom. Each render starts
  // with the whole surface; a clip set inside it lasts until it ends. Clears ignore it.
  virtual void SetClipRect(int left, int top, int right, int bottom) = 0;
  // Bilinear (true, the default) or nearest texture filtering.
  virtual void SetAntialias(bool on) = 0;
  virtual bool Antialias() const = 0;

  // The whole texture on the rectangle (left, top, width, height) in one colour.
  void DrawTextureRect(TextureId texture, float left, float top, float width, float height,
                       Colour colour, BlendCode code) {
    DrawTexture(texture, RectQuad(left, top, width, height), UniformColours(colour), code,
                kWholeTexture);
  }
};

}  // namespace platform
