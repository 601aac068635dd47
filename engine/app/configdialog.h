#pragma once
// The configuration dialog ("-config"): shows the settings of data/config.cfg and writes all
// five lines back when "OK" is pressed or the window is closed, which ends the program. Qt
// Widgets are used by this dialog only; it is linked into the engine program, not the app
// library.
#include <filesystem>

namespace quenplay {

// Runs the dialog for the game in `gameFolder`; returns the program's exit code.
int RunConfigDialog(int& argc, char** argv, const std::filesystem::path& gameFolder);

}  // namespace quenplay
