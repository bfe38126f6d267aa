/*
 * Lays the flight report out on a fixed sheet measured in points and paints it onto whatever
 * QPainter it is given, so a printer, a printer's file and an exported PDF share one drawing path.
 * NaZarizeni turns device units into points, and KresliZpravu fits the sheet into the area and
 * draws the heading, plot, key, figures and journal, passing y from one block to the next.
 * TTiskOkna stands in front: it checks the font, asks for a target, then hands over the flight,
 * the plot's record and the dark switch. Failures come back as false, empty data or a message,
 * which OznamChybu shows.
 */
#include "ui/Tisk.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "plot/Cisla.h"
#include "plot/Graf.h"
#include "plot/MalirovePlatno.h"
#include "plot/Pas.h"
#include "plot/ZnackyZasahu.h"
#include "soubor/Ulozeni.h"
#include "ui/Formaty.h"
#include "ui/ZnackyGrafu.h"
#include "ui/Zpravy.h"

namespace oblakar {

namespace {

// The context here must match the one in the QT_TRANSLATE_NOOP marks at the calls, or the lookup
// finds nothing and the source text is shown. The lookup runs on every call, so the page follows
// the translator installed at that moment.
QString Tr(const char* Text) { return QCoreApplication::translate("TTisk", Text); }

// The page is laid out in points on A4 in landscape less 10 mm on every side,
// then scaled into whatever the device gives.
constexpr double OkrajMm = 10;
// 10 mm is 28.35 pt, so the sheet measures about 785.2 x 538.6 pt. Rozvrzeni uses the same
// OkrajMm, which keeps the scale in KresliZpravu near 1 on a page set up by it.
constexpr double SirkaStranky = 841.89 - 2 * OkrajMm * 72 / 25.4;
constexpr double VyskaStranky = 595.28 - 2 * OkrajMm * 72 / 25.4;

// The plot: the window's plot at a client area of 1000 x 700, 540 pt wide.
constexpr int SirkaKlienta = 1000, VyskaKlienta = 700;
constexpr double SirkaGrafu = 540;
constexpr double NahoreGrafu = 46;
constexpr double TloustkaCar = 0.5;  // pt: a window pixel's line

constexpr double Radek = 13;          // a table row
// Three columns and two gaps fill the sheet: 3 * 250 + 2 * 17.6 = 785.2. Change the width, the gap
// or the number of columns in Denik together.
constexpr double SirkaSloupce = 250;  // a column of the journal
constexpr double MeziSloupci = 17.6;

const QColor Cerna(0, 0, 0);
const QColor Seda(110, 110, 110);
const QColor SvetleSeda(200, 200, 200);
const QColor Podbarveni(236, 236, 236);

// The size is given in pixels because the painter's scale already makes one unit a point; a point
// size would be multiplied by the device's resolution once more.
QFont Pismo(int Velikost, bool Tucne = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(Velikost);  // points: the painter draws in points
  f.setBold(Tucne);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A number without padding: whole values without decimals, others with at
// most Desetin, trailing zeros dropped.
QString Cislo(long double x, int Desetin) {
  // The finite and range tests come first because casting NaN or a value too large for long long
  // is undefined.
  if (std::isfinite(x) && std::fabs(x) < 1e15L && x == std::nearbyint(x))
    return Q(Cele(static_cast<long long>(x), 0));
  QString s = Q(Pevne(x, 0, Desetin));
  // Only a text with a decimal point is trimmed, so the zeros of a whole number such as 100 stay.
  // "12.50" becomes "12.5"; "3.00" loses its zeros first and then the bare point, leaving "3".
  if (s.contains(QLatin1Char('.')) && std::isfinite(x)) {
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  }
  return s;
}

// Unlike Cislo it keeps trailing zeros, so the right-aligned times in the journal line up at the
// decimal point.
QString Desetinne(long double x, int Desetin) { return Q(Pevne(x, 0, Desetin)); }

// A value of the end state with its unit; one a numerical failure has left
// undefined reads "chyba", as in the window's read-outs.
QString Hodnota(long double x, int Desetin, const char* Jednotka) {
  // The unit goes only after a finite number. It arrives as UTF-8, which the superscripts and the
  // degree sign need.
  return std::isfinite(x) ? Desetinne(x, Desetin) + QString::fromUtf8(Jednotka)
                          : ui::Formatuj(x, {0, Desetin});
}

QString Datum(QDate d) {
  return QStringLiteral("%1. %2. %3").arg(d.day()).arg(d.month()).arg(d.year());
}

QString Druh(TDruhZasahu d) {
  // There is no default branch, so a compiler can warn when a new kind has no text here; a value
  // outside the enumeration gives an empty string.
  switch (d) {
    case TDruhZasahu::Odhod:
      return Tr(QT_TRANSLATE_NOOP("TTisk", "odhoz zátěže"));
    case TDruhZasahu::Vypusteni:
      return Tr(QT_TRANSLATE_NOOP("TTisk", "vypuštění vodíku"));
    case TDruhZasahu::ZmenaIntervalu:
      return Tr(QT_TRANSLATE_NOOP("TTisk", "změna intervalu"));
  }
  return {};
}

QString Mnozstvi(const TZasah& z) {
  switch (z.Druh) {
    case TDruhZasahu::Odhod:
      return Cislo(z.Mnozstvi, 2) + QStringLiteral(" kg");
    case TDruhZasahu::Vypusteni:
      // Venting is stored as a fraction and shown in percent: 0.25 reads "25 %". A product that
      // misses a whole number by a rounding error is still shown whole, since Cislo cuts it to two
      // decimals and drops the zeros.
      return Cislo(static_cast<long double>(z.Mnozstvi) * 100.0L, 2) + QStringLiteral(" %");
    case TDruhZasahu::ZmenaIntervalu:
      return Cislo(z.Mnozstvi, 0) + QStringLiteral(" ms");
  }
  return {};
}

QString ProcKonec(TKonec k) {
  switch (k) {
    case TKonec::Trva:
      return Tr(QT_TRANSLATE_NOOP("TTisk", "Let ještě neskončil."));
    case TKonec::Cas:
      // The limit is written into the text, not read from the model, so changing the longest
      // flight time means changing this string and its translations too.
      return Tr(QT_TRANSLATE_NOOP("TTisk", "Let dosáhl nejdelší doby letu 5300 s."));
    case TKonec::Zem:
      return Tr(QT_TRANSLATE_NOOP("TTisk", "Balón přistál: klesl zpět na zem."));
    case TKonec::Chyba:
      return Tr(QT_TRANSLATE_NOOP("TTisk", "Let byl ukončen chybou výpočtu."));
  }
  return {};
}

// Uses the painter's current font and pen, so callers set both first. QPainter clips the text to
// r, so one that is too long is cut at the edge instead of running into its neighbour.
void Text(QPainter& m, const QRectF& r, int Zarovnani, const QString& t) {
  m.drawText(r, Zarovnani | Qt::AlignVCenter | Qt::TextSingleLine, t);
}

// A heading over a part of the page; returns the y below it.
double Nadpis(QPainter& m, double x, double y, double w, const QString& t) {
  // The painter is left with the bold heading font and the pale pen of the rule; whatever draws
  // next has to set its own.
  m.setFont(Pismo(11, true));
  m.setPen(Cerna);
  Text(m, QRectF(x, y, w, 15), Qt::AlignLeft, t);
  m.setPen(QPen(SvetleSeda, 0.6));
  m.drawLine(QPointF(x, y + 16.5), QPointF(x + w, y + 16.5));
  return y + 20;
}

// Rows of a name and a value with its unit; returns the y below them.
double Udaje(QPainter& m, double x, double y, double w,
             const std::vector<std::pair<QString, QString>>& Radky) {
  m.setFont(Pismo(9));
  // Hodnota here is the second half of the pair and hides the function of that name. The two boxes
  // overlap between 50 and 62 % of the width, so a long name beside a short value is not cut.
  for (const auto& [Nazev, Hodnota] : Radky) {
    m.setPen(Cerna);
    Text(m, QRectF(x, y, w * 0.62, Radek), Qt::AlignLeft, Nazev);
    Text(m, QRectF(x + w * 0.5, y, w * 0.5, Radek), Qt::AlignRight, Hodnota);
    y += Radek;
  }
  return y;
}

// The page's look: the projector's light plot, scaled to its band, or the screen's.
TVzhledGrafu VzhledStranky(bool Tmavy) {
  // Both Graf and Klic take their look from here, which keeps the key's colours and line styles
  // equal to those of the plot.
  return Tmavy ? VzhledObrazovky
               : VzhledProjektoruPro(PasKlienta(SirkaKlienta, VyskaKlienta).Vyska);
}

void Graf(QPainter& m, const QRectF& Cil, const TLet& Let, const TGraf* Zdroj, bool Tmavy) {
  TMalirovePlatno Platno(PasKlienta(SirkaKlienta, VyskaKlienta), Cil, TloustkaCar);
  // A copy of the flight drawn onto the page, never the window's plot: from
  // the window's record where it holds the flight, else replayed.
  TLet Kopie = Let;
  TGraf g(Kopie, Platno);
  // Before the geometry: the look moves the value axis.
  g.Vzhled = VzhledStranky(Tmavy);
  g.Geometrie(SirkaKlienta, VyskaKlienta, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  g.Dilky();
  // The record has to be in place before Prekresli, which draws from it. A null Zdroj is allowed
  // and costs a replay of the copy.
  if (Zdroj) g.PrevezmiZaznam(*Zdroj);
  g.Prekresli();
  // The interventions' marks, as the window shows them over its plot.
  KresliZnacky(Platno, TZnackyGrafu::Spocti(g, Kopie), g.Vzhled);
  Platno.Dokonci(m);
  // The frame is drawn after the plot has reached the page, so the plot cannot cover it. The brush
  // is cleared because drawRect would otherwise fill the rectangle over the curves.
  m.setPen(QPen(Seda, 0.6));
  m.setBrush(Qt::NoBrush);
  m.drawRect(Platno.Oblast());
}

// What colour is which curve, under the plot.
void Klic(QPainter& m, double x, double y, bool Tmavy) {
  const TVzhledGrafu v = VzhledStranky(Tmavy);
  const auto Krivky = StopyGrafu(v);
  m.setFont(Pismo(9));
  for (const auto& k : Krivky) {
    // Each sample lies on the plot's own background colour, so a curve meant for the dark look
    // stays visible on white paper.
    m.fillRect(QRectF(x, y + 3, 22, 8), QColor(v.Pozadi.R, v.Pozadi.G, v.Pozadi.B));
    QPen Pero(QColor(k.Barva.R, k.Barva.G, k.Barva.B), 1.2);
    // Dash-dot and solid keep their style; every other pen style is drawn as dashed.
    if (k.Styl == TStylPera::psDashDot)
      Pero.setStyle(Qt::DashDotLine);
    else if (k.Styl != TStylPera::psSolid)
      Pero.setStyle(Qt::DashLine);
    m.setPen(Pero);
    m.drawLine(QPointF(x + 3, y + 7), QPointF(x + 19, y + 7));
    m.setPen(Cerna);
    const QString t = QCoreApplication::translate("TGraf", k.Nazev);
    Text(m, QRectF(x + 26, y, 100, 14), Qt::AlignLeft, t);
    // The next entry starts after the sample (26), the measured name and a gap of 16. Measuring
    // against the painter's device makes the width match the text as drawn there.
    x += 26 + QFontMetricsF(Pismo(9), m.device()).horizontalAdvance(t) + 16;
  }
}

QString DalsiZasahy(std::size_t n) {
  // Czech uses one form for two to four and another from five up. The singular is not needed:
  // Denik leaves out either nothing or at least two entries, because the line with this text takes
  // one place itself.
  const QString t = n < 5 ? Tr(QT_TRANSLATE_NOOP("TTisk", "… a další %1 zásahy"))
                          : Tr(QT_TRANSLATE_NOOP("TTisk", "… a dalších %1 zásahů"));
  return t.arg(n);
}

void Denik(QPainter& m, double y, double Dole, const TLet& Let) {
  const std::vector<TZasah>& Z = Let.Zasahy;
  // The heading counts all interventions, including those that do not fit below.
  y = Nadpis(m, 0, y, SirkaStranky,
             Tr(QT_TRANSLATE_NOOP("TTisk", "Zásahy během letu (%1)")).arg(Z.size()));
  if (Z.empty()) {
    m.setFont(Pismo(9));
    m.setPen(Cerna);
    Text(m, QRectF(0, y, SirkaStranky, Radek), Qt::AlignLeft,
         Tr(QT_TRANSLATE_NOOP("TTisk", "Během letu nebyl proveden žádný zásah.")));
    return;
  }
  constexpr int Sloupcu = 3;
  // One row is set aside for the column headings. With 150 pt left, (150 - 13) / 13 gives 10 rows
  // and so 30 places. At least one row is kept even without room, since the count is used as a
  // divisor below.
  const int RadkuVeSloupci = std::max(1, static_cast<int>((Dole - y - Radek) / Radek));
  const std::size_t Mista = static_cast<std::size_t>(RadkuVeSloupci) * Sloupcu;
  // One place goes to the line that says how many are left out.
  const std::size_t Ukazanych = Z.size() <= Mista ? Z.size() : Mista - 1;
  // A division rounded up, with the line about the left-out entries counted as one more: 12
  // entries at 10 rows need (12 + 9) / 10 = 2 columns. Headings are drawn only over columns in
  // use.
  const int Sloupce = static_cast<int>(std::min<std::size_t>(
      Sloupcu, (Ukazanych + (Z.size() > Ukazanych ? 1 : 0) + RadkuVeSloupci - 1) / RadkuVeSloupci));
  // Columns within one: step, time, kind, amount.
  const double X[] = {0, 46, 112, 200, SirkaSloupce};
  for (int s = 0; s < Sloupce; ++s) {
    const double x = s * (SirkaSloupce + MeziSloupci);
    m.fillRect(QRectF(x, y, SirkaSloupce, Radek), Podbarveni);
    m.setFont(Pismo(9, true));
    m.setPen(Cerna);
    Text(m, QRectF(x + X[0], y, X[1] - X[0] - 4, Radek), Qt::AlignRight,
         Tr(QT_TRANSLATE_NOOP("TTisk", "krok")));
    Text(m, QRectF(x + X[1], y, X[2] - X[1] - 6, Radek), Qt::AlignRight,
         Tr(QT_TRANSLATE_NOOP("TTisk", "čas (s)")));
    Text(m, QRectF(x + X[2], y, X[3] - X[2], Radek), Qt::AlignLeft,
         Tr(QT_TRANSLATE_NOOP("TTisk", "zásah")));
    Text(m, QRectF(x + X[3], y, X[4] - X[3] - 2, Radek), Qt::AlignRight,
         Tr(QT_TRANSLATE_NOOP("TTisk", "množství")));
  }
  m.setFont(Pismo(9));
  // Runs one step past the entries shown, to reach the line about the rest. The test against Mista
  // ends the loop when the entries fill every place and no such line is needed.
  for (std::size_t i = 0; i <= Ukazanych && i < Mista; ++i) {
    // Entries run down a column before moving to the next. At 10 rows, entry 12 falls in column 1,
    // row 2, at y + 13 * 3, the extra row being the heading.
    const int s = static_cast<int>(i) / RadkuVeSloupci;
    const double x = s * (SirkaSloupce + MeziSloupci);
    const double yr = y + Radek * (1 + static_cast<double>(static_cast<int>(i) % RadkuVeSloupci));
    // Set anew on every pass, because the separator at the end of the previous one left a pale
    // pen.
    m.setPen(Cerna);
    // This branch must come before Z[i] is read: when everything is shown, i equals Z.size() here.
    if (i == Ukazanych) {
      if (Ukazanych < Z.size())
        Text(m, QRectF(x + 4, yr, SirkaSloupce - 4, Radek), Qt::AlignLeft,
             DalsiZasahy(Z.size() - Ukazanych));
      break;
    }
    const TZasah& z = Z[i];
    Text(m, QRectF(x + X[0], yr, X[1] - X[0] - 4, Radek), Qt::AlignRight, Q(Cele(z.Krok, 0)));
    Text(m, QRectF(x + X[1], yr, X[2] - X[1] - 6, Radek), Qt::AlignRight, Desetinne(z.Cas, 2));
    Text(m, QRectF(x + X[2], yr, X[3] - X[2], Radek), Qt::AlignLeft, Druh(z.Druh));
    Text(m, QRectF(x + X[3], yr, X[4] - X[3] - 2, Radek), Qt::AlignRight, Mnozstvi(z));
    m.setPen(QPen(SvetleSeda, 0.4));
    m.drawLine(QPointF(x, yr + Radek), QPointF(x + SirkaSloupce, yr + Radek));
  }
}

}  // namespace

void KresliZpravu(QPainter& m, const QRectF& Stranka, const TLet& Let, QDate Den,
                  const TGraf* Zdroj, bool Tmavy) {
  // Paired with the restore at the end, so the caller gets its transform, font, pen and hints
  // back.
  m.save();
  // The smaller ratio makes the sheet fit both ways without distortion. Spare width is split
  // evenly between the sides; spare height stays at the bottom.
  const double k = std::min(Stranka.width() / SirkaStranky, Stranka.height() / VyskaStranky);
  // The shift comes before the scale because it is in the caller's units; after it, the offset
  // would be multiplied by k.
  m.translate(Stranka.topLeft() + QPointF((Stranka.width() - SirkaStranky * k) / 2, 0));
  m.scale(k, k);
  m.setRenderHint(QPainter::Antialiasing, true);
  m.setRenderHint(QPainter::TextAntialiasing, true);

  // Heading and date.
  m.setPen(Cerna);
  m.setFont(Pismo(20, true));
  Text(m, QRectF(0, 0, SirkaStranky * 0.7, 26), Qt::AlignLeft,
       Tr(QT_TRANSLATE_NOOP("TTisk", "Let vodíkového balónu")));
  m.setFont(Pismo(10));
  Text(m, QRectF(SirkaStranky * 0.5, 0, SirkaStranky * 0.5, 26), Qt::AlignRight,
       Tr(QT_TRANSLATE_NOOP("TTisk", "Datum: %1")).arg(Datum(Den)));
  m.setPen(Seda);
  m.setFont(Pismo(9));
  Text(m, QRectF(0, 25, SirkaStranky, 13), Qt::AlignLeft,
       Tr(QT_TRANSLATE_NOOP("TTisk", "Oblakar: simulace svislého letu vodíkového balónu")));
  m.setPen(QPen(Cerna, 0.8));
  m.drawLine(QPointF(0, 40), QPointF(SirkaStranky, 40));

  // The plot and its key.
  const TPas Pas = PasKlienta(SirkaKlienta, VyskaKlienta);
  // Keeps the proportions of the window's plot band, so the plot is not stretched. The key and the
  // journal are placed from this height.
  const double VyskaGrafu = SirkaGrafu * Pas.Vyska / Pas.Sirka;
  Graf(m, QRectF(0, NahoreGrafu, SirkaGrafu, VyskaGrafu), Let, Zdroj, Tmavy);
  Klic(m, 0, NahoreGrafu + VyskaGrafu + 3, Tmavy);

  // Beside it: the start and the end.
  const double x = SirkaGrafu + 22, w = SirkaStranky - x;
  const TParametry& p = Let.Parametry;
  double y = Nadpis(m, x, NahoreGrafu - 4, w, Tr(QT_TRANSLATE_NOOP("TTisk", "Parametry startu")));
  // The interval is the one the flight started with; changes made on the way appear in the
  // journal.
  y = Udaje(
      m, x, y, w,
      {{Tr(QT_TRANSLATE_NOOP("TTisk", "Objem vodíku při zemi")), Q(Cele(p.Objem, 0)) + " m³"},
       {Tr(QT_TRANSLATE_NOOP("TTisk", "Největší objem balónu")), Q(Cele(p.ObjemMax, 0)) + " m³"},
       {Tr(QT_TRANSLATE_NOOP("TTisk", "Hmotnost bez vodíku")), Q(Cele(p.Hmotnost, 0)) + " kg"},
       {Tr(QT_TRANSLATE_NOOP("TTisk", "Tlak při zemi")), Q(Cele(p.Tlak, 0)) + " Pa"},
       {Tr(QT_TRANSLATE_NOOP("TTisk", "Časový interval řešení")),
        Q(Cele(Let.IntervalStartu, 0)) + " ms"}});

  y = Nadpis(m, x, y + 10, w, Tr(QT_TRANSLATE_NOOP("TTisk", "Stav na konci")));
  using ext = long double;
  // Height is divided into kilometres and temperature is shifted by 273, so 12300 reads "12.30 km"
  // and 288 reads "15.00 °C". An undefined value stays undefined through this arithmetic, so
  // Hodnota still replaces it with the word.
  y = Udaje(m, x, y, w,
            {{Tr(QT_TRANSLATE_NOOP("TTisk", "Čas letu")), Hodnota(Let.Cas, 2, " s")},
             {Tr(QT_TRANSLATE_NOOP("TTisk", "Počet kroků")), Q(Cele(Let.PocetKroku, 0))},
             {Tr(QT_TRANSLATE_NOOP("TTisk", "Výška")),
              Hodnota(static_cast<ext>(Let.VyskaNova) / 1000.0L, 2, " km")},
             {Tr(QT_TRANSLATE_NOOP("TTisk", "Rychlost")), Hodnota(Let.RychlostNova, 2, " m/s")},
             {Tr(QT_TRANSLATE_NOOP("TTisk", "Zrychlení")), Hodnota(Let.ZrychleniNove, 2, " m/s²")},
             {Tr(QT_TRANSLATE_NOOP("TTisk", "Objem")), Hodnota(Let.AktObjem, 2, " m³")},
             {Tr(QT_TRANSLATE_NOOP("TTisk", "Teplota vzduchu")),
              Hodnota(static_cast<ext>(Let.Teplota) - 273.0L, 2, " °C")},
             {Tr(QT_TRANSLATE_NOOP("TTisk", "Zbylá zátěž")), Hodnota(Let.Zatez, 0, " kg")}});

  y = Nadpis(m, x, y + 10, w, Tr(QT_TRANSLATE_NOOP("TTisk", "Konec letu")));
  m.setFont(Pismo(9));
  m.setPen(Cerna);
  // Drawn directly, not through Text, which allows a single line; this sentence may wrap over
  // three rows of the narrow column.
  m.drawText(QRectF(x, y, w, 3 * Radek), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             ProcKonec(Let.Konec()));

  // Under both: the journal.
  Denik(m, NahoreGrafu + VyskaGrafu + 26, VyskaStranky, Let);
  m.restore();
}

namespace {

QPageLayout Rozvrzeni() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                     QMarginsF(OkrajMm, OkrajMm, OkrajMm, OkrajMm), QPageLayout::Millimeter);
}

// Paints the report onto the device's paintable area, in points.
void NaZarizeni(QPainter& m, const TLet& Let, QDate Den, const TGraf* Zdroj, bool Tmavy) {
  const QPaintDevice& z = *m.device();
  // Device units per point: at 1200 dpi it is 16.67. Dividing the device's size by it gives the
  // paintable area in points, to match the scaled painter.
  const double k = z.logicalDpiX() / 72.0;
  m.scale(k, k);
  KresliZpravu(m, QRectF(0, 0, z.width() / k, z.height() / k), Let, Den, Zdroj, Tmavy);
}

}  // namespace

bool ChybiPismoStranky() {
  // A sample in the current language with digits, punctuation and accented letters, not every text
  // of the page. Both weights are tried, since bold can come from a different font file.
  const QString Vzor = Tr(QT_TRANSLATE_NOOP("TTisk", "Let vodíkového balónu")) +
                       QStringLiteral("0123456789.:%()…") + Druh(TDruhZasahu::Vypusteni) +
                       ProcKonec(TKonec::Zem);
  for (const bool Tucne : {false, true}) {
    const QFontMetricsF m(Pismo(9, Tucne));
    // Going by whole code points keeps a character made of two UTF-16 units from being tested as
    // two halves.
    for (const char32_t z : Vzor.toUcs4())
      if (!QChar::isSpace(z) && !m.inFontUcs4(z)) return true;
  }
  return false;
}

namespace {

// The report as a one-page PDF built in memory.
QByteArray Pdf(const QPageLayout& Rozvrzeni_, int Rozliseni, const QString& Titulek,
               const QString& Tvurce, QPagedPaintDevice::PdfVersion Verze, const TLet& Let,
               QDate Den, const TGraf* Zdroj, bool Tmavy) {
  QByteArray Data;
  QBuffer b(&Data);
  b.open(QIODevice::WriteOnly);
  {
    QPdfWriter w(&b);
    w.setPageLayout(Rozvrzeni_);
    // Zero means that the writer keeps its default resolution.
    if (Rozliseni > 0) w.setResolution(Rozliseni);
    w.setPdfVersion(Verze);
    w.setTitle(Titulek);
    w.setCreator(Tvurce);
    QPainter m;
    // An empty array stands for failure; UlozPdf turns it into a message.
    if (!m.begin(&w)) return {};
    NaZarizeni(m, Let, Den, Zdroj, Tmavy);
    if (!m.end()) return {};
  }
  return Data;
}

}  // namespace

QByteArray PdfLetu(const TLet& Let, QDate Den, const TGraf* Zdroj, bool Tmavy) {
  return Pdf(Rozvrzeni(), 0, Tr(QT_TRANSLATE_NOOP("TTisk", "Let vodíkového balónu")),
             QStringLiteral("Oblakar"), QPagedPaintDevice::PdfVersion_1_4, Let, Den, Zdroj, Tmavy);
}

// The printer only lends its settings and is not painted on, so no print job starts.
QByteArray PdfTiskarny(const QPrinter& Tiskarna, const TLet& Let, QDate Den, const TGraf* Zdroj,
                       bool Tmavy) {
  return Pdf(Tiskarna.pageLayout(), Tiskarna.resolution(), Tiskarna.docName(), Tiskarna.creator(),
             Tiskarna.pdfVersion(), Let, Den, Zdroj, Tmavy);
}

void NastavTiskarnu(QPrinter& Tiskarna) {
  Tiskarna.setPageLayout(Rozvrzeni());
  Tiskarna.setDocName(Tr(QT_TRANSLATE_NOOP("TTisk", "Let vodíkového balónu")));
  Tiskarna.setCreator(QStringLiteral("Oblakar"));
}

bool VytiskniLet(QPrinter& Tiskarna, const TLet& Let, QDate Den, const TGraf* Zdroj, bool Tmavy) {
  QPainter m;
  if (!m.begin(&Tiskarna)) return false;
  NaZarizeni(m, Let, Den, Zdroj, Tmavy);
  // True only when the painter both started and finished on the printer.
  return m.end();
}

QString UlozPdf(const QString& Cesta, const QByteArray& Data) {
  // Stops before the save, so a failed rendering does not replace an existing file with an empty
  // one.
  if (Data.isEmpty()) return Tr(QT_TRANSLATE_NOOP("TTisk", "PDF se nepodařilo vytvořit."));
  return UlozAtomicky(Cesta, TCoUklada::Pdf, Data);
}

}  // namespace oblakar

