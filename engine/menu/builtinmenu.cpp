/*
 * Runs the built-in game menu: which entry lies under the mouse, what a click or key does, and the
 * names of the save slots. MenuMouseMove stores the entry in MenuHover or ConfirmHover, and
 * MenuMouseDown acts on that stored text, so a move must come before a click. "quit" and "new"
 * only raise a question; Confirmed carries them out after a yes by mouse or key. Slot names are
 * read from disk on opening and written back when the player loads, saves, quits or starts anew.
 */
#include "engine/menu/builtinmenu.h"

#include <cstdlib>

#include "engine/input/inputhost.h"
#include "engine/menu/slotnames.h"
#include "engine/saves/savefiles.h"
#include "engine/world/console.h"
#include "engine/world/world.h"
#include "platform/fs/diskname.h"

namespace quenplay {

namespace {

// The panel is 240 pixels square and centred in the game, so the areas below are offsets from its
// top left corner.
constexpr int kPanelHalf = 120;
constexpr int kFrozenBelowFrameRate = 50;
constexpr char kBackspace = 8;
constexpr char kEscape = 27;

constexpr std::array<MenuArea, 7> kAreas = {{
    {"slot", 3, 178, 0, 170},
    {"load", 20, 40, 180, 230},
    {"save", 50, 70, 180, 230},
    {"new", 100, 120, 180, 230},
    {"quit", 130, 150, 180, 230},
    {"textspeed", 180, 210, 0, 240},
    {"textonoff", 210, 240, 0, 240},
}};

bool Inside(const MenuArea& area, int x, int y) {
  // The edges themselves do not count, so the shared edge at 210 belongs to neither text entry.
  return y > area.top && y < area.bottom && x > area.left && x < area.right;
}

std::filesystem::path SavesFolderOf(const World& world) {
  return SavesFolder(platform::ToDiskName(world.game.GameFolder));
}

void WriteSlotNamesOf(World& world) {
  std::string error;
  if (world.game.GameFolder.empty()) return;
  if (!WriteSlotNames(SavesFolderOf(world), world.SaveSlotNames, &error)) {
    AddConsoleLine(world.Console, StatusLine("saves.ini: " + error));
  }
}

// "quit" or "new" confirmed.
void Confirmed(World& world, InputHost& host) {
  // MenuHover still holds the entry that raised the question, because mouse moves change only
  // ConfirmHover while it is shown.
  const std::string action = world.menu.MenuHover;
  if (action == "quit") {
    WriteSlotNamesOf(world);
    host.CloseGame();
  } else if (action == "new") {
    CloseBuiltInMenuAtOnce(world, host);
    WriteSlotNamesOf(world);
    host.ExecuteScriptCommand("restart()");
  }
}

}  // namespace

const std::array<MenuArea, 7>& BuiltInMenuAreas() { return kAreas; }

std::string MenuEntryAt(const World& world, int x, int y) {
  // In a 640 x 480 game the panel starts at (200, 120), so the mouse at (400, 150) has the offset
  // (200, 30) and hits "load".
  const int dx = x - (world.game.GameWidth / 2 - kPanelHalf);
  const int dy = y - (world.game.GameHeight / 2 - kPanelHalf);
  for (const MenuArea& area : kAreas) {
    if (!Inside(area, dx, dy)) continue;
    const std::string entry = area.entry;
    if (entry == "slot") {
      const int height = world.BuiltInFontLineHeight;
      // Guards the division below while no line height is known.
      if (height <= 0) return {};
      // With a line height of 17, an offset of 45 gives row 3. Rows past kMenuSlots give no entry.
      const int row = dy / height + 1;
      return row >= 1 && row <= kMenuSlots ? "slot" + std::to_string(row) : std::string();
    }
    if (entry == "textonoff" && !world.game.TextOnOffAllowed) return {};
    return entry;
  }
  return {};
}

std::string ConfirmEntryAt(const World& world, int x, int y) {
  const int dx = x - world.game.GameWidth / 2;
  const int dy = y - world.game.GameHeight / 2;
  // Offsets from the centre of the game, edges included: at 640 x 480 "yes" covers x 289 to 309
  // and y 243 to 263.
  if (dy < 3 || dy > 23) return {};
  if (dx >= -31 && dx <= -11) return "yes";
  if (dx >= -10 && dx <= 9) return "no";
  return {};
}

void OpenBuiltInMenu(World& world, InputHost& host) {
  MenuState& menu = world.menu;
  // The frame rate is tested only at the first opening; a slow result then stays in
  // MenuFrozenBackground.
  if (!menu.MenuOpenedBefore) {
    menu.MenuOpenedBefore = true;
    if (host.FrameRate() < kFrozenBelowFrameRate) menu.MenuFrozenBackground = true;
  }
  // Without a game folder or readable names, all slots get their default names.
  if (world.game.GameFolder.empty() || !ReadSlotNames(SavesFolderOf(world), world.SaveSlotNames)) {
    for (int n = 1; n <= kMenuSlots; ++n) world.SaveSlotNames[n] = DefaultSlotName(n);
  }
  menu.BuiltInMenuOpen = true;
  world.view.MenuFade.level = 0;
  world.view.MenuFade.shown = true;
  menu.MenuHover.clear();
  host.PauseSound();
}

void FadeOutBuiltInMenu(World& world, InputHost& host) {
  // BuiltInMenuOpen stays set here; only CloseBuiltInMenuAtOnce clears it in this code.
  world.view.MenuFade.shown = false;
  host.ResumeSound();
}

void CloseBuiltInMenuAtOnce(World& world, InputHost& host) {
  world.menu.BuiltInMenuOpen = false;
  host.ResumeSound();
}

void MenuMouseMove(World& world, int x, int y) {
  MenuState& menu = world.menu;
  if (menu.ConfirmShown) {
    menu.ConfirmHover = ConfirmEntryAt(world, x, y);
  } else {
    menu.MenuHover = MenuEntryAt(world, x, y);
  }
}

bool MenuMouseDown(World& world, InputHost& host) {
  MenuState& menu = world.menu;
  // Clicks are ignored unless FadeState is "voll". The result is true only for a click made while
  // the question is shown.
  if (world.view.FadeState != "voll") return false;
  if (menu.ConfirmShown) {
    if (menu.ConfirmHover == "no") {
      menu.ConfirmShown = false;
    } else if (menu.ConfirmHover == "yes") {
      menu.ConfirmShown = false;
      Confirmed(world, host);
    }
    return true;
  }
  const std::string& hover = menu.MenuHover;
  if (hover == "quit" || hover == "new") {
    menu.ConfirmShown = true;
  } else if (hover == "load") {
    CloseBuiltInMenuAtOnce(world, host);
    WriteSlotNamesOf(world);
    // Without a save file in the chosen slot, the click just closes the menu.
    if (FindSaveFile(platform::ToDiskName(world.game.GameFolder), menu.MenuSlot)) {
      host.LoadGame(menu.MenuSlot);
    }
  } else if (hover == "save") {
    CloseBuiltInMenuAtOnce(world, host);
    WriteSlotNamesOf(world);
    host.SaveGame(menu.MenuSlot);
  } else if (hover == "textonoff") {
    world.speech.TextOn = !world.speech.TextOn;
  } else if (hover == "textspeed") {
    // Cycles 4, 3, 2 and back to 4.
    world.speech.TextSpeed = world.speech.TextSpeed <= 2 ? 4 : world.speech.TextSpeed - 1;
  } else if (hover.rfind("slot", 0) == 0) {
    // The number starts after the four letters, so "slot12" gives 12.
    const int slot = std::atoi(hover.c_str() + 4);
    if (slot >= 1 && slot <= kMenuSlots) menu.MenuSlot = slot;
  }
  return false;
}

void MenuKeyPress(World& world, InputHost& host, char key) {
  MenuState& menu = world.menu;
  // While the menu is open without a question, keys edit the name of the selected slot; the change
  // reaches the disk only with WriteSlotNamesOf.
  if (menu.BuiltInMenuOpen && !menu.ConfirmShown) {
    std::string& name = world.SaveSlotNames[menu.MenuSlot];
    if (key == kBackspace) {
      if (!name.empty()) name.pop_back();
    } else if (IsSlotNameCharacter(key) && name.size() < kSlotNameLength) {
      name += key;
    }
    return;
  }
  if (!menu.ConfirmShown) return;
  if (key == 'n' || key == kEscape) {
    menu.ConfirmShown = false;
  } else if (key == 'y' || key == 'z') {
    menu.ConfirmShown = false;
    Confirmed(world, host);
  }
}

}  // namespace quenplay
