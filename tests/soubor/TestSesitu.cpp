// The workbook read back as a spreadsheet would read it (the ZIP's XML), and
// the Czech spreadsheet CSV: numbers as numbers, units in the headers, the
// same figures as the machine CSV.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/Plan.h"
#include "model/Sily.h"
#include "scenarios/Scenare.h"
#include "soubor/RadkyCsv.h"
#include "soubor/Sesit.h"
#include "soubor/SouborLetu.h"
#include "soubor/Zip.h"
#include "tests/spolecne/JinyUzivatel.h"

namespace oblakar {
namespace {

// A sheet's cells: (row, column), both from 0, to the text or the number
// as written; Cisla marks the numeric ones.
struct TList {
  std::map<std::pair<int, int>, QString> Bunky;
  std::map<std::pair<int, int>, bool> Cisla;
  // One past the last row that has a cell element; a row with no cells at the end of the sheet
  // does not count.
  int Radku = 0;
  // A missing cell reads as a null string, which compares equal to "", so a test can check that a
  // column is absent.
  QString Text(int r, int s) const {
    const auto i = Bunky.find({r, s});
    return i == Bunky.end() ? QString() : i->second;
  }
  // A missing or text cell fails the test here without stopping it; the value then returned is 0
  // if the text does not parse.
  double Cislo(int r, int s) const {
    EXPECT_TRUE(Cisla.count({r, s}) && Cisla.at({r, s})) << r << ":" << s;
    return Text(r, s).toDouble();
  }
};

// The letters are a base-26 number with A as 1 and no zero digit, so "C12" gives {11, 2} and "AA1"
// gives 1 * 26 + 1 = 27, that is {0, 26}.
std::pair<int, int> Adresa(const QString& a) {
  int s = 0, i = 0;
  for (; i < a.size() && a[i].isLetter(); ++i) s = s * 26 + (a[i].unicode() - 'A' + 1);
  return {a.mid(i).toInt() - 1, s - 1};
}

// One pass over the sheet: the address and type are taken at the cell's own element and kept until
// its child with the value turns up, so both must outlive one turn of the loop.
TList CtiList(const QByteArray& Xml, const QStringList& Sdilene) {
  TList l;
  QXmlStreamReader x(Xml);
  std::pair<int, int> kde{};
  QString typ;
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement()) continue;
    if (x.name() == u"c") {
      kde = Adresa(x.attributes().value(QStringLiteral("r")).toString());
      typ = x.attributes().value(QStringLiteral("t")).toString();
      l.Radku = std::max(l.Radku, kde.first + 1);
    } else if (x.name() == u"v") {
      const QString v = x.readElementText();
      // For type "s" the value is an index into the shared strings, not the text; an index out of
      // range gives an empty string.
      l.Bunky[kde] = typ == u"s" ? Sdilene.value(v.toInt()) : v;
      // A cell without a type attribute is a number by the format's default.
      l.Cisla[kde] = typ.isEmpty() || typ == u"n";
    } else if (x.name() == u"t" && typ == u"inlineStr") {
      // An inline string has its text in a nested element and no value element, so it needs its
      // own branch.
      l.Bunky[kde] = x.readElementText();
      l.Cisla[kde] = false;
    }
  }
  // Malformed XML ends the loop just as the end of the document does; only this check tells them
  // apart.
  EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
  return l;
}

// Listy comes from the workbook's own list and Data from the numbered worksheet parts, so Data can
// be shorter: a chart on a sheet of its own has a name but no worksheet.
struct TSesit {
  QStringList Listy;  // the sheets' names in order
  std::vector<TList> Data;
  QMap<QString, QByteArray> Soubory;
};