// The flight is held by reference and the plot by pointer, so both must outlive this object. Each
// print or export therefore shows the flight as it is at that time. Graf may be null.
TTiskOkna::TTiskOkna(QWidget* Okno, const oblakar::TLet& Let, const oblakar::TGraf* Graf)
    : QObject(Okno), Okno_(Okno), Let_(Let), Graf_(Graf) {
  AkceTisk_ = new QAction(tr("&Tisk…"), Okno);
  AkceTisk_->setObjectName(QStringLiteral("AkceTisk"));
  // Some platforms (the offscreen one among them) bind no key to Print.
  const QList<QKeySequence> Klavesy = QKeySequence::keyBindings(QKeySequence::Print);
  AkceTisk_->setShortcuts(
      Klavesy.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_P)} : Klavesy);
  connect(AkceTisk_, &QAction::triggered, this, &TTiskOkna::Tiskni);

  AkcePdf_ = new QAction(tr("Exportovat do PD&F…"), Okno);
  AkcePdf_->setObjectName(QStringLiteral("AkceExportPdf"));
  // The lambda drops the result of ExportujPdf, which matters only to direct callers.
  connect(AkcePdf_, &QAction::triggered, this, [this] { ExportujPdf(); });

  AkceTmavy_ = new QAction(tr("Tisk v t&mavém zobrazení"), Okno);
  AkceTmavy_->setObjectName(QStringLiteral("AkceTiskTmavy"));
  // The action's check mark is itself the setting: printing and export read it each time, and it
  // starts unchecked.
  AkceTmavy_->setCheckable(true);

  // The defaults are set once here, so a replacement has to be assigned after construction.
  VyberSouborPdf = [this] {
    QFileDialog d(Okno_, tr("Exportovat do PDF"), QString(), tr("Dokument PDF (*.pdf)"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("pdf"));
    d.selectFile(tr("let.pdf"));
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first()
                                                                         : QString();
  };
  VyberTiskarnu = [this](QPrinter& p) {
    QPrintDialog d(&p, Okno_);
    d.setWindowTitle(tr("Tisk letu"));
    return d.exec() == QDialog::Accepted;
  };
  OznamChybu = [this](const QString& t) { oblakar::ui::Varuj(Okno_, tr("Oblakar"), t); };
  Dnes = [] { return QDate::currentDate(); };
}

