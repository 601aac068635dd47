#pragma once
// What the draw passes work with: the world, the graphics device they draw on (a canvas with
// the render-target list), the services of other engine parts they call, and the two records
// a caller points at before it calls a drawing primitive.
#include <cstdint>
#include <random>
#include <string>

#include "engine/media/imagecache.h"
#include "engine/media/videoplayer.h"
#include "engine/world/world.h"
#include "platform/canvas/graphicsdevice.h"

namespace quenplay {

struct RenderContext;

// The interface pass, drawn over the world pass. The defaults draw nothing.
class InterfacePass {
 public:
  virtual ~InterfacePass() = default;
  // The whole interface pass.
  virtual void Draw(RenderContext& context) { (void)context; }
  // The built-in menu and what follows it: what both passes draw while the open menu freezes
  // the background.
  virtual void DrawFromBuiltInMenu(RenderContext& context) { (void)context; }
};

struct RenderContext {
  RenderContext(World& w, platform::GraphicsDevice& d) : world(w), device(d) {}

  World& world;
  platform::GraphicsDevice& device;
  // The media cache: a picture the passes find missing is asked for there and appears from a
  // later frame on. None: missing pictures stay missing.
  ImageCache* images = nullptr;
  InterfacePass* interfacePass = nullptr;  // none: no interface is drawn
  VideoPlayer* video = nullptr;            // drawn over everything on the device; none: no video
  std::mt19937 random{0x51a7e};            // the noise pictures
  // The heat band whose rows the heat pass keeps in the copy it fills (1 or 2). Kept here, not
  // in ScreenEffects, whose heatBand is the logic step's next band.
  int heatBand = 0;
  // Frames drawn in the last second, as the frame timer counts them (the developer status line).
  int frameRate = 0;

  // Set by the caller before DrawRoomObject and the character routines.
  const Rroomobj* CurrentRoomObject = nullptr;
  Rroomchar* CurrentRoomChar = nullptr;

  const World& read() const { return world; }
  platform::Canvas& canvas() { return device; }
};

}  // namespace quenplay
