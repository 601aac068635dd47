/*
 * Turns several projects into seeds for the project file targets: the full demo, the small demo, a
 * fresh empty project and the fixtures of older versions. Each is first brought into the form of
 * ProjectTexts, and AddTexts then makes one seed per text file and a container holding them
 * together.
 */
#include <fstream>
#include <sstream>

#include "editor/files/projectcontainer.h"
#include "fuzz/seeds/seeds.h"
#include "fuzz/support/demodata.h"
#include "fuzz/support/scratchfolder.h"

namespace fuzz::seeds {

namespace {

// The newline is kept. For a text without one, find gives npos, and adding 1 wraps to 0, so the
// result is empty rather than the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n') + 1); }

// The texts are taken by value, so cutting the walk maps changes neither the cached demo texts nor
// the caller's copy. The container is written from the cut texts too.
void AddTexts(Seeds& seeds, const std::string& stem, quendrel::ProjectTexts texts) {
  texts.entities.bytes = CutWalkmaps(texts.entities.bytes);
  seeds.Add("projectsettings", stem + ".001", texts.settings.bytes);
  // The entity reader's input begins with the version line of the settings file.
  seeds.Add("projectentities", stem + ".002", FirstLine(texts.settings.bytes) + texts.entities.bytes);
  seeds.Add("projectscripts", stem + ".003", texts.scripts.bytes);
  if (texts.languages) seeds.Add("projectlanguages", stem + ".004", texts.languages->bytes);
  std::string error;
  const std::filesystem::path adv = ScratchFolder() / (stem + ".adv");
  if (quendrel::WriteProjectContainer(adv, texts, error)) seeds.Add("projectcontainer", stem + ".adv", FileBytes(adv));
}

}  // namespace

void ProjectSeeds(Seeds& seeds) {
  AddTexts(seeds, "demo", DemoTexts());
  const DemoProject small = SmallDemo();
  AddTexts(seeds, "small", quendrel::WriteProjectTexts(small.project, small.trees));
  quendrel::Project empty = quendrel::FreshProject(quendrel::Project{}, "Empty");
  quendrel::PoolTrees trees;
  quendrel::ResetPoolTrees(trees);
  AddTexts(seeds, "empty", quendrel::WriteProjectTexts(empty, trees));
  // The file tests' projects of older versions.
  const std::filesystem::path fixtures = std::filesystem::path(QUENDREL_SOURCE_DIR) / "tests/editor/files/fixtures";
  for (const char* version : {"v12", "v20", "v32", "v99"}) {
    quendrel::ProjectTexts texts;
    const std::filesystem::path folder = fixtures / version;
    texts.settings = {"Old.001", FileBytes(folder / "Old.001")};
    texts.entities = {"Old.002", FileBytes(folder / "Old.002")};
    texts.scripts = {"Old.003", FileBytes(folder / "Old.003")};
    // The languages stay unset when the fixture has no fourth file, and AddTexts then adds no .004
    // seed for it.
    if (std::filesystem::exists(folder / "Old.004")) texts.languages = {"Old.004", FileBytes(folder / "Old.004")};
    AddTexts(seeds, version, texts);
  }
}

}  // namespace fuzz::seeds
