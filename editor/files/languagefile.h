#pragma once
// The language file (".004"): no header line; for the origin texts and then for each named
// translation slot 1..10, nine sections, each a line "*/*" + language + ";" + list name and the
// list's lines. The list names are not checked on reading: lists are taken by position.
#include <string>
#include <string_view>

#include "editor/files/textlines.h"
#include "editor/model/project.h"

namespace quendrel {

std::string WriteLanguageFile(const Project& project);

// Reads into a project fresh from allesneu: the nine lists of slot 0, then translation slots
// 1, 2, ... as long as the file has lines (a note when there are more than ten). Adds the
// language names to completion list 5 and sorts it. Never fails on content.
bool ReadLanguageFile(std::string_view bytes, const std::string& fileName, Project& project, ReadReport& report);

}  // namespace quendrel
