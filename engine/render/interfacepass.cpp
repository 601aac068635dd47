/*
 * Sets the back-to-front order of the interface: later calls paint over earlier ones on the same
 * canvas, so moving a call changes what covers what. Draw runs the layers below the menu and then
 * hands over to DrawFromBuiltInMenu, which can also be called by itself.
 */
#include "engine/render/interfacepass.h"

#include "engine/render/actionline.h"
#include "engine/render/builtinmenudraw.h"
#include "engine/render/developeroverlays.h"
#include "engine/render/interfacerooms.h"
#include "engine/render/overlaytexts.h"
#include "engine/render/roomtransition.h"
#include "engine/render/textlinedraw.h"
#include "engine/render/textscenepanel.h"

namespace quenplay {

void GameInterfacePass::Draw(RenderContext& context) {
  const World& world = context.read();
  // Both flags must be set to skip these layers: a menu that is open without a frozen background
  // still has them redrawn beneath it.
  if (!(world.menu.BuiltInMenuOpen && world.menu.MenuFrozenBackground)) {
    DrawTextScenePanel(context);
    DrawRoomTransition(context);
    DrawSubroom(context);
    DrawTaskbar(context);
    DrawAnywhereRoom(context);
    DrawCoinInterface(context);
    DrawScreenTexts(context);
    DrawTextEntry(context);
    DrawActionLine(context);
    DrawSpeechTexts(context);
    DrawNarratorText(context);
  }
  DrawFromBuiltInMenu(context);
}

void GameInterfacePass::DrawFromBuiltInMenu(RenderContext& context) {
  DrawBuiltInMenu(context);
  DrawCursor(context);
  ParkPointer(context.world, pointer_);
  DrawHoverLabel(context);
  DrawDeveloperOverlays(context);
}

}  // namespace quenplay
