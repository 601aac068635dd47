/*
 * Checks a typed name against the names already present and stores it as a boolean flag or as the
 * pending action name. Both functions trim first and report through a NameEntryResult that starts
 * as Empty, so a return that sets no outcome tells the caller nothing was stored.
 */
#include "editor/editors/entries/nameentry.h"

#include "common/text/lowercase.h"

namespace quendrel {
namespace {

std::string Trimmed(std::string_view s) {
  // Only spaces are cut, not tabs. For "  ab " the first letter is at 2 and the last at 3, so the
  // length is 3 - 2 + 1 = 2.
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

bool HasForbiddenCharacter(std::string_view s) { return s.find_first_of("{}();\"") != std::string_view::npos; }

}  // namespace

NameEntryResult EnterBoolName(Project& p, std::string_view text, bool add, int selected) {
  FlagList& flags = p.commandlist.CheckListBox1;
  NameEntryResult r;
  r.name = Trimmed(text);
  r.selected = selected;
  if (!add && (selected < 0 || selected >= flags.Count())) return r;
  for (int i = 0; i < flags.Count(); ++i) {
    if (!add && i == selected) continue;
    if (!r.name.empty() && common::SameText(flags[i].name, r.name)) {
      r.outcome = NameEntryOutcome::Duplicate;
      return r;
    }
  }
  // The duplicate check has already run, so it wins over bad characters.
  if (HasForbiddenCharacter(text)) {
    r.outcome = NameEntryOutcome::BadCharacters;
    return r;
  }
  if (r.name.empty()) return r;
  CompletionList& words = p.CompletionLists[kBoolWords];
  if (add) {
    words.Add(r.name);
    r.selected = flags.Add(r.name);
  } else {
    // A copy, because the old name and check mark are still needed after Delete.
    const BoolFlag old = flags[selected];
    words.Rename(old.name, r.name);
    flags.Delete(selected);
    r.selected = flags.Add(r.name, old.checked);
  }
  words.Sort();
  r.outcome = NameEntryOutcome::Stored;
  return r;
}

NameEntryResult EnterActionName(Project& p, int character, int action, std::string_view text) {
  NameEntryResult r;
  r.name = Trimmed(text);
  // Action 17 gives index 1 and action 36 gives index 20.
  const int extra = action - 16;
  if (r.name.empty() || !Array1<std::string, Rcharacter::ExtraActions>::InRange(extra)) return r;
  const Rcharacter& c = p.Characters[character];
  for (int i = 1; i <= Rcharacter::ExtraActions; ++i) {
    if (i != extra && common::SameText(c.extraNames[i], r.name)) {
      r.outcome = NameEntryOutcome::Duplicate;
      return r;
    }
  }
  if (common::SameText(c.extraNames[extra], r.name)) {
    r.outcome = NameEntryOutcome::Unchanged;
    return r;
  }
  p.ActionNameReply = r.name;
  r.outcome = NameEntryOutcome::Stored;
  return r;
}

}  // namespace quendrel
