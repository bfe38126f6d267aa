// The runner's two files, the image and the flight file, sent to every target
// of a save: saved whole where the path leads, or exit 4 with one line that
// names what and why, and nothing changed. The same table as the window's.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <tuple>

#include "Beh.h"
#include "scenarios/CileUlozeni.h"
#include "tests/spolecne/JinyUzivatel.h"

namespace oblakar {
namespace {

using scenare::TCilUlozeni;
using scenare::TMistoUlozeni;
using testy::Spust;
using testy::TBeh;

enum class TSoubor { Obrazek, Let };

class CilBehu : public testing::TestWithParam<std::tuple<TCilUlozeni, TSoubor>> {};

QByteArray Obsah(const QString& Cesta) {
  QFile f(Cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_P(CilBehu, CelyNeboZpravaANicSeNezmeni) {
  const auto& [Radek, Soubor] = GetParam();
  const bool obrazek = Soubor == TSoubor::Obrazek;
  const QString jmeno = obrazek ? QStringLiteral("graf.png") : QStringLiteral("let.oblakar");
  TMistoUlozeni m(Radek, jmeno);
  if (!m.Preskoc().isEmpty()) GTEST_SKIP() << m.Preskoc().toStdString();
  // A child run as nobody starts the runner from where nobody reaches it.
  QString program, nelze;
  if (m.Nikym()) {
    program = testy::ProgramProNikoho(QStringLiteral(OBLAKAR_LET), nelze);
    if (program.isEmpty()) GTEST_SKIP() << nelze.toStdString();
  }
  const QStringList volby = {"--kroky", "3", obrazek ? "--obrazek" : "--uloz-let"};

  // The same call into a new file in a folder of its own.
  QTemporaryDir vzory;
  ASSERT_TRUE(vzory.isValid());
  const QString vzor = vzory.filePath(jmeno);
  const TBeh cisty = Spust(volby + QStringList{vzor});
  ASSERT_EQ(cisty.Kod, 0) << cisty.Chyby.toStdString();
  ASSERT_FALSE(Obsah(vzor).isEmpty());

  const TBeh b = Spust(
      volby + QStringList{m.Cesta()}, testy::CeskeProstredi(), [&m] { m.VPotomkovi(); }, program);
  QString zprava;
  if (Radek.Zprava) {
    EXPECT_EQ(b.Kod, 4) << b.Chyby.toStdString();
    EXPECT_EQ(b.Chyby.count('\n'), 1) << b.Chyby.toStdString();
    ASSERT_TRUE(b.Chyby.startsWith("oblakar-let: ") && b.Chyby.endsWith('\n'))
        << b.Chyby.toStdString();
    zprava = QString::fromUtf8(b.Chyby.mid(13).chopped(1));
  } else {
    EXPECT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.isEmpty()) << b.Chyby.toStdString();
  }
  EXPECT_EQ(m.Over(zprava, QString::fromUtf8(obrazek ? "Obrázek" : "Let")).toStdString(), "");
  if (!Radek.Zprava) {
    EXPECT_TRUE(m.Ulozene() == Obsah(vzor)) << "not the bytes of the same call";
  }
  // The table goes out whatever became of the file.
  EXPECT_TRUE(b.Vystup == cisty.Vystup);
}

INSTANTIATE_TEST_SUITE_P(Cile, CilBehu,
                         testing::Combine(testing::ValuesIn(scenare::CileUlozeni()),
                                          testing::Values(TSoubor::Obrazek, TSoubor::Let)),
                         [](const testing::TestParamInfo<CilBehu::ParamType>& i) {
                           return std::string(std::get<1>(i.param) == TSoubor::Obrazek ? "obrazek_"
                                                                                       : "let_") +
                                  std::get<0>(i.param).Jmeno;
                         });

}  // namespace
}  // namespace oblakar
