// The editor program: starts the Qt application and its main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Quendrel");
  window.show();
  return app.exec();
}
