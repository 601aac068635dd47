#pragma once
// The text files the language tool's exports write into their target folder: lines collected
// per file in memory, then each file written whole (CP-1252 lines ended by CR LF). File names
// are compared ignoring letter case, as the system the projects come from does; a file already
// in the folder under another spelling is written over under its own.
#include <filesystem>
#include <string>
#include <vector>

namespace quendrel {

class ExportFiles {
public:
  // Appends a line to the file (a bare file name, CP-1252).
  void Append(const std::string& file, std::string line);
  // The file's lines start afresh.
  void Restart(const std::string& file);

  // The file's lines; null when nothing was collected for it.
  const std::vector<std::string>* Lines(const std::string& file) const;
  // The files in the order of their first line.
  std::vector<std::string> Names() const;

  // Makes `folder` when missing, deletes each file of `stale` that no line was collected for,
  // and writes every collected file. False with the message when the folder cannot be made or
  // a file cannot be written or deleted.
  bool Write(const std::filesystem::path& folder, const std::vector<std::string>& stale,
             std::string* error = nullptr) const;

private:
  struct File {
    std::string name;
    std::vector<std::string> lines;
  };
  File* Find(const std::string& file);
  const File* Find(const std::string& file) const;
  std::vector<File> files_;
};

}  // namespace quendrel