TSesit CtiSesit(const QString& Cesta) {
  QFile f(Cesta);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  TSesit s;
  s.Soubory = CtiZip(f.readAll());
  EXPECT_TRUE(s.Soubory.contains(QStringLiteral("xl/workbook.xml")));
  QStringList sdilene;
  QXmlStreamReader ss(s.Soubory.value(QStringLiteral("xl/sharedStrings.xml")));
  // The strings must stay in document order, since cells refer to them by position. Each text
  // element counts as one string, which holds while no string is split into formatted runs.
  while (!ss.atEnd())
    if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t")
      sdilene << ss.readElementText();
  QXmlStreamReader w(s.Soubory.value(QStringLiteral("xl/workbook.xml")));
  while (!w.atEnd())
    if (w.readNext() == QXmlStreamReader::StartElement && w.name() == u"sheet")
      s.Listy << w.attributes().value(QStringLiteral("name")).toString();
  // Parts are numbered from 1 and read up to the first gap.
  for (int i = 1;; ++i) {
    const QString jmeno = QStringLiteral("xl/worksheets/sheet%1.xml").arg(i);
    if (!s.Soubory.contains(jmeno)) break;
    s.Data.push_back(CtiList(s.Soubory.value(jmeno), sdilene));
  }
  return s;
}

// Kroku is an upper bound: with INT32_MAX the flight runs until it ends by itself.
TSouborLetu Soubor(const TPlanLetu& Plan, std::int32_t Kroku) {
  TLet l;
  ProletetPlan(l, Plan, Kroku);
  return ZLetu(l);
}

// The machine CSV's rows of a flight: step -> values.
std::map<int, std::vector<double>> RadkyCsv(const TSouborLetu& s, bool Sily) {
  std::map<int, std::vector<double>> r;
  TLet l;
  ProletetLet(l, s, s.PocetKroku, [&] {
    std::string b;
    PridejRadekCsv(b, l, Sily);
    std::vector<double> v;
    for (std::size_t i = 0; i < b.size();) {
      // The row must end in a newline: without one, j would be npos, j + 1 would wrap to 0 and the
      // loop would start over for ever.
      const std::size_t j = b.find_first_of(",\n", i);
      v.push_back(std::stod(b.substr(i, j - i)));
      i = j + 1;
    }
    r[l.PocetKroku] = v;
  });
  return r;
}

class Sesit : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test's body from running without a directory.
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  QString Cesta(const char* j) const { return Dir.filePath(QString::fromUtf8(j)); }
  QTemporaryDir Dir;
};