// A menu does not take ownership of an added action, so the same three can sit in several menus
// and share one check mark.
void TTiskOkna::PridejDoNabidky(QMenu* Nabidka) const {
  Nabidka->addAction(AkceTisk_);
  Nabidka->addAction(AkcePdf_);
  Nabidka->addAction(AkceTmavy_);
}

void TTiskOkna::Tiskni() {
  // Checked before the dialog, so the user does not choose a printer for a page that cannot be
  // printed.
  if (oblakar::ChybiPismoStranky()) {
    OznamChybu(tr("Tisk nejde spustit: v systému chybí písmo pro texty stránky."));
    return;
  }
  QPrinter p(QPrinter::HighResolution);
  // Comes before the dialog, which then opens with this layout and lets the user change it.
  oblakar::NastavTiskarnu(p);
  if (!VyberTiskarnu(p)) return;
  // Printed into a file: the page is made in memory and saved as the export
  // saves it, so a failed write keeps the earlier file and names its cause.
  if (!p.outputFileName().isEmpty()) {
    const QString Chyba = oblakar::UlozPdf(
        p.outputFileName(), oblakar::PdfTiskarny(p, Let_, Dnes(), Graf_, AkceTmavy_->isChecked()));
    if (!Chyba.isEmpty()) OznamChybu(Chyba);
    return;
  }
  // The flight, the date and the dark switch are read after the dialog closes, so the page shows
  // their state at that point.
  if (!oblakar::VytiskniLet(p, Let_, Dnes(), Graf_, AkceTmavy_->isChecked()))
    OznamChybu(tr("Tisk se nepodařilo spustit: tiskárna není dostupná."));
}

bool TTiskOkna::ExportujPdf() {
  if (oblakar::ChybiPismoStranky()) {
    OznamChybu(tr("PDF nejde vytvořit: v systému chybí písmo pro texty stránky."));
    return false;
  }
  QString Cesta = VyberSouborPdf();
  if (Cesta.isEmpty()) return false;
  // VyberSouborPdf can be replaced by one that adds no suffix: "let" becomes "let.pdf", while a
  // name with another suffix is kept as chosen.
  if (QFileInfo(Cesta).suffix().isEmpty()) Cesta += QStringLiteral(".pdf");
  const QString Chyba =
      oblakar::UlozPdf(Cesta, oblakar::PdfLetu(Let_, Dnes(), Graf_, AkceTmavy_->isChecked()));
  if (!Chyba.isEmpty()) {
    OznamChybu(Chyba);
    return false;
  }
  return true;
}
