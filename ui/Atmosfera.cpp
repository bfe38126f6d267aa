/*
 * Builds the rich text that sets the model's atmosphere beside the standard one, and draws the
 * chart that goes with it. TextAtmosfery writes the table and an image tag that only names the
 * chart; PridejGrafAtmosfery stores the picture from GrafAtmosfery under that same name, so a
 * document needs both. The table takes its rows from PorovnejAtmosfery, while the curves sample
 * AtmosferaModelu and StandardniAtmosfera directly. No state is kept between calls.
 */
#include "ui/Atmosfera.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QUrl>
#include <cmath>

#include "model/Atmosfera.h"
#include "plot/Cisla.h"

namespace oblakar {

namespace {

QString Cislo(double x, int Desetin) { return QString::fromStdString(Pevne(x, 0, Desetin)); }

// A pressure or a density with about four significant digits.
QString Platne(double x) {
  // The power of ten sets the decimals: 1.225 has order 0 and gets three, 22632 has order 4 and
  // gets none. Below 0.001 the limit of six decimals leaves fewer significant digits. Zero and
  // negative values skip the logarithm, which has no finite result for them.
  const int rad = x > 0 ? static_cast<int>(std::floor(std::log10(x))) : 0;
  return Cislo(x, std::clamp(3 - rad, 0, 6));
}

// The sign is chosen before rounding, so 0.04 still gets a plus; a negative number brings its own
// minus.
QString Procenta(double x) {
  return (x > 0 ? QStringLiteral("+") : QString()) + Cislo(x, 1) + QStringLiteral(" %");
}

}  // namespace

QString TextAtmosfery() {
  QString s = QCoreApplication::translate(
      "OModelu",
      "<h3>9. Model a skutečná atmosféra</h3>"
      "<p>Je skutečná atmosféra taková? Tabulka srovnává atmosféru modelu (při tlaku u země "
      "100000 Pa) s mezinárodní standardní atmosférou (US Standard Atmosphere 1976), která "
      "popisuje průměrný stav ovzduší ve středních zeměpisných šířkách. Obě strany program "
      "počítá: model svými vzorci, standardní atmosféru z jejích vrstev se stálým teplotním "
      "gradientem. Rozdíl je odchylka modelu od standardu v procentech.</p>");
  // The height heading spans both header rows and each quantity spans three columns, so every data
  // row must supply 1 + 3 × 3 = 10 cells.
  s += QStringLiteral("<table border=\"1\" cellspacing=\"0\"><tr><th rowspan=\"2\">");
  s += QCoreApplication::translate("OModelu", "výška") + QStringLiteral("</th><th colspan=\"3\">") +
       QCoreApplication::translate("OModelu", "teplota (K)") +
       QStringLiteral("</th><th colspan=\"3\">") +
       QCoreApplication::translate("OModelu", "tlak (Pa)") +
       QStringLiteral("</th><th colspan=\"3\">") +
       QCoreApplication::translate("OModelu", "hustota (kg/m³)") + QStringLiteral("</th></tr><tr>");
  for (int i = 0; i < 3; ++i)
    s += QStringLiteral("<th>") + QCoreApplication::translate("OModelu", "model") +
         QStringLiteral("</th><th>") + QCoreApplication::translate("OModelu", "standard") +
         QStringLiteral("</th><th>") + QCoreApplication::translate("OModelu", "rozdíl") +
         QStringLiteral("</th>");
  s += QStringLiteral("</tr>");
  for (const TRadekPorovnani& r : PorovnejAtmosfery(VyskyPorovnani())) {
    s += QStringLiteral("<tr><td align=\"right\">") + Cislo(r.Vyska / 1000, 0) +
         QStringLiteral(" km</td>");
    // Appends one quantity's three cells to s, in the order of the second header row: model,
    // standard, difference.
    const auto bunky = [&](const QString& m, const QString& st, double rozdil) {
      s += QStringLiteral("<td align=\"right\">") + m +
           QStringLiteral("</td><td align=\"right\">") + st +
           QStringLiteral("</td><td align=\"right\">") + Procenta(rozdil) + QStringLiteral("</td>");
    };
    bunky(Cislo(r.Model.Teplota, 2), Cislo(r.Standard.Teplota, 2), r.RozdilTeploty);
    bunky(Platne(r.Model.Tlak), Platne(r.Standard.Tlak), r.RozdilTlaku);
    bunky(Platne(r.Model.Hustota), Platne(r.Standard.Hustota), r.RozdilHustoty);
    s += QStringLiteral("</tr>");
  }
  s += QStringLiteral("</table>");
  s += QStringLiteral("<p><img src=\"") + QLatin1StringView(AdresaGrafuAtmosfery) +
       QStringLiteral("\"></p>");
  // The figures in this text are fixed, not computed like the table, so a change to the model's
  // constants must be carried over here by hand.
  s += QCoreApplication::translate(
      "OModelu",
      "<p>Co model zjednodušuje, řečeno přímo:</p>"
      "<ul>"
      "<li><b>Tlak nedbá teplotních pásem.</b> Model počítá tlak jedinou exponenciálou se "
      "stálou výškou 7200 m, jako by vzduch měl všude stejnou teplotu; ve skutečnosti klesá "
      "tlak v chladném vzduchu rychleji. Proto je tlak modelu v 10 km o několik procent nižší "
      "a nad 14 km vyšší než standardní (ve 32 km asi o třetinu).</li>"
      "<li><b>Vodík má stále teplotu země.</b> Objem se počítá jen z tlaku (Boylův–Mariottův "
      "zákon), plyn se s výškou neochlazuje spolu se vzduchem.</li>"
      "<li><b>Průřez není průřez koule.</b> Koule o objemu V má průřez "
      "(1.767 · V<sup>2</sup>)<sup>1/3</sup>; model počítá s (5.585 · V<sup>2</sup>)"
      "<sup>1/3</sup>, tedy s průřezem asi 1.47krát větším.</li>"
      "<li><b>Výchozí balón je rychlý.</b> Stoupá asi 26 m/s, kdežto meteorologický balón "
      "stoupá asi 5 m/s (ukázkový let „Meteorologický balón“).</li>"
      "<li>Teplota modelu u země je 20 °C, standardní 15 °C; model zná jen tři pásma, "
      "standard do 47 km čtyři vrstvy (pokles o 6.5 K/km do 11 km, stálá teplota do 20 km, "
      "pak vzestup o 1 a o 2.8 K/km).</li>"
      "</ul>");
  return s;
}

QImage GrafAtmosfery(int Sirka, int Vyska) {
  QImage obraz(Sirka, Vyska, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so the background has to be painted first.
  obraz.fill(Qt::white);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setPixelSize(12);
  p.setFont(f);
  const double vyskaMax = 47000;
  const int okraj = 40, dole = 36, nahore = 22;
  // Three margins surround the two panels: at a width of 640 each panel gets (640 - 120) / 2 = 260
  // pixels, starting at 40 and 340.
  const int sirkaPanelu = (Sirka - 3 * okraj) / 2;
  const QColor barvaModelu(200, 30, 30), barvaStandardu(30, 60, 200);

  // One panel: a quantity (x) against the altitude (y).
  const auto panel = [&](int x0, const QString& Nazev, double Min, double Max, bool Log,
                         double (*Hodnota)(const TStavVzduchu&), const QStringList& Popisky,
                         const QList<double>& Mista) {
    // No clipping is set, so Min and Max must enclose the values of both curves or the lines run
    // out of the frame.
    const QRect r(x0, nahore, sirkaPanelu, Vyska - nahore - dole);
    const auto mx = [&](double v) {
      // The share of the width between Min and Max: 250 K on a scale of 200 to 300 gives 0.5. With
      // Log, Min and each value must be above zero.
      const double t = Log ? (std::log10(v) - std::log10(Min)) / (std::log10(Max) - std::log10(Min))
                           : (v - Min) / (Max - Min);
      return r.left() + t * r.width();
    };
    // Pixel rows grow downwards, so altitude is subtracted from the bottom edge; in a panel 262
    // pixels high, 10 km lies about 56 pixels up.
    const auto my = [&](double h) { return r.bottom() - h / vyskaMax * r.height(); };
    p.setPen(QColor(200, 200, 200));
    for (int km = 0; km <= 40; km += 10)
      p.drawLine(QPointF(r.left(), my(km * 1000)), QPointF(r.right(), my(km * 1000)));
    for (double m : Mista) p.drawLine(QPointF(mx(m), r.top()), QPointF(mx(m), r.bottom()));
    p.setPen(Qt::black);
    p.drawRect(r);
    p.drawText(QRect(r.left(), 2, r.width(), nahore - 4), Qt::AlignCenter, Nazev);
    // Popisky and Mista are matched by index, so each place needs its label; an 80-pixel box
    // around the tick centres the text on it.
    for (int i = 0; i < Mista.size(); ++i)
      p.drawText(QRectF(mx(Mista[i]) - 40, r.bottom() + 2, 80, 16), Qt::AlignHCenter, Popisky[i]);
    for (int km = 0; km <= 40; km += 10)
      p.drawText(QRectF(r.left() - okraj, my(km * 1000) - 8, okraj - 4, 16),
                 Qt::AlignRight | Qt::AlignVCenter, QString::number(km));
    for (int strana = 0; strana < 2; ++strana) {
      QPainterPath cesta;
      // The step divides 47000 exactly, 188 times, so the curve ends right at the top of the
      // scale.
      for (int h = 0; h <= 47000; h += 250) {
        const TStavVzduchu s = strana == 0 ? AtmosferaModelu(h) : StandardniAtmosfera(h);
        const QPointF b(mx(Hodnota(s)), my(h));
        // A painter path starts at the origin; without moveTo a stray line would run from the
        // image's corner to the first point.
        if (h == 0)
          cesta.moveTo(b);
        else
          cesta.lineTo(b);
      }
      p.setPen(QPen(strana == 0 ? barvaModelu : barvaStandardu, 2));
      p.drawPath(cesta);
    }
  };
  panel(okraj, QCoreApplication::translate("OModelu", "teplota (K)"), 200, 300, false,
        [](const TStavVzduchu& s) { return s.Teplota; },
        {QStringLiteral("200"), QStringLiteral("250"), QStringLiteral("300")}, {200, 250, 300});
  // On the logarithmic scale the lower bound of 50 leaves room under the 100 Pa label, and 200000
  // leaves room above the ground pressure.
  panel(2 * okraj + sirkaPanelu, QCoreApplication::translate("OModelu", "tlak (Pa)"), 50, 200000,
        true, [](const TStavVzduchu& s) { return s.Tlak; },
        {QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("10000"),
         QStringLiteral("100000")},
        {100, 1000, 10000, 100000});
  p.setPen(Qt::black);
  p.drawText(QRect(0, Vyska - 16, okraj + 20, 16), Qt::AlignLeft,
             QCoreApplication::translate("OModelu", "km"));
  // The legend.
  const int y = Vyska - 10;
  // The legend starts at a fixed offset left of the middle, and x then advances by each text's
  // measured width, so translations of other lengths do not overlap.
  int x = Sirka / 2 - 120;
  for (const auto& [barva, text] :
       {std::pair{barvaModelu, QCoreApplication::translate("OModelu", "model")},
        std::pair{barvaStandardu,
                  QCoreApplication::translate("OModelu", "standardní atmosféra 1976")}}) {
    p.setPen(QPen(barva, 2));
    p.drawLine(x, y - 4, x + 20, y - 4);
    p.setPen(Qt::black);
    p.drawText(QPoint(x + 24, y), text);
    x += 24 + p.fontMetrics().horizontalAdvance(text) + 20;
  }
  return obraz;
}

void PridejGrafAtmosfery(QTextDocument* Dokument) {
  Dokument->addResource(QTextDocument::ImageResource, QUrl(QLatin1StringView(AdresaGrafuAtmosfery)),
                        GrafAtmosfery(640, 320));
}

}  // namespace oblakar
