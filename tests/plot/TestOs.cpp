// Plot geometry, pixel scales, value-to-pixel mappings and the empty plot.
#include <cmath>
#include <limits>

#include "tests/plot/PomocneGrafu.h"

namespace oblakar::testy {
namespace {

// Checks how a plot turns window sizes and physical values into pixels, and what it draws while it
// holds no flight data. The plot draws on a canvas that records its calls as operations, so a
// picture can be compared with a written-out list. Geometry has to be set before the scales, and
// both before the axes, because the scales are shares of the plot height and width. Table-driven
// cases cover window sizes and the five value mappings; the other tests cover the legend, the
// drawing state left behind and huge values.
struct TGeometrie {
  const char* Jmeno;
  int Sirka, Vyska, Panel1, Panel2;
  // Expected pixel rows, counted down from the window top. In the three windows Nahore is Panel1 +
  // 1, Dole is Vyska - Panel2 - 1, YHorni and Y0 lie 30 rows inside those, and YNuly stands a
  // third of the plot height above Y0: at 1000 x 700 that is 632 - 498 / 3 = 466.
  int Nahore, Dole, YHorni, VyskaGrafu, Y0, YNuly;
  // Pixels per unit. The plot height spans 40000 m, 60 m/s of velocity or 10 m/s² of acceleration,
  // so 498 rows give 0.01245, 8.3 and 49.8. A span of 80 K takes 82 % of the height: 498 * 0.82 /
  // 80 = 5.1045. A time division is (Sirka - 37) / 12 pixels wide and lasts 500 s.
  double PixNaMetr, PixNaRychlost, PixNaZrychleni, PixNaKelvin, PixNaDilek, PixNaSekundu;
  OBLAKAR_RADEK_TABULKY(TGeometrie)
};

class GeometrieTest : public ::testing::TestWithParam<TGeometrie> {};

TEST_P(GeometrieTest, ObdelnikAMeritka) {
  const TGeometrie& g = GetParam();
  TLet let;
  TZaznamovePlatno platno;
  TGraf graf(let, platno);
  graf.Geometrie(g.Sirka, g.Vyska, g.Panel1, g.Panel2);
  graf.Dilky();
  // The mappings hold as soon as the geometry and scales are set: a step or
  // a read-out before the first axes must not see stale origins.
  ASSERT_TRUE(platno.Operace.empty());

  EXPECT_EQ(graf.Vlevo, 1);
  EXPECT_EQ(graf.Vpravo, g.Sirka - 1);
  EXPECT_EQ(graf.Nahore, g.Nahore);
  EXPECT_EQ(graf.Dole, g.Dole);
  EXPECT_EQ(graf.YHorni, g.YHorni);
  EXPECT_EQ(graf.VyskaGrafu, g.VyskaGrafu);
  EXPECT_EQ(graf.X0, 56);
  EXPECT_EQ(graf.Y0, g.Y0);
  EXPECT_EQ(graf.YNuly, g.YNuly);
  EXPECT_DOUBLE_EQ(graf.PixNaMetr, g.PixNaMetr);
  EXPECT_DOUBLE_EQ(graf.PixNaRychlost, g.PixNaRychlost);
  EXPECT_DOUBLE_EQ(graf.PixNaZrychleni, g.PixNaZrychleni);
  EXPECT_DOUBLE_EQ(graf.PixNaKelvin, g.PixNaKelvin);
  EXPECT_DOUBLE_EQ(graf.PixNaDilek, g.PixNaDilek);
  EXPECT_DOUBLE_EQ(graf.PixNaSekundu, g.PixNaSekundu);
  // 500 s is one division, rounded to a whole pixel: 80.25 gives 80 and x = 136 in the first
  // window, 103.58 gives 104 and x = 160 in the second.
  EXPECT_EQ(graf.XCasu(500), graf.X0 + static_cast<int>(std::nearbyint(g.PixNaDilek)));
  EXPECT_EQ(graf.YVysky(0), g.Y0);
  EXPECT_EQ(graf.YRychlosti(0), g.YNuly);
  EXPECT_EQ(graf.YTeploty(293), g.YHorni);

  // The axes only draw: they change no mapping.
  const TPolozky pred = StavGrafu(graf);
  graf.Osy();
  EXPECT_FALSE(platno.Operace.empty());
  EXPECT_EQ(StavGrafu(graf), pred);
}

// The third window changes the panel heights as well as the size, so a top row fixed at 104 would
// fail there, where 121 is expected. Divisions with no finite decimal form stay fractions such as
// 1243.0 / 12, because EXPECT_DOUBLE_EQ tolerates a difference of just a few last-place units.
INSTANTIATE_TEST_SUITE_P(
    Okna, GeometrieTest,
    ::testing::Values(TGeometrie{"Okno1000x700", 1000, 700, 103, 37, 104, 662, 134, 498, 632, 466,
                                 0.01245, 8.3, 49.8, 5.1045, 80.25, 0.1605},
                      TGeometrie{"Okno1280x1024", 1280, 1024, 103, 37, 104, 986, 134, 822, 956, 682,
                                 0.02055, 13.7, 82.2, 8.4255, 1243.0 / 12, 1243.0 / 12 / 500},
                      TGeometrie{"JinePanely", 800, 600, 120, 40, 121, 559, 151, 378, 529, 403,
                                 0.00945, 6.3, 37.8, 3.8745, 763.0 / 12, 763.0 / 12 / 500}),
    PodleJmena{});

class OsyTest : public GrafTest {};

// The whole empty plot at 1000 x 700, operation by operation.
TEST_F(OsyTest, PrazdnyGrafOperaceVPoradi) {
  // Empties the record, so that the list below has to match this one call of Osy and nothing drawn
  // earlier.
  Platno.Vymaz();
  Graf.Osy();

  // Grouped by purpose but compared as one sequence, so reordering the drawing breaks the test
  // even if the picture stays the same. The fill runs from Nahore - 1 = 103 to Dole + 1 = 663.
  const std::vector<std::vector<TOperace>> casti = {
      {Stetec(Cerna), Vypln(0, 103, 1000, 663)},  // the whole band
      // top of the scales and bottom of the temperature span
      {Pero(Bila), Presun(51, 134), Cara(61, 134), Presun(51, 542), Cara(61, 542)},
      // axes
      {Presun(56, 109), Cara(56, 632), Cara(994, 632)},
      // dotted zero-velocity line
      {Pero(Zluta), Presun(51, 466), Cara(59, 466), Styl(TStylPera::psDot), Cara(994, 466),
       Styl(TStylPera::psSolid)},
      {Pismo(Bila), Velikost(12), Text(949, 637, "t / s"), Pero(Bila), Velikost(10)},
  };
  std::vector<TOperace> o;
  for (const auto& c : casti) o.insert(o.end(), c.begin(), c.end());
  // Ties go to the even pixel: 160.5 -> 160, 481.5 -> 482, 802.5 -> 802.
  const int xDilku[] = {136, 216, 297, 377, 457, 538, 618, 698, 778, 858};
  // Ten labelled divisions, 500 to 5000 s. Each tick reaches 5 pixels above and below the time
  // axis at row 632, and its label starts 10 pixels left of the tick.
  for (int i = 0; i < 10; ++i) {
    o.push_back(Presun(xDilku[i], 627));
    o.push_back(Cara(xDilku[i], 637));
    o.push_back(Text(xDilku[i] - 10, 639, std::to_string((i + 1) * 500)));
  }
  // The exponent of the acceleration unit is a separate text, 6 rows higher and in size 8; the
  // size must return to 10 before the temperature labels follow.
  const std::vector<std::vector<TOperace>> legenda = {
      {Pismo(Bila), Text(6, 119, "40 km")},
      {Pismo(Zluta), Text(6, 144, "40 m/s"), Text(16, 466, "0 m/s"), Text(6, 617, "-20 m/s")},
      {Pismo(Zelena), Text(6, 169, "10 m/s"), Velikost(8), Text(47, 163, "2"), Velikost(10)},
      {Pismo(Cervena), Text(6, 194, "20 °C"), Text(15, 542, "-60 °C")},
  };
  for (const auto& c : legenda) o.insert(o.end(), c.begin(), c.end());

  EXPECT_TRUE(StejneOperace(Platno.Operace, o));
}

// The traces are drawn on from what the axes leave: black brush (the box
// behind labels), white solid pen, red 10 pt font.
TEST_F(OsyTest, ZanechaStetecPeroAPismo) {
  Platno.Vymaz();
  Graf.Osy();
  // Start values that differ from the expected ones, so a setting the axes never make fails the
  // test. The loop keeps the last value of each kind, which is what the next drawing would use.
  TBarva stetec{1, 1, 1}, pero{1, 1, 1}, pismo{1, 1, 1};
  int styl = -1, velikost = -1;
  for (const TOperace& o : Platno.Operace) {
    if (o.Druh == TDruhOperace::Stetec) stetec = o.Barva;
    if (o.Druh == TDruhOperace::Pero) pero = o.Barva;
    if (o.Druh == TDruhOperace::StylPera) styl = o.A;
    if (o.Druh == TDruhOperace::BarvaPisma) pismo = o.Barva;
    if (o.Druh == TDruhOperace::VelikostPisma) velikost = o.A;
  }
  EXPECT_EQ(stetec, Cerna);
  EXPECT_EQ(pero, Bila);
  EXPECT_EQ(styl, static_cast<int>(TStylPera::psSolid));
  EXPECT_EQ(pismo, Cervena);
  EXPECT_EQ(velikost, 10);
}

// The legend follows the current ranges; the zero line and the acceleration
// and temperature legends do not move.
TEST_F(OsyTest, LegendaPodleRozsahu) {
  // Both forms of the height limit are set by hand and must agree, 320 km and 320000 m. The
  // velocity minimum stays at minus half the maximum, which keeps zero a third of the way up: 632
  // - 498 * 80 / 240 = 466. Dilky then has to run again to bring the scales in line with the new
  // ranges.
  Graf.VyskaMaxKm = 320;
  Graf.VyskaMax = 320000;
  Graf.RychlostMax = 160;
  Graf.RychlostMin = -80;
  Graf.Dilky();
  Platno.Vymaz();
  Graf.Osy();

  const std::vector<TText> t = Texty(Platno.Operace);
  // The legend is the last eight texts; the time unit and the ten division labels come before it.
  const std::vector<TText> legenda(t.end() - 8, t.end());
  const std::vector<TText> o = {{6, 119, "320 km", Bila, 10},   {6, 144, "160 m/s", Zluta, 10},
                                {16, 466, "0 m/s", Zluta, 10},  {6, 617, "-80 m/s", Zluta, 10},
                                {6, 169, "10 m/s", Zelena, 10}, {47, 163, "2", Zelena, 8},
                                {6, 194, "20 °C", Cervena, 10}, {15, 542, "-60 °C", Cervena, 10}};
  EXPECT_EQ(legenda, o);
  EXPECT_EQ(Graf.YNuly, 466);
}

struct TPrevod {
  const char* Jmeno;
  // A pointer to the mapping under test, so one table serves every mapping with the signature
  // int(double) const.
  int (TGraf::*Funkce)(double) const;
  double Hodnota;
  int Pixel;
  OBLAKAR_RADEK_TABULKY(TPrevod)
};

class PrevodTest : public GrafTest, public ::testing::WithParamInterface<TPrevod> {};

TEST_P(PrevodTest, HodnotaNaPixel) {
  EXPECT_EQ((Graf.*GetParam().Funkce)(GetParam().Hodnota), GetParam().Pixel);
}

INSTANTIATE_TEST_SUITE_P(Meritka, PrevodTest,
                         ::testing::Values(TPrevod{"VyskaNula", &TGraf::YVysky, 0, 632},
                                           TPrevod{"VyskaVrchStupnice", &TGraf::YVysky, 40000, 134},
                                           TPrevod{"Vyska20km", &TGraf::YVysky, 20000, 383},
                                           TPrevod{"RychlostNula", &TGraf::YRychlosti, 0, 466},
                                           TPrevod{"RychlostMax", &TGraf::YRychlosti, 40, 134},
                                           TPrevod{"RychlostMin", &TGraf::YRychlosti, -20, 632},
                                           TPrevod{"ZrychleniMax", &TGraf::YZrychleni, 10, 134},
                                           TPrevod{"ZrychleniZaporne", &TGraf::YZrychleni, -1, 682},
                                           TPrevod{"Teplota20C", &TGraf::YTeploty, 293, 134},
                                           TPrevod{"TeplotaMinus60C", &TGraf::YTeploty, 213, 542},
                                           TPrevod{"CasNula", &TGraf::XCasu, 0, 56},
                                           TPrevod{"Cas500", &TGraf::XCasu, 500, 136},
                                           TPrevod{"Cas5300", &TGraf::XCasu, 5300, 907}),
                         PodleJmena{});

// Values far outside the plot stay far outside, on their own side, but are
// clamped well inside the integers: later offsets cannot overflow.
TEST_F(OsyTest, ObrovskeHodnotySeOrezou) {
  // The upper bound leaves 1000 pixels beyond 1e9 for the origin that is added to a clamped
  // distance.
  const double Mez = 1e9 + 1000;
  const double Daleko = 1e8;
  // Even 1e12 m is 1.2e10 pixels, more than an int holds, and the largest double times 8.3 is
  // already infinite, so the limit has to take effect before the conversion to int.
  for (const double x : {1e12, 1e15, 1e300, std::numeric_limits<double>::max()}) {
    SCOPED_TRACE(x);
    EXPECT_LT(Graf.YVysky(x), -Daleko);
    EXPECT_GE(Graf.YVysky(x), -Mez);
    EXPECT_GT(Graf.YVysky(-x), Daleko);
    EXPECT_LE(Graf.YVysky(-x), Mez);
    EXPECT_LT(Graf.YRychlosti(x), -Daleko);
    EXPECT_GE(Graf.YRychlosti(x), -Mez);
    EXPECT_GT(Graf.YRychlosti(-x), Daleko);
    EXPECT_LE(Graf.YRychlosti(-x), Mez);
    EXPECT_LT(Graf.YZrychleni(x), -Daleko);
    EXPECT_GE(Graf.YZrychleni(x), -Mez);
    EXPECT_GT(Graf.YZrychleni(-x), Daleko);
    EXPECT_LE(Graf.YZrychleni(-x), Mez);
    EXPECT_GT(Graf.YTeploty(-x), Daleko);
    EXPECT_LE(Graf.YTeploty(-x), Mez);
    EXPECT_LT(Graf.YTeploty(x), -Daleko);
    EXPECT_GE(Graf.YTeploty(x), -Mez);
    // Time grows to the right while the other quantities grow upwards, towards smaller y, so the
    // signs are reversed here.
    EXPECT_GT(Graf.XCasu(x), Daleko);
    EXPECT_LE(Graf.XCasu(x), Mez);
    EXPECT_LT(Graf.XCasu(-x), -Daleko);
    EXPECT_GE(Graf.XCasu(-x), -Mez);
  }
}

}  // namespace
}  // namespace oblakar::testy
