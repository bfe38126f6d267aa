// Oblakar: the vertical flight of a hydrogen balloon.
#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "preklad/Jazyk.h"
#include "ui/Unit1.h"
#include "ui/VolbaTempa.h"

namespace {

/// Exit code when the version cannot be written, the runner's code for an
/// output that cannot be written.
constexpr int KodChybaZapisu = 4;
/// Exit code of a wrong command line, as the runner's.
constexpr int KodChybneVolani = 2;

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
/// options): the first argument that is neither an option nor the value of
/// --jazyk or --tempo, or the one after "--".
QString SouborZeZadani(const QStringList& Argumenty) {
  for (qsizetype i = 1; i < Argumenty.size(); ++i) {
    const QString& a = Argumenty.at(i);
    if (a == QLatin1String("--")) return Argumenty.value(i + 1);
    // The language's and the tempo's values are no files.
    if (a == QLatin1String("--jazyk") || a == QLatin1String("--tempo")) {
      ++i;
      continue;
    }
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
  using namespace oblakar;
  const TVolbaJazyka Jazyk = VolbaJazyka(argc, argv);
  if (Jazyk.Chybna) {
    // Said in the system's language, without a display.
    QCoreApplication Aplikace(argc, argv);
    NastavJazyk(JazykSystemu(QLocale::system().uiLanguages()));
    std::fputs(("oblakar: " + ChybaVolbyJazyka(Jazyk) + "\n").toUtf8().constData(), stderr);
    return KodChybneVolani;
  }
  const TVolbaTempa Tempo = VolbaTempa(argc, argv);
  if (Tempo.Chybna) {
    // In the chosen language, without a display.
    QCoreApplication Aplikace(argc, argv);
    NastavJazyk(ZvolenyJazyk(Jazyk));
    std::fputs(("oblakar: " + ChybaVolbyTempa(Tempo) + "\n").toUtf8().constData(), stderr);
    return KodChybneVolani;
  }
  QApplication Aplikace(argc, argv);
  if (!NastavJazyk(ZvolenyJazyk(Jazyk)))
    std::fputs("oblakar: the English translation could not be loaded\n", stderr);
  // The main window creates the settings dialog right after its own start-up;
  // the first resize comes when the window is shown, after both exist.
  TForm1 Form1;
  if (Tempo.Tempo) Form1.NastavTempo(*Tempo.Tempo);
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
