// oblakar-let: flies one flight without a window and writes it out.
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cli/Volby.h"
#include "cli/Vystup.h"
#include "preklad/Jazyk.h"

namespace {

// Qt's own notes (a missing XDG_RUNTIME_DIR and the like) are no concern of
// whoever reads this program's standard error; only its failures are.
void ZpravaQt(QtMsgType Druh, const QMessageLogContext&, const QString& Text) {
  if (Druh == QtCriticalMsg || Druh == QtFatalMsg)
    std::fputs(("oblakar-let: " + Text + "\n").toUtf8().constData(), stderr);
}

/// An image asked for: only it needs fonts and so a GUI application. The
/// command line is read in full later; a malformed one is refused then.
bool ChceObrazek(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return false;
    if (std::strcmp(argv[i], "--obrazek") == 0 || std::strncmp(argv[i], "--obrazek=", 10) == 0)
      return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace oblakar::cli;

  // Read before Qt sees them: Qt would take its own options (-platform...)
  // out of the list, and they are not options of this program.
  QStringList argumenty;
  for (int i = 0; i < argc; ++i) argumenty << QString::fromLocal8Bit(argv[i]);

  // The application object holds the translations, so it comes before any
  // text; an image needs a GUI one, never a display.
  std::unique_ptr<QCoreApplication> aplikace;
  int qtArgc = 1;
  if (ChceObrazek(argc, argv)) {
    qInstallMessageHandler(ZpravaQt);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    aplikace = std::make_unique<QGuiApplication>(qtArgc, argv);
  } else {
    aplikace = std::make_unique<QCoreApplication>(qtArgc, argv);
  }
  const oblakar::TVolbaJazyka jazyk = oblakar::VolbaJazyka(argc, argv);
  if (jazyk.Chybna) {
    oblakar::NastavJazyk(oblakar::JazykSystemu(QLocale::system().uiLanguages()));
    std::fputs(("oblakar-let: " + oblakar::ChybaVolbyJazyka(jazyk) + "\n").toUtf8().constData(),
               stderr);
    return KodChybneVolani;
  }
  oblakar::NastavJazyk(oblakar::ZvolenyJazyk(jazyk));

  const TRozbor rozbor = RozeberArgumenty(argumenty);
  if (!rozbor.Volby) {
    std::fputs(("oblakar-let: " + rozbor.Chyba + "\n").toUtf8().constData(), stderr);
    return KodChybneVolani;
  }
  const TVolby& volby = *rozbor.Volby;
  if (volby.Napoveda) {
    std::fputs(Napoveda().toUtf8().constData(), stdout);
    return KodUspech;
  }
  if (volby.Verze) {
    std::fputs("oblakar-let " OBLAKAR_VERZE "\n", stdout);
    return KodUspech;
  }

  return Proletet(volby, stdout, stderr);
}
