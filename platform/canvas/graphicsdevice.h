#pragma once
// The graphics device behind the canvas: textures, the render-target list, the back buffer.
#include <cstdint>
#include <functional>
#include <span>

#include "platform/canvas/canvas.h"

namespace platform {

class GraphicsDevice : public Canvas {
public:
  // A texture of width x height pixels from RGBA bytes, rows top first (4 bytes a pixel,
  // width·height·4 bytes at least). Any size up to the device's limit; 0 when the size is not
  // positive, the pixels are too few or the device cannot make it.
  virtual TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) = 0;
  // Frees a texture made by CreateTexture; unknown ids and render-target textures are ignored.
  virtual void FreeTexture(TextureId texture) = 0;
  // Replaces the pixels of a texture made by CreateTexture with new ones of the same size (a
  // video's next picture). False when the device cannot (the caller makes a new texture), the
  // texture is unknown or of another size, or the pixels are too few.
  virtual bool UpdateTexture(TextureId texture, int width, int height,
                             std::span<const std::uint8_t> rgba) {
    (void)texture, (void)width, (void)height, (void)rgba;
    return false;
  }

  // Adds a render target of width x height pixels (cleared to transparent black) to the list
  // and returns its index (0, 1, 2, ... in the order made), or -1 when it cannot be made.
  virtual int MakeRenderTarget(int width, int height) = 0;
  // The texture of target `index` for drawing; 0 when the target has not been made.
  virtual TextureId RenderTargetTexture(int index) const = 0;
  // Makes target `index` the surface, clears it to `background` when `clear` is set, calls
  // `draw`, then restores the surface that was current before. When `index` is not a made
  // target nothing happens and `draw` is not called.
  virtual void RenderInto(int index, Colour background, bool clear,
                          const std::function<void()>& draw) = 0;

  // Draws into the back buffer: clears it to `background` when `clear` is set, then calls
  // `draw`. Without a clear the back buffer keeps the previous frame's picture.
  virtual void Render(Colour background, bool clear, const std::function<void()>& draw) = 0;
  // Presents the back buffer.
  virtual void Flip() = 0;
};

}  // namespace platform
