#pragma once
// Marks in front of origin texts. "*NEU*" marks a text that the last update found new and that
// the text grid has not shown yet; "*CHE*" marks, during an update, a text found again. The
// project's language file stores the marks as part of the texts.
#include <string_view>

namespace quendrel {

inline constexpr std::string_view kNewTextMark = "*NEU*";
inline constexpr std::string_view kCheckedTextMark = "*CHE*";

inline bool HasNewMark(std::string_view text) { return text.starts_with(kNewTextMark); }
inline bool HasCheckedMark(std::string_view text) { return text.starts_with(kCheckedTextMark); }

}  // namespace quendrel
