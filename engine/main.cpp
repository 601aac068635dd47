// The engine program: plays the game in its own folder. With "-config" among the first six
// arguments it shows the configuration dialog instead.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/text/cp1252.h"
#include "engine/app/configdialog.h"
#include "engine/app/gameapp.h"
#include "engine/startup/switches.h"

namespace {

// The running program's own file; the game folder is its folder.
std::filesystem::path ProgramPath(const char* argv0) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || self.empty()) self = std::filesystem::absolute(argv0, ec);
  return self;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path program = ProgramPath(argc > 0 ? argv[0] : "quenplay");
  const std::filesystem::path gameFolder = program.parent_path();
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(common::Utf8ToCp1252(argv[i]));

  if (quenplay::ParseSwitches(arguments).config) {
    return quenplay::RunConfigDialog(argc, argv, gameFolder);
  }
  quenplay::GameAppOptions options;
  options.request.gameFolder = gameFolder;
  options.request.executableName = program.filename().string();
  options.request.arguments = std::move(arguments);
  quenplay::GameApp app(std::move(options));
  return app.Run();
}
