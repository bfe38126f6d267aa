// A child process run as another user: permissions do not bind root, so the
// cases about them (and the memory limits, whose shortage must not spoil
// root's font cache) run as the unprivileged user "nobody" when the tests
// run as root.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <memory>

namespace oblakar::testy {

inline constexpr uid_t Nikdo = 65534;
inline constexpr gid_t SkupinaNikoho = 65534;

/// Exit codes of a child that could not become nobody, or did not exit.
inline constexpr int NestalSeNikym = 99;
inline constexpr int NeskoncilSam = 98;

/// True when children are to run as nobody: only root can become another user.
inline bool JakoNikdo() { return geteuid() == 0; }

/// In a forked child before exec (async-signal-safe): becomes nobody, with
/// no supplementary groups. False when it could not.
inline bool StanSeNikym() {
  return setgroups(0, nullptr) == 0 && setgid(SkupinaNikoho) == 0 && setuid(Nikdo) == 0;
}

/// Runs Akce in a forked child, as nobody when the tests run as root and
/// `Nikym` is set; the child's exit code is Akce's result (NestalSeNikym,
/// NeskoncilSam when it could not become nobody or did not exit).
inline int VPotomkovi(const std::function<int()>& Akce, bool Nikym = true) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (Nikym && JakoNikdo() && !StanSeNikym()) _exit(NestalSeNikym);
    _exit(Akce());
  }
  if (pid < 0) return NeskoncilSam;
  int stav = 0;
  while (waitpid(pid, &stav, 0) < 0) {
    if (errno != EINTR) return NeskoncilSam;
  }
  return WIFEXITED(stav) ? WEXITSTATUS(stav) : NeskoncilSam;
}

/// Whether the children of VPotomkovi may run `Program` (every folder on its
/// path entered, the file executable).
inline bool MuzeSpustit(const QString& Program) {
  const QByteArray cesta = QFile::encodeName(Program);
  return VPotomkovi([&] { return access(cesta.constData(), X_OK) == 0 ? 0 : 1; }) == 0;
}

/// `Program` where a child run as nobody can start it: the program itself
/// when it can, else a copy in `Slozka` (a fresh folder of the system's
/// temporary directory, opened to everyone), as a clone in root's home or
/// in a private folder needs. The copy keeps the program's name and needs
/// nothing beside it: the programs carry their resources and take Qt from
/// the system. Empty when neither works; `Duvod` says why.
inline QString ProgramProNikoho(const QString& Program, QTemporaryDir& Slozka, QString& Duvod) {
  if (MuzeSpustit(Program)) return Program;
  const QString kopie = Slozka.filePath(QFileInfo(Program).fileName());
  if (!Slozka.isValid() || !QFile::copy(Program, kopie)) {
    Duvod = QStringLiteral("cannot copy %1 to a temporary folder").arg(Program);
    return {};
  }
  chmod(QFile::encodeName(Slozka.path()).constData(), 0755);
  chmod(QFile::encodeName(kopie).constData(), 0755);
  if (MuzeSpustit(kopie)) return kopie;
  Duvod = QStringLiteral("the user nobody can run neither %1 nor its copy %2").arg(Program, kopie);
  return {};
}

/// The same, copied at most once per test process: every caller of one
/// program shares the answer and the copy, which goes with the process.
inline QString ProgramProNikoho(const QString& Program, QString& Duvod) {
  struct TKopie {
    QTemporaryDir Slozka;
    QString Cesta, Duvod;
  };
  static QMap<QString, std::shared_ptr<TKopie>> kopie;
  std::shared_ptr<TKopie>& k = kopie[Program];
  if (!k) {
    k = std::make_shared<TKopie>();
    k->Cesta = ProgramProNikoho(Program, k->Slozka, k->Duvod);
  }
  Duvod = k->Duvod;
  return k->Cesta;
}

}  // namespace oblakar::testy
