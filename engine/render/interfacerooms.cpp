/*
 * Builds the interface rooms from shared steps: a test whether the room shows, then its
 * background, objects, inventory and bound texts, in that order, so that texts end up on top. The
 * anywhere room uses only the objects and texts. Visibility, scroll and fades are read from the
 * world, and the opacity travels both as a colour for pictures and as a separate alpha for texts.
 * Room objects reach DrawRoomObject through the context, not through its arguments.
 */
#include "engine/render/interfacerooms.h"

#include "engine/render/drawhelpers.h"
#include "engine/render/interfacedraw.h"
#include "engine/render/inventorydraw.h"
#include "engine/render/objectdraw.h"
#include "engine/render/textlinedraw.h"

namespace quenplay {

namespace {

// Text-slot bindings.
constexpr int kBoundToRoom = 1;
constexpr int kBoundToMenuRoom = 2;
constexpr int kBoundToAnywhere = 3;
constexpr int kBoundToTaskbar = 4;

float F(int v) { return static_cast<float>(v); }

// The room's background picture (quoted name) in its tiles from (x, y).
void Background(RenderContext& context, int room, float x, float y, std::uint32_t colour,
                bool alwaysBlend) {
  const Rroom& r = context.read().Rooms[room];
  // The picture is not asked for here when it is missing; the room is then drawn without a
  // background until the picture is in the pool.
  if (const Rimages* picture = FindPicture(context, "\"" + r.background, false)) {
    DrawImageTiles(context.canvas(), *picture, x, y, colour, PictureCode(*picture, alwaysBlend));
  }
}

void Objects(RenderContext& context, int room) {
  const World& world = context.read();
  if (!world.Rooms.InRange(room)) return;
  const Rroom& r = world.Rooms[room];
  for (int n = 1; n <= r.objectCount; ++n) {
    const Rroomobj& o = r.objects[n];
    // Object slots count from 1, and a slot without a name or with a state below 1 is passed over.
    if (o.name.empty() || o.state < 1) continue;
    // DrawRoomObject reads its object from the context, so this must be set before the call. It is
    // cleared after the loop so that no later draw picks up a leftover object.
    context.CurrentRoomObject = &o;
    DrawRoomObject(context, n, room);
  }
  context.CurrentRoomObject = nullptr;
}

bool IsMenuRoom(const World& world, int room) {
  // Without the first test an empty setting would match a room that has no name.
  return !world.game.CustomMenuRoom.empty() && world.Rooms[room].name == world.game.CustomMenuRoom;
}

// A running cutscene that hides the task bar and the anywhere room.
bool CutsceneHides(const World& world) {
  return world.CutMode.running && world.script.HideInterface;
}

}  // namespace

void DrawSubroom(RenderContext& context) {
  const World& world = context.read();
  const ViewState& v = world.view;
  const InterfaceFade& fade = v.SubroomFade;
  if (!v.SubroomShown || fade.alpha == 0 || !world.Rooms.InRange(v.SubRoom)) return;
  const Rroom& r = world.Rooms[v.SubRoom];
  // While `fade.frames` is above 0 the picture is alpha blended even if it has no alpha of its
  // own; PictureCode would otherwise choose opaque drawing.
  Background(context, v.SubRoom, F(-r.scrollX), F(-r.scrollY), fade.colour, fade.frames > 0);
  Objects(context, v.SubRoom);
  DrawInventory(context, v.FocusCharacter, v.SubRoom, 0, 0, fade.colour, fade.alpha, 0, 0);
  // The custom menu room gets two sets of texts: those bound to the menu room first, then those
  // bound to this room by name.
  if (IsMenuRoom(world, v.SubRoom)) {
    DrawBoundTexts(context, kBoundToMenuRoom, "", F(-r.scrollX), F(-r.scrollY), fade.alpha);
  }
  DrawBoundTexts(context, kBoundToRoom, r.name, F(-r.scrollX), F(-r.scrollY), fade.alpha);
}

void DrawTaskbar(RenderContext& context) {
  const World& world = context.read();
  const ViewState& v = world.view;
  const GameSettings& g = world.game;
  if (CutsceneHides(world) || world.TextMode.active || !g.TaskbarOn ||
      world.menu.BuiltInMenuOpen || v.MenuRoomShown || !world.Rooms.InRange(v.TaskbarRoom)) {
    return;
  }
  const Rroom& r = world.Rooms[v.TaskbarRoom];
  // Screen row of the task bar's top edge. With GameHeight 768, TaskbarPos 100 and no slide it is
  // 668; a slide of 100 pushes it down to 768.
  const int shift = g.GameHeight - v.TaskbarPos + v.TaskbarSlide;
  // White with the opacity in the top byte: a mask of 0x80000000 gives 0x80FFFFFF. The sum relies
  // on the mask's lower 24 bits being zero.
  const std::uint32_t colour = g.AnywhereAlphaMask + 0xFFFFFF;
  if (const Rimages* picture = FindPicture(context, "\"" + r.background, false)) {
    DrawImageTiles(context.canvas(), *picture, F(-r.scrollX), F(shift - r.scrollY), colour,
                   platform::kBlendAlpha);
  }
  Objects(context, v.TaskbarRoom);
  // Position and slide are passed separately because DrawInventory adds the game height itself for
  // the task bar room, which gives the same shift as above.
  DrawInventory(context, v.FocusCharacter, v.TaskbarRoom, v.TaskbarPos, v.TaskbarSlide, colour,
                g.AnywhereAlpha, 0, 0);
  DrawBoundTexts(context, kBoundToTaskbar, "", F(-r.scrollX), F(shift - r.scrollY),
                 g.AnywhereAlpha);
}

void DrawAnywhereRoom(RenderContext& context) {
  const World& world = context.read();
  const ViewState& v = world.view;
  if (world.game.AnywhereRoomName.empty() || CutsceneHides(world) || world.TextMode.active ||
      v.MenuRoomShown || !world.Rooms.InRange(v.AnywhereRoom)) {
    return;
  }
  const Rroom& r = world.Rooms[v.AnywhereRoom];
  Objects(context, v.AnywhereRoom);
  DrawBoundTexts(context, kBoundToAnywhere, "", F(-r.scrollX), F(-r.scrollY),
                 world.game.AnywhereAlpha);
}

void DrawCoinInterface(RenderContext& context) {
  const World& world = context.read();
  const ViewState& v = world.view;
  const InterfaceFade& fade = v.CoinFade;
  if (!v.CoinShown || fade.alpha == 0 || !world.Rooms.InRange(v.CoinSubRoom)) return;
  const Rroom& r = world.Rooms[v.CoinSubRoom];
  Background(context, v.CoinSubRoom, F(v.CoinOffsetX), F(v.CoinOffsetY), fade.colour,
             fade.frames > 0);
  // The coin offset is not passed here: DrawRoomObject adds it when it recognises CoinSubRoom, so
  // the objects move along with the background.
  Objects(context, v.CoinSubRoom);
  DrawInventory(context, v.FocusCharacter, v.CoinSubRoom, 0, 0, fade.colour, fade.alpha,
                v.CoinOffsetX, v.CoinOffsetY);
  if (IsMenuRoom(world, v.CoinSubRoom)) {
    DrawBoundTexts(context, kBoundToMenuRoom, "", F(-r.scrollX), F(-r.scrollY), fade.alpha);
  }
}

}  // namespace quenplay
