/*
 * Builds both status panels from pairs of a UI text number and a used-slot count, read afresh from
 * the project at each call.
 */
#include "editor/shell/statuscounts.h"

#include <initializer_list>
#include <utility>

#include "common/text/numbers.h"
#include "editor/texts/uitexts.h"

namespace quendrel {
namespace {

std::string Join(std::initializer_list<std::pair<int, int>> counts) {
  std::string text;
  for (const auto& [label, count] : counts) {
    // The text is empty only before the first pair, so no separator leads or trails.
    if (!text.empty()) text += " |";
    text += GetLangText(label) + ": " + common::IntToStr(count);
  }
  return text;
}

}  // namespace

std::string MediaCountsText(const Project& p) {
  // Pairs appear in the order written, which is not the order of the text numbers.
  return Join({{6, p.Images.UsedCount()},
               {8, p.Sounds.UsedCount()},
               {7, p.Music.UsedCount()},
               {9, p.Movies.UsedCount()}});
}

std::string EntityCountsText(const Project& p) {
  return Join({{32, p.Items.UsedCount()},
               {30, p.Objects.UsedCount()},
               {31, p.Characters.UsedCount()},
               {33, p.Cutscenes.UsedCount()},
               {29, p.Rooms.UsedCount()}});
}

}  // namespace quendrel
