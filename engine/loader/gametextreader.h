#pragma once
// Line-by-line reading of one game text file held in memory, with the conversions the game
// files need and one sticky error.
//
// Lines end at CR LF, a lone CR or a lone LF; a last line without an ending counts when it is not
// empty. Lines are views into the file's bytes, so even the long walk-map lines are not copied.
//
// The first failure (a line missing at the end of the file, a number or flag that does not
// convert) is kept with the file name and line number; after it every read gives an empty line
// or 0, so a reader can go on without checks and test ok() where it must stop (at the end of a
// block or a loop).
#include <string>
#include <string_view>

namespace quenplay {

class GameTextReader {
 public:
  GameTextReader(std::string fileName, std::string_view bytes);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Records a failure at the line read last (only the first failure is kept).
  void Fail(const std::string& message);

  // No line left (or a failure happened).
  bool AtEnd() const { return !ok() || pos_ >= bytes_.size(); }
  // The next line without reading it; empty at the end.
  std::string_view Peek() const;
  // The next line; at the end of the file a failure.
  std::string_view Line();
  // Reads and ignores a line.
  void Skip() { Line(); }

  // The next line converted (the reader's integer and boolean rules, as the editor writes them).
  int IntLine() { return Int(Line()); }
  bool BoolLine() { return Bool(Line()); }
  std::string StringLine() { return std::string(Line()); }

  // Conversions of a piece of the line read last; a failure names that line.
  int Int(std::string_view text);
  bool Bool(std::string_view text);
  // A real with "," or "." as its separator.
  double Real(std::string_view text);

  // 1-based number of the line read last.
  int lineNumber() const { return line_; }
  const std::string& fileName() const { return fileName_; }

 private:
  std::string fileName_;
  std::string_view bytes_;
  std::size_t pos_ = 0;
  // The line found by the last Peek, so that the Line after it does not search it again.
  mutable std::size_t peekedAt_ = std::string_view::npos;
  mutable std::size_t peekedLength_ = 0;
  mutable std::size_t peekedNext_ = 0;
  int line_ = 0;
  std::string error_;
};

// Characters from..from+count-1 (1-based) of a line, as much of them as there is; count < 0:
// to the end.
std::string_view Columns(std::string_view line, int from, int count = -1);

// True when the line begins with prefix.
inline bool Begins(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

}  // namespace quenplay
