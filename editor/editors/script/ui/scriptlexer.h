#pragma once
// The colouring of the script window's editor: the rules of scriptcolouring.h applied line by
// line to the lines Scintilla asks to have styled.
#include <Qsci/qscilexercustom.h>
#include <vector>

namespace quendrel {

class ScriptLexer : public QsciLexerCustom {
  Q_OBJECT
public:
  explicit ScriptLexer(QObject* parent = nullptr);

  const char* language() const override { return "Script"; }
  QString description(int style) const override;
  QColor defaultColor(int style) const override;
  QColor defaultPaper(int style) const override;
  QFont defaultFont(int style) const override;
  void styleText(int start, int end) override;

  // The editor font: every style takes its family and size; keywords are bold, comments italic.
  void SetScriptFont(const QFont& font);
  const QFont& ScriptFont() const { return font_; }

private:
  QFont font_;
  std::vector<unsigned char> styles_;
};

}  // namespace quendrel
