#include "ui/Pristupnost.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "ui/Formaty.h"

namespace oblakar::ui {

namespace {

using ext = long double;

QString Tr(const char* Text) { return QCoreApplication::translate("Pristupnost", Text); }

// The names a screen reader says: the caption, the unit as words ("m³" would
// be read as "m", "3").
const struct {
  const char* Objekt;
  const char* Nazev;
} Nazvy[] = {
    {"TrackBarHmotnost", QT_TRANSLATE_NOOP("Pristupnost", "Podíl odhazované zátěže")},
    {"EditOdhHmotnost", QT_TRANSLATE_NOOP("Pristupnost", "Hmotnost odhazované zátěže v kilogramech")},
    {"TrackBarObjem", QT_TRANSLATE_NOOP("Pristupnost", "Podíl vypouštěného vodíku")},
    {"EditVypObjem",
     QT_TRANSLATE_NOOP("Pristupnost", "Objem vypouštěného vodíku v metrech krychlových")},
    {"EditZatez", QT_TRANSLATE_NOOP("Pristupnost", "Zbylá zátěž v kilogramech")},
    {"SpinEditInterval",
     QT_TRANSLATE_NOOP("Pristupnost", "Časový interval řešení v milisekundách")},
    {"SpinEditKolikrat",
     QT_TRANSLATE_NOOP("Pristupnost", "Zobrazovat hodnoty po tolika intervalech")},
    {"EditVyska", QT_TRANSLATE_NOOP("Pristupnost", "Výška v kilometrech")},
    {"EditRychlost", QT_TRANSLATE_NOOP("Pristupnost", "Rychlost v metrech za sekundu")},
    {"EditZrychleni",
     QT_TRANSLATE_NOOP("Pristupnost", "Zrychlení v metrech za sekundu na druhou")},
    {"EditObjem", QT_TRANSLATE_NOOP("Pristupnost", "Objem v metrech krychlových")},
    {"EditTeplota", QT_TRANSLATE_NOOP("Pristupnost", "Teplota ve stupních Celsia")},
    {"EditCas", QT_TRANSLATE_NOOP("Pristupnost", "Čas letu v sekundách")},
    {"LabelStav", QT_TRANSLATE_NOOP("Pristupnost", "Stav letu")},
};

/// The description of a control: its "popis" where it keeps one (a read-out's
/// tooltip also carries a value it cuts), else its tooltip.
QString Popis(const QWidget* w) {
  const QString p = w->property("popis").toString();
  return p.isEmpty() ? w->toolTip() : p;
}

/// The plot area as a chart of its own name and description; its children
/// (the panels) stay its accessible children.
class TPristupnyGraf : public QAccessibleWidget {
 public:
  TPristupnyGraf(QWidget* w, std::function<QString()> Popis)
      : QAccessibleWidget(w, QAccessible::Chart), Popis_(std::move(Popis)) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Tr(QT_TRANSLATE_NOOP("Pristupnost", "Graf letu"));
    if (t == QAccessible::Description) return Popis_ ? Popis_() : QString();
    return QAccessibleWidget::text(t);
  }

 private:
  std::function<QString()> Popis_;
};

QHash<QObject*, std::function<QString()>>& Grafy() {
  static QHash<QObject*, std::function<QString()>> g;
  return g;
}

QAccessibleInterface* Tovarna(const QString&, QObject* o) {
  const auto i = Grafy().constFind(o);
  if (i == Grafy().constEnd()) return nullptr;
  return new TPristupnyGraf(static_cast<QWidget*>(o), *i);
}

}  // namespace

void PojmenujOvladani(QWidget* Okno) {
  for (const auto& n : Nazvy)
    if (auto* w = Okno->findChild<QWidget*>(QLatin1String(n.Objekt))) {
      w->setAccessibleName(Tr(n.Nazev));
      w->setAccessibleDescription(Popis(w));
    }
  // The buttons and the check box are named by their captions already; they
  // get their tooltips as descriptions.
  for (const char* o : {"Start", "Stop", "Dalsi", "Novy", "Odhod", "Vypust", "CheckBox1"})
    if (auto* w = Okno->findChild<QWidget*>(QLatin1String(o)))
      w->setAccessibleDescription(w->toolTip());
}

QString PopisLetu(const TLet& l, const TZaznamLetu& z, const QString& Stav) {
  const auto cislo = [](ext x, int Desetin) {
    return Formatuj(x, TFormat{0, Desetin}).trimmed();
  };
  QString t = Tr(QT_TRANSLATE_NOOP("Pristupnost", "Čas %1 s, výška %2 km, rychlost %3 m/s, zrychlení %4 m/s², teplota %5 °C, %6"))
                  .arg(cislo(l.Cas, 1), cislo(static_cast<ext>(l.Vyska) / 1000.0L, 2),
                       cislo(l.Rychlost, 2), cislo(l.ZrychleniNove, 2),
                       // Before the first step the read-out's start text: no
                       // temperature has been computed yet.
                       l.PocetKroku > 0 ? cislo(static_cast<ext>(l.Teplota) - 273.0L, 1)
                                        : QString::fromLatin1(TeplotaStartu).trimmed(),
                       Stav);
  // The highest point so far.
  const TKrokLetu* vrchol = nullptr;
  for (const TKrokLetu& k : z.Kroky())
    if (std::isfinite(k.Vyska) && (!vrchol || k.Vyska > vrchol->Vyska)) vrchol = &k;
  if (vrchol && vrchol->Vyska > 0)
    t += Tr(QT_TRANSLATE_NOOP("Pristupnost", "; vrchol %1 km v %2 s"))
             .arg(cislo(static_cast<ext>(vrchol->Vyska) / 1000.0L, 2), cislo(vrchol->Cas, 0));
  return t + QLatin1Char('.');
}

void ZpristupniGraf(QWidget* Klient, std::function<QString()> Popis) {
  static const bool Nainstalovano = [] {
    QAccessible::installFactory(Tovarna);
    return true;
  }();
  (void)Nainstalovano;
  Grafy().insert(Klient, std::move(Popis));
  QObject::connect(Klient, &QObject::destroyed, [Klient] { Grafy().remove(Klient); });
  Klient->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Pristupnost", "Graf letu")));
}

void OznamZmenuGrafu(QWidget* Klient) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent e(Klient, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&e);
}

}  // namespace oblakar::ui
