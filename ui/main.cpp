// Oblakar: the vertical flight of a hydrogen balloon.
#include <QApplication>

#include "ui/Unit1.h"

int main(int argc, char** argv) {
  QApplication Aplikace(argc, argv);
  // The main window creates the settings dialog right after its own start-up;
  // the first resize comes when the window is shown, after both exist.
  TForm1 Form1;
  Form1.showMaximized();
  return Aplikace.exec();
}
