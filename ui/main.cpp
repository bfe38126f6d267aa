// Oblakar: the vertical flight of a hydrogen balloon.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "preklad/Argumenty.h"
#include "preklad/Jazyk.h"
#include "ui/Meritko.h"
#include "ui/PorovnaniOkna.h"
#include "ui/Unit1.h"
#include "ui/PrekladOkna.h"
#include "ui/Zadani.h"
#include "ui/ZobrazeniOkna.h"
#include "ui/Zpravy.h"
#include "ui/VolbaTempa.h"

namespace {

/// Exit code when the help or the version cannot be written, the runner's
/// code for an output that cannot be written.
constexpr int KodChybaZapisu = 4;
/// Exit code of a wrong command line, as the runner's.
constexpr int KodChybneVolani = 2;

/// A closed standard descriptor would be taken by the next file opened (Qt
/// opens several): each closed one is opened on /dev/null. False when
/// standard output was closed.
bool OtevriStandardni() {
  bool Vystup = true;
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) Vystup = false;
    const int novy = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (novy >= 0 && novy != fd) close(novy);
  }
  return Vystup;
}

void Zprava(const QString& Text) {
  std::fputs(("oblakar: " + oblakar::Citelne(Text) + "\n").toUtf8().constData(), stderr);
  std::fflush(stderr);
}

/// The help, the version or why the call is wrong, without a display and
/// without the window.
int BezOkna(int argc, char** argv, const oblakar::TVolbaJazyka& Jazyk, bool Vystup) {
  using namespace oblakar;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QCoreApplication Aplikace(qtArgc, qtArgv);
  if (Jazyk.Chybna) {
    // Said in the system's language: the option's own value cannot choose it.
    NastavJazyk(JazykSystemu(QLocale::system().uiLanguages()));
    Zprava(ChybaVolbyJazyka(Jazyk));
    return KodChybneVolani;
  }
  NastavJazyk(ZvolenyJazyk(Jazyk));
  // Read again, now in the chosen language.
  const ui::TZadani Zadani = ui::RozeberZadani(argc, argv);
  if (!Zadani.Chyba.isEmpty()) {
    Zprava(Zadani.Chyba);
    return KodChybneVolani;
  }
  if (const TVolbaTempa Tempo = VolbaTempa(argc, argv); Tempo.Chybna) {
    Zprava(ChybaVolbyTempa(Tempo));
    return KodChybneVolani;
  }
  const QByteArray Text =
      Zadani.Napoveda ? ui::NapovedaOkna().toUtf8() : QByteArray("oblakar " OBLAKAR_VERZE "\n");
  const bool zapsano = Vystup &&
                       std::fwrite(Text.constData(), 1, static_cast<std::size_t>(Text.size()),
                                   stdout) == static_cast<std::size_t>(Text.size()) &&
                       std::fflush(stdout) == 0;
  if (!zapsano) {
    Zprava(QCoreApplication::translate("Vystup", "výstup nelze zapsat"));
    return KodChybaZapisu;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace oblakar;
  const bool Vystup = OtevriStandardni();
  const TVolbaJazyka Jazyk = VolbaJazyka(argc, argv);
  const ui::TZadani Zadani = ui::RozeberZadani(argc, argv);
  const TVolbaTempa Tempo = VolbaTempa(argc, argv);
  if (Jazyk.Chybna || !Zadani.Chyba.isEmpty() || Zadani.Napoveda || Zadani.Verze || Tempo.Chybna)
    return BezOkna(argc, argv, Jazyk, Vystup);
  // A scale Qt cannot show the window at is dropped before Qt reads it.
  const QStringList Meritka = ui::OdeberChybnaMeritka();
  // Qt sees its own options only: neither the file nor the language is its.
  std::vector<char*> ProQt{argv[0]};
  for (const int i : Zadani.ProQt) ProQt.push_back(argv[i]);
  int qtArgc = static_cast<int>(ProQt.size());
  ProQt.push_back(nullptr);
  // The launcher's name, so that a task bar joins the window to it: X11
  // takes the window's class from the application's name, which the
  // platform reads as the application object is made.
  QCoreApplication::setApplicationName(QStringLiteral("cz.oblakar.Oblakar"));
  QGuiApplication::setDesktopFileName(QStringLiteral("cz.oblakar.Oblakar"));
  QApplication Aplikace(qtArgc, ProQt.data());
  ui::HlidejZpravy();
  // --jazyk for this run, else the window's last choice, else the system's.
  const std::optional<TJazyk> Ulozeny = Jazyk.Zadana ? std::nullopt : ui::UlozenyJazyk();
  if (!NastavJazyk(Ulozeny ? *Ulozeny : ZvolenyJazyk(Jazyk)))
    std::fputs("oblakar: the English translation could not be loaded\n", stderr);
  for (const QString& m : Meritka) Zprava(ui::ZpravaOMeritku(m));
  // Its icon, the launcher's.
  QIcon Ikona;
  for (const int r : {16, 32, 48, 64, 128, 256})
    Ikona.addFile(QStringLiteral(":/ikona/%1x%1/cz.oblakar.Oblakar.png").arg(r), QSize(r, r));
  QApplication::setWindowIcon(Ikona);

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
  if (Zadani.Projektor) Form1.Zobrazeni().NastavProjektor(true);
  Form1.showMaximized();
  // Opened once the event loop runs, so that a message about a bad file has
  // the window behind it.
  if (!Zadani.Soubor.isEmpty())
    QTimer::singleShot(0, &Form1, [&Form1, &Zadani] { Form1.OtevriSoubor(Zadani.Soubor); });
  QTimer::singleShot(0, &Form1, [&Form1, &Zadani] {
    for (const QString& c : Zadani.Porovnat) Form1.Porovnani().PridejSoubor(c);
  });
  return Aplikace.exec();
}
