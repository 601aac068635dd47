#pragma once
// The seed writer's parts: each writes the seeds of a few fuzz targets through Seeds.
#include <filesystem>
#include <string>
#include <vector>

namespace fuzz::seeds {

class Seeds {
 public:
  explicit Seeds(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // OUTDIR/<target>/<name> holding `bytes`.
  void Add(const std::string& target, const std::string& name, const std::string& bytes);
  // OUTDIR/<target>.dict: one quoted entry per word (libFuzzer's dictionary format).
  void Dictionary(const std::string& target, const std::vector<std::string>& words);

  bool ok() const { return ok_; }

 private:
  std::filesystem::path folder_;
  bool ok_ = true;
};

// The text with every walk-map line (36864 digits for a room) cut to its first 64 cells'
// worth, which the editor's readers take as a map whose other cells are blocked: the seeds stay
// small and the fuzzer's time goes to the other lines.
std::string CutWalkmaps(const std::string& text);

// The bytes of a file the seed writers made; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& file);

// The project files .001 .. .004 and the .adv container: the demo project, an empty project
// and the fixture projects of the file tests (every file version the readers know).
void ProjectSeeds(Seeds& seeds);
// The pictures for the decoder targets and the media cache, the font archives and archives.
void MediaSeeds(Seeds& seeds);
// Game data, scripts, expressions, config files and live-test files.
void EngineSeeds(Seeds& seeds);
// The exchange files (.adc, .adr, .adz), save games and saves.ini.
void ExchangeSeeds(Seeds& seeds);

}  // namespace fuzz::seeds
