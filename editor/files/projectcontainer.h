#pragma once
// The project container ".adv": a zip archive of the four text files, stored under their bare
// names and deflated at level 9, no password. Reading takes the first member of each extension
// (".001" .. ".004", letter case ignored), so a container whose members are named differently
// from it (a renamed file) still opens. Members are read into memory; nothing is unpacked.
#include <filesystem>
#include <string>
#include <vector>

#include "editor/files/projecttexts.h"

namespace quendrel {

// False with a message when the file is no readable zip archive or lacks a ".001", ".002" or
// ".003" member. Members whose names are not bare file names are never read; each gets a note.
bool ReadProjectContainer(const std::filesystem::path& file, ProjectTexts& texts, std::vector<std::string>& notes,
                          std::string& error);

// Writes the container beside `file` and renames it over it, so the old one stays whole when
// writing fails.
bool WriteProjectContainer(const std::filesystem::path& file, const ProjectTexts& texts, std::string& error);

// A project read from a container: the tables, the trees and what the reading noted.
struct OpenedProject {
  Project project;
  PoolTrees trees;
  std::vector<std::string> notes;
};

// Reads the container `file` into a fresh project made from `current` (see FreshProject) and
// named `projectName`. False with a message; `current` is never touched.
bool OpenProjectFile(const std::filesystem::path& file, const std::string& projectName, const Project& current,
                     OpenedProject& opened, std::string& error);

// Writes the project's four text files into the container `file` (members named after the
// project name).
bool SaveProjectFile(const Project& project, const PoolTrees& trees, const std::filesystem::path& file,
                     std::string& error);

}  // namespace quendrel
