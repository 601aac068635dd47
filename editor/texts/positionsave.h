#pragma once
// The main window's keys of config.ini: written at every normal exit, read at start-up (window
// size, tool bar) and at the first activation (options, open windows, folders). The folder is
// the caller's choice (the editor's folder, or the user's config folder when that is not
// writable).
#include <array>
#include <filesystem>
#include <string>

#include "editor/texts/configkeys.h"

namespace quendrel {

struct MainWindowState {
  bool maximised = false;
  int height = -1;  // -1: not set
  int width = -1;   // -1: not set
  bool toolbarVisible = true;
  bool fit = true;     // game settings box fitimage
  bool backup = true;  // game settings box makebackup
  // Indexed like kMdiWindowKeys: true when that window is open.
  std::array<bool, kMdiWindowKeys.size()> windowOpen{};
  std::string openPath;    // empty: not known
  std::string createPath;  // empty: not known
};

// Writes Mainform, Mainform Height, Mainform Width, Toolbar, Fit, Backup, the seven window keys
// and, when not empty, Openpath and Createpath, in that order, one write each. Stops at the
// first failed write: returns false and puts its message into `error` (when given).
bool positionsave(const MainWindowState& state, const std::filesystem::path& folder,
                  std::string* error = nullptr);

// Reads the keys back. Missing keys keep the defaults above: window not maximised, size -1,
// tool bar shown, both options ticked ("aus" alone clears them), windows closed ("an" alone opens
// them), no folders. The size is read whether or not the window is maximised.
MainWindowState ReadMainWindowState(const std::filesystem::path& folder);

}  // namespace quendrel
