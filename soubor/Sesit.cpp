/*
 * Flies a flight file once and writes it out as it flies, into a workbook with sheets for the
 * flight, its parameters and its interventions and a chart of altitude. UlozSesit first refuses
 * unusable targets and too many rows, then passes the cells to TZapisovac, which keeps the first
 * failure so that the calls in between need no checks. The workbook is built in a temporary
 * folder, read back, tested by Cely and only then put over the target. The row count from
 * RadkuSesitu serves twice: for the limit beforehand and for finding the last row afterwards.
 */
#include "soubor/Sesit.h"

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "model/Sily.h"
#include "soubor/Ulozeni.h"
#include "soubor/Zip.h"

namespace oblakar {

namespace {

using ext = long double;

namespace texty {
const char* const Slozka = QT_TRANSLATE_NOOP("TSesit", "Sešit nejde uložit do „%1“: je to složka.");
const char* const Neobycejny =
    QT_TRANSLATE_NOOP("TSesit", "Sešit nejde uložit do „%1“: není to obyčejný soubor.");
const char* const Otevrit = QT_TRANSLATE_NOOP(
    "TSesit", "Sešit nejde uložit do „%1“: do této složky nebo souboru nejde zapisovat.");
const char* const Zapis =
    QT_TRANSLATE_NOOP("TSesit", "Sešit se nepodařilo uložit do „%1“, disk je možná plný.");
const char* const PuvodniZustal = QT_TRANSLATE_NOOP("TSesit", "Dřívější soubor zůstal beze změny.");
const char* const PrilisRadku = QT_TRANSLATE_NOOP(
    "TSesit",
    "Sešit by měl %1 řádků, list jich pojme nejvýše %2. Zvolte řádek nejvýše po %3 krocích nebo "
    "víc.");
const char* const Knihovna =
    QT_TRANSLATE_NOOP("TSesit", "Sešit se nepodařilo vytvořit (knihovna xlsxwriter: %1).");
const char* const Chyba = QT_TRANSLATE_NOOP("TSesit", "chyba");
}  // namespace texty

QString Tr(const char* t) { return QCoreApplication::translate("TSesit", t); }
std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

// The flight sheet's columns: header, number format, value of a step.
struct TSloupec {
  // The untranslated text; it goes through Tr when the header is written, so it follows the
  // language in use then.
  const char* Nazev;
  const char* Format;
  double (*Hodnota)(const TLet&, const TSily&);
};

// The order matters beyond the sheet: the chart takes columns 1 and 2 as time and altitude by
// number, and its axis names from the same entries. A column put in before them would change what
// is drawn.
const TSloupec SloupceLetu[] = {
    {QT_TRANSLATE_NOOP("TSesit", "krok"), "0",
     [](const TLet& l, const TSily&) { return static_cast<double>(l.PocetKroku); }},
    {QT_TRANSLATE_NOOP("TSesit", "čas (s)"), "0.0",
     [](const TLet& l, const TSily&) { return l.Cas; }},
    {QT_TRANSLATE_NOOP("TSesit", "výška (km)"), "0.000",
     [](const TLet& l, const TSily&) { return static_cast<double>(ext{l.Vyska} / 1000.0L); }},
    {QT_TRANSLATE_NOOP("TSesit", "rychlost (m/s)"), "0.00",
     [](const TLet& l, const TSily&) { return l.Rychlost; }},
    {QT_TRANSLATE_NOOP("TSesit", "zrychlení (m/s²)"), "0.000",
     [](const TLet& l, const TSily&) { return l.ZrychleniNove; }},
    {QT_TRANSLATE_NOOP("TSesit", "teplota (°C)"), "0.00",
     [](const TLet& l, const TSily&) { return static_cast<double>(ext{l.Teplota} - 273.0L); }},
    {QT_TRANSLATE_NOOP("TSesit", "objem (m³)"), "0.00",
     [](const TLet& l, const TSily&) { return l.AktObjem; }},
};

const TSloupec SloupceSil[] = {
    {QT_TRANSLATE_NOOP("TSesit", "vztlak (N)"), "0.0",
     [](const TLet&, const TSily& s) { return s.Vztlak; }},
    {QT_TRANSLATE_NOOP("TSesit", "tíha (N)"), "0.0",
     [](const TLet&, const TSily& s) { return s.Tiha; }},
    {QT_TRANSLATE_NOOP("TSesit", "odpor vzduchu (N)"), "0.0",
     [](const TLet&, const TSily& s) { return s.Odpor; }},
    {QT_TRANSLATE_NOOP("TSesit", "výsledná síla (N)"), "0.0",
     [](const TLet&, const TSily& s) { return static_cast<double>(s.Vysledna); }},
    {QT_TRANSLATE_NOOP("TSesit", "celková hmotnost (kg)"), "0.00",
     [](const TLet&, const TSily& s) { return s.Hmotnost; }},
    {QT_TRANSLATE_NOOP("TSesit", "tlak vzduchu (Pa)"), "0",
     [](const TLet&, const TSily& s) { return s.Tlak; }},
    {QT_TRANSLATE_NOOP("TSesit", "hustota vzduchu (kg/m³)"), "0.0000",
     [](const TLet&, const TSily& s) { return s.Hustota; }},
};

const char* NazevDruhu(TDruhZasahu d) {
  switch (d) {
    case TDruhZasahu::Odhod:
      return QT_TRANSLATE_NOOP("TSesit", "odhoz zátěže");
    case TDruhZasahu::Vypusteni:
      return QT_TRANSLATE_NOOP("TSesit", "vypuštění vodíku");
    case TDruhZasahu::ZmenaIntervalu:
      return QT_TRANSLATE_NOOP("TSesit", "změna intervalu řešení");
  }
  return "";
}

// The amount column mixes kilograms, a share of the volume and milliseconds, so each
// intervention's row needs its own unit.
const char* JednotkaDruhu(TDruhZasahu d) {
  switch (d) {
    case TDruhZasahu::Odhod:
      return "kg";
    case TDruhZasahu::Vypusteni:
      return QT_TRANSLATE_NOOP("TSesit", "podíl objemu");
    case TDruhZasahu::ZmenaIntervalu:
      return "ms";
  }
  return "";
}

// The workbook being written; every call's failure is kept, the first one
// reported.
class TZapisovac {
 public:
  explicit TZapisovac(const std::string& Cesta, const std::string& Docasna) {
    lxw_workbook_options o{};
    // In this mode the library writes a row out once a later one is begun, so memory does not grow
    // with the flight. In return the rows of a sheet must be written from the top down, with no
    // going back.
    o.constant_memory = LXW_TRUE;
    o.tmpdir = const_cast<char*>(Docasna.c_str());
    Kniha = workbook_new_opt(Cesta.c_str(), &o);
    // Without a workbook there is no error code to ask for, so one is set here for the caller's
    // message.
    if (!Kniha) Chyba = LXW_ERROR_CREATING_TMPFILE;
  }
  TZapisovac(const TZapisovac&) = delete;
  TZapisovac& operator=(const TZapisovac&) = delete;
  ~TZapisovac() {
    // Closing is what writes the file; a workbook given up is closed too,
    // and its half-written file then thrown away with the temporary folder.
    if (Kniha) workbook_close(Kniha);
  }
  // To be called once, with a workbook open. Closing frees it, so the pointer is cleared to keep
  // the destructor from closing it again. An error kept from an earlier cell wins over that of the
  // closing.
  lxw_error Zavri() {
    const lxw_error e = workbook_close(Kniha);
    Kniha = nullptr;
    if (Chyba == LXW_NO_ERROR) Chyba = e;
    return Chyba;
  }
  void Over(lxw_error e) {
    if (Chyba == LXW_NO_ERROR) Chyba = e;
  }
  // A numeric cell cannot hold an infinity or NaN, so such a value becomes a translated word,
  // without the number format.
  void Cislo(lxw_worksheet* l, lxw_row_t r, lxw_col_t s, double x, lxw_format* f = nullptr) {
    if (std::isfinite(x))
      Over(worksheet_write_number(l, r, s, x, f));
    else
      Over(worksheet_write_string(l, r, s, Utf8(Tr(texty::Chyba)).c_str(), nullptr));
  }
  void Text(lxw_worksheet* l, lxw_row_t r, lxw_col_t s, const QString& t, lxw_format* f = nullptr) {
    Over(worksheet_write_string(l, r, s, Utf8(t).c_str(), f));
  }
  // The workbook owns the format: it is not freed here and must not be used after the closing. A
  // null Cisla leaves the general number format.
  lxw_format* Format(const char* Cisla, bool Tucne = false) {
    lxw_format* f = workbook_add_format(Kniha);
    if (Cisla) format_set_num_format(f, Cisla);
    if (Tucne) format_set_bold(f);
    return f;
  }

