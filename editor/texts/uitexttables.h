#pragma once
// The editor's two built-in tables of numbered UI texts, English and German, as they stand in
// the source (UTF-8). The tables are parallel: entry n of each holds the same message. Element
// n - 1 of a span is entry n. Callers use UiTexts (uitexts.h), which hands out CP-1252 bytes.
#include <cstddef>
#include <span>
#include <string_view>

namespace quendrel {

inline constexpr std::size_t kUiTextCount = 562;

std::span<const std::string_view, kUiTextCount> EnglishUiTextsUtf8();
std::span<const std::string_view, kUiTextCount> GermanUiTextsUtf8();

}  // namespace quendrel
