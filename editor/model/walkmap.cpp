/*
 * SetBlocked switches from the single fill value to one byte per cell on the first differing
 * write, and only Fill switches back. Scripts live apart in a map under the same cell key, where
 * the key's presence is the has-script flag.
 */
#include "editor/model/walkmap.h"

namespace quendrel {

uint8_t Walkmap::blocked(int x, int y) const {
  if (!InRange(x, y)) return 0;
  // Keys run down a column first: cell (2, 1) has key 1 * 98 + 0 = 98.
  return blocked_.empty() ? fill_ : blocked_[static_cast<size_t>(Key(x, y))];
}

bool Walkmap::SetBlocked(int x, int y, uint8_t value) {
  if (!InRange(x, y)) return false;
  if (blocked_.empty()) {
    if (value == fill_) return true;
    // Starting from the old fill value keeps the other cells reading as before; 192 x 98 cells
    // take 18816 bytes.
    blocked_.assign(static_cast<size_t>(Columns) * Rows, fill_);
  }
  blocked_[static_cast<size_t>(Key(x, y))] = value;
  return true;
}

void Walkmap::Fill(uint8_t value) {
  fill_ = value;
  std::vector<uint8_t>().swap(blocked_);
  scripts_.clear();
}

uint8_t Walkmap::hasScript(int x, int y) const {
  if (!InRange(x, y)) return 0;
  return scripts_.count(Key(x, y)) ? 1 : 0;
}

bool Walkmap::SetHasScript(int x, int y, uint8_t value) {
  if (!InRange(x, y)) return false;
  // A value other than 1 removes the script, while try_emplace leaves an existing script
  // untouched.
  if (value == 1)
    scripts_.try_emplace(Key(x, y));
  else
    scripts_.erase(Key(x, y));
  return true;
}

const Lines& Walkmap::script(int x, int y) const {
  // Static, so the returned reference stays valid after the call.
  static const Lines none;
  if (!InRange(x, y)) return none;
  auto it = scripts_.find(Key(x, y));
  return it == scripts_.end() ? none : it->second;
}

Lines* Walkmap::EditScript(int x, int y) {
  if (!InRange(x, y)) return nullptr;
  return &scripts_[Key(x, y)];
}

size_t Walkmap::AllocatedBytes() const {
  size_t bytes = blocked_.capacity();
  for (const auto& [key, lines] : scripts_) {
    bytes += sizeof(key) + sizeof(lines) + lines.capacity() * sizeof(std::string);
    for (const std::string& line : lines) bytes += line.capacity();
  }
  return bytes;
}

}  // namespace quendrel