  lxw_workbook* Kniha = nullptr;
  lxw_error Chyba = LXW_NO_ERROR;
};

// The three sheets are whole, the flight's down to its Radku-th row, and the
// chart is there.
bool Cely(const QByteArray& Data, std::int64_t Radku) {
  // A missing entry reads as empty bytes, so it fails the test of the ending just as a shortened
  // sheet does.
  const QMap<QString, QByteArray> z = CtiZip(Data);
  for (int i = 1; i <= 3; ++i)
    if (!z.value(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i))
             .trimmed()
             .endsWith("</worksheet>"))
      return false;
  // Rows in the XML count from 1, header included. The closing quote keeps row 12 from being found
  // in row 120.
  const QByteArray posledni = "<row r=\"" + QByteArray::number(Radku) + '"';
  return z.value(QStringLiteral("xl/worksheets/sheet1.xml")).contains(posledni) &&
         z.contains(QStringLiteral("xl/charts/chart1.xml"));
}

}  // namespace

// Ten steps with every 3rd kept make 2 + 3 + 1 = 6 rows: the header and steps 0, 3, 6, 9 and 10;
// nine steps make 5. A negative count is taken as 0 and an interval below 1 as 1, so the division
// is defined, and 64 bits hold the sum for the largest count.
std::int64_t RadkuSesitu(std::int32_t PocetKroku, std::int32_t Kazdy) {
  const std::int64_t kroku = std::max<std::int32_t>(PocetKroku, 0);
  const std::int64_t k = std::max<std::int32_t>(Kazdy, 1);
  // The header, step 0, every k-th step after it, and the last one when it
  // is not a k-th.
  return 2 + kroku / k + (kroku % k != 0 ? 1 : 0);
}

