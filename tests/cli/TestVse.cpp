// oblakar-let --vse: the forces and the air after the usual columns, the
// same figures as the model's own function; the usual columns unchanged.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <bit>
#include <charconv>
#include <cstdint>
#include <vector>

#include "model/Plan.h"
#include "model/Sily.h"
#include "scenarios/Scenare.h"
#include "soubor/RadkyCsv.h"
#include "tests/cli/Beh.h"

namespace oblakar {
namespace {

using testy::Spust;

std::vector<double> Cisla(const QByteArray& Radek) {
  std::vector<double> r;
  for (const QByteArray& p : Radek.split(',')) {
    double x = 0;
    const auto v = std::from_chars(p.constData(), p.constData() + p.size(), x);
    EXPECT_EQ(v.ptr, p.constData() + p.size()) << p.toStdString();
    r.push_back(x);
  }
  return r;
}

bool Stejne(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(Vse, SilyZaObvyklymiSloupci) {
  const QStringList a{"--kroky", "31000", "--vypust", "20000:0.1", "--odhod", "30000:0.1"};
  const testy::TBeh obvykly = Spust(a);
  const testy::TBeh vse = Spust(QStringList(a) << "--vse");
  ASSERT_EQ(obvykly.Kod, 0);
  ASSERT_EQ(vse.Kod, 0) << vse.Chyby.toStdString();
  QList<QByteArray> r = vse.Vystup.split('\n');
  const QList<QByteArray> o = obvykly.Vystup.split('\n');
  ASSERT_EQ(r.size(), o.size());
  EXPECT_EQ(r[0], QByteArray(HlavickaCsv) + HlavickaCsvSil);

  TLet l;
  std::vector<TSily> sily;
  ProletetPlan(l, scenare::VypusteniAOdhod(), 31000, [&] { sily.push_back(SilyLetu(l)); });
  ASSERT_EQ(sily.size() + 2, static_cast<std::size_t>(r.size()));  // header, final line end
  for (qsizetype i = 1; i + 1 < r.size(); ++i) {
    // The usual columns byte for byte, then the forces to the bit.
    ASSERT_TRUE(r[i].startsWith(o[i] + ',')) << i;
    const std::vector<double> c = Cisla(r[i]);
    ASSERT_EQ(c.size(), 16u);
    const TSily& s = sily[static_cast<std::size_t>(i - 1)];
    const double ocekavane[] = {s.Vztlak, s.Tiha,   s.Odpor, static_cast<double>(s.Vysledna),
                                s.Tlak,   s.Hustota};
    for (int k = 0; k < 6; ++k) ASSERT_TRUE(Stejne(c[10 + k], ocekavane[k])) << i << ':' << k;
  }
}

TEST(Vse, SeSouhrnemJeChybneVolani) {
  const testy::TBeh b = Spust({"--vse", "--souhrn"});
  EXPECT_EQ(b.Kod, 2);
  EXPECT_TRUE(b.Vystup.isEmpty());
  EXPECT_TRUE(b.Chyby.contains("--vse")) << b.Chyby.toStdString();
}

// An example lesson's file, with its title and note, flies in the runner.
TEST(Vse, UkazkovyLetSNazvem) {
  const testy::TBeh b =
      Spust({"--let", QStringLiteral(OBLAKAR_ZDROJ_UKAZEK "/podlahy.oblakar"), "--souhrn"});
  EXPECT_EQ(b.Kod, 0) << b.Chyby.toStdString();
  EXPECT_TRUE(b.Vystup.contains("\"konec\": \"zem\""));
}

TEST(Vse, VNapovede) {
  const testy::TBeh b = Spust({"--help"});
  EXPECT_TRUE(b.Vystup.contains("--vse"));
  EXPECT_TRUE(b.Vystup.contains("vztlak,tiha,odpor,vysledna"));
}

}  // namespace
}  // namespace oblakar
