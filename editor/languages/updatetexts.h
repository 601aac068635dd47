#pragma once
// Keeps the origin text lists (slot 0 of the project's Languages) in step with the scripts.
//
// Every text-bearing command of every script (see textcommands.h and projectscripts.h for which
// commands and in which order) either finds its text in the origin list of its kind, or is
// appended there as "*NEU*" + text; the plain text is appended at the same index to the list of
// every named language. For speech and offspeech the speech file (lower case; none or "dontwait"
// as " ") belongs to the text: a text is found only in a row whose speech file equals it (ignoring
// case) at the same index, where an empty stored entry counts as " ", so a text spoken with two
// files has two rows, and a text id and its voice id always name the same row. A text found
// again is marked "*CHE*" unless it carries a mark already. Then the command names (walk, link
// and give texts and the shown verb texts) are collected into the kommandos lists alike.
//
// The clean-up afterwards goes over each origin list from its last entry to its first: "*CHE*"
// is taken off, "*NEU*" stays, and every other entry is deleted together with the entry of the
// same index in its speech-file list and in the lists of every named language.
#include "editor/model/commandsettings.h"
#include "editor/model/languages.h"
#include "editor/model/project.h"

namespace quendrel {

// The whole update, in this order: align, collect every script, collect the command names,
// clean up.
void UpdateTexts(Project& project);

// Adds or marks the texts of one script in the origin lists.
void CollectTranslatableTexts(LanguageTable& languages, const Lines& script);

// Adds or marks the command names: the walk text, the link text, the give text and the shown
// texts of the verb rows 1..19, each when not empty, compared ignoring case.
void CollectCommandTexts(LanguageTable& languages, const CommandSettings& commands);

// The clean-up described above.
void CleanUpOriginLists(LanguageTable& languages);

// Makes every list line up with the origin: the origin's speech-file lists get the length of
// their text lists (missing files as " "), and each list of a named language gets the length of
// the origin's list, missing entries copied from the origin as a new language copies them.
// Lists read from a damaged language file may differ in length; the update inserts and deletes
// by index and needs them equal.
void AlignLanguageLists(LanguageTable& languages);

}  // namespace quendrel
