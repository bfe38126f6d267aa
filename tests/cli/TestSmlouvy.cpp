// The runner's promise to a script, whatever surrounds it: the exit code
// says what happened, the standard output is empty or complete, standard
// error has at most one line, and an image asked for is complete or absent.
// The built program runs in a child set up as a hostile shell would leave
// it: closed descriptors, a full disk, a foreign platform, little memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/spolecne/JinyUzivatel.h"

extern char** environ;

namespace oblakar {
namespace {

enum class TStdout {
  Roura,        ///< a pipe the test reads
  Zavreny,      ///< closed
  Plny,         ///< /dev/full
  ZavrenaRoura  ///< a pipe nobody reads any more, as `| head -1` leaves it
};

struct TOkoli {
  TStdout Vystup = TStdout::Roura;
  bool ZavrenyVstup = false;
  bool ZavreneChyby = false;
  /// Variables to set; a null value removes the variable.
  std::vector<std::pair<std::string, const char*>> Promenne;
  /// RLIMIT_AS in bytes; 0: no limit. Short of memory, fontconfig takes its
  /// cache for stale and writes an empty one over it: such a child runs
  /// without root and with a cache directory of its own, or it could leave
  /// the machine without fonts.
  rlim_t Pamet = 0;
};

struct TBehu {
  int Kod = -1;    ///< exit code; -1 when a signal ended it
  int Signal = 0;  ///< the signal that ended it
  QByteArray Vystup, Chyby;
  std::string Nelze;  ///< why it could not run at all (the test is skipped)
};

std::vector<std::string> Prostredi(
    const std::vector<std::pair<std::string, const char*>>& Promenne) {
  std::vector<std::string> r;
  for (char** e = environ; *e; ++e) {
    const std::string s = *e;
    bool menena = false;
    for (const auto& [jmeno, hodnota] : Promenne)
      menena = menena || s.compare(0, jmeno.size() + 1, jmeno + "=") == 0;
    if (!menena) r.push_back(s);
  }
  for (const auto& [jmeno, hodnota] : Promenne)
    if (hodnota) r.push_back(jmeno + "=" + hodnota);
  return r;
}

std::vector<char*> Ukazatele(std::vector<std::string>& Texty) {
  std::vector<char*> r;
  for (std::string& t : Texty) r.push_back(t.data());
  r.push_back(nullptr);
  return r;
}

/// The runner as nobody may start it, wherever the build is (a clone in
/// root's home); empty when it cannot be arranged, `Duvod` then says why.
QString BezecProNikoho(QString& Duvod) { return testy::ProgramProNikoho(OBLAKAR_LET, Duvod); }

/// Runs oblakar-let in `Adresar` with `Okoli`; fork and exec, so that the
/// child gets exactly the descriptors, limits and signals asked for. The
/// runner speaks Czech unless `Okoli` sets the language.
TBehu Spust(std::vector<std::string> Argumenty, const TOkoli& Okoli, const QString& Adresar) {
  TBehu b;
  const bool bezRoota = Okoli.Pamet != 0 && testy::JakoNikdo();
  std::string program = OBLAKAR_LET;
  if (bezRoota) {
    QString duvod;
    program = QFile::encodeName(BezecProNikoho(duvod)).toStdString();
    if (program.empty()) {
      b.Nelze = duvod.toStdString();
      return b;
    }
  }
  Argumenty.insert(Argumenty.begin(), program);
  auto promenne = Okoli.Promenne;
  bool jazyk = false;
  for (const auto& p : promenne) jazyk = jazyk || p.first == "LANGUAGE";
  if (!jazyk) promenne.push_back({"LANGUAGE", "cs"});
  QTemporaryDir mezipamet;
  std::string domov;
  if (Okoli.Pamet != 0) {
    EXPECT_TRUE(mezipamet.isValid());
    domov = QFile::encodeName(mezipamet.path()).toStdString();
    promenne.push_back({"XDG_CACHE_HOME", domov.c_str()});
    promenne.push_back({"HOME", domov.c_str()});
  }
  if (bezRoota) {
    EXPECT_EQ(chmod(domov.c_str(), 0777), 0);
    EXPECT_EQ(chmod(QFile::encodeName(Adresar).constData(), 0777), 0);
  }
  std::vector<std::string> prostredi = Prostredi(promenne);
  std::vector<char*> argv = Ukazatele(Argumenty), envp = Ukazatele(prostredi);
  const QByteArray adresar = QFile::encodeName(Adresar);

  int vystup[2], chyby[2];
  if (pipe2(vystup, O_CLOEXEC) != 0 || pipe2(chyby, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return b;
  }
  const int plny = open("/dev/full", O_WRONLY | O_CLOEXEC);
  const int nic = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec.
    if (chdir(adresar.constData()) != 0) _exit(126);
    dup2(Okoli.Vystup == TStdout::Plny ? plny : vystup[1], STDOUT_FILENO);
    dup2(chyby[1], STDERR_FILENO);
    dup2(nic, STDIN_FILENO);
    if (Okoli.Vystup == TStdout::Zavreny) close(STDOUT_FILENO);
    if (Okoli.ZavreneChyby) close(STDERR_FILENO);
    if (Okoli.ZavrenyVstup) close(STDIN_FILENO);
    if (bezRoota && !testy::StanSeNikym()) _exit(126);
    if (Okoli.Pamet != 0) {
      const rlimit mez{Okoli.Pamet, Okoli.Pamet};
      if (setrlimit(RLIMIT_AS, &mez) != 0) _exit(126);
    }
    struct sigaction vychozi {};
    vychozi.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &vychozi, nullptr);
    sigset_t zadne;
    sigemptyset(&zadne);
    sigprocmask(SIG_SETMASK, &zadne, nullptr);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(vystup[1]);
  close(chyby[1]);
  if (plny >= 0) close(plny);
  if (nic >= 0) close(nic);
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    close(vystup[0]);
    close(chyby[0]);
    return b;
  }
  if (Okoli.Vystup == TStdout::ZavrenaRoura) {
    close(vystup[0]);
    vystup[0] = -1;
  }

