#pragma once
// `allesneu`: puts the project back to the state of a new, empty project. Called by New and by
// the project reader before it reads.
//
// The reset's effects on windows are not the model's business: it asks a ResetListener, which
// the editor shell implements, to close windows and reset the window-held lists. Every method
// has a do-nothing default, so a caller without windows passes nothing.
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

// Windows that the reset closes when they are open.
enum class ProjectWindow {
  Cursor,  // the mouse cursor window, "mausbox"
  Room,    // the room editor, "room" (closed only when the game is not 640 pixels wide)
  Script,  // the script window, "skriptwindow"
};

class ResetListener {
public:
  virtual ~ResetListener() = default;
  virtual bool IsOpen(ProjectWindow) const { return false; }
  virtual void Close(ProjectWindow) {}
  // The language tool: target edit `ziel` emptied; text grid set to 20 rows with rows 1..19
  // emptied; both language choosers emptied, the second then holding only "Origin" (UI text
  // 464), selected; its file and text edits emptied.
  virtual void ResetLanguageTool() {}
  // The font window: controls fontbox, bold, kursiv, style, size, schatten, fill and fadebar
  // disabled; its font list emptied.
  virtual void ResetFontWindow() {}
  // The media tree rebuilt with its four roots (UI texts 6..9) and the game tree with its five
  // roots (UI texts 1..5), every root with image index 11; the first root of each selected.
  virtual void RebuildTrees() {}
  // The status bar counts refreshed.
  virtual void RefreshStatusBar() {}
};

// The caller clears the three Reopen...Window flags before and reopens those windows after.
// The project name becomes UI text 100 of the editor's language ("New Project" in English).
void allesneu(Project& project, ResetListener* listener = nullptr);
// The same with the new project name given.
void allesneu(Project& project, std::string_view newProjectName, ResetListener* listener);

}  // namespace quendrel
