// Oblakar: the vertical flight of a hydrogen balloon.
#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "ui/Unit1.h"

namespace {

/// Exit code when the version cannot be written, the runner's code for an
/// output that cannot be written.
constexpr int KodChybaZapisu = 4;

/// Looked for before the application exists, so that the version needs no
/// display.
bool ChceVerzi(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return false;
    if (std::strcmp(argv[i], "--version") == 0) return true;
  }
  return false;
}

/// The flight file named on the command line (after Qt has taken its own
/// options): the first argument that is not an option, or the one after "--".
QString SouborZeZadani(const QStringList& Argumenty) {
  for (qsizetype i = 1; i < Argumenty.size(); ++i) {
    const QString& a = Argumenty.at(i);
    if (a == QLatin1String("--")) return Argumenty.value(i + 1);
    if (!a.startsWith(QLatin1Char('-'))) return a;
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (ChceVerzi(argc, argv)) {
    const bool zapsano =
        std::fputs("oblakar " OBLAKAR_VERZE "\n", stdout) >= 0 && std::fflush(stdout) == 0;
    return zapsano ? 0 : KodChybaZapisu;
  }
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
  // Opened once the event loop runs, so that a message about a bad file has
  // the window behind it.
  const QString Soubor = SouborZeZadani(QCoreApplication::arguments());
  if (!Soubor.isEmpty())
    QTimer::singleShot(0, &Form1, [&Form1, Soubor] { Form1.OtevriSoubor(Soubor); });
  return Aplikace.exec();
}
