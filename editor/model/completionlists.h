#pragma once
// The 18 word lists (the project's `CompletionLists`) that the script window offers as
// completions. Each list ignores letter case when it looks a word up. "Sorted" means sorted
// once, ignoring case, after filling; later additions are appended unless the caller sorts.
//
// Sorting uses LessIgnoringCase (wordorder.h); words equal but for case keep their order.
#include <array>
#include <cassert>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendrel {

// List numbers, 1..18.
enum WordList : int {
  kTransitionWords = 1,     // screen transitions (fixed, given order)
  kVerbWords = 2,           // verb names
  kEaxWords = 3,            // sound-environment presets (fixed, sorted)
  kEffectWords = 4,         // screen effects (fixed, sorted)
  kLanguageWords = 5,       // "origin" and the language names
  kEventWords = 6,          // the 13 event names (sorted), then the verb names
  kBoolWords = 7,           // boolean flag names
  kMusicWords = 8,          // music names
  kSoundWords = 9,          // sound names
  kFlashVideoWords = 10,    // video names whose path ends in "swf"
  kVideoWords = 11,         // the other video names
  kItemWords = 12,          // item names
  kScriptWords = 13,        // named-script names
  kCharInstanceWords = 14,  // "self" and the character-instance names
  kRoomWords = 15,          // "last" and the room names
  kRoomObjectWords = 16,    // room-object instance names
  kCommandWords = 17,       // script command names (fixed, sorted)
  kParticleLayerWords = 18, // particle layers (fixed, given order)
};

class CompletionList {
public:
  const std::vector<std::string>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }

  void Add(std::string word) { items_.push_back(std::move(word)); }
  // Index (0-based) of the first word equal to `word` ignoring case; -1 when none.
  int IndexOf(std::string_view word) const;
  bool Contains(std::string_view word) const { return IndexOf(word) >= 0; }
  // Removes the first word equal ignoring case; false when there is none.
  bool Remove(std::string_view word);
  // Replaces the first word equal to `oldWord` ignoring case by `newWord` (nothing when there is
  // none), then sorts the list, as a rename does.
  void Rename(std::string_view oldWord, std::string newWord);
  void Sort();
  void Clear() { std::vector<std::string>().swap(items_); }

private:
  std::vector<std::string> items_;
};

class CompletionListSet {
public:
  static constexpr int Count = 18;
  static constexpr bool InRange(int n) { return n >= 1 && n <= Count; }

  // The start-up state: the fixed lists 1, 3, 4, 6 and 18 filled, and the seeds "origin" in
  // list 5, "self" in list 14 and "last" in list 15. List 17 is filled by FillCommandWords.
  CompletionListSet();

  CompletionList& operator[](int n) {
    assert(InRange(n));
    return lists_[static_cast<size_t>(n - 1)];
  }
  const CompletionList& operator[](int n) const {
    assert(InRange(n));
    return lists_[static_cast<size_t>(n - 1)];
  }

  // List 17: the names of the script command table, sorted.
  void FillCommandWords(std::span<const std::string> names);
  // List 6 := the 13 event names, sorted (the verbs are added after them by their owners).
  void FillEventWords();

  // The list a video name belongs to: 10 when its path ends in "swf" (any case), else 11.
  static WordList VideoListFor(std::string_view path);

  // Upkeep as the windows that create, rename and delete entries do it.
  // Adds the word and sorts the list (as inserting a script, item, room, sound or music does).
  void AddSorted(int n, std::string word);
  // Adds the word at the end (videos are not sorted on adding).
  void AddUnsorted(int n, std::string word);
  void Rename(int n, std::string_view oldWord, std::string newWord) { (*this)[n].Rename(oldWord, std::move(newWord)); }
  bool Remove(int n, std::string_view word) { return (*this)[n].Remove(word); }

private:
  std::array<CompletionList, Count> lists_;
};

// The fixed word sets.
extern const std::array<const char*, 8> kTransitionNames;
extern const std::array<const char*, 26> kEaxPresetNames;
extern const std::array<const char*, 24> kScreenEffectNames;
extern const std::array<const char*, 13> kEventNames;
extern const std::array<const char*, 4> kParticleLayerNames;

}  // namespace quendrel