QString UlozSesit(const QString& Cesta, const TSouborLetu& s, const TVolbySesitu& v, TLet& Let,
                  const std::function<bool(std::int32_t)>& Prubeh, bool* Zruseno) {
  if (Zruseno) *Zruseno = false;
  const QFileInfo info(Cesta);
  const QString jmeno = info.filePath();
  if (info.isDir()) return Tr(texty::Slozka).arg(jmeno);
  if (info.exists() && !info.isFile()) return Tr(texty::Neobycejny).arg(jmeno);
  // Whether a file was there is noted before any writing. The added sentence holds because nothing
  // touches the target until UlozAtomicky at the very end.
  const auto selhani = [&, byl = info.exists()](QString t) {
    if (byl) t += QLatin1Char(' ') + Tr(texty::PuvodniZustal);
    return t;
  };
  const std::int32_t kazdy = std::max(v.Kazdy, 1);
  const std::int64_t radku = RadkuSesitu(s.PocetKroku, kazdy);
  if (radku > MaxRadkuListu) {
    // Looks for the smallest interval that fits, to name it in the message. With 1000 steps and a
    // limit of 300, every 3rd would give 336 rows and every 4th 252, so it would name 4. The count
    // never rises with k and drops to 3 at most, which ends the search.
    std::int64_t k = kazdy;
    while (RadkuSesitu(s.PocetKroku, static_cast<std::int32_t>(k)) > MaxRadkuListu) ++k;
    return Tr(texty::PrilisRadku).arg(radku).arg(MaxRadkuListu).arg(k);
  }

  // The library writes only to a path: a temporary one, whose bytes then
  // replace the target at once.
  QTemporaryDir docasna;
  if (!docasna.isValid()) return Tr(texty::Otevrit).arg(jmeno);
  const QString cesta = docasna.filePath(QStringLiteral("sesit.xlsx"));
  bool zruseno = false;
  {
    // Declared after docasna and inside this block, so the workbook is closed before its folder is
    // removed on every way out, and before the file is read back.
    TZapisovac z(QFile::encodeName(cesta).toStdString(),
                 QFile::encodeName(docasna.path()).toStdString());
    if (!z.Kniha) return Tr(texty::Knihovna).arg(QString::fromUtf8(lxw_strerror(z.Chyba)));
    const QString listLetu = Tr(QT_TRANSLATE_NOOP("TSesit", "Let"));
    // The library numbers worksheets in the order they are added, and Cely looks for the flight in
    // sheet1.xml, so this one must come first.
    lxw_worksheet* let = workbook_add_worksheet(z.Kniha, Utf8(listLetu).c_str());
    lxw_worksheet* par =
        workbook_add_worksheet(z.Kniha, Utf8(Tr(QT_TRANSLATE_NOOP("TSesit", "Parametry"))).c_str());
    lxw_worksheet* zas =
        workbook_add_worksheet(z.Kniha, Utf8(Tr(QT_TRANSLATE_NOOP("TSesit", "Zásahy"))).c_str());
    lxw_format* tucne = z.Format(nullptr, true);

    std::vector<const TSloupec*> sloupce;
    for (const TSloupec& c : SloupceLetu) sloupce.push_back(&c);
    if (v.Sily)
      for (const TSloupec& c : SloupceSil) sloupce.push_back(&c);
    std::vector<lxw_format*> formaty;
    for (lxw_col_t i = 0; i < sloupce.size(); ++i) {
      z.Text(let, 0, i, Tr(sloupce[i]->Nazev), tucne);
      formaty.push_back(z.Format(sloupce[i]->Format));
      z.Over(worksheet_set_column(let, i, i, 14, nullptr));
    }
    worksheet_freeze_panes(let, 1, 0);

    lxw_row_t r = 1;
    // Writes the row at r and moves on. The forces are computed once per row and offered to every
    // column, whether it uses them or not.
    const auto radek = [&](const TLet& l) {
      const TSily sily = SilyLetu(l);
      for (lxw_col_t i = 0; i < sloupce.size(); ++i)
        z.Cislo(let, r, i, sloupce[i]->Hodnota(l, sily), formaty[i]);
      ++r;
    };
    // The start: a new flight with the records made before its first step.
    std::size_t dalsi = 0;
    {
      // The callback of ProletetLet runs only after a step, so the row of step 0 comes from a
      // separate flight with the file's shares, interval and parameters.
      TLet start;
      start.PodilOdhozu = s.PodilOdhozu;
      start.PodilVypusteni = s.PodilVypusteni;
      start.NastavInterval(s.IntervalStartu);
      start.NovyLet(s.Parametry);
      for (; dalsi < s.Zasahy.size() && s.Zasahy[dalsi].Krok == 0; ++dalsi)
        start.ProvedZaznam(s.Zasahy[dalsi]);
      radek(start);
    }
    // Each record's flight time: the time after the step it follows.
    std::vector<double> casy(s.Zasahy.size(), 0.0);
    // dalsi goes on from where the start left it, so records of step 0 keep the time 0. The
    // records must stand in step order: one out of place would hold dalsi up and leave the later
    // times at 0.
    ProletetLet(Let, s, s.PocetKroku, [&] {
      for (; dalsi < s.Zasahy.size() && s.Zasahy[dalsi].Krok == Let.PocetKroku; ++dalsi)
        casy[dalsi] = Let.Cas;
      if (Let.PocetKroku % kazdy == 0) radek(Let);
      // Asked at steps 4096, 8192 and so on, so a shorter flight never asks. The callback returns
      // nothing, hence a refusal is kept in zruseno and the flight is marked as failed.
      if (Prubeh && Let.PocetKroku % 4096 == 0 && !Prubeh(Let.PocetKroku)) {
        zruseno = true;
        Let.OznacChybu();
      }
    });
    // A cancel is no failure, so there is no message and *Zruseno alone tells of it. The target
    // has not been touched.
    if (zruseno) {
      if (Zruseno) *Zruseno = true;
      return {};
    }
    // Adds the last step when it was not a multiple, such as step 10 with every 3rd kept. This
    // mirrors the last term of RadkuSesitu; if the two differ, Cely looks for the wrong row.
    if (Let.PocetKroku % kazdy != 0) radek(Let);
    const lxw_row_t posledniRadek = r - 1;

    // The parameters and the interventions.
    z.Text(par, 0, 0, Tr(QT_TRANSLATE_NOOP("TSesit", "údaj")), tucne);
    z.Text(par, 0, 1, Tr(QT_TRANSLATE_NOOP("TSesit", "hodnota")), tucne);
    z.Text(par, 0, 2, Tr(QT_TRANSLATE_NOOP("TSesit", "jednotka")), tucne);
    z.Over(worksheet_set_column(par, 0, 0, 36, nullptr));
    z.Over(worksheet_set_column(par, 1, 2, 14, nullptr));
    struct TParametr {
      const char* Nazev;
      double Hodnota;
      const char* Jednotka;
    };
    const TParametr parametry[] = {
        {QT_TRANSLATE_NOOP("TSesit", "objem vodíku při tlaku u země"), double(s.Parametry.Objem),
         "m³"},
        {QT_TRANSLATE_NOOP("TSesit", "největší objem obalu"), double(s.Parametry.ObjemMax), "m³"},
        {QT_TRANSLATE_NOOP("TSesit", "hmotnost bez vodíku"), double(s.Parametry.Hmotnost), "kg"},
        {QT_TRANSLATE_NOOP("TSesit", "tlak vzduchu u země"), double(s.Parametry.Tlak), "Pa"},
        {QT_TRANSLATE_NOOP("TSesit", "interval řešení na začátku"), double(s.IntervalStartu), "ms"},
        {QT_TRANSLATE_NOOP("TSesit", "podíl jednoho odhozu"), s.PodilOdhozu, ""},
        {QT_TRANSLATE_NOOP("TSesit", "podíl jednoho vypuštění"), s.PodilVypusteni, ""},
        {QT_TRANSLATE_NOOP("TSesit", "počet kroků letu"), double(s.PocetKroku), ""},
        {QT_TRANSLATE_NOOP("TSesit", "řádek v listu Let po"), double(kazdy),
         QT_TRANSLATE_NOOP("TSesit", "krocích")},
    };
    lxw_row_t rp = 1;
    for (const TParametr& p : parametry) {
      z.Text(par, rp, 0, Tr(p.Nazev));
      z.Cislo(par, rp, 1, p.Hodnota);
      z.Text(par, rp, 2, *p.Jednotka ? Tr(p.Jednotka) : QString());
      ++rp;
    }
    // Optional rows continue at rp, so a missing name leaves no gap above the note.
    if (!s.Nazev.isEmpty()) {
      z.Text(par, rp, 0, Tr(QT_TRANSLATE_NOOP("TSesit", "název")));
      z.Text(par, rp++, 1, s.Nazev);
    }
    if (!s.Poznamka.isEmpty()) {
      z.Text(par, rp, 0, Tr(QT_TRANSLATE_NOOP("TSesit", "poznámka")));
      z.Text(par, rp++, 1, s.Poznamka);
    }

    const char* hlavickaZasahu[] = {
        QT_TRANSLATE_NOOP("TSesit", "č."),       QT_TRANSLATE_NOOP("TSesit", "po kroku"),
        QT_TRANSLATE_NOOP("TSesit", "čas (s)"),  QT_TRANSLATE_NOOP("TSesit", "druh"),
        QT_TRANSLATE_NOOP("TSesit", "množství"), QT_TRANSLATE_NOOP("TSesit", "jednotka"),
    };
    for (lxw_col_t i = 0; i < 6; ++i) z.Text(zas, 0, i, Tr(hlavickaZasahu[i]), tucne);
    z.Over(worksheet_set_column(zas, 3, 3, 24, nullptr));
    lxw_format* formatCasu = z.Format("0.0");
    for (std::size_t i = 0; i < s.Zasahy.size(); ++i) {
      const TZasah& x = s.Zasahy[i];
      // Row 0 holds the headings, so record i stands in row i + 1, which is also its printed
      // number.
      const auto ri = static_cast<lxw_row_t>(i + 1);
      z.Cislo(zas, ri, 0, static_cast<double>(i + 1));
      z.Cislo(zas, ri, 1, x.Krok);
      z.Cislo(zas, ri, 2, casy[i], formatCasu);
      z.Text(zas, ri, 3, Tr(NazevDruhu(x.Druh)));
      z.Cislo(zas, ri, 4, x.Mnozstvi);
      z.Text(zas, ri, 5, Tr(JednotkaDruhu(x.Druh)));
    }

    // The chart: altitude against time, on a sheet of its own.
    lxw_chart* graf = workbook_add_chart(z.Kniha, LXW_CHART_SCATTER_STRAIGHT);
    lxw_chart_series* rada = chart_add_series(graf, nullptr, nullptr);
    const std::string list = Utf8(listLetu);
    // Rows 1 to posledniRadek, counted from 0, leave out the header; column 1 is x and column 2 is
    // y. The reference uses the same translated name the sheet was added under, or it would point
    // to no sheet.
    chart_series_set_categories(rada, list.c_str(), 1, 1, posledniRadek, 1);
    chart_series_set_values(rada, list.c_str(), 1, 2, posledniRadek, 2);
    chart_series_set_name(rada, Utf8(Tr(QT_TRANSLATE_NOOP("TSesit", "výška"))).c_str());
    chart_title_set_name(graf, Utf8(Tr(QT_TRANSLATE_NOOP("TSesit", "Výška balónu"))).c_str());
    chart_axis_set_name(graf->x_axis, Utf8(Tr(SloupceLetu[1].Nazev)).c_str());
    chart_axis_set_name(graf->y_axis, Utf8(Tr(SloupceLetu[2].Nazev)).c_str());
    chart_legend_set_position(graf, LXW_CHART_LEGEND_NONE);
    lxw_chartsheet* listGrafu =
        workbook_add_chartsheet(z.Kniha, Utf8(Tr(QT_TRANSLATE_NOOP("TSesit", "Graf"))).c_str());
    z.Over(chartsheet_set_chart(listGrafu, graf));

    // Returns the first failure of any checked call so far, not just of the closing. The code is
    // kept outside the workbook, so the message can still use it.
    if (z.Zavri() != LXW_NO_ERROR)
      return selhani(Tr(texty::Knihovna).arg(QString::fromUtf8(lxw_strerror(z.Chyba))));
  }

  // The library does not check its own temporary files: a full disk could
  // leave a workbook that closes fine and holds a sheet cut short. Every
  // sheet must end, the flight's with its last row.
  QFile zdroj(cesta);
  if (!zdroj.open(QIODevice::ReadOnly)) return selhani(Tr(texty::Zapis).arg(jmeno));
  const QByteArray data = zdroj.readAll();
  if (!Cely(data, radku)) return selhani(Tr(texty::Zapis).arg(jmeno));

  // The finished workbook replaces the target whole, or not at all.
  return UlozAtomicky(Cesta, TCoUklada::Sesit, data);
}

}  // namespace oblakar
