#pragma once
// The graphics device of the game: an SDL2 window with an OpenGL 3.3 core context. The back
// buffer is an off-screen surface of the requested size that keeps its picture between frames;
// Flip copies it onto the window (stretched when the window is another size) and presents it.
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas/graphicsdevice.h"
#include "platform/gl/glbatch.h"

namespace platform {

struct GlDeviceOptions {
  std::string title;
  int width = 640;  // back buffer, and the window in windowed mode
  int height = 480;
  bool fullscreen = false;  // a borderless window over the whole desktop
  bool vsync = true;
  bool hidden = false;  // no window shown: tests and headless tools
};

// Pixels read back from a surface: RGBA bytes, rows top first.
struct RgbaPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  // The engine colour of pixel (x, y); 0 outside.
  Colour At(int x, int y) const;
};

class GlDevice final : public GraphicsDevice {
public:
  // Opens the window and the context; nullptr with the reason in `error` on failure.
  static std::unique_ptr<GlDevice> Open(const GlDeviceOptions& options, std::string* error);
  ~GlDevice() override;
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  SDL_Window* Window() const { return window_; }
  int Width() const { return back_.width; }
  int Height() const { return back_.height; }

  // What the back buffer holds now (the last Render, also after Flip).
  RgbaPixels ReadBackBuffer();
  // What render target `index` holds; empty when it has not been made.
  RgbaPixels ReadRenderTarget(int index);

  TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
  void FreeTexture(TextureId texture) override;
  bool UpdateTexture(TextureId texture, int width, int height,
                     std::span<const std::uint8_t> rgba) override;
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

private:
  struct Surface {
    GLuint framebuffer = 0;
    GLuint texture = 0;
    TextureId id = 0;
    int width = 0;
    int height = 0;
  };
  struct Clip {
    bool on = false;
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  struct Current {
    const Surface* surface;
    Clip clip;
  };

  GlDevice() = default;
  bool Init(const GlDeviceOptions& options, std::string* error);
  bool MakeSurface(int width, int height, Surface* surface);
  void RenderOn(const Surface& surface, Colour background, bool clear,
                const std::function<void()>& draw);
  void Bind(const Current& current);
  void ApplyClip(const Current& current);
  RgbaPixels Read(const Surface& surface);
  bool Drawing() const { return !stack_.empty(); }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool video_ready_ = false;
  GLint max_texture_size_ = 0;
  std::unique_ptr<GlBatch> batch_;
  Surface back_;
  std::deque<Surface> targets_;  // a deque: surfaces being rendered are held by address
  struct Texture {
    GLuint name = 0;
    bool target = false;
    int width = 0;
    int height = 0;
  };
  std::unordered_map<TextureId, Texture> textures_;
  TextureId next_id_ = 1;
  std::vector<Current> stack_;  // surfaces being rendered, innermost last
  bool antialias_ = true;
};

}  // namespace platform
