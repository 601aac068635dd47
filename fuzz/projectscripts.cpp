// The script file (".003") read into the demo project as its settings and entity files left
// it, so that the blocks find the rooms, objects, characters and items they name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "editor/files/entityreader.h"
#include "editor/files/projecttexts.h"
#include "editor/files/scriptfile.h"
#include "editor/files/settingsreader.h"
#include "fuzz/support/demodata.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/scratchfolder.h"

namespace {

const quendrel::Project& ReadEntities() {
  static const quendrel::Project read = [] {
    const quendrel::ProjectTexts& texts = fuzz::DemoTexts();
    quendrel::Project project = quendrel::FreshProject(quendrel::Project{}, "Fuzz");
    quendrel::PoolTrees trees;
    quendrel::ReadReport report;
    int version = 0;
    if (!quendrel::ReadSettingsFile(texts.settings.bytes, texts.settings.name, fuzz::ScratchFolder(), project, trees,
                                    version, report) ||
        !quendrel::ReadEntityFile(texts.entities.bytes, texts.entities.name, version, project, report))
      std::abort();
    // The script reader never looks at frames; without them the copy for each execution is
    // cheap.
    project.Objects.ForEachUsed([](int, quendrel::Robj& o) { o.frames.Reset(); });
    project.Characters.ForEachUsed([](int, quendrel::Rcharacter& c) { c.frames.Reset(); });
    project.Items.ForEachUsed([](int, quendrel::RItem& i) { i.frames.Reset(); });
    return project;
  }();
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quendrel::Project project = ReadEntities();
  quendrel::ReadReport report;
  quendrel::ReadScriptFile(fuzz::InputBytes(data, size), "Fuzz.003", project, report);
  return 0;
}
