#pragma once
// The script window's text editor: a QScintilla editor holding one script, with the project's
// CP-1252 lines on one side and the editor's UTF-8 document on the other. Lines and columns are
// counted from 1 and in characters, as the script window's rules count them; the caret may stand
// beyond the end of its line (virtual space), and its column then counts the blanks it is past
// the end. Ending a line with Enter trims the blanks at the end of the line that was left.
#include <Qsci/qsciscintilla.h>
#include <string>

#include "editor/model/slots.h"

namespace quendrel {

class ScriptEditor : public QsciScintilla {
  Q_OBJECT
public:
  explicit ScriptEditor(QWidget* parent = nullptr);

  // The text as lines (an empty document has none; a line break at the end gives a last empty
  // line). ReadLinesInto reuses the strings already in `lines`.
  Lines ReadLines() const;
  void ReadLinesInto(Lines& lines) const;
  // Replaces the whole text (CP-1252 lines).
  void SetLines(const Lines& lines);

  int LineCount() const;
  std::string LineText(int line) const;  // CP-1252, without its line break
  int CaretLine() const;
  int CaretColumn() const;
  // The caret's place counted as in the text from line `fromLine` on with CR LF line breaks
  // (from 0), the columns past the line's end included; with a selection, the place of its
  // start. -1 when that place lies before `fromLine`.
  int CaretIndex(const Lines& lines, int fromLine = 1) const;
  void SetCaret(int line, int column);

  // One step of the undo history each.
  void ReplaceLine(int line, const std::string& text);
  void InsertLinesAbove(int line, const Lines& lines);

  int FirstVisibleLine() const;  // from 1
  void SetFirstVisibleLine(int line);
  void ClearUndoAndModified();

private:
  void TrimLineAbove(int added);
  long PositionOfLine(int line) const;
  long LineEndPosition(int line) const;
  long Characters(long from, long to) const;
};

}  // namespace quendrel
