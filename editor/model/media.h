#pragma once
// The media tables `Images`, `Sounds`, `Music` and `Movies`: 15000 slots of a name (the lower-case
// file name without extension) and the full path of its source file. Slot k's name and path
// belong together, so a slot holds both; a slot is in use when its name is not empty.
#include <string>

#include "editor/model/slots.h"

namespace quendrel {

struct MediaEntry {
  std::string name;
  std::string path;
};

inline constexpr int kMediaCapacity = 15000;
using mediaspeicher = SlotTable<MediaEntry, kMediaCapacity>;

}  // namespace quendrel
