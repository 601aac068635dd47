/*
 * Empties the verb grid and maintains the flag list. Add places a name by binary search and so
 * relies on the order that earlier calls left, while IndexOf scans from the front and Delete
 * ignores an index out of range.
 */
#include "editor/model/commandsettings.h"

#include <algorithm>

#include "common/text/lowercase.h"
#include "editor/model/wordorder.h"

namespace quendrel {

void VerbGrid::Clear() {
  for (auto& row : cells_)
    for (std::string& cell : row) std::string().swap(cell);
}

int FlagList::Add(std::string name, bool checked) {
  // Adding "b" to "A", "B", "c" gives index 2.
  auto at = std::upper_bound(items_.begin(), items_.end(), name,
                             [](const std::string& n, const BoolFlag& f) { return LessIgnoringCase(n, f.name); });
  at = items_.insert(at, BoolFlag{std::move(name), checked});
  return static_cast<int>(at - items_.begin());
}

int FlagList::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (common::SameText(items_[i].name, name)) return static_cast<int>(i);
  return -1;
}

void FlagList::Delete(int index) {
  if (index >= 0 && index < Count()) items_.erase(items_.begin() + index);
}

}  // namespace quendrel
