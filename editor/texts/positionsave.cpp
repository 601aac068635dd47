#include "editor/texts/positionsave.h"

#include <vector>

#include "common/config/configfile.h"
#include "common/text/numbers.h"

namespace quendrel {
namespace {

const char* OnOff(bool on) { return on ? kValueOn : kValueOff; }

std::string Read(const std::filesystem::path& folder, const char* key) {
  return common::ReadConfigValue(kConfigFileName, folder, key);
}

}  // namespace

bool positionsave(const MainWindowState& state, const std::filesystem::path& folder, std::string* error) {
  struct Entry {
    const char* key;
    std::string value;
  };
  std::vector<Entry> entries = {
      {kKeyMainform, state.maximised ? kValueMax : kValueNormal},
      {kKeyMainformHeight, common::IntToStr(state.height)},
      {kKeyMainformWidth, common::IntToStr(state.width)},
      {kKeyToolbar, OnOff(state.toolbarVisible)},
      {kKeyFit, OnOff(state.fit)},
      {kKeyBackup, OnOff(state.backup)},
  };
  for (std::size_t i = 0; i < kMdiWindowKeys.size(); ++i)
    entries.push_back({kMdiWindowKeys[i].key, OnOff(state.windowOpen[i])});
  if (!state.openPath.empty()) entries.push_back({kKeyOpenpath, state.openPath});
  if (!state.createPath.empty()) entries.push_back({kKeyCreatepath, state.createPath});

  for (const Entry& e : entries) {
    std::string message;
    common::WriteConfigValue(kConfigFileName, folder, e.key, e.value, &message);
    if (!message.empty()) {
      if (error) *error = message;
      return false;
    }
  }
  return true;
}

MainWindowState ReadMainWindowState(const std::filesystem::path& folder) {
  MainWindowState state;
  state.maximised = Read(folder, kKeyMainform) == kValueMax;
  state.height = common::StrToIntDef(Read(folder, kKeyMainformHeight), -1);
  state.width = common::StrToIntDef(Read(folder, kKeyMainformWidth), -1);
  state.toolbarVisible = Read(folder, kKeyToolbar) != kValueOff;
  state.fit = Read(folder, kKeyFit) != kValueOff;
  state.backup = Read(folder, kKeyBackup) != kValueOff;
  for (std::size_t i = 0; i < kMdiWindowKeys.size(); ++i)
    state.windowOpen[i] = Read(folder, kMdiWindowKeys[i].key) == kValueOn;
  const std::string openPath = Read(folder, kKeyOpenpath);
  if (openPath != kValueNotSet) state.openPath = openPath;
  const std::string createPath = Read(folder, kKeyCreatepath);
  if (createPath != kValueNotSet) state.createPath = createPath;
  return state;
}

}  // namespace quendrel
