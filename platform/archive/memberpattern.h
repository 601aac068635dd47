#pragma once
// Matching archive member names the way both programs look members up: letter case never
// counts (CP-1252 rules), as on the system the archives come from.
#include <string_view>

namespace platform {

// True when `name` matches `pattern`, in which "*" stands for any run of characters (also none)
// and every other character for itself ignoring letter case: "*.001" matches "Game.001".
bool MatchesMemberPattern(std::string_view pattern, std::string_view name);

// True when `member` is one of the members the engine unpacks for the media name `name` with the
// extension `ext` (".png", with its dot). Media names are written by the editor and may differ
// from the member's name in their last characters, so a name longer than four characters stands
// for the pattern: the name without its last three characters, "*", the extension ("doorway",
// ".png" -> "door*.png", which also takes "door.png" and "doorknob.png"). A name of four
// characters or fewer stands only for itself plus the extension.
bool MatchesMediaName(std::string_view name, std::string_view ext, std::string_view member);

}  // namespace platform
