#pragma once
// Line-by-line reading and writing of the project text files.
//
// LineWriter collects CP-1252 lines, each ended by CR LF. LineReader walks the lines of a file
// held in memory (a CR LF, a lone CR or a lone LF ends a line, as common::SplitLines splits) and
// turns the values the files hold into numbers. Every conversion or read past the end that
// fails records one message naming the file, the line and what was expected, and the reading
// stops there: callers return as soon as a Take or To call gives false.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quendrel {

// What a reading produced besides the tables: the error that stopped it, and notes about what it
// left out (tables full, blocks for unknown entries, lines it could not place).
struct ReadReport {
  std::string error;
  std::vector<std::string> notes;
  bool ok() const { return error.empty(); }
};

class LineWriter {
public:
  void Line(std::string_view text) {
    out_ += text;
    out_ += "\r\n";
  }
  void Int(int64_t value);
  // "-1" or "0".
  void Bool(bool value) { Line(value ? "-1" : "0"); }
  // The lines written so far; the writer is empty afterwards.
  std::string Take() { return std::move(out_); }
  void Reserve(size_t bytes) { out_.reserve(bytes); }

private:
  std::string out_;
};

class LineReader {
public:
  LineReader(std::string_view bytes, std::string fileName, ReadReport& report);

  bool AtEnd() const { return start_ >= bytes_.size(); }
  // The current line; empty at the end.
  std::string_view Peek() const { return current_; }
  // Number (from 1) of the current line.
  int LineNumber() const { return lineNumber_; }
  // Moves to the next line.
  void Skip();

  // Takes the current line; at the end of the file records "<what> expected" and gives false.
  bool Take(std::string_view& line, std::string_view what);
  bool Take(std::string& line, std::string_view what);
  bool TakeInt(int32_t& value, std::string_view what);
  bool TakeBool(bool& value, std::string_view what);

  // Conversions of a part of the line taken last (its number is the one reported).
  bool ToInt(std::string_view text, int32_t& value, std::string_view what);
  bool ToBool(std::string_view text, bool& value, std::string_view what);
  // A real after "," is replaced by ".".
  bool ToReal(std::string_view text, double& value, std::string_view what);

  // Records an error at the line taken last; always false.
  bool Fail(std::string_view message);
  void Note(std::string message) { report_.notes.push_back(std::move(message)); }
  const std::string& FileName() const { return fileName_; }

private:
  void Load();
  bool Expected(std::string_view what, std::string_view found);

  std::string_view bytes_;
  std::string fileName_;
  ReadReport& report_;
  size_t start_ = 0;          // offset of the current line
  size_t next_ = 0;           // offset of the line after it
  std::string_view current_;
  int lineNumber_ = 1;
  int takenLine_ = 0;         // number of the line taken last
};

// Characters from column `col` (from 1) of a line, `len` of them or the rest: the fixed columns
// of key-value lines.
std::string_view Column(std::string_view line, size_t col, size_t len = std::string_view::npos);

}  // namespace quendrel
