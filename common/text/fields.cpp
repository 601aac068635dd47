/*
 * Cuts pieces out of single lines of text by scanning for separator bytes: fields, command
 * arguments, text in parentheses and the two halves of a path. FieldView does the field search and
 * GetField copies its result, so only the view depends on the caller's buffer staying alive. The
 * semicolon escape and its inverse swap one byte for another, so the length never changes.
 */
#include "common/text/fields.h"

namespace common {

std::string_view FieldView(std::string_view line, int n) {
  if (n < 1) return {};
  size_t start = 0;
  for (int field = 1; field < n; ++field) {
    const size_t semi = line.find(';', start);
    if (semi == std::string_view::npos) return {};
    start = semi + 1;
  }
  // In the last field find gives npos, and the oversized count makes substr stop at the end of the
  // line. For "a;b;" field 3 starts at 4, the size of the line, which substr still accepts and
  // returns as empty.
  return line.substr(start, line.find(';', start) - start);
}

std::string GetField(std::string_view line, int n) { return std::string(FieldView(line, n)); }

std::string CommaToPoint(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == ',') c = '.';
  return out;
}

std::string EscapeSemicolons(std::string_view script) {
  std::string out(script);
  for (char& c : out)
    if (c == ';') c = kEscapedSemicolon;
  return out;
}

std::string UnescapeSemicolons(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == kEscapedSemicolon) c = ';';
  return out;
}

std::string GetArgument(std::string_view text, int n) {
  // Each argument takes the character at the cursor (unless it is ";") and then runs up to the
  // next ";". So the ";" that ends one argument is skipped by the next, and a leading ";" too.
  std::string_view arg;
  size_t cursor = 0;
  for (int k = 1; k <= n; ++k) {
    // Reset in each round, so an n past the last argument yields empty text and not the argument
    // before it.
    arg = {};
    if (cursor < text.size()) {
      // For "a;;b" the second argument begins and ends at 2 and is empty; the third begins at 3
      // and is "b".
      const size_t begin = text[cursor] == ';' ? cursor + 1 : cursor;
      ++cursor;
      while (cursor < text.size() && text[cursor] != ';') ++cursor;
      arg = text.substr(begin, cursor - begin);
    }
  }
  size_t b = arg.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  size_t e = arg.find_last_not_of(' ');
  arg = arg.substr(b, e - b + 1);
  // Quotes go after the trim, so blanks inside them survive. A lone quote is used up here, which
  // is why the next line tests for empty again.
  if (!arg.empty() && arg.front() == '"') arg.remove_prefix(1);
  if (!arg.empty() && arg.back() == '"') arg.remove_suffix(1);
  return std::string(arg);
}

std::string TextInParens(std::string_view text) {
  size_t open = text.find('(');
  if (open == std::string_view::npos) return {};
  size_t close = text.find(')', open + 1);
  if (close == std::string_view::npos) return std::string(text.substr(open + 1));
  return std::string(text.substr(open + 1, close - open - 1));
}

namespace {
size_t LastSeparator(std::string_view path) { return path.find_last_of("\\/"); }
}  // namespace

std::string FileNamePart(std::string_view path) {
  size_t p = LastSeparator(path);
  return p == std::string_view::npos ? std::string() : std::string(path.substr(p + 1));
}

std::string FolderPart(std::string_view path) {
  size_t p = LastSeparator(path);
  return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p));
}

}  // namespace common
