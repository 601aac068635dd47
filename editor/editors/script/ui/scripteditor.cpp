/*
 * Moves script text between the project's CP-1252 lines and a UTF-8 Scintilla document, and
 * translates line and column numbers both ways. Scintilla counts lines from 0 and positions in
 * bytes, so the private helpers subtract 1 from a line and count characters between positions.
 * Loading is SetLines followed by ClearUndoAndModified, and edits replace or insert whole lines.
 * The edit methods don't place the caret, so a caller follows them with SetCaret.
 */
#include "editor/editors/script/ui/scripteditor.h"

#include <algorithm>

#include "common/text/cp1252.h"

namespace quendrel {
namespace {

// Bytes below 0x80 mean the same in both encodings, so such a line can be copied unconverted. The
// cast matters where char is signed, since high bytes would compare as negative.
bool IsAscii(const char* s, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
  return true;
}

// CP-1252 form of one UTF-8 line into `out`, keeping its storage when the line is ASCII.
void AssignCp1252(std::string& out, const char* s, size_t n) {
  if (IsAscii(s, n))
    out.assign(s, n);
  else
    out = common::Utf8ToCp1252(std::string_view(s, n));
}

// The lines "a" and "b" give "a", CR LF, "b", plus another CR LF when `breakAfterLast` is set.
// SetLines leaves it off, as a closing break would read back as an extra empty line;
// InsertLinesAbove needs it to keep the following line separate.
std::string Utf8Lines(const Lines& lines, bool breakAfterLast) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    text += common::Cp1252ToUtf8(lines[i]);
    if (i + 1 < lines.size() || breakAfterLast) text += "\r\n";
  }
  return text;
}

}  // namespace

ScriptEditor::ScriptEditor(QWidget* parent) : QsciScintilla(parent) {
  setUtf8(true);
  setEolMode(EolWindows);
  SendScintilla(SCI_SETPASTECONVERTENDINGS, 1UL);
  // User-accessible virtual space lets the caret stand past a line's end, which CaretColumn and
  // SetCaret count on.
  SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, static_cast<unsigned long>(SCVS_RECTANGULARSELECTION | SCVS_USERACCESSIBLE));
  setIndentationsUseTabs(false);
  setAutoIndent(true);
  connect(this, &QsciScintillaBase::SCN_CHARADDED, this, &ScriptEditor::TrimLineAbove);
}

// Runs after the break is in the text, so the line just left is the one above the caret. If CR and
// LF are reported separately, the second call finds no blanks left and changes nothing.
void ScriptEditor::TrimLineAbove(int added) {
  if (added != '\n' && added != '\r') return;
  const int line = CaretLine() - 1;
  if (line < 1) return;
  const long start = PositionOfLine(line), end = LineEndPosition(line);
  long keep = end;
  while (keep > start && SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(keep - 1)) == ' ') --keep;
  // SCI_DELETERANGE takes a start and a length, not an end position.
  if (keep < end) SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(keep), end - keep);
}

Lines ScriptEditor::ReadLines() const {
  Lines lines;
  ReadLinesInto(lines);
  return lines;
}

void ScriptEditor::ReadLinesInto(Lines& lines) const {
  const long length = SendScintilla(SCI_GETLENGTH);
  if (length <= 0) {
    lines.clear();
    return;
  }
  // The pointer goes straight into Scintilla's buffer and is valid only until the document
  // changes, so the text is copied out before any further message.
  const char* text = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
  size_t count = 0;
  auto put = [&](const char* s, size_t n) {
    if (count < lines.size())
      AssignCp1252(lines[count], s, n);
    else
      AssignCp1252(lines.emplace_back(), s, n);
    ++count;
  };
  const size_t n = static_cast<size_t>(length);
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    put(text + start, i - start);
    // CR LF counts as one break, while a lone CR or LF counts too. The text "a" and CR LF
    // therefore gives "a" and an empty last line.
    if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  put(text + start, n - start);
  // Drops strings left over from a longer previous text.
  lines.resize(count);
}

void ScriptEditor::SetLines(const Lines& lines) {
  const std::string text = Utf8Lines(lines, false);
  SendScintilla(SCI_SETTEXT, text.c_str());
}

int ScriptEditor::LineCount() const { return static_cast<int>(SendScintilla(SCI_GETLINECOUNT)); }

long ScriptEditor::PositionOfLine(int line) const {
  return SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(std::max(line - 1, 0)));
}

