/*
 * Bridges Scintilla's styling requests to the line rules of ColourScriptLine. A request for any
 * byte range is widened to whole lines, coloured into a reused style buffer and sent back in one
 * message. The fonts of all styles derive from one base font, which SetScriptFont replaces.
 */
#include "editor/editors/script/ui/scriptlexer.h"

#include <Qsci/qsciscintilla.h>

#include "editor/editors/script/scriptcolouring.h"

namespace quendrel {

ScriptLexer::ScriptLexer(QObject* parent) : QsciLexerCustom(parent) {
  font_ = QFont("Courier New");
  font_.setStyleHint(QFont::TypeWriter);
  font_.setFixedPitch(true);
  font_.setPointSize(12);
  SetScriptFont(font_);
}

QString ScriptLexer::description(int style) const {
  switch (style) {
    case kPlainStyle: return "Text";
    case kKeywordStyle: return "Keyword";
    case kSignStyle: return "Sign";
    case kDigitStyle: return "Digit";
    case kPlaceholderStyle: return "Placeholder";
    case kCommentStyle: return "Comment";
    case kCommentMarkStyle: return "Comment mark";
    case kStringStyle: return "String";
    default: return {};
  }
}

QColor ScriptLexer::defaultColor(int style) const {
  switch (style) {
    case kSignStyle: return {0, 128, 0};
    case kDigitStyle: return {159, 0, 0};
    case kPlaceholderStyle: return {196, 0, 0};
    case kCommentStyle: return {85, 128, 174};
    case kStringStyle: return {0, 0, 128};
    default: return Qt::black;
  }
}

QColor ScriptLexer::defaultPaper(int) const { return Qt::white; }

// Builds on `font_`, so SetScriptFont has to store the new base font before it asks for the fonts
// of the styles.
QFont ScriptLexer::defaultFont(int style) const {
  QFont f = font_;
  f.setBold(style == kKeywordStyle);
  f.setItalic(style == kCommentStyle);
  return f;
}

void ScriptLexer::SetScriptFont(const QFont& font) {
  font_ = font;
  font_.setBold(false);
  font_.setItalic(false);
  setDefaultFont(font_);
  for (int style = 0; style < kScriptStyleCount; ++style) setFont(defaultFont(style), style);
}

void ScriptLexer::styleText(int start, int end) {
  QsciScintilla* e = editor();
  if (!e || end <= start) return;
  // A string, comment or placeholder opened earlier in the line decides the colour of what
  // follows, so styling can't begin in the middle of a line.
  const long firstLine = e->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
  const long lastLine = e->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end));
  const long from = e->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
  const long to = e->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(lastLine));
  if (to <= from) return;
  const char* text = reinterpret_cast<const char*>(
      e->SendScintilla(QsciScintilla::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
  // assign resets old entries, so line breaks, which the loop skips, don't keep styles from an
  // earlier call.
  styles_.assign(static_cast<size_t>(to - from), kPlainStyle);
  // Each line on its own; the line breaks keep the plain style.
  const std::string_view all(text, static_cast<size_t>(to - from));
  size_t lineStart = 0;
  // CR and LF each end a line here, so CR LF gives an empty line between them, which colours
  // nothing. For "ab", CR LF, "c" the line starts are 0, 3 and 4.
  while (lineStart <= all.size()) {
    size_t lineEnd = all.find_first_of("\r\n", lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = all.size();
    ColourScriptLine(all.substr(lineStart, lineEnd - lineStart), styles_.data() + lineStart);
    if (lineEnd >= all.size()) break;
    lineStart = lineEnd + 1;
  }
  // Styling starts at `from`, not at `start`, because the first entry of the buffer belongs to the
  // first byte of the line.
  startStyling(static_cast<int>(from));
  e->SendScintilla(QsciScintilla::SCI_SETSTYLINGEX, static_cast<unsigned long>(styles_.size()),
                   reinterpret_cast<const char*>(styles_.data()));
}

}  // namespace quendrel
