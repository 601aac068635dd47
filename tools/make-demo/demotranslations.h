#pragma once
// The demo's German texts (CP-1252): every speech, hover label, text-scene row and command text
// of the demo's scripts and verbs, by its English text.
#include <string>
#include <string_view>

namespace quendrel::demo {

// The German text for an English one of the demo; the English text itself when the demo has no
// German text for it (the two language rows of the text scene name their own language).
std::string GermanText(std::string_view english);

}  // namespace quendrel::demo
