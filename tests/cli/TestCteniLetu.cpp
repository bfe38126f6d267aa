// oblakar-let reading hostile flight files: its memory stays a small multiple
// of the file's size whatever the file holds, too little memory is exit 4 and
// one line, and a path is refused by what it really is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "soubor/SouborLetu.h"
#include "tests/spolecne/JinyUzivatel.h"

namespace oblakar {
namespace {

struct TBehLetu {
  int Kod = -1;    ///< exit code; -1 when a signal ended it or it did not end
  int Signal = 0;  ///< the signal that ended it
  long MaxRssKb = 0;
  QByteArray Vystup, Chyby;
  std::string Nelze;  ///< why it could not run at all (the test is skipped)
};

/// Program as the run starts it: as nobody, from where nobody can start it.
std::string Spustitelny(const char* Program, bool Nikdo, std::string& Nelze) {
  if (!Nikdo || !testy::JakoNikdo()) return Program;
  QString duvod;
  const QString p = testy::ProgramProNikoho(QString::fromUtf8(Program), duvod);
  if (p.isEmpty()) Nelze = duvod.toStdString();
  return QFile::encodeName(p).toStdString();
}

/// Runs oblakar-let in Adresar: with RLIMIT_AS at Pamet bytes (0: none), as
/// the user nobody when asked and the tests run as root, at most Limit
/// seconds; its peak resident size as oblakar_spoustec measured it. Nelze
/// says why when nobody can start neither the programs nor their copies.
TBehLetu Spust(std::vector<std::string> Argumenty, const QString& Adresar, rlim_t Pamet = 0,
               bool Nikdo = false, int Limit = 60) {
  TBehLetu b;
  const std::string spoustec = Spustitelny(OBLAKAR_SPOUSTEC, Nikdo, b.Nelze),
                    bezec = Spustitelny(OBLAKAR_LET, Nikdo, b.Nelze);
  if (!b.Nelze.empty()) return b;
  QTemporaryDir zprava;
  EXPECT_TRUE(zprava.isValid());
  // The measurement is written by the user the runner runs as.
  if (Nikdo) chmod(QFile::encodeName(zprava.path()).constData(), 0777);
  const std::string mereni = QFile::encodeName(zprava.filePath("mereni")).toStdString();
  Argumenty.insert(Argumenty.begin(), {spoustec, mereni, bezec});
  std::vector<char*> argv;
  for (std::string& a : Argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  const QByteArray adresar = QFile::encodeName(Adresar);
  int vystup[2], chyby[2];
  if (pipe2(vystup, O_CLOEXEC) != 0 || pipe2(chyby, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return b;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(adresar.constData()) != 0) _exit(126);
    dup2(vystup[1], STDOUT_FILENO);
    dup2(chyby[1], STDERR_FILENO);
    if (Nikdo && testy::JakoNikdo() && !testy::StanSeNikym()) _exit(126);
    if (Pamet != 0) {
      const rlimit mez{Pamet, Pamet};
      if (setrlimit(RLIMIT_AS, &mez) != 0) _exit(126);
    }
    // The messages the tests read are Czech, whatever the machine prefers.
    setenv("LANGUAGE", "cs", 1);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(vystup[1]);
  close(chyby[1]);
  const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(Limit);
  int fd[2] = {vystup[0], chyby[0]};
  QByteArray* cil[2] = {&b.Vystup, &b.Chyby};
  bool vcas = true;
  while (fd[0] >= 0 || fd[1] >= 0) {
    if (std::chrono::steady_clock::now() > konec) {
      kill(pid, SIGKILL);
      vcas = false;
      break;
    }
    pollfd p[2];
    nfds_t n = 0;
    for (int i = 0; i < 2; ++i)
      if (fd[i] >= 0) p[n++] = {fd[i], POLLIN, 0};
    if (poll(p, n, 100) < 0 && errno != EINTR) break;
    for (nfds_t j = 0; j < n; ++j) {
      if (!(p[j].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const int i = p[j].fd == fd[0] ? 0 : 1;
      char buf[65536];
      const ssize_t r = read(fd[i], buf, sizeof buf);
      if (r > 0) {
        cil[i]->append(buf, r);
      } else if (r == 0 || errno != EINTR) {
        close(fd[i]);
        fd[i] = -1;
      }
    }
  }
  for (int f : fd)
    if (f >= 0) close(f);
  int stav = 0;
  waitpid(pid, &stav, 0);
  QFile f(zprava.filePath("mereni"));
  if (!vcas) {
    ADD_FAILURE() << "oblakar-let did not finish within " << Limit << " s";
  } else if (!f.open(QIODevice::ReadOnly) ||
             std::sscanf(f.readAll().constData(), "%ld %d", &b.MaxRssKb, &b.Signal) != 2) {
    ADD_FAILURE() << "oblakar-let was not started";
  } else if (b.Signal == 0 && WIFEXITED(stav)) {
    b.Kod = WEXITSTATUS(stav);
  }
  return b;
}

// A sound file of the default flight with a release and a drop.
QByteArray Zdravy() {
  TSouborLetu s;
  s.PocetKroku = 30001;
  s.Zasahy = {{TDruhZasahu::Vypusteni, 0.1, 20000}, {TDruhZasahu::Odhod, 150, 30000}};
  return ZapisLet(s);
}

// The sound file with one more member of the top level, unknown to the reader.
QByteArray SNeznamym(const QByteArray& Hodnota) {
  QByteArray b = Zdravy();
  const qsizetype konec = b.lastIndexOf('}');
  return b.left(konec) + ",\n    \"neznamy\": " + Hodnota + "\n}\n";
}

// Pieces repeated, separated by commas, to about Velikost bytes.
QByteArray Opakuj(const QByteArray& Kus, qsizetype Velikost) {
  const qsizetype n = Velikost / (Kus.size() + 1);
  QByteArray b;
  b.reserve(n * (Kus.size() + 1));
  for (qsizetype i = 0; i < n; ++i) {
    if (i) b += ',';
    b += Kus;
  }
  return b;
}

// A journal of 100000 records over the default flight's 53000 steps.
QByteArray PlnyDenik() {
  TSouborLetu s;
  s.PocetKroku = 53000;
  for (std::int32_t i = 0; i < MaxZaznamu; ++i) s.Zasahy.push_back({TDruhZasahu::Odhod, 1, i / 2});
  return ZapisLet(s);
}

void Zapis(const QString& Kam, const QByteArray& Co) {
  QFile f(Kam);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(Co), Co.size());
}

constexpr qsizetype Velikost = 24 << 20;

struct TNepratelsky {
  const char* Jmeno;
  std::function<QByteArray()> Data;
  int Kod;
  const char* Zprava;  ///< a piece of the one error line; empty when it flies
};

const TNepratelsky Nepratelske[] = {
    {"vnorena_pole_v_neznamem_udaji",
     [] {
       const QByteArray kus = QByteArray(60, '[') + QByteArray(60, ']');
       return SNeznamym('[' + Opakuj(kus, Velikost) + ']');
     },
     0, ""},
    {"male_skupiny_v_neznamem_udaji",
     [] { return SNeznamym('[' + Opakuj("{\"a\":[0]}", Velikost) + ']'); }, 0, ""},
    {"mnoho_neznamych_klicu", [] { return SNeznamym('{' + Opakuj("\"a\":0", Velikost) + '}'); }, 0,
     ""},
    {"dlouhe_texty_v_neznamem_udaji",
     [] { return SNeznamym('[' + Opakuj('"' + QByteArray(1000, 'x') + '"', Velikost) + ']'); }, 0,
     ""},
    {"dlouhy_podil",
     [] {
       QByteArray b = Zdravy();
       return b.replace("\"podilOdhozu\": \"0.1\"",
                        "\"podilOdhozu\": \"0." + QByteArray(Velikost, '0') + "1\"");
     },
     0, ""},
    {"denik_z_nul",
     [] {
       QByteArray b = Zdravy();
       const qsizetype od = b.indexOf("\"zasahy\"");
       return b.left(od) + "\"zasahy\": [" + Opakuj("0", Velikost) + "]\n}\n";
     },
     2, "zásahů, let jich může mít nejvýše 100000"},
    {"plny_denik", [] { return PlnyDenik(); }, 0, ""},
    {"hluboke_vnoreni", [] { return SNeznamym(QByteArray(100000, '[') + QByteArray(100000, ']')); },
     2, "vnořené víc než 64krát"},
};

void PrintTo(const TNepratelsky& p, std::ostream* os) { *os << p.Jmeno; }

class NepratelskySoubor : public testing::TestWithParam<TNepratelsky> {};

// The peak of the runner reading (and flying) a file under the 32 MiB cap is
// at most the runner's own with no file (about 17 MB), plus twice the file,
// plus 16 MiB (the flight, its journal and the output). Measured above the
// runner alone: 0.94 x the file for unknown content of any shape (the nested
// arrays ran past 0.9 GB before), 1.6 x for the full journal, 1.93 x for a share
// written with 24 million digits (the file and the share's text).
TEST_P(NepratelskySoubor, PametJeMalymNasobkemVelikosti) {
#ifdef OBLAKAR_SANITIZE
  GTEST_SKIP() << "AddressSanitizer reserves more address space than these limits allow";
#endif
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  const QByteArray data = GetParam().Data();
  ASSERT_LT(data.size(), MaxVelikostSouboru);
  Zapis(d.filePath("let.oblakar"), data);
  const TBehLetu zaklad = Spust({"--kroky", "1", "--souhrn"}, d.path());
  ASSERT_EQ(zaklad.Kod, 0) << zaklad.Chyby.toStdString();

  // A guard of 1 GiB: a reader that builds the file's content ends at it
  // instead of taking the machine's memory.
  const TBehLetu b = Spust({"--let", "let.oblakar", "--souhrn"}, d.path(), rlim_t{1} << 30);
  EXPECT_EQ(b.Kod, GetParam().Kod) << "signal " << b.Signal << ": " << b.Chyby.toStdString();
  if (GetParam().Kod == 0) {
    EXPECT_TRUE(b.Chyby.isEmpty()) << b.Chyby.toStdString();
  } else {
    EXPECT_EQ(b.Chyby.count('\n'), 1) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.contains(GetParam().Zprava)) << b.Chyby.toStdString();
  }
  const long mez = zaklad.MaxRssKb + 2 * (data.size() >> 10) + (16 << 10);
  EXPECT_LE(b.MaxRssKb, mez) << "peak " << b.MaxRssKb << " kB for a file of " << (data.size() >> 10)
                             << " kB, the runner alone " << zaklad.MaxRssKb << " kB";
  std::printf("%s: %zu kB, peak %ld kB, the runner alone %ld kB\n", GetParam().Jmeno,
              static_cast<std::size_t>(data.size() >> 10), b.MaxRssKb, zaklad.MaxRssKb);
}

INSTANTIATE_TEST_SUITE_P(Soubory, NepratelskySoubor, testing::ValuesIn(Nepratelske),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

// Whatever the limit on its memory, the runner given the full journal either
// flies it or says "nestačí paměť" on one line with exit 4: it finds the
// least limit at which it runs at all and the least at which the file flies,
// and tries limits between them.
TEST(MaloPametiNaSoubor, KazdyLimitDaLetNeboKod4) {
#ifdef OBLAKAR_SANITIZE
  GTEST_SKIP() << "AddressSanitizer reserves more address space than these limits allow";
#endif
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  Zapis(d.filePath("let.oblakar"), PlnyDenik());
  const std::vector<std::string> argumenty = {"--let", "let.oblakar", "--souhrn"};
  const TBehLetu vzor = Spust(argumenty, d.path());
  ASSERT_EQ(vzor.Kod, 0) << vzor.Chyby.toStdString();

  // The least limit (kB) at which Projde holds, between Malo and Dost.
  auto nejmene = [](rlim_t Malo, rlim_t Dost, const std::function<bool(rlim_t)>& Projde) {
    while (Dost - Malo > 256) {
      const rlim_t stred = (Malo + Dost) / 2;
      (Projde(stred) ? Dost : Malo) = stred;
    }
    return Dost;
  };
  const rlim_t bez = nejmene(16 << 10, 1 << 20, [&](rlim_t Kb) {
    return Spust({"--kroky", "1", "--souhrn"}, d.path(), Kb << 10).Kod == 0;
  });
  const rlim_t s = nejmene(
      bez, 1 << 20, [&](rlim_t Kb) { return Spust(argumenty, d.path(), Kb << 10).Kod == 0; });
  ASSERT_GT(s, bez + 1024) << "the file takes no memory to speak of";
  int neuspechu = 0;
  for (rlim_t kb = bez; kb < s; kb += std::max<rlim_t>((s - bez) / 24, 64)) {
    SCOPED_TRACE(std::to_string(kb) + " kB");
    const TBehLetu b = Spust(argumenty, d.path(), kb << 10);
    if (b.Kod == 0) {
      EXPECT_EQ(b.Vystup, vzor.Vystup);
      continue;
    }
    ++neuspechu;
    EXPECT_EQ(b.Kod, 4) << "signal " << b.Signal << ": " << b.Chyby.toStdString();
    EXPECT_TRUE(b.Vystup.isEmpty());
    EXPECT_EQ(b.Chyby.count('\n'), 1) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.contains("nestačí paměť")) << b.Chyby.toStdString();
  }
  EXPECT_GT(neuspechu, 0);
}

struct TCesta {
  const char* Jmeno;
  /// Makes what the path names in the folder; returns the argument of --let.
  std::function<std::string(const QString& Slozka)> Priprav;
  bool Nikdo;  ///< run as another user than the owner of the files
  int Kod;
  const char* Zprava;  ///< a piece of the one error line; empty when it flies
};

std::string V(const QString& Slozka, const char* Jmeno) {
  return QFile::encodeName(Slozka).toStdString() + "/" + Jmeno;
}

const TCesta Cesty[] = {
    {"roura",
     [](const QString& s) {
       mkfifo(V(s, "roura").c_str(), 0644);
       return V(s, "roura");
     },
     false, 2, "není obyčejný soubor"},
    {"smycka_odkazu",
     [](const QString& s) {
       symlink("b", V(s, "a").c_str());
       symlink("a", V(s, "b").c_str());
       return V(s, "a");
     },
     false, 2, "tvoří smyčku"},
    {"slozka_bez_pristupu",
     [](const QString& s) {
       mkdir(V(s, "zamcena").c_str(), 0755);
       Zapis(QString::fromStdString(V(s, "zamcena/let.oblakar")), Zdravy());
       chmod(V(s, "zamcena").c_str(), 0700);
       return V(s, "zamcena/let.oblakar");
     },
     true, 2, "do složky, ve které leží, chybí oprávnění"},
    {"soubor_bez_cteni",
     [](const QString& s) {
       Zapis(QString::fromStdString(V(s, "let.oblakar")), Zdravy());
       chmod(V(s, "let.oblakar").c_str(), 0600);
       return V(s, "let.oblakar");
     },
     true, 2, "chybí oprávnění ke čtení"},
    {"cesta_pres_soubor",
     [](const QString& s) {
       Zapis(QString::fromStdString(V(s, "let.oblakar")), Zdravy());
       return V(s, "let.oblakar/let.oblakar");
     },
     false, 2, "část cesty k němu není složka"},
    {"neexistuje", [](const QString& s) { return V(s, "neni.oblakar"); }, false, 2, "neexistuje"},
    {"neuplne_utf8_na_konci",
     [](const QString& s) {
       Zapis(QString::fromStdString(V(s, "let.oblakar")), Zdravy() + "\xc3");
       return V(s, "let.oblakar");
     },
     false, 2, "není v kódování UTF-8"},
    {"podil_nad_jednou_jen_v_textu",
     [](const QString& s) {
       QByteArray b = Zdravy();
       Zapis(QString::fromStdString(V(s, "let.oblakar")),
             b.replace("\"podilOdhozu\": \"0.1\"", "\"podilOdhozu\": \"1.0000000000000001\""));
       return V(s, "let.oblakar");
     },
     false, 2, "„podilOdhozu“ má být číslo od 0 do 1"},
};

void PrintTo(const TCesta& p, std::ostream* os) { *os << p.Jmeno; }

class CestaKSouboru : public testing::TestWithParam<TCesta> {};

TEST_P(CestaKSouboru, ZpravaPodlePricinyNeboLet) {
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  chmod(QFile::encodeName(d.path()).constData(), 0755);
  const std::string cesta = GetParam().Priprav(d.path());
  if (GetParam().Nikdo && !testy::JakoNikdo() && GetParam().Kod != 0)
    GTEST_SKIP() << "the owner of the files would read them";
  const TBehLetu b =
      Spust({"--let", cesta, "--kroky", "10", "--souhrn"}, d.path(), 0, GetParam().Nikdo, 20);
  if (!b.Nelze.empty()) GTEST_SKIP() << b.Nelze;
  EXPECT_EQ(b.Kod, GetParam().Kod) << b.Chyby.toStdString();
  if (GetParam().Kod == 0) {
    EXPECT_TRUE(b.Chyby.isEmpty()) << b.Chyby.toStdString();
  } else {
    EXPECT_EQ(b.Chyby.count('\n'), 1) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.contains(GetParam().Zprava)) << b.Chyby.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Cesty, CestaKSouboru, testing::ValuesIn(Cesty),
                         [](const auto& i) { return std::string(i.param.Jmeno); });

// A pipe put in place of the file between the look at the path and the
// opening: the runner refuses it or reads the file, and never waits for a
// writer that does not come.
TEST(RouraMistoSouboru, NikdyNeceka) {
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  const std::string soubor = V(d.path(), "soubor"), cesta = V(d.path(), "let.oblakar"),
                    dalsi = V(d.path(), "dalsi");
  Zapis(QString::fromStdString(soubor), Zdravy());
  std::atomic<bool> konec = false;
  std::thread strida([&] {
    for (int i = 0; !konec; ++i) {
      if (i % 2)
        mkfifo(dalsi.c_str(), 0644);
      else
        link(soubor.c_str(), dalsi.c_str());
      rename(dalsi.c_str(), cesta.c_str());
    }
  });
  int roura = 0, let = 0;
  for (int i = 0; i < 300; ++i) {
    const TBehLetu b = Spust({"--let", cesta, "--kroky", "1", "--souhrn"}, d.path(), 0, false, 10);
    if (b.Kod == 0) {
      ++let;
    } else {
      ++roura;
      EXPECT_EQ(b.Kod, 2) << b.Chyby.toStdString();
      EXPECT_TRUE(b.Chyby.contains("není obyčejný soubor") || b.Chyby.contains("neexistuje"))
          << b.Chyby.toStdString();
    }
    if (HasFailure()) break;
  }
  konec = true;
  strida.join();
  std::printf("%d reads, %d refusals\n", let, roura);
}

}  // namespace
}  // namespace oblakar
