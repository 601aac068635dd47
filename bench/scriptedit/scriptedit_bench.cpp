// Typing into a 5,000-line script in the script window: the cost of one keystroke (a key press
// and its release in the middle of the script, a letter or Backspace in turn) with what the window does for it: the write-back
// of the whole text into the project, the colouring of the lines in view and the refresh of the
// hint panel. Set against QScintilla's plain insert of the same keystroke into an editor
// holding the same text, with no lexer and no handlers, measured in the same run. Aim: the
// window's own work (the difference) at most 2 ms a keystroke.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/common/ratioreporter.h"
#include "editor/editors/script/ui/scripteditor.h"
#include "editor/editors/script/ui/scriptwindow.h"
#include "editor/ui/editorprogram.h"
#include "editor/ui/mainwindow.h"
#include "editor/ui/uimessages.h"

namespace {

using namespace quendrel;

constexpr int kLines = 5000;
constexpr int kCaretLine = 2500;

class SilentMessages : public UiMessages {
public:
  void Error(const QString&) override {}
  void Information(const QString&) override {}
  Answer Question(const QString&) override { return Answer::No; }
  bool Confirm(const QString&) override { return false; }
};

Lines LongScript() {
  Lines lines;
  for (int i = 0; lines.size() < kLines; ++i) {
    lines.push_back("on (click)");
    lines.push_back("{");
    lines.push_back("  walkto (self; " + std::to_string(10 + i % 80) + "; 30; 1)");
    lines.push_back("  speech (self; \"It is [name] number " + std::to_string(i) + ".\"; voice" + std::to_string(i) + ")");
    lines.push_back("  (* a comment &with a mark% *) setbool (door" + std::to_string(i) + "; true)");
    lines.push_back("}");
  }
  lines.resize(kLines);
  return lines;
}

// One key press and its release; typing alternates a letter with Backspace, so the line keeps
// its length however long the benchmark runs.
void Keystroke(QWidget* target, bool letter) {
  const int key = letter ? Qt::Key_A : Qt::Key_Backspace;
  const QString text = letter ? QStringLiteral("a") : QStringLiteral("\b");
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  QCoreApplication::sendEvent(target, &release);
}

// Styles the lines in view, as painting them would.
void ColourVisible(QsciScintilla& editor) {
  const long first = editor.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
  const long shown = editor.SendScintilla(QsciScintilla::SCI_LINESONSCREEN);
  const long from = editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(first));
  const long to = editor.SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(first + shown));
  // Scintilla styles again from the changed line to the end of the view, as a paint would.
  editor.SendScintilla(QsciScintilla::SCI_COLOURISE, static_cast<unsigned long>(from), to);
}

struct Editor {
  Editor() {
    folder = std::filesystem::temp_directory_path() / ("scriptedit-bench-" + std::to_string(::getpid()));
    for (const char* sub : {"editor", "config", "runtime"}) std::filesystem::create_directories(folder / sub);
    EditorOptions options;
    options.editorDir = folder / "editor";
    options.configDir = folder / "config";
    options.runtimeDir = folder / "runtime";
    options.arguments = {(folder / "editor" / "quendrel").string()};
    options.messages = &messages;
    program = std::make_unique<EditorProgram>(options);
    program->Start();
    program->Show();
    QCoreApplication::processEvents();
    program->mainForm().FormActivate();
    *program->project().Cutscenes.Edit(1) = Rcutscene{"long", LongScript()};
    program->mainForm().Action("windowskript")->trigger();
    window = qobject_cast<ScriptWindow*>(program->mainForm().MdiChildByName("skriptwindow"));
    program->project().ScriptRequest = "0long";
    window->PollMailbox();
    window->editor().SetCaret(kCaretLine, 10);
    window->editor().SetFirstVisibleLine(kCaretLine - 10);
    QCoreApplication::processEvents();

    plain.resize(430, 400);
    plain.setUtf8(true);
    plain.setText(QString::fromStdString(common_text()));
    plain.show();
    plain.setCursorPosition(kCaretLine - 1, 9);
    plain.setFirstVisibleLine(kCaretLine - 11);
    QCoreApplication::processEvents();
  }
  ~Editor() {
    program.reset();
    std::filesystem::remove_all(folder);
  }
  static std::string common_text() {
    std::string text;
    for (const std::string& line : LongScript()) text += line + "\r\n";
    return text;
  }

  std::filesystem::path folder;
  SilentMessages messages;
  std::unique_ptr<EditorProgram> program;
  ScriptWindow* window = nullptr;
  QsciScintilla plain;
};

// Made on first use and gone before the application is.
std::unique_ptr<Editor> theEditor;

Editor& TheEditor() {
  if (!theEditor) theEditor = std::make_unique<Editor>();
  return *theEditor;
}

void BM_ScriptWindowKeystroke(benchmark::State& s) {
  Editor& e = TheEditor();
  ScriptEditor& editor = e.window->editor();
  bool letter = true;
  for (auto _ : s) {
    Keystroke(&editor, letter);
    ColourVisible(editor);
    letter = !letter;
  }
  if (e.program->project().Cutscenes[1].script.size() != kLines) s.SkipWithError("the script was not written back");
}

void BM_PlainInsert(benchmark::State& s) {
  Editor& e = TheEditor();
  bool letter = true;
  for (auto _ : s) {
    Keystroke(&e.plain, letter);
    letter = !letter;
  }
}

BENCHMARK(BM_ScriptWindowKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_PlainInsert)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchsupport::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto ours = reporter.Time("BM_ScriptWindowKeystroke/min_time:2.000/real_time");
  const auto plain = reporter.Time("BM_PlainInsert/min_time:2.000/real_time");
  if (ours && plain) {
    std::printf("keystroke in the script window: %.3f ms; plain QScintilla insert: %.3f ms\n", *ours,
                *plain);
    std::printf("write-back + colouring + hint: %.3f ms a keystroke (aim: at most 2 ms), %.1f times the plain insert\n",
                *ours - *plain, *ours / *plain);
  }
  theEditor.reset();
  benchmark::Shutdown();
  return 0;
}
