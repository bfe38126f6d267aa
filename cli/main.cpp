// oblakar-let: flies one flight without a window and writes it out.
#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

#include "cli/Volby.h"
#include "cli/Vystup.h"

namespace {

// Qt's own notes (a missing XDG_RUNTIME_DIR and the like) are no concern of
// whoever reads this program's standard error; only its failures are. A
// fatal one (no platform plugin loads when memory is short) would abort:
// the image cannot be made, which is exit code 4, said in one line.
void ZpravaQt(QtMsgType Druh, const QMessageLogContext&, const QString& Text) {
  if (Druh == QtCriticalMsg) oblakar::cli::Zprava(stderr, Text);
  if (Druh == QtFatalMsg) {
    oblakar::cli::Zprava(stderr,
                         "obrázek nelze nakreslit, Qt selhalo: " + Text.section('\n', 0, 0));
    _exit(oblakar::cli::KodChybaZapisu);
  }
}

// Qt's variables that would change the image (scale, font resolution, a
// theme's fonts) or end the run at a mere warning: the image is the same
// whoever runs it.
constexpr const char* PromenneQt[] = {
    "QT_SCALE_FACTOR",      "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY",
    "QT_FONT_DPI",          "QT_USE_PHYSICAL_DPI",     "QT_ENABLE_HIGHDPI_SCALING",
    "QT_QPA_PLATFORMTHEME", "QT_FATAL_WARNINGS",       "QT_FATAL_CRITICALS",
};

struct TStandardni {
  bool Vystup = true;  ///< standard output was open
  bool Uspech = true;  ///< every closed one now refers to /dev/null
};

/// A closed standard descriptor would be taken by the next file opened (Qt
/// opens several), and the output written into it: each closed one is
/// opened on /dev/null, and a closed standard output is remembered.
TStandardni OtevriStandardni() {
  TStandardni s;
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) s.Vystup = false;
    // The lowest free descriptor: this one, the lower ones being open.
    const int novy = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (novy != fd) {
      if (novy >= 0) close(novy);
      s.Uspech = false;
    }
  }
  return s;
}

/// Writes the help or the version; a failed write is exit code 4.
int Vypis(const QByteArray& Text) {
  std::fwrite(Text.constData(), 1, static_cast<std::size_t>(Text.size()), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    oblakar::cli::Zprava(stderr, "výstup nelze zapsat");
    return oblakar::cli::KodChybaZapisu;
  }
  return oblakar::cli::KodUspech;
}

int Beh(int argc, char* argv[], const TStandardni& Standardni) {
  using namespace oblakar::cli;

  // Read before Qt sees them: Qt would take its own options (-platform...)
  // out of the list, and they are not options of this program.
  QStringList argumenty;
  for (int i = 0; i < argc; ++i) argumenty << TextArgumentu(argv[i]);

  const TRozbor rozbor = RozeberArgumenty(argumenty);
  if (!rozbor.Volby) {
    Zprava(stderr, rozbor.Chyba);
    return KodChybneVolani;
  }
  if (!Standardni.Vystup) {
    Zprava(stderr, "standardní výstup je zavřený, není kam psát");
    return KodChybaZapisu;
  }
  const TVolby& volby = *rozbor.Volby;
  if (volby.Napoveda) return Vypis(Napoveda().toUtf8());
  if (volby.Verze) return Vypis("oblakar-let " OBLAKAR_VERZE "\n");

  // Only the image needs fonts and so a GUI application; it never needs a
  // display, whatever platform the environment names, nor anything else of
  // the environment's Qt settings.
  std::unique_ptr<QGuiApplication> aplikace;
  int qtArgc = 1;
  if (!volby.Obrazek.isEmpty()) {
    qInstallMessageHandler(ZpravaQt);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* p : PromenneQt) qunsetenv(p);
    aplikace = std::make_unique<QGuiApplication>(qtArgc, argv);
  }
  return Proletet(volby, stdout, stderr);
}

}  // namespace

int main(int argc, char* argv[]) {
  // First of all, before anything opens a file.
  const TStandardni standardni = OtevriStandardni();
  if (!standardni.Uspech) return oblakar::cli::KodChybaZapisu;
  try {
    return Beh(argc, argv, standardni);
  } catch (const std::bad_alloc&) {
    // Nothing that could need memory: a literal, unbuffered stderr.
    std::fputs("oblakar-let: nestačí paměť\n", stderr);
    return oblakar::cli::KodChybaZapisu;
  }
}
