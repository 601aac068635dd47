// The editor's config.ini read as the editor reads it: the main window's keys in one reading,
// then single keys as the editor windows, the language and the one-time notices read them.
#include <cstddef>
#include <cstdint>

#include "common/config/configfile.h"
#include "common/text/numbers.h"
#include "editor/texts/configkeys.h"
#include "editor/texts/positionsave.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/scratchfolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = fuzz::FreshScratchFolder("editor");
  fuzz::WriteScratchFile("editor/config.ini", fuzz::InputBytes(data, size));
  quendrel::ReadMainWindowState(folder);
  for (const char* key : {quendrel::kKeyLang, quendrel::kKeyRenameObj, quendrel::kKeyCoinInfo, "Raum Top", "Raum Left"})
    common::StrToIntDef(common::ReadConfigValue(quendrel::kConfigFileName, folder, key), -1);
  return 0;
}
