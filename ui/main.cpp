// Oblakar: the vertical flight of a hydrogen balloon.
#include <QApplication>
#include <QScreen>

#include "ui/Unit1.h"

int main(int argc, char** argv) {
  QApplication Aplikace(argc, argv);
  // The main window creates the settings dialog right after its own start-up;
  // the first resize comes when the window is shown, after both exist.
  TForm1 Form1;
  // Centred at its design size first, so that a desktop that cannot maximize
  // it still shows it in the middle of the screen.
  if (const QScreen* Obrazovka = QGuiApplication::primaryScreen()) {
    QRect r = Form1.frameGeometry();
    r.moveCenter(Obrazovka->availableGeometry().center());
    Form1.move(r.topLeft());
  }
  Form1.showMaximized();
  return Aplikace.exec();
}
