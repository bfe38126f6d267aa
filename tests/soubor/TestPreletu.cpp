// The flight off screen: the file's check flown through a plot whose record
// the window then draws, and a window's flight drawn from its record.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdint>
#include <string>

#include "model/Plan.h"
#include "plot/ObrazovePlatno.h"
#include "plot/Pas.h"
#include "scenarios/Scenare.h"
#include "scenarios/StavLetu.h"
#include "soubor/PreletLetu.h"
#include "soubor/SouborLetu.h"

namespace oblakar {
namespace {

struct TPreletPripad {
  const char* Jmeno;
  TPlanLetu Plan;
  std::int32_t Kroku;
};

std::string PodleJmena(const ::testing::TestParamInfo<TPreletPripad>& i) {
  return i.param.Jmeno;
}

using D = TDruhZasahu;

const TPreletPripad Pripady[] = {
    {"VychoziNaZacatku", scenare::VychoziLet(), 3000},
    {"VypusteniAOdhod", scenare::VypusteniAOdhod(), INT32_MAX},
    {"RychlyLetSeZdvojenim", scenare::RychlyLet(), 20000},
    {"ZmenyIntervalu",
     scenare::Plan({}, 10,
                   {{300, D::ZmenaIntervalu, 37}, {300, D::Odhod, 0.05}, {2000, D::Vypusteni, 0.5}}),
     9000},
    {"Pristani", scenare::Plan({}, 100, {{4000, D::Vypusteni, 0.95}}), INT32_MAX},
};

class Prelet : public ::testing::TestWithParam<TPreletPripad> {
 protected:
  /// The plan flown live in a window-sized plot drawing into an image.
  struct TOkno {
    TLet Let;
    TObrazovePlatno Platno{PasKlienta(1000, 700), BarvaOkna};
    TGraf Graf{Let, Platno};
    TOkno() { scenare::PripravGraf(Graf); }
  };
  TSouborLetu Soubor(const TOkno& o) { return ZLetu(o.Let); }
};

// The check of a file flown through a plot leaves the flight a replay of the
// file reaches, bit for bit, and a record the window's plot draws from: the
// same pixels as the replay's, no second flight.
TEST_P(Prelet, KontrolaZaznamenaLetJakoPrehrani) {
  TOkno zive;
  ProletetPlan(zive.Let, GetParam().Plan, GetParam().Kroku);
  const TSouborLetu s = Soubor(zive);

  TPreletLetu prelet(1000, 700, false);
  prelet.Zacni();
  ASSERT_TRUE(OverLet(s, &prelet.Let).isEmpty());

  // The window by replay, as opening a file once did.
  TOkno prehrane;
  VlozDoLetu(prehrane.Let, s);
  prehrane.Graf.VychoziRozsahy();
  prehrane.Graf.Prekresli();
  EXPECT_FALSE(prehrane.Graf.ZeZaznamu());

  // The window taking the check's flight and record.
  TOkno okno;
  okno.Let = prelet.Let;
  okno.Graf.PrevezmiZaznam(std::move(prelet.Graf()));
  okno.Let.NastavPozorovatele(&okno.Graf);
  okno.Graf.Prekresli();
  EXPECT_TRUE(okno.Graf.ZeZaznamu());
  EXPECT_EQ(scenare::RozdilyStavu(okno.Let, okno.Graf, prehrane.Let, prehrane.Graf),
            std::vector<std::string>{});
  EXPECT_TRUE(okno.Platno.Obraz() == prehrane.Platno.Obraz());
  for (std::size_t i = 0; i < okno.Let.Zasahy.size(); ++i)
    EXPECT_EQ(okno.Let.Zasahy[i].Cas, prehrane.Let.Zasahy[i].Cas) << i;
  EXPECT_EQ(okno.Graf.VyskaMax, prehrane.Graf.VyskaMax);
  EXPECT_EQ(okno.Graf.RychlostMax, prehrane.Graf.RychlostMax);
}

// A window's flight drawn off screen from the window's record: the pixels a
// replay of its file draws, the flight not flown.
TEST_P(Prelet, NakresliZeZaznamuJakoPrehrani) {
  TOkno zive;
  ProletetPlan(zive.Let, GetParam().Plan, GetParam().Kroku);

  TPreletLetu zeZaznamu(1000, 700, true);
  zeZaznamu.Nakresli(zive.Let, zive.Graf);
  EXPECT_TRUE(zeZaznamu.Graf().ZeZaznamu());

  TPreletLetu prehrany(1000, 700, true);
  prehrany.Graf().VychoziRozsahy();
  VlozDoLetu(prehrany.Let, ZLetu(zive.Let));
  prehrany.Graf().Prekresli();
  EXPECT_FALSE(prehrany.Graf().ZeZaznamu());
  EXPECT_TRUE(zeZaznamu.Obraz()->Obraz() == prehrany.Obraz()->Obraz());
  EXPECT_EQ(scenare::StavLetu(zeZaznamu.Let), scenare::StavLetu(zive.Let));
}

INSTANTIATE_TEST_SUITE_P(Lety, Prelet, ::testing::ValuesIn(Pripady), PodleJmena);

}  // namespace
}  // namespace oblakar

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
