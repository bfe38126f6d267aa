// oblakar-let: flies one flight without a window and writes it out.
#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <memory>

#include "cli/Volby.h"
#include "cli/Vystup.h"

namespace {

// Qt's own notes (a missing XDG_RUNTIME_DIR and the like) are no concern of
// whoever reads this program's standard error; only its failures are.
void ZpravaQt(QtMsgType Druh, const QMessageLogContext&, const QString& Text) {
  if (Druh == QtCriticalMsg || Druh == QtFatalMsg)
    std::fputs(("oblakar-let: " + Text + "\n").toUtf8().constData(), stderr);
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace oblakar::cli;

  // Read before Qt sees them: Qt would take its own options (-platform...)
  // out of the list, and they are not options of this program.
  QStringList argumenty;
  for (int i = 0; i < argc; ++i) argumenty << QString::fromLocal8Bit(argv[i]);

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

  // Only the image needs fonts and so a GUI application; it never needs a
  // display.
  std::unique_ptr<QGuiApplication> aplikace;
  int qtArgc = 1;
  if (!volby.Obrazek.isEmpty()) {
    qInstallMessageHandler(ZpravaQt);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    aplikace = std::make_unique<QGuiApplication>(qtArgc, argv);
  }
  return Proletet(volby, stdout, stderr);
}
