/*
 * Holds the fixed completion words and the upkeep of the 18 lists. A new set starts as a copy of
 * lists prepared once; after that, owners add, rename and remove words through the set, which
 * passes the work to the single lists. Lookups scan from the front ignoring case, so with
 * duplicates the first one is found, renamed or removed.
 */
#include "editor/model/completionlists.h"

#include <algorithm>

#include "common/text/lowercase.h"
#include "editor/model/wordorder.h"

namespace quendrel {

const std::array<const char*, 8> kTransitionNames = {
    "blend", "blendslow", "circle", "clock", "direct", "fadeblack", "rectangle", "shutters"};

const std::array<const char*, 26> kEaxPresetNames = {
    "paddedcell", "livingroom", "cave",      "carpetedhallway", "alley",      "mountains",
    "parkinglot", "drugged",    "concerthall", "stoneroom",     "arena",      "hallway",
    "forest",     "quarry",     "sewerpipe", "dizzy",           "none",       "auditorium",
    "hangar",     "stonecorridor", "city",   "plain",           "underwater", "psychotic",
    "off",        "bathroom"};

const std::array<const char*, 24> kScreenEffectNames = {
    "mirror", "flip",   "slowmotion", "blur",   "scanlines",  "fog",         "noise",      "colornoise",
    "monitor", "pixelate", "bloom",   "darkbloom", "whoosh",  "super8",      "art",        "hell",
    "heat",   "motionblur", "drugged", "zoom",  "underwater", "classicdark", "whiteflash", "lightning"};

const std::array<const char*, 13> kEventNames = {
    "mouse", "mouseout", "click", "release", "rightclick", "doubleclick", "enter",
    "exit",  "loop1",    "loop2", "link",    "givelink",   "cantall"};

const std::array<const char*, 4> kParticleLayerNames = {"front", "behindfront", "behindmiddle", "back"};

namespace {

template <size_t N>
void Fill(CompletionList& list, const std::array<const char*, N>& words, bool sort) {
  // Clearing first lets a list be filled again without doubling its words.
  list.Clear();
  for (const char* w : words) list.Add(w);
  if (sort) list.Sort();
}

}  // namespace

int CompletionList::IndexOf(std::string_view word) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (common::SameText(items_[i], word)) return static_cast<int>(i);
  return -1;
}

bool CompletionList::Remove(std::string_view word) {
  int i = IndexOf(word);
  if (i < 0) return false;
  items_.erase(items_.begin() + i);
  return true;
}

// The sort runs even when oldWord is not found, and it also moves words that had only been
// appended or seeded, so "self" need not stay first.
void CompletionList::Rename(std::string_view oldWord, std::string newWord) {
  int i = IndexOf(oldWord);
  if (i >= 0) items_[static_cast<size_t>(i)] = std::move(newWord);
  Sort();
}

void CompletionList::Sort() {
  // A stable sort keeps words that differ only in case in the order they were added, so sorting
  // again does not swap them.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const std::string& a, const std::string& b) { return LessIgnoringCase(a, b); });
}

CompletionListSet::CompletionListSet() {
  // Every set starts alike: the start-up lists are filled and sorted once, then copied (a
  // project is made fresh for every new project, reset and file read).
  static const std::array<CompletionList, Count> start = [] {
    std::array<CompletionList, Count> lists;
    // List numbers start at 1 and array indexes at 0, so list 18 is element 17.
    const auto at = [&](int n) -> CompletionList& { return lists[static_cast<size_t>(n - 1)]; };
    Fill(at(kTransitionWords), kTransitionNames, false);
    Fill(at(kEaxWords), kEaxPresetNames, true);
    Fill(at(kEffectWords), kScreenEffectNames, true);
    Fill(at(kEventWords), kEventNames, true);
    Fill(at(kParticleLayerWords), kParticleLayerNames, false);
    at(kLanguageWords).Add("origin");
    at(kCharInstanceWords).Add("self");
    at(kRoomWords).Add("last");
    return lists;
  }();
  // The copy gives each set its own words; changing them leaves the shared start lists as they
  // were.
  lists_ = start;
}

void CompletionListSet::FillCommandWords(std::span<const std::string> names) {
  CompletionList& list = (*this)[kCommandWords];
  list.Clear();
  for (const std::string& n : names) list.Add(n);
  list.Sort();
}

// Refilling drops the verb names that were added behind the events, so their owners must add them
// again afterwards.
void CompletionListSet::FillEventWords() { Fill((*this)[kEventWords], kEventNames, true); }

WordList CompletionListSet::VideoListFor(std::string_view path) {
  // The length test comes first because size() - 3 would wrap around for a shorter path and substr
  // would throw. Only the last three characters count, without a dot: "intro.SWF" goes to list 10,
  // "intro.avi" and "wf" to list 11.
  if (path.size() >= 3 && common::SameText(path.substr(path.size() - 3), "swf")) return kFlashVideoWords;
  return kVideoWords;
}

void CompletionListSet::AddSorted(int n, std::string word) {
  (*this)[n].Add(std::move(word));
  (*this)[n].Sort();
}

void CompletionListSet::AddUnsorted(int n, std::string word) { (*this)[n].Add(std::move(word)); }

}  // namespace quendrel
