#pragma once
// The password of a protected game's media archives, new for every build.
#include <string>

namespace quendrel {

// 20 characters, each drawn uniformly from "0"-"9", "A"-"Z", "a"-"z" by the system's random
// source. The caller writes it only encoded (game.005) and never shows or logs it.
std::string MakeArchivePassword();

}  // namespace quendrel
