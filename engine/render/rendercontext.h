#pragma once
// What the draw passes work with: the world, the graphics device they draw on (a canvas with
// the render-target list), the services of other engine parts they call, and the two records
// a caller points at before it calls a drawing primitive.
#include <cstdint>
#include <random>
#include <string>

#include "engine/world/world.h"
#include "platform/canvas/graphicsdevice.h"

namespace quenplay {

struct RenderContext;

// The media cache as the draw passes use it: a picture that is not pooled yet is asked for
// and appears from a later frame on.
class ImageRequests {
 public:
  virtual ~ImageRequests() = default;
  // Makes sure the image is in the image pool; a leading double quote loads it permanently.
  virtual void LoadImage(World& world, const std::string& name) = 0;
};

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
  ImageRequests* images = nullptr;          // none: missing pictures stay missing
  InterfacePass* interfacePass = nullptr;   // none: no interface is drawn
  std::mt19937 random{0x51a7e};             // the noise pictures
  // The heat band whose rows the heat pass keeps in the copy it fills (1 or 2). Kept here, not
  // in ScreenEffects, whose heatBand is the logic step's next band.
  int heatBand = 0;

  // Set by the caller before DrawRoomObject and the character routines.
  const Rroomobj* CurrentRoomObject = nullptr;
  Rroomchar* CurrentRoomChar = nullptr;

  const World& read() const { return world; }
  platform::Canvas& canvas() { return device; }
};

}  // namespace quenplay
