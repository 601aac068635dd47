#pragma once
// A project in which every field of every record kind holds a value other than its default,
// for round trips through the project files.
#include <string>

#include "editor/model/project.h"
#include "editor/tree/pooltrees.h"

namespace testsupport {

// `iconFile` must name an existing file: the reader empties the icon path of a missing file.
void FillSampleProject(quendrel::Project& p, quendrel::PoolTrees& trees, const std::string& iconFile);

}  // namespace testsupport