TEST_F(Sesit, CteSeZpetJakoCisla) {
  TSouborLetu s = Soubor(scenare::VypusteniAOdhod(), 30001);
  s.Nazev = QStringLiteral("Zkušební let");
  const QString cesta = Cesta("let.xlsx");
  TLet let;
  ASSERT_EQ(UlozSesit(cesta, s, {7, true}, let).toStdString(), "");
  const TSesit k = CtiSesit(cesta);
  EXPECT_EQ(k.Listy, (QStringList{"Let", "Parametry", "Zásahy", "Graf"}));
  // Four names but three worksheets: the chart's sheet is not among them.
  ASSERT_EQ(k.Data.size(), 3u);

  // The flight: the header with units, every 7th step and the last.
  const TList& l = k.Data[0];
  const QStringList hlavicka{"krok",
                             "čas (s)",
                             "výška (km)",
                             "rychlost (m/s)",
                             "zrychlení (m/s²)",
                             "teplota (°C)",
                             "objem (m³)",
                             "vztlak (N)",
                             "tíha (N)",
                             "odpor vzduchu (N)",
                             "výsledná síla (N)",
                             "celková hmotnost (kg)",
                             "tlak vzduchu (Pa)",
                             "hustota vzduchu (kg/m³)"};
  for (int i = 0; i < hlavicka.size(); ++i) EXPECT_EQ(l.Text(0, i), hlavicka[i]) << i;
  EXPECT_EQ(l.Radku, RadkuSesitu(30001, 7));
  // The header and the start, 30001 / 7 = 4285 multiples of 7, and the last step, which is not
  // one: 4288 rows.
  EXPECT_EQ(l.Radku, 2 + 30001 / 7 + 1);
  EXPECT_EQ(l.Cislo(1, 0), 0);  // the start
  EXPECT_EQ(l.Cislo(1, 2), 0);
  const auto csv = RadkyCsv(s, true);
  // Row 0 is the header and row 1 the start, so the recorded steps begin at row 2.
  for (int r = 2; r < l.Radku; ++r) {
    const int krok = static_cast<int>(l.Cislo(r, 0));
    EXPECT_TRUE(krok % 7 == 0 || krok == 30001) << krok;
    const std::vector<double>& c = csv.at(krok);
    // Seventeen significant digits would read back exactly; the library
    // writes sixteen.
    const auto blizko = [](double a, double b) { return std::abs(a - b) <= 1e-15 * std::abs(b); };
    EXPECT_TRUE(blizko(l.Cislo(r, 1), c[1])) << krok;
    // The machine CSV has the altitude in metres, the sheet in kilometres.
    EXPECT_TRUE(blizko(l.Cislo(r, 2), c[2] / 1000)) << krok;
    EXPECT_TRUE(blizko(l.Cislo(r, 3), c[3])) << krok;
    // The columns do not line up between the two forms: volume is field 5 of the CSV but column 6
    // here, and buoyancy is field 10 against column 7.
    EXPECT_TRUE(blizko(l.Cislo(r, 6), c[5])) << krok;
    EXPECT_TRUE(blizko(l.Cislo(r, 7), c[10])) << krok;   // buoyancy
    EXPECT_TRUE(blizko(l.Cislo(r, 13), c[15])) << krok;  // density
  }
  EXPECT_EQ(l.Cislo(l.Radku - 1, 0), 30001);

  const TList& p = k.Data[1];
  EXPECT_EQ(p.Text(1, 0), "objem vodíku při tlaku u země");
  EXPECT_EQ(p.Cislo(1, 1), 20000);
  EXPECT_EQ(p.Text(1, 2), "m³");
  EXPECT_EQ(p.Cislo(8, 1), 30001);
  EXPECT_EQ(p.Cislo(9, 1), 7);
  EXPECT_EQ(p.Text(10, 1), "Zkušební let");

  const TList& z = k.Data[2];
  ASSERT_EQ(z.Radku, 3);
  EXPECT_EQ(z.Text(1, 3), "vypuštění vodíku");
  EXPECT_EQ(z.Cislo(1, 1), 20000);
  EXPECT_NEAR(z.Cislo(1, 2), 2000, 1e-6);
  EXPECT_EQ(z.Text(2, 3), "odhoz zátěže");
  EXPECT_NEAR(z.Cislo(2, 2), 3000, 1e-6);
  EXPECT_EQ(z.Text(2, 5), "kg");

  // A native chart of the altitude against the time, over every row.
  const QByteArray graf = k.Soubory.value(QStringLiteral("xl/charts/chart1.xml"));
  EXPECT_TRUE(graf.contains("scatterChart"));
  // Sheet rows count from 1, so the number of rows is also the last row's number; the chart's
  // ranges start at 2 to leave out the header.
  const QByteArray konec = QByteArray::number(l.Radku);
  EXPECT_TRUE(graf.contains("Let!$B$2:$B$" + konec)) << graf.toStdString();
  EXPECT_TRUE(graf.contains("Let!$C$2:$C$" + konec));
}

TEST_F(Sesit, BezSilJenSloupceOkna) {
  const TSouborLetu s = Soubor(scenare::VychoziLet(), 100);
  TLet let;
  ASSERT_EQ(UlozSesit(Cesta("a.xlsx"), s, {1, false}, let).toStdString(), "");
  const TSesit k = CtiSesit(Cesta("a.xlsx"));
  const TList& l = k.Data.at(0);
  EXPECT_EQ(l.Text(0, 6), "objem (m³)");
  EXPECT_EQ(l.Text(0, 7), "");
  // The header, the start and 100 steps.
  EXPECT_EQ(l.Radku, 102);
  EXPECT_EQ(k.Data.at(2).Radku, 1);  // no record: only the header
}

// A flight that failed: its undefined values are words, not numbers.
TEST_F(Sesit, SelhanyLet) {
  const TSouborLetu s = Soubor(scenare::Plan({20000, 100000, 1500, 0}), 5);
  TLet let;
  ASSERT_EQ(UlozSesit(Cesta("c.xlsx"), s, {1, true}, let).toStdString(), "");
  const TSesit k = CtiSesit(Cesta("c.xlsx"));
  const TList& l = k.Data.at(0);
  // At a spacing of 1, row 2 is the first step after the start, and its altitude is already
  // undefined.
  EXPECT_EQ(l.Text(2, 2), "chyba");
  EXPECT_FALSE(l.Cisla.at({2, 2}));
}

