#pragma once
// What the script window keeps beyond its own life (at most one script window exists; a window
// is made anew each time it opens). The recent scripts live in the session (RecentScripts).
namespace quendrel {

struct ScriptWindowState {
  // The window has cut or copied text: its edit menu offers Paste.
  bool ClipboardFilled = false;
};

}  // namespace quendrel
