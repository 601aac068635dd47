/*
 * Turns a MainWindowState into config.ini entries and back. Saving first builds the whole list of
 * keys and values, then writes it one entry at a time; loading fetches the values once and turns
 * each text into a field. Both directions walk kMdiWindowKeys by index, so the flags in windowOpen
 * must keep the order of that array.
 */
#include "editor/texts/positionsave.h"

#include <vector>

#include "common/config/configfile.h"
#include "common/text/numbers.h"

namespace quendrel {
namespace {

const char* OnOff(bool on) { return on ? kValueOn : kValueOff; }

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
  // An empty folder adds no entry, so this function leaves a value already stored under that key
  // alone.
  if (!state.openPath.empty()) entries.push_back({kKeyOpenpath, state.openPath});
  if (!state.createPath.empty()) entries.push_back({kKeyCreatepath, state.createPath});

  for (const Entry& e : entries) {
    std::string message;
    // A non-empty message is the sign of failure, so it is declared afresh for each entry. Entries
    // written before the failing one stay written.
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
  // One read of the file for all the keys.
  const common::ConfigValues values(kConfigFileName, folder);
  auto read = [&values](const char* key) { return values.Get(key); };
  state.maximised = read(kKeyMainform) == kValueMax;
  // A missing key reads as "-1", which parses to the same -1 that the default gives for text that
  // is no number.
  state.height = common::StrToIntDef(read(kKeyMainformHeight), -1);
  state.width = common::StrToIntDef(read(kKeyMainformWidth), -1);
  state.toolbarVisible = read(kKeyToolbar) != kValueOff;
  state.fit = read(kKeyFit) != kValueOff;
  state.backup = read(kKeyBackup) != kValueOff;
  for (std::size_t i = 0; i < kMdiWindowKeys.size(); ++i)
    state.windowOpen[i] = read(kMdiWindowKeys[i].key) == kValueOn;
  const std::string openPath = read(kKeyOpenpath);
  if (openPath != kValueNotSet) state.openPath = openPath;
  const std::string createPath = read(kKeyCreatepath);
  if (createPath != kValueNotSet) state.createPath = createPath;
  return state;
}

}  // namespace quendrel