  const auto konec = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  struct {
    int& Fd;
    QByteArray& Cil;
  } proudy[] = {{vystup[0], b.Vystup}, {chyby[0], b.Chyby}};
  for (;;) {
    std::vector<pollfd> cekej;
    for (const auto& p : proudy)
      if (p.Fd >= 0) cekej.push_back({p.Fd, POLLIN, 0});
    if (cekej.empty()) break;
    if (std::chrono::steady_clock::now() > konec) {
      kill(pid, SIGKILL);
      ADD_FAILURE() << "oblakar-let did not finish";
      break;
    }
    if (poll(cekej.data(), cekej.size(), 1000) < 0 && errno != EINTR) break;
    for (auto& p : proudy) {
      if (p.Fd < 0) continue;
      pollfd* f = nullptr;
      for (pollfd& c : cekej)
        if (c.fd == p.Fd) f = &c;
      if (!f || f->revents == 0) continue;
      char blok[65536];
      const ssize_t n = read(p.Fd, blok, sizeof blok);
      if (n > 0) {
        p.Cil.append(blok, n);
      } else if (n == 0 || errno != EINTR) {
        close(p.Fd);
        p.Fd = -1;
      }
    }
  }
  for (const auto& p : proudy)
    if (p.Fd >= 0) close(p.Fd);
  int stav = 0;
  while (waitpid(pid, &stav, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(stav)) b.Kod = WEXITSTATUS(stav);
  if (WIFSIGNALED(stav)) b.Signal = WTERMSIG(stav);
  return b;
}

QByteArray Obsah(const QString& Cesta) {
  QFile f(Cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The names in a directory, sorted, joined by spaces.
std::string Soubory(const QString& Adresar) {
  return QDir(Adresar)
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
      .join(' ')
      .toStdString();
}

/// The single line on standard error: it names the program, holds `Text`,
/// and carries no byte a terminal would act on.
void JedenRadekChyby(const QByteArray& Chyby, const char* Text) {
  ASSERT_TRUE(Chyby.endsWith('\n')) << Chyby.toStdString();
  ASSERT_EQ(Chyby.count('\n'), 1) << Chyby.toStdString();
  EXPECT_TRUE(Chyby.startsWith("oblakar-let: ")) << Chyby.toStdString();
  EXPECT_TRUE(Chyby.contains(Text)) << Chyby.toStdString() << "does not contain " << Text;
  for (qsizetype i = 0; i + 1 < Chyby.size(); ++i) {
    const auto c = static_cast<unsigned char>(Chyby[i]);
    EXPECT_TRUE(c >= 0x20 && c != 0x7f) << "byte " << int{c} << " at " << i;
  }
  EXPECT_EQ(QString::fromUtf8(Chyby).toUtf8(), Chyby) << "not valid UTF-8";
}

/// Where the image goes.
enum class TCil {
  Zadny,          ///< no image asked for: the working directory stays empty
  Novy,           ///< a new file
  Stary,          ///< over an earlier file
  DevFull,        ///< /dev/full
  PlnyDisk,       ///< a new file on a tmpfs too small for it
  PlnyDiskStary,  ///< over an earlier file on a tmpfs that it fills
  ChybiAdresar,   ///< into a directory that does not exist
  Pomlcka,        ///< the file "-x", named ./-x
};

enum TVystupu { VystupPrazdny, VystupUplny, VystupNepozorovany };
enum TSouboru { SouborNezadan, SouborUplny, SouborChybi, SouborPuvodni, SouborZarizeni };

struct TSmlouvy {
  const char* Jmeno;
  /// "{obrazek}" stands for the image's path.
  std::vector<std::string> Argumenty;
  TCil Cil = TCil::Zadny;
  TOkoli Okoli = {};
  int Kod = 0;
  int Signal = 0;
  TVystupu Vystup = VystupUplny;
  /// Null: nothing on standard error; else its one line holds this.
  const char* Chyba = nullptr;
  TSouboru Soubor = SouborNezadan;
  /// The call whose output is the complete one; empty: the same call in a
  /// clean environment.
  std::vector<std::string> Reference = {};
};

void PrintTo(const TSmlouvy& p, std::ostream* o) { *o << p.Jmeno; }

const QByteArray StaryObsah = "an earlier file, which must survive\n";

std::vector<std::string> SObrazkem(std::vector<std::string> Argumenty, const QString& Cesta) {
  for (std::string& a : Argumenty)
    if (a == "{obrazek}") a = QFile::encodeName(Cesta).toStdString();
  return Argumenty;
}

class Smlouva : public testing::TestWithParam<TSmlouvy> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Adresar_.isValid());
    const TCil cil = GetParam().Cil;
#ifdef OBLAKAR_SANITIZE
    if (GetParam().Okoli.Pamet != 0)
      GTEST_SKIP() << "AddressSanitizer reserves more address space than this limit allows";
#endif
    if (cil == TCil::PlnyDisk || cil == TCil::PlnyDiskStary) {
      if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
      Disk_ = Adresar_.filePath("disk");
      ASSERT_TRUE(QDir().mkdir(Disk_));
      // One page: the earlier file fills it, the image does not fit.
      if (mount("tmpfs", QFile::encodeName(Disk_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                "size=4k,mode=0755") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
      Pripojen_ = true;
    }
  }

  void TearDown() override {
    if (Pripojen_) umount2(QFile::encodeName(Disk_).constData(), MNT_DETACH);
  }

  /// The image's path, and the directory that must hold nothing else.
  std::pair<QString, QString> Cil() const {
    const QString a = Adresar_.path();
    switch (GetParam().Cil) {
      case TCil::Zadny:
        return {QString(), a};
      case TCil::Novy:
      case TCil::Stary:
        return {a + "/let.png", a};
      case TCil::DevFull:
        return {"/dev/full", QString()};
      case TCil::PlnyDisk:
      case TCil::PlnyDiskStary:
        return {Disk_ + "/let.png", Disk_};
      case TCil::ChybiAdresar:
        return {a + "/neni/let.png", a};
      case TCil::Pomlcka:
        return {"./-x", a};
    }
    return {};
  }

  QTemporaryDir Adresar_;
  QString Disk_;
  bool Pripojen_ = false;
};

TEST_P(Smlouva, KodVystupJedenRadekASouborCelyNeboZadny) {
  const TSmlouvy& r = GetParam();
  const auto [obrazek, adresar] = Cil();
  if (r.Cil == TCil::Stary || r.Cil == TCil::PlnyDiskStary) {
    QFile f(obrazek);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(StaryObsah) == StaryObsah.size());
  }

  // The complete output and image: the same call with nothing hostile about.
  QTemporaryDir ciste;
  ASSERT_TRUE(ciste.isValid());
  const QString vzorObrazku = ciste.filePath("vzor.png");
  TBehu vzor;
  if (r.Vystup == VystupUplny || r.Soubor == SouborUplny) {
    vzor = Spust(r.Reference.empty() ? SObrazkem(r.Argumenty, vzorObrazku) : r.Reference, {},
                 ciste.path());
    ASSERT_TRUE(vzor.Kod == 0 || vzor.Kod == 3) << vzor.Chyby.toStdString();
  }

  const TBehu b = Spust(SObrazkem(r.Argumenty, obrazek), r.Okoli, Adresar_.path());
  if (!b.Nelze.empty()) GTEST_SKIP() << b.Nelze;

  EXPECT_EQ(b.Kod, r.Kod) << b.Chyby.toStdString();
  EXPECT_EQ(b.Signal, r.Signal);
  switch (r.Vystup) {
    case VystupPrazdny:
      EXPECT_TRUE(b.Vystup.isEmpty()) << b.Vystup.left(300).toStdString();
      break;
    case VystupUplny:
      EXPECT_FALSE(b.Vystup.isEmpty());
      EXPECT_TRUE(b.Vystup == vzor.Vystup)
          << b.Vystup.size() << " bytes, the complete output has " << vzor.Vystup.size();
      break;
    case VystupNepozorovany:
      break;
  }
  if (r.Chyba) {
    JedenRadekChyby(b.Chyby, r.Chyba);
  } else {
    EXPECT_TRUE(b.Chyby.isEmpty()) << b.Chyby.toStdString();
  }

  QStringList ocekavane;  // what the directory holds afterwards
  switch (r.Soubor) {
    case SouborNezadan:
    case SouborChybi:
      EXPECT_FALSE(!obrazek.isEmpty() && QFileInfo::exists(QDir(Adresar_.path()).filePath(obrazek)))
          << "a file is left behind";
      break;
    case SouborUplny: {
      const QString cesta = QDir(Adresar_.path()).filePath(obrazek);
      EXPECT_TRUE(QFileInfo(cesta).isFile());
      ASSERT_FALSE(Obsah(vzorObrazku).isEmpty());
      EXPECT_TRUE(Obsah(cesta) == Obsah(vzorObrazku)) << "the image is not the complete one";
      ocekavane << QFileInfo(cesta).fileName();
      break;
    }
    case SouborPuvodni:
      EXPECT_EQ(Obsah(obrazek), StaryObsah) << "the earlier file was harmed";
      ocekavane << QFileInfo(obrazek).fileName();
      break;
    case SouborZarizeni: {
      struct stat s {};
      ASSERT_EQ(stat("/dev/full", &s), 0);
      EXPECT_TRUE(S_ISCHR(s.st_mode)) << "/dev/full is no longer a device";
      break;
    }
  }
  // Nothing else, such as a temporary file, is left where the image goes.
  if (!adresar.isEmpty()) {
    if (adresar == Adresar_.path() && !Disk_.isEmpty()) ocekavane << "disk";
    ocekavane.sort();
    EXPECT_EQ(Soubory(adresar), ocekavane.join(' ').toStdString());
  }
}

const std::vector<std::string> Kratky = {"--kroky", "3", "--obrazek", "{obrazek}"};

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TOkoli Platforma(const char* Jmeno) {
  TOkoli o;
  o.Promenne = {{"QT_QPA_PLATFORM", Jmeno}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}};
  return o;
}

TOkoli Promenne(std::vector<std::pair<std::string, const char*>> Promenne) {
  TOkoli o;
  o.Promenne = std::move(Promenne);
  return o;
}

TOkoli Vystup(TStdout Vystup) {
  TOkoli o;
  o.Vystup = Vystup;
  return o;
}

TOkoli BezVystupuAChyb() {
  TOkoli o = Vystup(TStdout::Zavreny);
  o.ZavreneChyby = true;
  return o;
}

TOkoli BezVstupu() {
  TOkoli o;
  o.ZavrenyVstup = true;
  return o;
}

TOkoli Pamet(rlim_t Bajtu) {
  TOkoli o;
  o.Pamet = Bajtu;
  return o;
}

using enum TCil;

INSTANTIATE_TEST_SUITE_P(
    Pripady, Smlouva,
    testing::Values(
        // An image that could not be written.
        TSmlouvy{.Jmeno = "obrazek_na_dev_full",
                 .Argumenty = Kratky,
                 .Cil = DevFull,
                 .Kod = 4,
                 .Chyba = "není to obyčejný soubor",
                 .Soubor = SouborZarizeni},
        TSmlouvy{.Jmeno = "obrazek_na_dev_full_nejmensi",
                 .Argumenty = Plus(Kratky, {"--rozmer", "700x560"}),
                 .Cil = DevFull,
                 .Kod = 4,
                 .Chyba = "není to obyčejný soubor",
                 .Soubor = SouborZarizeni},
        TSmlouvy{.Jmeno = "plny_disk",
                 .Argumenty = Kratky,
                 .Cil = PlnyDisk,
                 .Kod = 4,
                 .Chyba = "není místo",
                 .Soubor = SouborChybi},
        TSmlouvy{.Jmeno = "plny_disk_se_starym_souborem",
                 .Argumenty = Kratky,
                 .Cil = PlnyDiskStary,
                 .Kod = 4,
                 .Chyba = "není místo",
                 .Soubor = SouborPuvodni},
        TSmlouvy{.Jmeno = "chybejici_adresar",
                 .Argumenty = Kratky,
                 .Cil = ChybiAdresar,
                 .Kod = 4,
                 .Chyba = "složka neexistuje",
                 .Soubor = SouborChybi},
        TSmlouvy{.Jmeno = "prepsani_stareho_souboru",
                 .Argumenty = Kratky,
                 .Cil = Stary,
                 .Soubor = SouborUplny},
        // The platform the environment names.
        TSmlouvy{.Jmeno = "platforma_xcb_bez_displeje",
                 .Argumenty = Kratky,
                 .Cil = Novy,
                 .Okoli = Platforma("xcb"),
                 .Soubor = SouborUplny},
        TSmlouvy{.Jmeno = "platforma_neznama",
                 .Argumenty = Kratky,
                 .Cil = Novy,
                 .Okoli = Platforma("bogus"),
                 .Soubor = SouborUplny},
        // Qt's settings of the environment neither end the run nor change the image.
        TSmlouvy{.Jmeno = "fatalni_varovani_qt",
                 .Argumenty = Kratky,
                 .Cil = Novy,
                 .Okoli = Promenne({{"QT_FATAL_WARNINGS", "1"}, {"QT_FATAL_CRITICALS", "1"}}),
                 .Soubor = SouborUplny},
        TSmlouvy{.Jmeno = "meritko_a_rozliseni_pisma",
                 .Argumenty = Kratky,
                 .Cil = Novy,
                 .Okoli = Promenne({{"QT_SCALE_FACTOR", "2"},
                                    {"QT_FONT_DPI", "200"},
                                    {"QT_SCREEN_SCALE_FACTORS", "3"},
                                    {"QT_USE_PHYSICAL_DPI", "1"},
                                    {"QT_QPA_PLATFORMTHEME", "gtk3"}}),
                 .Soubor = SouborUplny},
        // Closed standard descriptors.
        TSmlouvy{.Jmeno = "zavreny_vystup",
                 .Argumenty = Kratky,
                 .Cil = Novy,
                 .Okoli = Vystup(TStdout::Zavreny),
                 .Kod = 4,
                 .Vystup = VystupNepozorovany,
                 .Chyba = "standardní výstup",
                 .Soubor = SouborChybi},
        TSmlouvy{.Jmeno = "zavreny_vystup_souhrn",
                 .Argumenty = {"--souhrn"},
                 .Okoli = Vystup(TStdout::Zavreny),
                 .Kod = 4,
                 .Vystup = VystupNepozorovany,
                 .Chyba = "standardní výstup"},
        TSmlouvy{.Jmeno = "zavreny_vystup_chybne_volani",
                 .Argumenty = {"--objem", "x"},
                 .Okoli = Vystup(TStdout::Zavreny),
                 .Kod = 2,
                 .Vystup = VystupNepozorovany,
                 .Chyba = "--objem"},
        TSmlouvy{.Jmeno = "zavreny_vystup_i_chyby",
                 .Argumenty = Kratky,
                 .Cil = Novy,
                 .Okoli = BezVystupuAChyb(),
                 .Kod = 4,
                 .Vystup = VystupNepozorovany,
                 .Soubor = SouborChybi},
        TSmlouvy{.Jmeno = "zavreny_vstup",
                 .Argumenty = Kratky,
                 .Cil = Novy,
                 .Okoli = BezVstupu(),
                 .Soubor = SouborUplny},
        // Every output checks its writes.
        TSmlouvy{.Jmeno = "napoveda_na_dev_full",
                 .Argumenty = {"--help"},
                 .Okoli = Vystup(TStdout::Plny),
                 .Kod = 4,
                 .Vystup = VystupNepozorovany,
                 .Chyba = "výstup nelze zapsat"},
        TSmlouvy{.Jmeno = "verze_na_dev_full",
                 .Argumenty = {"--version"},
                 .Okoli = Vystup(TStdout::Plny),
                 .Kod = 4,
                 .Vystup = VystupNepozorovany,
                 .Chyba = "výstup nelze zapsat"},
        TSmlouvy{.Jmeno = "tabulka_na_dev_full",
                 .Argumenty = {"--kroky", "3"},
                 .Okoli = Vystup(TStdout::Plny),
                 .Kod = 4,
                 .Vystup = VystupNepozorovany,
                 .Chyba = "výstup nelze zapsat"},
        // A closed pipe may end the runner, but not halfway through the image.
        TSmlouvy{.Jmeno = "zavrena_roura",
                 .Argumenty = {"--obrazek", "{obrazek}"},
                 .Cil = Novy,
                 .Okoli = Vystup(TStdout::ZavrenaRoura),
                 .Kod = -1,
                 .Signal = SIGPIPE,
                 .Vystup = VystupNepozorovany,
                 .Soubor = SouborUplny},
        // Too little memory for the image.
        TSmlouvy{.Jmeno = "malo_pameti_na_obrazek",
                 .Argumenty = {"--kroky", "3", "--rozmer", "10000x10000", "--obrazek", "{obrazek}"},
                 .Cil = Novy,
                 .Okoli = Pamet(rlim_t{300} << 20),
                 .Kod = 4,
                 .Vystup = VystupPrazdny,
                 .Chyba = "nestačí paměť",
                 .Soubor = SouborChybi},
        // Error lines show what a terminal would act on.
        TSmlouvy{.Jmeno = "escape_sekvence_v_hodnote",
                 .Argumenty = {"--objem", "1\x1b]0;x\a"},
                 .Kod = 2,
                 .Vystup = VystupPrazdny,
                 .Chyba = "„1\\e]0;x\\x07“"},
        TSmlouvy{.Jmeno = "novy_radek_v_hodnote",
                 .Argumenty = {"--odhod", "5:0.1\n6:0.2"},
                 .Kod = 2,
                 .Vystup = VystupPrazdny,
                 .Chyba = "„5:0.1\\n6:0.2“"},
        TSmlouvy{.Jmeno = "neplatne_utf8_v_hodnote",
                 .Argumenty = {"--objem", "\xff\xfe"},
                 .Kod = 2,
                 .Vystup = VystupPrazdny,
                 .Chyba = "„\\xff\\xfe“"},
        TSmlouvy{.Jmeno = "neplatne_utf8_v_nazvu",
                 .Argumenty = {"--obrazek", "\xff.png"},
                 .Kod = 2,
                 .Vystup = VystupPrazdny,
                 .Chyba = "„\\xff.png“"},
        TSmlouvy{.Jmeno = "neznama_volba_s_escape",
                 .Argumenty = {"--\x1b[2J"},
                 .Kod = 2,
                 .Vystup = VystupPrazdny,
                 .Chyba = "--\\e[2J"},
        // A value is never one of the runner's options.
        TSmlouvy{.Jmeno = "volba_misto_hodnoty",
                 .Argumenty = {"--obrazek", "--souhrn", "--kroky", "2"},
                 .Kod = 2,
                 .Vystup = VystupPrazdny,
                 .Chyba = "chybí hodnota SOUBOR.png"},
        TSmlouvy{.Jmeno = "napoveda_misto_hodnoty",
                 .Argumenty = {"--kroky", "--help"},
                 .Kod = 2,
                 .Vystup = VystupPrazdny,
                 .Chyba = "chybí hodnota"},
        TSmlouvy{.Jmeno = "soubor_zacinajici_pomlckou",
                 .Argumenty = {"--kroky", "2", "--obrazek", "{obrazek}"},
                 .Cil = Pomlcka,
                 .Soubor = SouborUplny},
        TSmlouvy{.Jmeno = "zaporne_cislo_jako_hodnota",
                 .Argumenty = {"--objem", "-5", "--kroky", "2", "--souhrn"},
                 .Reference = {"--objem=-5", "--kroky=2", "--souhrn"}},
        // Shares are read as written.
        TSmlouvy{.Jmeno = "podil_s_podtecenim",
                 .Argumenty = {"--odhod", "5:1e-400", "--kroky", "6", "--souhrn"},
                 .Reference = {"--odhod", "5:0", "--kroky", "6", "--souhrn"}},
        TSmlouvy{.Jmeno = "podil_nad_jednou_jen_v_textu",
                 .Argumenty = {"--odhod", "5:1.00000000000000000001"},
                 .Kod = 2,
                 .Vystup = VystupPrazdny,
                 .Chyba = "je větší než 1"},
        TSmlouvy{.Jmeno = "podil_zaporna_nula",
                 .Argumenty = {"--vypust", "5:-0"},
                 .Kod = 2,
                 .Vystup = VystupPrazdny,
                 .Chyba = "znaménko minus"},
        TSmlouvy{.Jmeno = "napoveda_s_chybnou_hodnotou",
                 .Argumenty = {"--help", "--objem", "abc"},
                 .Kod = 2,
                 .Vystup = VystupPrazdny,
                 .Chyba = "„abc“"}),
    [](const testing::TestParamInfo<TSmlouvy>& i) { return std::string(i.param.Jmeno); });

// Whatever the limit on its memory, the runner either writes everything or
// says "nestačí paměť" with nothing written: it finds the least limit that
// lets the image through, then runs with a little less, step by step, where
// the image fits and what comes after it may not.
TEST(SmlouvaPameti, KazdyLimitDaCelyVysledekNeboJedinyRadekANic) {
#ifdef OBLAKAR_SANITIZE
  GTEST_SKIP() << "AddressSanitizer reserves more address space than these limits allow";
#endif
  const std::vector<std::string> argumenty = {"--souhrn", "--kroky",   "3",
                                              "--rozmer", "4000x4000", "--obrazek"};
  QTemporaryDir ciste;
  ASSERT_TRUE(ciste.isValid());
  const TBehu vzor = Spust(Plus(argumenty, {"vzor.png"}), {}, ciste.path());
  ASSERT_EQ(vzor.Kod, 0) << vzor.Chyby.toStdString();
  const QByteArray vzorObrazku = Obsah(ciste.filePath("vzor.png"));
  ASSERT_FALSE(vzorObrazku.isEmpty());

  QString nelze;
  if (testy::JakoNikdo() && BezecProNikoho(nelze).isEmpty()) GTEST_SKIP() << nelze.toStdString();

  int uspechu = 0, neuspechu = 0;
  auto zkus = [&](rlim_t Kb) {
    SCOPED_TRACE(std::to_string(Kb) + " kB");
    QTemporaryDir a;
    EXPECT_TRUE(a.isValid());
    const TBehu b = Spust(Plus(argumenty, {"let.png"}), Pamet(Kb << 10), a.path());
    EXPECT_EQ(b.Nelze, "");
    if (b.Kod == 0) {
      ++uspechu;
      EXPECT_TRUE(b.Vystup == vzor.Vystup);
      EXPECT_TRUE(b.Chyby.isEmpty()) << b.Chyby.toStdString();
      EXPECT_TRUE(Obsah(a.filePath("let.png")) == vzorObrazku) << "the image is not complete";
      EXPECT_EQ(Soubory(a.path()), "let.png");
      return true;
    }
    ++neuspechu;
    EXPECT_EQ(b.Kod, 4) << "signal " << b.Signal;
    EXPECT_TRUE(b.Vystup.isEmpty()) << b.Vystup.size() << " bytes of output";
    JedenRadekChyby(b.Chyby, "nestačí paměť");
    EXPECT_EQ(Soubory(a.path()), "") << "a file is left behind";
    return false;
  };

  // Below some 75 MB the dynamic loader cannot even map Qt: that is before
  // the runner's first line of code.
  rlim_t malo = 128 << 10, dost = 2 << 20;  // kB
  ASSERT_FALSE(zkus(malo));
  ASSERT_TRUE(zkus(dost));
  while (dost - malo > 1024) {
    const rlim_t stred = (malo + dost) / 2;
    (zkus(stred) ? dost : malo) = stred;
  }
  for (rlim_t k = 1; k <= 24; ++k) zkus(dost - k * 256);
  EXPECT_GT(uspechu, 0);
  EXPECT_GT(neuspechu, 0);
}

// A build nobody may enter (a clone in root's home, a private temporary
// folder): the runner the memory cases start as nobody still starts.
TEST(SmlouvaPameti, BezecZeZavreneSlozkySeSpusti) {
  if (!testy::JakoNikdo()) GTEST_SKIP() << "only root runs a child as another user";
  QTemporaryDir zavrena;  // 0700, as mktemp -d makes it
  ASSERT_TRUE(zavrena.isValid());
  const QString uvnitr = zavrena.filePath("oblakar-let");
  ASSERT_TRUE(QFile::copy(OBLAKAR_LET, uvnitr));
  ASSERT_FALSE(testy::MuzeSpustit(uvnitr)) << "the fixture's folder is open to nobody";

  QTemporaryDir slozka;
  QString duvod;
  const QString program = testy::ProgramProNikoho(uvnitr, slozka, duvod);
  ASSERT_FALSE(program.isEmpty()) << duvod.toStdString();
  const QByteArray cesta = QFile::encodeName(program);
  EXPECT_EQ(testy::VPotomkovi([&] {
              const int nic = open("/dev/null", O_WRONLY);
              dup2(nic, STDOUT_FILENO);
              execl(cesta.constData(), cesta.constData(), "--version", static_cast<char*>(nullptr));
              return 127;
            }),
            0);
}

// Both programs the tests start as nobody, built where nobody may enter:
// one copy each however often asked, which nobody runs. The measuring
// program writes its measurement as nobody, of the command it ran.
struct TProgramProNikoho {
  const char* Jmeno;
  const char* Cesta;
};

void PrintTo(const TProgramProNikoho& p, std::ostream* os) { *os << p.Jmeno; }

class ProgramZeZavreneSlozky : public testing::TestWithParam<TProgramProNikoho> {};

TEST_P(ProgramZeZavreneSlozky, NikdoHoSpustiZJedneKopie) {
  if (!testy::JakoNikdo()) GTEST_SKIP() << "only root runs a child as another user";
  QTemporaryDir zavrena;
  ASSERT_TRUE(zavrena.isValid());
  const QString jmeno = QFileInfo(QString::fromUtf8(GetParam().Cesta)).fileName();
  const QString uvnitr = zavrena.filePath(jmeno);
  ASSERT_TRUE(QFile::copy(QString::fromUtf8(GetParam().Cesta), uvnitr));
  ASSERT_FALSE(testy::MuzeSpustit(uvnitr)) << "the fixture's folder is open to nobody";

  QString duvod, znovu;
  const QString program = testy::ProgramProNikoho(uvnitr, duvod);
  ASSERT_FALSE(program.isEmpty()) << duvod.toStdString();
  EXPECT_EQ(testy::ProgramProNikoho(uvnitr, znovu), program);
  EXPECT_EQ(QFileInfo(program).fileName(), jmeno);
  EXPECT_TRUE(Obsah(program) == Obsah(uvnitr));

  QTemporaryDir zprava;
  ASSERT_TRUE(zprava.isValid());
  chmod(QFile::encodeName(zprava.path()).constData(), 0777);
  const QByteArray cesta = QFile::encodeName(program),
                   mereni = QFile::encodeName(zprava.filePath(QStringLiteral("mereni")));
  const bool spoustec = jmeno != QStringLiteral("oblakar-let");
  EXPECT_EQ(testy::VPotomkovi([&] {
              const int nic = open("/dev/null", O_WRONLY);
              dup2(nic, STDOUT_FILENO);
              if (spoustec) {
                execl(cesta.constData(), cesta.constData(), mereni.constData(), "/bin/true",
                      static_cast<char*>(nullptr));
              } else {
                execl(cesta.constData(), cesta.constData(), "--version",
                      static_cast<char*>(nullptr));
              }
              return 127;
            }),
            0);
  if (spoustec) {
    EXPECT_TRUE(Obsah(zprava.filePath(QStringLiteral("mereni"))).endsWith(" 0\n"));
  }
}

INSTANTIATE_TEST_SUITE_P(Programy, ProgramZeZavreneSlozky,
                         testing::Values(TProgramProNikoho{"bezec", OBLAKAR_LET},
                                         TProgramProNikoho{"spoustec", OBLAKAR_SPOUSTEC}),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

}  // namespace
}  // namespace oblakar