// The end position lies before the line break, so ranges built from it leave the break alone.
long ScriptEditor::LineEndPosition(int line) const {
  return SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(std::max(line - 1, 0)));
}

// A character may take several bytes in UTF-8: "ä" takes two positions but counts as one.
long ScriptEditor::Characters(long from, long to) const {
  return SendScintilla(SCI_COUNTCHARACTERS, static_cast<unsigned long>(from), to);
}

std::string ScriptEditor::LineText(int line) const {
  if (line < 1 || line > LineCount()) return {};
  const long start = PositionOfLine(line), end = LineEndPosition(line);
  if (end <= start) return {};
  const char* text = reinterpret_cast<const char*>(
      SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
  std::string out;
  AssignCp1252(out, text, static_cast<size_t>(end - start));
  return out;
}

int ScriptEditor::CaretLine() const {
  return static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(SendScintilla(SCI_GETCURRENTPOS)))) + 1;
}

// With "abc" and the caret two blanks past its end, 3 characters plus 2 blanks plus 1 give column
// 6.
int ScriptEditor::CaretColumn() const {
  const long pos = SendScintilla(SCI_GETCURRENTPOS);
  const long main = SendScintilla(SCI_GETMAINSELECTION);
  const long beyond = SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, static_cast<unsigned long>(main));
  return static_cast<int>(Characters(PositionOfLine(CaretLine()), pos) + beyond) + 1;
}

// `lines` has to match the current document, because the line lengths come from it and only the
// caret's own line is measured in the editor. With "ab" and "cde" and the caret before "d", the
// index is 2 + 2 + 1 = 5.
int ScriptEditor::CaretIndex(const Lines& lines, int fromLine) const {
  const bool selection = SendScintilla(SCI_GETSELECTIONEMPTY) == 0;
  const long pos = selection ? SendScintilla(SCI_GETSELECTIONSTART) : SendScintilla(SCI_GETCURRENTPOS);
  const int line = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos))) + 1;
  if (line < fromLine) return -1;
  long index = 0;
  for (int i = fromLine; i < line && i <= static_cast<int>(lines.size()); ++i)
    index += static_cast<long>(lines[static_cast<size_t>(i - 1)].size()) + 2;
  index += Characters(PositionOfLine(line), pos);
  if (!selection) {
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    index += SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE, static_cast<unsigned long>(main));
  }
  return static_cast<int>(index);
}

// A column past the text becomes virtual space: column 6 on "abc" wants 5 characters, so the caret
// goes to the line's end with 2 blanks beyond.
void ScriptEditor::SetCaret(int line, int column) {
  line = std::clamp(line, 1, LineCount());
  const long start = PositionOfLine(line), end = LineEndPosition(line);
  const long chars = Characters(start, end);
  const long want = std::max(column - 1, 0);
  long pos = end, beyond = 0;
  if (want <= chars)
    pos = SendScintilla(SCI_POSITIONRELATIVE, static_cast<unsigned long>(start), want);
  else
    beyond = want - chars;
  SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(pos));
  SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, beyond);
  // The anchor gets the same virtual space as the caret; otherwise the blanks between them would
  // be selected.
  SendScintilla(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0UL, beyond);
  // Makes this column the one that later up and down moves aim for.
  SendScintilla(SCI_CHOOSECARETX);
  SendScintilla(SCI_SCROLLCARET);
}

void ScriptEditor::ReplaceLine(int line, const std::string& text) {
  const std::string utf8 = common::Cp1252ToUtf8(text);
  // The target stops before the line break, so the line count stays the same.
  SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(PositionOfLine(line)), LineEndPosition(line));
  SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(utf8.size()), utf8.c_str());
}

void ScriptEditor::InsertLinesAbove(int line, const Lines& lines) {
  if (lines.empty()) return;
  const std::string text = Utf8Lines(lines, true);
  if (line > LineCount()) line = LineCount();
  SendScintilla(SCI_INSERTTEXT, static_cast<uintptr_t>(PositionOfLine(line)), text.c_str());
}

int ScriptEditor::FirstVisibleLine() const { return static_cast<int>(SendScintilla(SCI_GETFIRSTVISIBLELINE)) + 1; }

void ScriptEditor::SetFirstVisibleLine(int line) {
  SendScintilla(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(std::max(line - 1, 0)));
}

void ScriptEditor::ClearUndoAndModified() {
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  SendScintilla(SCI_SETSAVEPOINT);
}

}  // namespace quendrel
