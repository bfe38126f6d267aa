// The one atomic save from the writer's side: a cancel, a writer that fails
// without a failed write, a file written in many small pieces, and the family
// of messages naming what is saved. The targets themselves are tried through
// the window and the runner (scenarios/CileUlozeni.h).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <functional>

#include "scenarios/RadekTabulky.h"
#include "soubor/Ulozeni.h"

namespace oblakar {
namespace {

const QByteArray Drivejsi = "dřívější obsah\n";

QByteArray Obsah(const QString& Cesta) {
  QFile f(Cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chybí)");
}

struct TZapisovac {
  const char* Jmeno;
  bool Drivejsi;  ///< an earlier file is there
  /// Writes into the file; may set the cancel flag.
  std::function<bool(QIODevice&, bool& Zruseno)> Zapis;
  /// The message; null: the new bytes are Zapsano.
  const char* Zprava;
  QByteArray Zapsano = {};
  OBLAKAR_RADEK_TABULKY(TZapisovac)
};

class Zapisovac : public testing::TestWithParam<TZapisovac> {};

TEST_P(Zapisovac, SouborCelyNeboDrivejsi) {
  const TZapisovac& r = GetParam();
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  const QString c = d.filePath("data.csv");
  if (r.Drivejsi) {
    QFile f(c);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Drivejsi);
  }
  bool zruseno = false;
  const QString zprava = UlozAtomicky(
      c, TCoUklada::Data, [&](QIODevice& f) { return r.Zapis(f, zruseno); }, &zruseno);
  EXPECT_EQ(zprava.toStdString(), r.Zprava ? r.Zprava : "");
  const QByteArray ocekavany = r.Zprava == nullptr && !zruseno ? r.Zapsano
                               : r.Drivejsi                    ? Drivejsi
                                                               : QByteArray("(chybí)");
  EXPECT_EQ(Obsah(c), ocekavany);
  // Nothing else: no temporary file left beside it.
  const QStringList zustalo = QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
  EXPECT_EQ(zustalo, ocekavany == "(chybí)" ? QStringList() : QStringList{"data.csv"});
}

QByteArray Kousky() {
  QByteArray b;
  for (int i = 0; i < 5000; ++i) b += "1,2.5\n";
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, Zapisovac,
    testing::Values(TZapisovac{"zapsan_po_kouscich", true,
                               [](QIODevice& f, bool&) {
                                 for (int i = 0; i < 5000; ++i)
                                   if (f.write("1,2.5\n", 6) != 6) return false;
                                 return true;
                               },
                               nullptr, Kousky()},
                    TZapisovac{"prazdny", true, [](QIODevice&, bool&) { return true; }, nullptr,
                               ""},
                    TZapisovac{"zrusen_v_pulce", true,
                               [](QIODevice& f, bool& Zruseno) {
                                 f.write("půlka");
                                 Zruseno = true;
                                 return false;
                               },
                               nullptr},
                    TZapisovac{"zrusen_novy", false,
                               [](QIODevice& f, bool& Zruseno) {
                                 f.write("půlka");
                                 Zruseno = true;
                                 return false;
                               },
                               nullptr},
                    TZapisovac{"selhal_bez_zapisu", true, [](QIODevice&, bool&) { return false; },
                               "Data se nepodařilo vytvořit. Dřívější soubor zůstal beze změny."},
                    TZapisovac{"selhal_v_pulce", true,
                               [](QIODevice& f, bool&) {
                                 f.write("půlka");
                                 return false;
                               },
                               "Data se nepodařilo vytvořit. Dřívější soubor zůstal beze změny."},
                    TZapisovac{"selhal_novy", false, [](QIODevice&, bool&) { return false; },
                               "Data se nepodařilo vytvořit."}),
    scenare::PodleJmena());

// One sentence for every kind of file, named at its start.
TEST(Ulozeni, ZpravaJmenujeCoSeUklada) {
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  const struct {
    TCoUklada Co;
    const char* Nazev;
  } druhy[] = {{TCoUklada::Let, "Let"},
               {TCoUklada::Data, "Data"},
               {TCoUklada::Obrazek, "Obrázek"},
               {TCoUklada::Pdf, "PDF"}};
  for (const auto& k : druhy)
    EXPECT_EQ(UlozAtomicky(d.path(), k.Co, QByteArray("x")),
              QString::fromUtf8(k.Nazev) + QString::fromUtf8(" nejde uložit do „") + d.path() +
                  QString::fromUtf8("“: je to složka."));
}

// A name whose bytes are not UTF-8 (as a file opened from the command line
// keeps it): refused, rather than a file of another name written.
TEST(Ulozeni, JmenoMimoUtf8SeOdmitne) {
  QTemporaryDir d;
  ASSERT_TRUE(d.isValid());
  const QString cesta = d.path() + QStringLiteral("/let") + QChar(0xdcff) + QStringLiteral(".oblakar");
  const QString chyba = UlozAtomicky(cesta, TCoUklada::Let, QByteArray("x"));
  EXPECT_TRUE(chyba.contains(QStringLiteral("UTF-8"))) << chyba.toStdString();
  EXPECT_TRUE(QDir(d.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
}  // namespace oblakar