// The longest flight at one row a step fits a sheet; the format's limit
// would be met only at spacings no flight needs, and is said so.
TEST_F(Sesit, NejdelsiLetSeVejde) {
  EXPECT_EQ(RadkuSesitu(530001, 1), 530003);
  EXPECT_LE(RadkuSesitu(MaxKrokuLetu, 1), MaxRadkuListu);
  // A flight of no steps still has the header and the start.
  EXPECT_EQ(RadkuSesitu(0, 1), 2);
  // Steps 3, 6 and 9, then step 10 in a row of its own; below, step 9 is both a multiple and the
  // last, and is counted once.
  EXPECT_EQ(RadkuSesitu(10, 3), 2 + 3 + 1);
  EXPECT_EQ(RadkuSesitu(9, 3), 2 + 3);

  TSouborLetu s = Soubor(scenare::Plan(TParametry{}, 10), INT32_MAX);
  ASSERT_EQ(s.PocetKroku, 530000);
  const auto t0 = std::chrono::steady_clock::now();
  TLet let;
  ASSERT_EQ(UlozSesit(Cesta("dlouhy.xlsx"), s, {1, false}, let).toStdString(), "");
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  QFile f(Cesta("dlouhy.xlsx"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The XML is searched as raw bytes, which spares building a map of cells for half a million
  // rows.
  const QByteArray list = CtiZip(f.readAll()).value(QStringLiteral("xl/worksheets/sheet1.xml"));
  // Row 1 is the header and row 2 the start, so step 530000 lands in row 530002 and nothing may
  // follow it.
  EXPECT_TRUE(list.contains("<row r=\"530002\""));
  EXPECT_FALSE(list.contains("<row r=\"530003\""));
  // The time is printed, not checked, so a slow machine cannot fail the test.
  std::printf("530000 steps: %.0f ms, %lld bytes\n", ms,
              static_cast<long long>(QFileInfo(Cesta("dlouhy.xlsx")).size()));
}

TEST_F(Sesit, SelhanyZapisNechaDrivejsi) {
  const QString cesta = Cesta("stary.xlsx");
  {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is flushed and closed at the end of this block, before the save meets it.
    f.write("stary");
  }
  // The workbook has to come out larger than the 65536 bytes allowed below, or the write would not
  // fail.
  const TSouborLetu s = Soubor(scenare::VychoziLet(), 20000);
  // The limit stays with the child; it binds root too.
  EXPECT_EQ(testy::VPotomkovi(
                [&] {
                  // Going over the size limit raises this signal, which kills the process by
                  // default; ignored, the write returns an error that the save can report.
                  std::signal(SIGXFSZ, SIG_IGN);
                  const rlimit r{65536, 65536};
                  // 2 means the limit could not be set, 1 that the message was wrong; both fail
                  // the comparison with 0.
                  if (setrlimit(RLIMIT_FSIZE, &r) != 0) return 2;
                  TLet let;
                  const QString c = UlozSesit(cesta, s, {1, true}, let);
                  return c.contains(QString::fromUtf8("Dřívější soubor zůstal beze změny")) ? 0 : 1;
                },
                false),
            0);
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "stary");
  // Hidden files are listed too, so a leftover temporary file with a leading dot would show.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"stary.xlsx"});

  TLet let;
  EXPECT_TRUE(UlozSesit(Dir.path(), s, {}, let).contains(QString::fromUtf8("je to složka")));
  EXPECT_TRUE(UlozSesit(QStringLiteral("/dev/full"), s, {}, let)
                  .contains(QString::fromUtf8("není to obyčejný soubor")));
}

TEST_F(Sesit, ZruseniNenechaSoubor) {
  const TSouborLetu s = Soubor(scenare::VychoziLet(), 20000);
  TLet let;
  bool zruseno = false;
  int dotazu = 0;
  // The callback returns true to go on: the first query gives 1 < 2, the second 2 < 2 and stops
  // the save. Cancelling is no error, so the message stays empty and only the flag tells it from
  // success.
  EXPECT_EQ(UlozSesit(
                Cesta("z.xlsx"), s, {}, let, [&](std::int32_t) { return ++dotazu < 2; }, &zruseno),
            QString());
  EXPECT_TRUE(zruseno);
  EXPECT_EQ(dotazu, 2);
  EXPECT_FALSE(QFile::exists(Cesta("z.xlsx")));
}

// ------------------------------------------------ the Czech spreadsheet CSV

std::vector<std::string> Pole(const std::string& Radek, char Oddelovac) {
  // Empty fields are kept, also after a final separator: "a;;" gives three. Callers cut the
  // newline off first, or it would stay in the last field.
  std::vector<std::string> r;
  std::size_t i = 0;
  for (;;) {
    const std::size_t j = Radek.find(Oddelovac, i);
    r.push_back(Radek.substr(i, j == std::string::npos ? std::string::npos : j - i));
    if (j == std::string::npos) return r;
    i = j + 1;
  }
}

TEST(CeskeCsv, HlavickaSJednotkami) {
  for (const bool sily : {false, true}) {
    const std::string h = HlavickaCeskehoCsv(sily);
    ASSERT_EQ(h.substr(0, 3), "\xEF\xBB\xBF");  // UTF-8, as a spreadsheet wants it said
    ASSERT_EQ(h.back(), '\n');
    // Four bytes go: the three of the mark in front and the newline at the end.
    const auto p = Pole(h.substr(3, h.size() - 4), ';');
    EXPECT_EQ(p.size(), sily ? 16u : 10u);
    EXPECT_EQ(p[2], "výška (km)");
    EXPECT_EQ(p[6], "teplota (°C)");
    if (sily) {
      EXPECT_EQ(p[15], "hustota vzduchu (kg/m³)");
    }
  }
}

// The same figures as the machine form, with decimal commas and the units
// of the read-outs.
TEST(CeskeCsv, TytezCislaSCarkou) {
  TLet l;
  int radku = 0;
  ProletetPlan(l, scenare::VypusteniAOdhod(), 31000, [&] {
    std::string stroj, cesky;
    PridejRadekCsv(stroj, l, true);
    PridejCeskyRadekCsv(cesky, l, true);
    // A fatal failure inside the lambda leaves only this call, not the flight; the step is then
    // missing from the count checked at the end.
    ASSERT_EQ(cesky.find('.'), std::string::npos) << cesky;
    const auto s = Pole(stroj.substr(0, stroj.size() - 1), ',');
    auto c = Pole(cesky.substr(0, cesky.size() - 1), ';');
    ASSERT_EQ(c.size(), s.size());
    // Commas may become points only after the split at semicolons; from here on they are all
    // decimal marks.
    for (std::string& x : c)
      for (char& z : x)
        if (z == ',') z = '.';
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double m = std::stod(s[i]), k = std::stod(c[i]);
      // Equality is exact, with no tolerance: 1500 m must read 1.5 km, and 300 K must read 27 °C,
      // as the offset is 273. The other columns are unchanged.
      const double ocekavano = i == 2   ? static_cast<double>(static_cast<long double>(m) / 1000.0L)
                               : i == 6 ? static_cast<double>(static_cast<long double>(m) - 273.0L)
                                        : m;
      ASSERT_EQ(k, ocekavano) << "column " << i << " step " << l.PocetKroku;
    }
    ++radku;
  });
  // The callback runs once a step and not for the start.
  EXPECT_EQ(radku, 31000);
}

TEST(CeskeCsv, NekonecnaHodnotaJeChyba) {
  TLet l;
  ProletetPlan(l, scenare::Plan({20000, 100000, 1500, 0}), 3);
  std::string r;
  PridejCeskyRadekCsv(r, l);
  // The semicolon in front shows that the word begins a field.
  EXPECT_NE(r.find(";chyba"), std::string::npos) << r;
  EXPECT_EQ(r.find("nan"), std::string::npos);
}

}  // namespace
}  // namespace oblakar
