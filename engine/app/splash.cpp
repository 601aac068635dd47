/*
 * Puts up a start-up window through SDL alone, drawing once into the window's pixel surface. Show
 * makes the window at the picture's size, or at the panel's size when no picture can be read,
 * paints it and hands over the Splash that owns it. Destroying that object takes the window down
 * and gives back the video subsystem, taking care that a GL context made in the meantime stays
 * usable.
 */
#include "engine/app/splash.h"

#include <cstdint>
#include <string>

#include "common/text/lines.h"
#include "platform/image/decodeimage.h"

namespace quenplay {

namespace {

constexpr int kPanelWidth = 200;
constexpr int kPanelHeight = 60;
constexpr int kGlyphScale = 2;

// 5 x 7 glyphs of the panel's caption, one row a byte, the leftmost pixel in bit 4.
struct Glyph {
  char c;
  std::uint8_t rows[7];
};
// Holds just the characters the caption uses. A character without a glyph would be left blank but
// still take up its advance.
constexpr Glyph kGlyphs[] = {
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'o', {0x00, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E}},
    {'a', {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F}},
    {'d', {0x01, 0x01, 0x0D, 0x13, 0x11, 0x11, 0x0F}},
    {'i', {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E}},
    {'n', {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11}},
    {'g', {0x00, 0x00, 0x0F, 0x11, 0x0F, 0x01, 0x0E}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
};

// One glyph pixel becomes a square of kGlyphScale by kGlyphScale surface pixels.
void FillPixel(SDL_Surface* surface, int x, int y, Uint32 colour) {
  SDL_Rect r{x, y, kGlyphScale, kGlyphScale};
  SDL_FillRect(surface, &r, colour);
}

// The panel: a light face with the caption in the middle.
void DrawPanel(SDL_Surface* surface) {
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 240, 240, 240));
  const Uint32 ink = SDL_MapRGB(surface->format, 0, 0, 0);
  const std::string caption = "Loading...";
  // Five glyph columns and one blank one: 12 pixels a character. The ten characters take 120, so x
  // starts at (200 - 120) / 2 = 40, and y is (60 - 14) / 2 = 23.
  const int advance = 6 * kGlyphScale;
  int x = (kPanelWidth - static_cast<int>(caption.size()) * advance) / 2;
  const int y = (kPanelHeight - 7 * kGlyphScale) / 2;
  for (char c : caption) {
    for (const Glyph& glyph : kGlyphs) {
      if (glyph.c != c) continue;
      for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col) {
          // Column 0 tests 0x10 and column 4 tests 0x01, so a row of 0x11 sets the two outer
          // pixels.
          if (glyph.rows[row] & (0x10 >> col)) {
            FillPixel(surface, x + col * kGlyphScale, y + row * kGlyphScale, ink);
          }
        }
      }
    }
    x += advance;
  }
}

bool ReadPicture(const std::optional<std::filesystem::path>& file, platform::Image& picture) {
  if (!file) return false;
  std::string bytes;
  if (!common::ReadFileBytes(*file, bytes)) return false;
  // A decoded image without pixels counts as unreadable, since the window takes its size from the
  // picture.
  return platform::DecodeImage(bytes, file->filename().string(), picture) && !picture.empty();
}

}  // namespace

std::unique_ptr<Splash> Splash::Show(const std::optional<std::filesystem::path>& picture,
                                     bool hidden) {
  std::unique_ptr<Splash> splash(new Splash());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  // Set only after the subsystem has started, so that the destructor gives back just what was
  // taken, also on the early return below.
  splash->video_ = true;
  platform::Image image;
  const bool hasPicture = ReadPicture(picture, image);
  const int width = hasPicture ? image.width : kPanelWidth;
  const int height = hasPicture ? image.height : kPanelHeight;
  Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
  flags |= hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  splash->window_ = SDL_CreateWindow("Loading...", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, flags);
  if (splash->window_ == nullptr) return nullptr;
  // A plain pixel surface: the splash needs no graphics context of its own.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Surface* surface = SDL_GetWindowSurface(splash->window_)) {
    if (hasPicture) {
      // This surface borrows the pixels of image rather than copying them, so it has to be freed
      // before image goes out of scope.
      SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
          image.pixels.data(), image.width, image.height, 32, image.width * 4,
          SDL_PIXELFORMAT_RGBA32);
      if (source != nullptr) {
        // Copies the pixels as they are; a surface with an alpha channel would otherwise be
        // blended with what the window surface holds.
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(source, nullptr, surface, nullptr);
        SDL_FreeSurface(source);
      }
    } else {
      DrawPanel(surface);
    }
    SDL_UpdateWindowSurface(splash->window_);
  }
  // Lets the window system handle the new window now, as no event loop is running in this
  // function.
  SDL_PumpEvents();
  return splash;
}

Splash::~Splash() {
  // Some video drivers back window surfaces with a context of their own; the game's context
  // stays current.
  SDL_Window* glWindow = SDL_GL_GetCurrentWindow();
  SDL_GLContext context = SDL_GL_GetCurrentContext();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  // Made current again only if the context belongs to another window than the one just destroyed.
  if (context != nullptr && glWindow != nullptr && glWindow != window_) {
    SDL_GL_MakeCurrent(glWindow, context);
  }
  // SDL counts the starts of a subsystem, so this ends only the splash's own use of video.
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Splash::Centre() {
  if (window_ != nullptr) {
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

}  // namespace quenplay
