#pragma once
// Renaming in the two trees: the cleaning of a typed name and, for game entities, carrying the
// new name into the tables and every reference that names the entity.
#include <string>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

// A game pool name: every "{", "}", "(", ")", ";", double quote and "," removed, then the
// blanks at both ends.
std::string CleanGameName(std::string_view text);
// A media pool folder name: every "{", "}", "(", ")", ";", double quote, "\", "/", ":", "*",
// "?", "<", "|" and ">" removed; blanks stay.
std::string CleanMediaFolderName(std::string_view text);

// Every entry of the category's table named `oldName` (exactly) takes `newName`, and so do the
// references: items and scripts in their completion lists (12, 13), rooms in list 15 and as
// the start room of character instances, objects as what room-object instances show,
// characters as what character instances show. Instance names and scripts stay.
void CarryGameName(Project& project, int category, std::string_view oldName, const std::string& newName);

}  // namespace quendrel
