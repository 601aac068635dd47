/*
 * Draws canvas calls with OpenGL in an SDL window. Drawing goes to off-screen surfaces: Render
 * selects the back buffer and RenderInto a made target, and Flip copies the back buffer to the
 * window. A stack holds the surface and clip of each render in progress, so renders can nest, and
 * drawing calls outside a render do nothing. Primitives wait in the batch, so code that changes
 * the framebuffer, the clip or a texture's pixels flushes first.
 */
#include "platform/gl/gldevice.h"

#include <algorithm>

namespace platform {

namespace {

// glClear obeys the scissor, so it is switched off to clear the whole surface. A caller with a
// clip in force must call ApplyClip afterwards.
void ClearTo(Colour c) {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(ColourRed(c) / 255.0f, ColourGreen(c) / 255.0f, ColourBlue(c) / 255.0f,
               ColourAlpha(c) / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Colour RgbaPixels::At(int x, int y) const {
  // Coordinates outside the picture read as 0 and never reach the array.
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  // Four bytes per pixel, rows without padding: in a picture 64 wide, (3,2) starts at (2*64+3)*4 =
  // 524.
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x)) * 4;
  return MakeColour(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

std::unique_ptr<GlDevice> GlDevice::Open(const GlDeviceOptions& options, std::string* error) {
  std::unique_ptr<GlDevice> device(new GlDevice());
  if (!device->Init(options, error)) return nullptr;
  return device;
}

// Each step sets its member as soon as it succeeds, so after a failure the destructor undoes just
// the steps that were reached.
bool GlDevice::Init(const GlDeviceOptions& options, std::string* error) {
  auto fail = [error](const std::string& message) {
    if (error) *error = message;
    return false;
  };
  if (options.width <= 0 || options.height <= 0) return fail("Invalid screen size.");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return fail(std::string("Cannot start the video system: ") + SDL_GetError());
  }
  video_ready_ = true;
  // The GL library stays loaded while the video system runs: closing the last window would
  // otherwise unload the driver, which leaves allocations behind that leak checkers can no
  // longer name, and a device opened again would load it anew.
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    return fail(std::string("Cannot load OpenGL: ") + SDL_GetError());
  }
  // SDL applies these attributes when the window and context are created, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) return fail(std::string("Cannot open the window: ") + SDL_GetError());
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return fail(std::string("Cannot create an OpenGL 3.3 context: ") + SDL_GetError());
  // epoxy reports the version as ten times the major number plus the minor one, so 33 is 3.3.
  if (epoxy_gl_version() < 33) return fail("OpenGL 3.3 is not available.");
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  // Must come before the first MakeSurface, which checks sizes against this limit and would refuse
  // them without it.
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_texture_size_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);

