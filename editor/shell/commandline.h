#pragma once
// The project named on the editor's command line. A path with blanks arrives split over several
// arguments, so arguments 1..9 are joined by single blanks; every "-16bit" (the room editor's
// switch) and every empty argument is left out.
#include <filesystem>
#include <string>
#include <vector>

namespace quendrel {

// args[0] is the program; arguments past the ninth are ignored.
std::string ProjectPathFromArguments(const std::vector<std::string>& args);

struct CommandLineProject {
  enum class Status {
    None,            // no path named
    Open,            // `file` is to be opened
    NotAdv,          // the path does not end in ".adv" (case-sensitive): UI text 151
    Missing,         // the file does not exist: UI text 116
  };
  Status status = Status::None;
  std::string path;             // the joined path, as named (for the error message)
  std::filesystem::path file;   // absolute path of the project file (Status::Open)
  std::filesystem::path folder; // its folder: the project folder

  // UI text of the error box (path + " " + this text); 0 when there is no error.
  int ErrorText() const;
};

// A path without any folder separator ("/" or "\") names a file in the editor's folder; a
// relative path with a folder is taken from the current folder.
CommandLineProject CheckCommandLineProject(const std::string& path, const std::filesystem::path& editorDir);

}  // namespace quendrel