  batch_ = std::make_unique<GlBatch>();
  // The batch has put its own message in `error`, so `fail` is not used here. It must also exist
  // before MakeSurface, which flushes it.
  if (!batch_->Init(error)) return false;
  if (!MakeSurface(options.width, options.height, &back_)) return fail("Cannot make the back buffer.");
  glBindFramebuffer(GL_FRAMEBUFFER, back_.framebuffer);
  ClearTo(0xFF000000);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

// GL objects go first, while the context still exists, then the context, the window and the video
// system.
GlDevice::~GlDevice() {
  if (context_) {
    batch_.reset();
    for (auto& [id, texture] : textures_) glDeleteTextures(1, &texture.name);
    // The textures of render targets are also listed in textures_ and are gone by now, so only the
    // framebuffers remain. The back buffer's texture was never listed and is deleted by itself
    // below.
    for (const Surface& s : targets_) glDeleteFramebuffers(1, &s.framebuffer);
    if (back_.framebuffer) glDeleteFramebuffers(1, &back_.framebuffer);
    if (back_.texture) glDeleteTextures(1, &back_.texture);
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (video_ready_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// May be called in the middle of a render: the framebuffer and clip of the current render are put
// back before returning. The viewport is not touched, so it needs no restoring. On failure
// `*surface` is left as it was.
bool GlDevice::MakeSurface(int width, int height, Surface* surface) {
  if (width <= 0 || height <= 0 || width > max_texture_size_ || height > max_texture_size_) return false;
  // The waiting vertices belong to the framebuffer bound now and would otherwise land in the new
  // one.
  batch_->Flush();
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // A texture made without data has undefined contents, so the surface is cleared to transparent
  // black.
  if (complete) ClearTo(0);
  glBindFramebuffer(GL_FRAMEBUFFER, Drawing() ? stack_.back().surface->framebuffer : 0);
  if (Drawing()) ApplyClip(stack_.back());
  if (!complete) {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return false;
  }
  *surface = Surface{framebuffer, texture, 0, width, height};
  return true;
}

TextureId GlDevice::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 || width > max_texture_size_ || height > max_texture_size_) return 0;
  // Dividing avoids the overflow that width * height * 4 could have. For 64x32, 8192 bytes give
  // 2048 pixels and 32 rows, which passes; 8191 bytes give 31 rows and are refused. Extra bytes
  // are ignored.
  if (rgba.size() / 4 / static_cast<std::size_t>(width) < static_cast<std::size_t>(height)) return 0;
  batch_->Flush();
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  const TextureId id = next_id_++;
  textures_[id] = Texture{name, false, width, height};
  return id;
}

// Replaces all the pixels under the same id. The size must equal that given to CreateTexture, and
// the textures of render targets are refused.
bool GlDevice::UpdateTexture(TextureId texture, int width, int height,
                             std::span<const std::uint8_t> rgba) {
  auto it = textures_.find(texture);
  if (it == textures_.end() || it->second.target) return false;
  if (width != it->second.width || height != it->second.height || width <= 0 || height <= 0) return false;
  if (rgba.size() / 4 / static_cast<std::size_t>(width) < static_cast<std::size_t>(height)) return false;
  // What is batched still draws with the old picture.
  batch_->Flush();
  glBindTexture(GL_TEXTURE_2D, it->second.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return true;
}

void GlDevice::FreeTexture(TextureId texture) {
  auto it = textures_.find(texture);
  // A render target's texture is still attached to its framebuffer, so it is kept until the device
  // closes.
  if (it == textures_.end() || it->second.target) return;
  // Waiting vertices refer to the GL name about to be deleted, so they are drawn first.
  batch_->Flush();
  glDeleteTextures(1, &it->second.name);
  textures_.erase(it);
}

int GlDevice::MakeRenderTarget(int width, int height) {
  Surface surface;
  if (!MakeSurface(width, height, &surface)) return -1;
  // Ids come from the same counter as ordinary textures, so DrawTexture can take a target's
  // texture like any other.
  surface.id = next_id_++;
  textures_[surface.id] = Texture{surface.texture, true};
  targets_.push_back(surface);
  return static_cast<int>(targets_.size()) - 1;
}

TextureId GlDevice::RenderTargetTexture(int index) const {
  if (index < 0 || index >= static_cast<int>(targets_.size())) return 0;
  return targets_[static_cast<std::size_t>(index)].id;
}

void GlDevice::RenderInto(int index, Colour background, bool clear, const std::function<void()>& draw) {
  if (index < 0 || index >= static_cast<int>(targets_.size())) return;
  RenderOn(targets_[static_cast<std::size_t>(index)], background, clear, draw);
}

void GlDevice::Render(Colour background, bool clear, const std::function<void()>& draw) {
  RenderOn(back_, background, clear, draw);
}

// Both kinds of render pass through here. The entry pushed on the stack makes Drawing() true and
// carries its own clip, so a clip set inside `draw` ends with this render, and an outer render
// gets its surface, size and clip back.
void GlDevice::RenderOn(const Surface& surface, Colour background, bool clear,
                        const std::function<void()>& draw) {
  batch_->Flush();
  stack_.push_back(Current{&surface, Clip{}});
  Bind(stack_.back());
  if (clear) {
    ClearTo(background);
    // ClearTo switched the scissor off, so the clip state is applied again.
    ApplyClip(stack_.back());
  }
  if (draw) draw();
  // Must come before the pop and the rebinding, or the last primitives would be drawn on the outer
  // surface.
  batch_->Flush();
  stack_.pop_back();
  if (Drawing()) Bind(stack_.back());
}

// SetSurfaceSize flushes, and by then the new framebuffer is bound, so callers must have emptied
// the batch beforehand.
void GlDevice::Bind(const Current& current) {
  glBindFramebuffer(GL_FRAMEBUFFER, current.surface->framebuffer);
  batch_->SetSurfaceSize(current.surface->width, current.surface->height);
  ApplyClip(current);
}

void GlDevice::ApplyClip(const Current& current) {
  if (!current.clip.on) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  // Surfaces hold row 0 first, so the scissor's y is the clip's top.
  glEnable(GL_SCISSOR_TEST);
  glScissor(current.clip.left, current.clip.top, current.clip.right - current.clip.left,
            current.clip.bottom - current.clip.top);
}

// The clip belongs to the innermost render and lasts until that render ends or sets another.
void GlDevice::SetClipRect(int left, int top, int right, int bottom) {
  if (!Drawing()) return;
  // Primitives already added were meant for the old clip.
  batch_->Flush();
  Current& current = stack_.back();
  const int w = current.surface->width;
  const int h = current.surface->height;
  Clip& clip = current.clip;
  clip.on = true;
  // Left and top are clamped first because they are the lower bounds for right and bottom, so the
  // size is never negative. On a 320x240 surface (-10,5)-(400,3) becomes (0,5)-(320,5), an empty
  // clip that lets nothing through.
  clip.left = std::clamp(left, 0, w);
  clip.top = std::clamp(top, 0, h);
  clip.right = std::clamp(right, clip.left, w);
  clip.bottom = std::clamp(bottom, clip.top, h);
  ApplyClip(current);
}

// No flush is needed: the batch takes the filter with each textured call and splits where it
// changes.
void GlDevice::SetAntialias(bool on) { antialias_ = on; }

// Can be called during a render, whose framebuffer and clip are bound again at the end. The
// picture is stretched when the window's drawable size differs from the back buffer's.
void GlDevice::Flip() {
  batch_->Flush();
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // The scissor also limits a blit, so a clip left on would cut the picture in the window.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, back_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The back buffer holds its top row first; the window's first row is its bottom.
  glBlitFramebuffer(0, 0, back_.width, back_.height, 0, h, w, 0, GL_COLOR_BUFFER_BIT,
                    w == back_.width && h == back_.height ? GL_NEAREST : GL_LINEAR);
  SDL_GL_SwapWindow(window_);
  glBindFramebuffer(GL_FRAMEBUFFER, Drawing() ? stack_.back().surface->framebuffer : 0);
  if (Drawing()) ApplyClip(stack_.back());
}

// Flushes so that the result includes all calls made so far. Only the read binding changes, so
// drawing can go on afterwards. The first row returned is the surface's top row.
RgbaPixels GlDevice::Read(const Surface& surface) {
  batch_->Flush();
  RgbaPixels pixels;
  pixels.width = surface.width;
  pixels.height = surface.height;
  pixels.rgba.resize(static_cast<std::size_t>(surface.width) * static_cast<std::size_t>(surface.height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
  glReadPixels(0, 0, surface.width, surface.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Drawing() ? stack_.back().surface->framebuffer : 0);
  return pixels;
}

RgbaPixels GlDevice::ReadBackBuffer() { return Read(back_); }

RgbaPixels GlDevice::ReadRenderTarget(int index) {
  if (index < 0 || index >= static_cast<int>(targets_.size())) return {};
  return Read(targets_[static_cast<std::size_t>(index)]);
}

// An unknown id draws nothing. The corners run top left, top right, bottom right, bottom left in
// texture space, and the quad is split along the diagonal from corner 0 to corner 2, so four
// different colours blend within each triangle separately.
void GlDevice::DrawTexture(TextureId texture, const Quad& quad, const QuadColours& colours,
                           BlendCode code, const TexCoords& uv) {
  if (!Drawing()) return;
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  const float us[4] = {uv.u0, uv.u1, uv.u1, uv.u0};
  const float vs[4] = {uv.v0, uv.v0, uv.v1, uv.v1};
  GlVertex corner[4];
  for (int i = 0; i < 4; ++i) corner[i] = GlVertex{quad[i].x, quad[i].y, us[i], vs[i], colours[i]};
  const GlVertex triangles[6] = {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]};
  batch_->Add(GL_TRIANGLES, it->second.name, code, antialias_, triangles);
}

// Samples the middle of the white texel. The filter is fixed to true, whatever Antialias says, so
// that untextured triangles with the same blend code share a batch.
void GlDevice::FillQuad(const Quad& quad, const QuadColours& colours, BlendCode code) {
  if (!Drawing()) return;
  GlVertex corner[4];
  for (int i = 0; i < 4; ++i) corner[i] = GlVertex{quad[i].x, quad[i].y, 0.5f, 0.5f, colours[i]};
  const GlVertex triangles[6] = {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]};
  batch_->Add(GL_TRIANGLES, batch_->WhiteTexture(), code, true, triangles);
}

void GlDevice::FillRect(float left, float top, float width, float height, Colour colour, BlendCode code) {
  FillQuad(RectQuad(left, top, width, height), UniformColours(colour), code);
}

void GlDevice::FrameRect(float left, float top, float width, float height, Colour colour, BlendCode code) {
  if (width <= 0 || height <= 0) return;
  // With a side of 2 or less the frame has no inside, and the strips below would overlap or have
  // no length, so a filled rectangle gives the same picture.
  if (width <= 2 || height <= 2) {
    FillRect(left, top, width, height, colour, code);
    return;
  }
  // Four strips that do not overlap, so a blended outline is even at the corners.
  FillRect(left, top, width, 1, colour, code);
  // For a 10x6 frame at (0,0) the strips are 10x1 at y=0 and y=5, then 1x4 from y=1 at x=0 and
  // x=9: 28 pixels, none drawn twice.
  FillRect(left, top + height - 1, width, 1, colour, code);
  FillRect(left, top + 1, 1, height - 2, colour, code);
  FillRect(left + width - 1, top + 1, 1, height - 2, colour, code);
}

void GlDevice::Line(float x1, float y1, float x2, float y2, Colour c1, Colour c2, BlendCode code) {
  if (!Drawing()) return;
  // Pixel centres, so that integer coordinates name pixels.
  const GlVertex ends[2] = {{x1 + 0.5f, y1 + 0.5f, 0.5f, 0.5f, c1}, {x2 + 0.5f, y2 + 0.5f, 0.5f, 0.5f, c2}};
  batch_->Add(GL_LINES, batch_->WhiteTexture(), code, true, ends);
}

// The half-pixel shift puts the point on the pixel's centre: (3,4) is drawn at (3.5,4.5), away
// from the edge between two pixels where rounding would decide.
void GlDevice::PutPixel(int x, int y, Colour colour, BlendCode code) {
  if (!Drawing()) return;
  const float px = static_cast<float>(x) + 0.5f;
  const float py = static_cast<float>(y) + 0.5f;
  const GlVertex point[1] = {{px, py, 0.5f, 0.5f, colour}};
  batch_->Add(GL_POINTS, batch_->WhiteTexture(), code, true, point);
}

}  // namespace platform
