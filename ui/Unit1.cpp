#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include "plot/Cisla.h"
#include "soubor/SouborLetu.h"
#include "ui/CiselnePole.h"
#include "ui/Formaty.h"
#include "ui/Krivky.h"
#include "ui/KurzorGrafu.h"
#include "ui/Popisek.h"
#include "ui/Snimky.h"
#include "ui/SouboryOkna.h"
#include "ui/PorovnaniOkna.h"
#include "ui/Tisk.h"
#include "ui/Udaj.h"
#include "ui/Unit2.h"
#include "ui/ZobrazeniOkna.h"

using oblakar::Cele;
using oblakar::NastavUdaj;
using oblakar::NastavUdaje;
using oblakar::Pevne;
using oblakar::Popisek;
using oblakar::TParametry;
using oblakar::Zaokrouhli;
using oblakar::Zaokrouhli32;

namespace {

using ext = long double;

// Size of the window before it is maximized.
constexpr int SirkaNavrhu = 760;
constexpr int VyskaNavrhu = 560;

// Space kept between a panel's last control and its right edge.
constexpr int OkrajPanelu = 4;

// Pixel sizes of the fonts at 96 dpi: the window's 8 pt, and the 10 pt units.
constexpr int PxOkna = 11;
constexpr int PxJednotek = 13;

oblakar::TBarva BarvaOkna() {
  const QColor c = QApplication::palette().color(QPalette::Window);
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

using namespace oblakar::ui;

// What an integer read-out shows for a value a numerical failure has left undefined.
QString Chyba() { return QCoreApplication::translate("TForm1", "chyba"); }

// An integer read-out: the value rounded on its own, in at least Sirka characters.
QString CeleZaokrouhlene(ext x, int Sirka) {
  return std::isfinite(x) ? Text(Cele(Zaokrouhli(x, LLONG_MIN, LLONG_MAX), Sirka)) : Chyba();
}

QPushButton* Tlacitko(QWidget* Rodic, const char* Jmeno, const QString& Text, int x, int y, int w) {
  auto* b = new QPushButton(Text, Rodic);
  b->setObjectName(QString::fromLatin1(Jmeno));
  b->setGeometry(x, y, w, 25);
  b->setAutoDefault(false);
  return b;
}

QLineEdit* Pole(QWidget* Rodic, const char* Jmeno, int x, int y, int w) {
  auto* e = new QLineEdit(Rodic);
  e->setObjectName(QString::fromLatin1(Jmeno));
  e->setGeometry(x, y, w, 21);
  // The formats pad on the left; right alignment keeps the digits at the edge
  // when a number is longer than its field.
  e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return e;
}

QLineEdit* Udaj(QWidget* Rodic, const char* Jmeno, int x, int y, int w) {
  QLineEdit* e = Pole(Rodic, Jmeno, x, y, w);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  QFont f = e->font();
  f.setBold(true);
  e->setFont(f);
  return e;
}

QSlider* Posuvnik(QWidget* Rodic, const char* Jmeno, int y) {
  auto* s = new QSlider(Qt::Horizontal, Rodic);
  s->setObjectName(QString::fromLatin1(Jmeno));
  s->setGeometry(148, y, 120, 30);
  s->setRange(0, oblakar::DilkuPodilu);
  s->setValue(oblakar::VychoziDilekPodilu);
  s->setSingleStep(2);
  s->setPageStep(2);
  s->setTickInterval(1);
  s->setTickPosition(QSlider::TicksBelow);
  return s;
}

QSpinBox* Cislo(QWidget* Rodic, const char* Jmeno, int y, int Min, int Max) {
  auto* s = new oblakar::TCiselnePole(Rodic);
  s->setObjectName(QString::fromLatin1(Jmeno));
  s->setGeometry(641, y, 48, 22);
  s->setRange(Min, Max);
  // A typed value out of range is clamped, not dropped.
  s->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  return s;
}

// The share a track bar's position stands for.
double Podil(const QSlider* s) {
  return static_cast<double>(static_cast<ext>(s->value()) / static_cast<ext>(s->maximum()));
}

/// The position k of 0..Dilku nearest to the share k / Dilku.
int Dilek(double Podil, int Dilku) {
  const ext k = std::nearbyint(static_cast<ext>(Podil) * Dilku);
  return static_cast<int>(std::clamp<ext>(k, 0, Dilku));
}

/// Watches the whole application for a shortcut, a mnemonic or an opening
/// menu: they act without taking the focus from a spin box being edited, so
/// what it shows is taken over first. Only the client area's own events
/// reach the window's filter.
class TStrazUprav : public QObject {
 public:
  TStrazUprav(QObject* Rodic, std::function<void()> Potvrd)
      : QObject(Rodic), Potvrd_(std::move(Potvrd)) {}

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Udalost) override {
    if (Udalost->type() == QEvent::Shortcut ||
        (Udalost->type() == QEvent::Show && qobject_cast<QMenu*>(Objekt)))
      Potvrd_();
    return false;
  }

 private:
  std::function<void()> Potvrd_;
};

QFrame* Panel(QWidget* Rodic, const char* Jmeno) {
  auto* p = new QFrame(Rodic);
  p->setObjectName(QString::fromLatin1(Jmeno));
  p->setFrameStyle(QFrame::Panel | QFrame::Raised);
  p->setLineWidth(1);
  p->setAutoFillBackground(true);
  return p;
}

}  // namespace

TForm1::TForm1(QWidget* Rodic)
    : QWidget(Rodic),
      Rizeni_(SirkaNavrhu, VyskaNavrhu, BarvaOkna(), this),
      Soubory_(this, Rizeni_),
      Let(Rizeni_.Let),
      Platno(Rizeni_.Platno),
      Graf(Rizeni_.Graf),
      Kolikrat(Rizeni_.Kolikrat),
      Zavirani(Rizeni_.Graf.Zavirani),
      VyberSoubor(Soubory_.VyberSoubor),
      Upozorni(Soubory_.Upozorni),
      ZeptejSe(Soubory_.ZeptejSe) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Oblakar"));
  QFont f = font();
  f.setPixelSize(PxOkna);
  setFont(f);

  // The menu bar above, the client area of the panels and the plot under it.
  auto* Rozvrzeni = new QVBoxLayout(this);
  Rozvrzeni->setContentsMargins(0, 0, 0, 0);
  Rozvrzeni->setSpacing(0);
  Nabidka_ = new QMenuBar(this);
  Nabidka_->setObjectName(QStringLiteral("Nabidka"));
  Rozvrzeni->setMenuBar(Nabidka_);
  Klient_ = new QWidget(this);
  Klient_->setObjectName(QStringLiteral("Klient"));
  Klient_->setMinimumSize(oblakar::NejmensiKlient.Sirka, oblakar::NejmensiKlient.Vyska);
  Soubory_.NastavKlienta(Klient_);
  connect(&Soubory_, &oblakar::TSouboryOkna::Otevren, this, &TForm1::PoOtevreni);
  connect(&Soubory_, &oblakar::TSouboryOkna::Ulozen, this, &TForm1::UkazTitulek);
  // The plot image and the panels cover the whole client area.
  Klient_->setAttribute(Qt::WA_OpaquePaintEvent);
  Klient_->installEventFilter(this);
  // A flying flight's ticks set the read-outs and draw at once; the window
  // paints them once a frame.
  new oblakar::TSnimky(this, [this] { return Rizeni_.Beh() == oblakar::TBeh::Leti; });
  Rozvrzeni->addWidget(Klient_);
  resize(SirkaNavrhu, VyskaNavrhu + Nabidka_->sizeHint().height());

  VytvorNabidku();
  VytvorOvladani();
  PrizpusobRozvrzeni();
  SledujUpravy();
  StrazUprav_ = new TStrazUprav(this, [this] { PotvrdUpravy(); });
  qApp->installEventFilter(StrazUprav_);
  Kurzor_ = new TKurzorGrafu(Klient_, Graf);
  Inicializuj();
  Form2_ = new TForm2(this);
  PridejPopisy();
  Zobrazeni_ = new TZobrazeniOkna(*this);
  UkazCas();
  UkazStav();
}

TForm1::~TForm1() {
  qApp->removeEventFilter(StrazUprav_);
  // QWidget's destructor still hides the window and moves the focus, and the
  // children's signals would reach handlers of a window already half gone.
  for (QObject* Dite : findChildren<QObject*>()) Dite->disconnect(this);
  Klient_->removeEventFilter(this);
  Rizeni_.Zavri();
}

void TForm1::VytvorNabidku() {
  // Mnemonics clear of the panel's S, T, D, N, O and V.
  MenuSoubor_ = Nabidka_->addMenu(tr("Sou&bor"));
  MenuSoubor_->setObjectName(QStringLiteral("MenuSoubor"));
  VytvorNabidkuSouboru();
  MenuSoubor_->addSeparator();
  Porovnani_ = new TPorovnaniOkna(*this);
  Porovnani_->PridejDoNabidky(MenuSoubor_);
  MenuSoubor_->addSeparator();
  Tisk_ = new TTiskOkna(this, Let, &Graf);
  Tisk_->PridejDoNabidky(MenuSoubor_);
  addAction(Tisk_->AkceTisk());
  MenuSoubor_->addSeparator();
  QAction* Konec = MenuSoubor_->addAction(tr("&Konec"), this, &QWidget::close);
  Konec->setObjectName(QStringLiteral("AkceKonec"));
  // Some platforms (the offscreen one among them) bind no key to Quit.
  const QList<QKeySequence> KlavesyKonce = QKeySequence::keyBindings(QKeySequence::Quit);
  Konec->setShortcuts(KlavesyKonce.isEmpty()
                          ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)}
                          : KlavesyKonce);
  Konec->setMenuRole(QAction::QuitRole);
  // The shortcuts of the menus' items work wherever the focus is in the window.
  addAction(Konec);

  VytvorNapovedu();
  VytvorNabidkuZobrazeni();
  VytvorNabidkuFyziky();
}

void TForm1::VytvorNabidkuSouboru() {
  const oblakar::TSouboryOkna& s = Soubory_;
  MenuSoubor_->addAction(s.AkceOtevrit());
  MenuSoubor_->addAction(s.AkceUlozit());
  MenuSoubor_->addSeparator();
  for (QAction* a : {s.AkceCsv(), s.AkcePng(), s.AkceKopirovat()}) MenuSoubor_->addAction(a);
  // The shortcuts work wherever the focus is in the window; a text field
  // with the focus keeps Ctrl+C for its own text.
  for (QAction* a :
       {s.AkceOtevrit(), s.AkceUlozit(), s.AkceCsv(), s.AkcePng(), s.AkceKopirovat()})
    addAction(a);

  MenuGrafu_ = new QMenu(this);
  MenuGrafu_->setObjectName(QStringLiteral("MenuGrafu"));
  for (QAction* a : {s.AkceCsv(), s.AkcePng(), s.AkceKopirovat()}) MenuGrafu_->addAction(a);
}

bool TForm1::NabidkaNaGrafu(QContextMenuEvent* Udalost) {
  const int y = Udalost->pos().y();
  if (y < VyskaPanelu1 || y >= Klient_->height() - VyskaPanelu2) return false;
  MenuGrafu_->popup(Udalost->globalPos());
  return true;
}

void TForm1::PoOtevreni(const oblakar::TSouborLetu& s) {
  // The dialog keeps the file's parameters for the next new flight.
  Form2_->NastavObjem(s.Parametry.Objem);
  Form2_->NastavObjemMax(s.Parametry.ObjemMax);
  Form2_->NastavHmotnost(s.Parametry.Hmotnost);
  Form2_->NastavTlak(s.Parametry.Tlak);
  PrvniSpusteni = false;
  DialogNaplnen = true;

  SpinEditInterval->setValue(Let.IntervalReseni);
  // The sliders at the nearest twentieth, without their handlers: the flight
  // keeps the file's exact shares.
  for (auto [Posuvnik, Podil_] :
       {std::pair{TrackBarHmotnost, s.PodilOdhozu}, std::pair{TrackBarObjem, s.PodilVypusteni}}) {
    const QSignalBlocker b(Posuvnik);
    Posuvnik->setValue(Dilek(Podil_, Posuvnik->maximum()));
  }
  UkazUdajeOtevreneho();
  UkazCas();
  UkazZmenu();
  // A lesson's title and note, beside the flight.
  UkazPoznamku(s);
}

void TForm1::UkazUdajeStartu() {
  NastavUdaje({
      {EditVyska, QString::fromLatin1(UdajStartu)},
      {EditRychlost, QString::fromLatin1(UdajStartu)},
      {EditZrychleni, QString::fromLatin1(UdajStartu)},
      {EditObjem, Formatuj(Let.AktObjem, FormatObjemu)},
      {EditTeplota, QString::fromLatin1(TeplotaStartu)},
  });
  UkazVypoustenyObjem();
}

void TForm1::UkazUdajeOtevreneho() {
  if (Let.PocetKroku > 0) {
    // What the flight's last tick wrote: the interventions after it change
    // none of the tick's values but the volume, which the tick shows as it
    // stands.
    UkazUdajeLetu();
  } else {
    // As the new flight wrote them, with the volume as the records at step 0
    // left it.
    UkazUdajeStartu();
  }
  // The remaining ballast as the last drop showed it: before the 10 kg
  // floor, which the read-out does not show.
  const double ukazana = Let.UkazanaZatez();
  EditZatez->setProperty("poznamka",
                         ukazana != Let.Zatez
                             ? tr("Zátěž klesla na nulu; model dál počítá s nejmenší zátěží %1 kg.")
                                   .arg(Text(Pevne(Let.Zatez, 0, 0)))
                             : QString());
  NastavUdaj(EditZatez, Text(Pevne(ukazana, 11, 0)));
  UkazOdhazovanouHmotnost();
}

void TForm1::VytvorOvladani() {
  Panel1 = Panel(Klient_, "Panel1");
  Panel2 = Panel(Klient_, "Panel2");
  QWidget* p = Panel1;

  Popisek(p, "Label6", tr("Hmotnost odhazované zátěže:"), 5, 12, PxOkna, 142);
  TrackBarHmotnost = Posuvnik(p, "TrackBarHmotnost", 8);
  EditOdhHmotnost = Pole(p, "EditOdhHmotnost", 264, 8, 49);
  // Shows what a drop takes; the slider sets it.
  EditOdhHmotnost->setReadOnly(true);
  Popisek(p, "Label9", tr("kg"), 316, 10, PxJednotek, 27);
  Odhod = Tlacitko(p, "Odhod", tr("&Odhoď zátěž"), 344, 8, 81);
  Popisek(p, "Label22", tr("Zbylá zátěž:"), 440, 12, PxOkna, 87);
  EditZatez = Udaj(p, "EditZatez", 440, 32, 57);
  Popisek(p, "Label23", tr("kg"), 500, 34, PxJednotek, 27);
  Popisek(p, "Label8", tr("Časový interval řešení"), 528, 12, PxOkna, 112);
  SpinEditInterval =
      Cislo(p, "SpinEditInterval", 8, oblakar::NejmensiInterval, oblakar::NejvetsiInterval);
  Popisek(p, "Label12", tr("ms"), 692, 12, PxOkna);

  Popisek(p, "Label7", tr("Objem vypouštěného vodíku:"), 5, 44, PxOkna, 142);
  TrackBarObjem = Posuvnik(p, "TrackBarObjem", 40);
  EditVypObjem = Pole(p, "EditVypObjem", 264, 40, 49);
  EditVypObjem->setReadOnly(true);
  Popisek(p, "Label24", tr("m"), 316, 42, PxJednotek, 11);
  Popisek(p, "Label25", QStringLiteral("3"), 326, 39, PxOkna);
  Vypust = Tlacitko(p, "Vypust", tr("&Vypusť vodík"), 344, 40, 81);
  Label13 = Popisek(p, "Label13", tr("Zobrazovat hodnoty po"), 528, 44, PxOkna, 112);
  SpinEditKolikrat = Cislo(p, "SpinEditKolikrat", 40, 2, 1000);
  Label14 = Popisek(p, "Label14", tr("intervalech"), 692, 44, PxOkna);

  Start = Tlacitko(p, "Start", tr("&START"), 8, 72, 65);
  Stop = Tlacitko(p, "Stop", tr("S&TOP"), 96, 72, 65);
  Dalsi = Tlacitko(p, "Dalsi", tr("&Další hodnota"), 184, 72, 89);
  Novy = Tlacitko(p, "Novy", tr("&Nový let"), 320, 72, 73);
  CheckBox1 = new QCheckBox(tr("Zobrazovat všechny hodnoty"), p);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(544, 72, 193, 17);
  VytvorTempo();

  p = Panel2;
  Popisek(p, "Label1", tr("Výška"), 5, 12, PxOkna, 31);
  EditVyska = Udaj(p, "EditVyska", 37, 8, 52);
  Popisek(p, "Label15", tr("km"), 92, 12, PxOkna, 33);
  Popisek(p, "Label2", tr("Rychlost"), 126, 12, PxOkna, 43);
  EditRychlost = Udaj(p, "EditRychlost", 170, 8, 56);
  Popisek(p, "Label16", tr("m/s"), 229, 12, PxOkna, 37);
  Popisek(p, "Label3", tr("Zrychlení"), 267, 12, PxOkna, 46);
  EditZrychleni = Udaj(p, "EditZrychleni", 314, 8, 56);
  Popisek(p, "Label18", tr("m/s"), 373, 12, PxOkna, 18);
  Popisek(p, "Label17", QStringLiteral("2"), 391, 6, PxOkna);
  Popisek(p, "Label4", tr("Objem"), 417, 12, PxOkna, 32);
  EditObjem = Udaj(p, "EditObjem", 450, 8, 81);
  Popisek(p, "Label19", tr("m"), 534, 12, PxOkna);
  Popisek(p, "Label20", QStringLiteral("3"), 542, 6, PxOkna);
  Popisek(p, "Label5", tr("Teplota"), 568, 12, PxOkna, 38);
  EditTeplota = Udaj(p, "EditTeplota", 607, 8, 56);
  Popisek(p, "Label21", tr("°C"), 666, 12, PxOkna);
  VytvorCasAStav();

  const QList<QWidget*> Poradi = PoradiOvladani();
  for (qsizetype i = 1; i < Poradi.size(); ++i) setTabOrder(Poradi[i - 1], Poradi[i]);

  // The controller flies; the window shows what it did.
  connect(&Rizeni_, &oblakar::TRizeniLetu::PoTiku, this, &TForm1::UkazUdajeLetu);
  connect(&Rizeni_, &oblakar::TRizeniLetu::BehZmenen, this, &TForm1::UkazStav);
  connect(Start, &QPushButton::clicked, this, &TForm1::StartClick);
  connect(Stop, &QPushButton::clicked, this, &TForm1::StopClick);
  connect(Dalsi, &QPushButton::clicked, this, &TForm1::DalsiClick);
  connect(Novy, &QPushButton::clicked, this, &TForm1::NovyClick);
  connect(Odhod, &QPushButton::clicked, this, &TForm1::OdhodClick);
  connect(Vypust, &QPushButton::clicked, this, &TForm1::VypustClick);
  connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
  connect(SpinEditInterval, &QSpinBox::editingFinished, this, &TForm1::SpinEditIntervalExit);
  connect(SpinEditKolikrat, &QSpinBox::editingFinished, this, &TForm1::SpinEditKolikratExit);
  connect(TrackBarObjem, &QSlider::valueChanged, this, &TForm1::TrackBarObjemChange);
  connect(TrackBarHmotnost, &QSlider::valueChanged, this, &TForm1::TrackBarHmotnostChange);
}

QList<QWidget*> TForm1::PoradiOvladani() const {
  return {Start,
          Stop,
          Dalsi,
          Novy,
          Odhod,
          Vypust,
          SpinEditInterval,
          SpinEditKolikrat,
          CheckBox1,
          EditZatez,
          TrackBarObjem,
          TrackBarHmotnost,
          EditOdhHmotnost,
          EditVypObjem};
}

void TForm1::Inicializuj() {
  PrvniSpusteni = true;

  const int w = Klient_->width(), h = Klient_->height();
  Panel1->setGeometry(0, 0, w, VyskaPanelu1);
  Panel2->setGeometry(0, h - VyskaPanelu2, w, VyskaPanelu2);

  SpinEditInterval->setValue(oblakar::VychoziInterval);
  SpinEditKolikrat->setValue(VychoziKolikrat);
  CheckBox1->setChecked(false);

  Rizeni_.Inicializuj(w, h, Podil(TrackBarHmotnost), Podil(TrackBarObjem));
}

void TForm1::Simulace_letu() { Rizeni_.Tik(); }

void TForm1::UkazUdajeLetu() {
  // The lower panel's row laid out once for all its values.
  oblakar::NastavUdaje({
      {EditVyska, Formatuj(static_cast<ext>(Let.VyskaNova) / 1000.0L, FormatVysky)},
      {EditRychlost, Formatuj(Let.RychlostNova, FormatRychlosti)},
      {EditZrychleni, Formatuj(Let.ZrychleniNove, FormatZrychleni)},
      {EditObjem, Formatuj(Let.AktObjem, FormatObjemu)},
      {EditTeplota, Formatuj(static_cast<ext>(Let.Teplota) - 273.0L, FormatTeploty)},
      {EditCas, Formatuj(Let.Cas, FormatCasuPro(Let.IntervalReseni))},
  });
  UkazVypoustenyObjem();
  UkazZmenu();
}

void TForm1::StartClick() {
  PotvrdUpravy();
  Rizeni_.Spust();
}

void TForm1::StopClick() {
  PotvrdUpravy();
  Rizeni_.Zastav();
  // Space goes on with the flight, rather than reach "Nový let".
  Start->setFocus(Qt::OtherFocusReason);
}

void TForm1::DalsiClick() {
  PotvrdUpravy();
  Rizeni_.Krok();
}

void TForm1::NovyClick() {
  // One dialog at a time: a second request while it opens or is open (a
  // mnemonic's delayed click, a timer) does nothing.
  if (DialogOtevren || Zavirani) return;
  PotvrdUpravy();
  TForm2& d = *Form2_;
  const bool BylPrvni = PrvniSpusteni;
  if (PrvniSpusteni) {
    d.NastavObjem(Zaokrouhli32(Let.Objem0));
    d.NastavObjemMax(Zaokrouhli32(Let.MaxObjem));
    d.NastavHmotnost(Zaokrouhli32(Let.Zatez));
    d.NastavTlak(Zaokrouhli32(Let.Tlak0));
    PrvniSpusteni = false;
  }
  const TParametry Puvodni{d.Objem(), d.ObjemMax(), d.Hmotnost(), d.Tlak()};
  // The timer keeps ticking inside exec(): a running flight goes on meanwhile.
  DialogOtevren = true;
  const int Vysledek = d.exec();
  DialogOtevren = false;
  // The window was closed meanwhile: nothing more may happen.
  if (Zavirani) return;
  // An unsaved flight goes only when the user lets it.
  const bool Prijato = Vysledek == QDialog::Accepted && Soubory_.SmiZahodit();
  if (Zavirani) return;
  if (!Prijato) {
    // Cancelled: the dialog shows again what it held, the flight goes on.
    d.NastavObjem(Puvodni.Objem);
    d.NastavObjemMax(Puvodni.ObjemMax);
    d.NastavHmotnost(Puvodni.Hmotnost);
    d.NastavTlak(Puvodni.Tlak);
    PrvniSpusteni = BylPrvni;
    return;
  }
  const TParametry p{d.Objem(), d.ObjemMax(), d.Hmotnost(), d.Tlak()};
  Porovnani_->PredNovymLetem();
  Rizeni_.NovyLet(p);
  Soubory_.NovyLet();

  UkazUdajeStartu();
  EditZatez->setProperty("poznamka", QString());
  NastavUdaj(EditZatez, Formatuj(Let.Zatez, FormatZateze));
  UkazOdhazovanouHmotnost();
  UkazCas();
  UkazZmenu();
}

void TForm1::CheckBox1Click() {
  const bool Vse = CheckBox1->isChecked();
  if (Vse) {
    Rizeni_.NastavKolikrat(1);
  } else {
    SpinEditKolikrat->interpretText();
    Rizeni_.NastavKolikrat(SpinEditKolikrat->value());
  }
  for (QWidget* w : std::initializer_list<QWidget*>{SpinEditKolikrat, Label13, Label14})
    w->setEnabled(!Vse);
}

void TForm1::SpinEditIntervalExit() {
  SpinEditInterval->setProperty("upraveno", false);
  SpinEditInterval->interpretText();
  Rizeni_.ZmenInterval(SpinEditInterval->value());
  UkazCas();
  UkazTitulek();
}

void TForm1::SpinEditKolikratExit() {
  SpinEditKolikrat->setProperty("upraveno", false);
  SpinEditKolikrat->interpretText();
  Rizeni_.NastavKolikrat(SpinEditKolikrat->value());
}

void TForm1::TrackBarObjemChange() {
  Rizeni_.NastavPodilVypusteni(Podil(TrackBarObjem));
  UkazVypoustenyObjem();
}

void TForm1::TrackBarHmotnostChange() {
  Rizeni_.NastavPodilOdhozu(Podil(TrackBarHmotnost));
  UkazOdhazovanouHmotnost();
}

void TForm1::OdhodClick() {
  PotvrdUpravy();
  const double Zbyla = Rizeni_.Odhod();
  // The read-out keeps the rounded remainder; the model goes on with its floor.
  EditZatez->setProperty("poznamka",
                         Zbyla != Let.Zatez
                             ? tr("Zátěž klesla na nulu; model dál počítá s nejmenší zátěží %1 kg.")
                                   .arg(Text(Pevne(Let.Zatez, 0, 0)))
                             : QString());
  NastavUdaj(EditZatez, Formatuj(Zbyla, FormatZateze));
  UkazOdhazovanouHmotnost();
  UkazZmenu();
}

void TForm1::VypustClick() {
  PotvrdUpravy();
  Rizeni_.Vypust();
  UkazVypoustenyObjem();
  NastavUdaj(EditObjem, Formatuj(Let.AktObjem, FormatObjemu));
  UkazZmenu();
}

void TForm1::FormResize() {
  const int w = Klient_->width(), h = Klient_->height();
  // A resize pauses a running flight; Start resumes it. The plot is drawn at
  // the screen's own resolution.
  Rizeni_.ZmenVelikost(w, h, Klient_->devicePixelRatioF());
  Panel1->setGeometry(0, 0, w, VyskaPanelu1);
  Panel2->setGeometry(0, h - VyskaPanelu2, w, VyskaPanelu2);
  oblakar::RozlozRadek(Panel2);

  // Only the first resize hands the start-up parameters to the dialog and to the
  // flight; later ones must not restart the flight from values an intervention
  // has changed since.
  if (PrvniSpusteni && !DialogNaplnen) {
    const TParametry p{Zaokrouhli32(Let.Objem0), Zaokrouhli32(Let.MaxObjem),
                       Zaokrouhli32(Let.Zatez), Zaokrouhli32(Let.Tlak0)};
    Form2_->NastavObjem(p.Objem);
    Form2_->NastavObjemMax(p.ObjemMax);
    Form2_->NastavHmotnost(p.Hmotnost);
    Form2_->NastavTlak(p.Tlak);
    Let.NactiParametry(p);
    DialogNaplnen = true;
  }

  Rizeni_.Prekresli();
  UkazCas();
  UkazZmenu();
}

void TForm1::FormPaint(QPaintEvent* Udalost) {
  // The plot is kept in the image; a paint only shows the part asked for,
  // copying whole device pixels.
  QPainter Malir(Klient_);
  const QImage& Obraz = Platno.Obraz();
  const qreal r = Platno.Pomer();
  const QRect Pas(QPoint(0, Platno.Pocatek()), Obraz.deviceIndependentSize().toSize());
  for (const QRect& Oblast : Udalost->region()) {
    const QRect Cil = Oblast.intersected(Pas).translated(0, -Pas.top());
    if (Cil.isEmpty()) continue;
    const QRect Zdroj = QRect(QPoint(static_cast<int>(std::floor(Cil.left() * r)),
                                     static_cast<int>(std::floor(Cil.top() * r))),
                              QPoint(static_cast<int>(std::ceil((Cil.right() + 1) * r)) - 1,
                                     static_cast<int>(std::ceil((Cil.bottom() + 1) * r)) - 1))
                            .intersected(Obraz.rect());
    const QRectF Kam(Zdroj.left() / r, Zdroj.top() / r + Pas.top(), Zdroj.width() / r,
                     Zdroj.height() / r);
    Malir.drawImage(Kam, Obraz, QRectF(Zdroj));
  }
  Znacky_.Kresli(Malir);
  if (Krivky_) Krivky_->Kresli(Malir);
  Kurzor_->Kresli(Malir);
}

void TForm1::FormClose() { Rizeni_.Zavri(); }

bool TForm1::eventFilter(QObject* Objekt, QEvent* Udalost) {
  // The client area's filter only: each of its resizes runs FormResize once.
  if (Objekt == Klient_) {
    if (Udalost->type() == QEvent::Resize) {
      FormResize();
    } else if (Udalost->type() == QEvent::Paint) {
      FormPaint(static_cast<QPaintEvent*>(Udalost));
      return true;
    } else if (Udalost->type() == QEvent::ContextMenu) {
      return NabidkaNaGrafu(static_cast<QContextMenuEvent*>(Udalost));
    }
  }
  return QWidget::eventFilter(Objekt, Udalost);
}

void TForm1::closeEvent(QCloseEvent* Udalost) {
  if (!Zavirani && !Soubory_.SmiZahodit()) {
    Udalost->ignore();
    return;
  }
  FormClose();
  Udalost->accept();
}

void TForm1::UkazZmenu() {
  const QRect r = Platno.VezmiZmenu();
  if (!r.isEmpty()) Klient_->update(r);
  const QRect z = Znacky_.Obnov();
  if (!z.isEmpty()) Klient_->update(z);
  // The box follows new steps under a still mouse.
  Kurzor_->Obnov();
  UkazTitulek();
  UkazFyziku();
}

void TForm1::UkazOdhazovanouHmotnost() {
  NastavUdaj(EditOdhHmotnost,
             CeleZaokrouhlene(static_cast<ext>(Let.Zatez) * static_cast<ext>(Let.PodilOdhozu),
                              SirkaPodilu));
}

void TForm1::UkazVypoustenyObjem() {
  NastavUdaj(EditVypObjem,
             CeleZaokrouhlene(static_cast<ext>(Let.AktObjem) * static_cast<ext>(Let.PodilVypusteni),
                              SirkaPodilu));
}

void TForm1::PotvrdUpravy() {
  // A command acts on the values the two fields show, even while one of them
  // still has the focus; a field the user has not touched is left alone.
  if (SpinEditInterval->property("upraveno").toBool()) SpinEditIntervalExit();
  if (!CheckBox1->isChecked() && SpinEditKolikrat->property("upraveno").toBool())
    SpinEditKolikratExit();
}

void TForm1::SledujUpravy() {
  for (QSpinBox* s : {SpinEditInterval, SpinEditKolikrat}) {
    // Typing and the arrows mark an edit; only the user's input emits these.
    connect(s->findChild<QLineEdit*>(), &QLineEdit::textEdited, s,
            [s] { s->setProperty("upraveno", true); });
    connect(s, &QSpinBox::valueChanged, s, [s] {
      if (s->hasFocus()) s->setProperty("upraveno", true);
    });
  }
}

void TForm1::PrizpusobRozvrzeni() {
  // The amount fields of the upper panel take the widest number they can be
  // given (a 32-bit mass); the controls to their right move over.
  const QString Nejdelsi = QStringLiteral("-2147483648");
  const int NavicPodilu =
      std::max({0, oblakar::PotrebnaSirka(EditOdhHmotnost, Nejdelsi) - EditOdhHmotnost->width(),
                oblakar::PotrebnaSirka(EditVypObjem, Nejdelsi) - EditVypObjem->width()});
  const int NavicZateze =
      std::max(0, oblakar::PotrebnaSirka(EditZatez, Nejdelsi) - EditZatez->width());
  const int ZaPodily = EditOdhHmotnost->geometry().right() + 1;
  const int ZaZatezi = EditZatez->geometry().right() + 1;
  for (QObject* o : Panel1->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // The bottom row of buttons stays as it is.
    if (!w || w->isWindow() || w->y() >= Start->y()) continue;
    if (w->x() >= ZaZatezi) {
      w->move(w->x() + NavicPodilu + NavicZateze, w->y());
    } else if (w->x() >= ZaPodily) {
      w->move(w->x() + NavicPodilu, w->y());
    }
  }
  for (QLineEdit* e : {EditOdhHmotnost, EditVypObjem})
    e->resize(e->width() + NavicPodilu, e->height());
  EditZatez->resize(EditZatez->width() + NavicZateze, EditZatez->height());
  // The spin boxes show their largest value whole; their units move over.
  int NavicCisel = 0;
  for (QSpinBox* s : {SpinEditInterval, SpinEditKolikrat})
    for (int h : {s->minimum(), s->maximum()})
      NavicCisel = std::max(NavicCisel, oblakar::PotrebnaSirka(s, QString::number(h)) - s->width());
  const int ZaCisly = SpinEditInterval->geometry().right() + 1;
  for (QObject* o : Panel1->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && !w->isWindow() && w->y() < Start->y() && w->x() >= ZaCisly)
      w->move(w->x() + NavicCisel, w->y());
  }
  for (QSpinBox* s : {SpinEditInterval, SpinEditKolikrat})
    s->resize(s->width() + NavicCisel, s->height());
  CheckBox1->resize(std::max(CheckBox1->width(), CheckBox1->sizeHint().width()),
                    CheckBox1->height());

  // The read-outs of the lower panel grow with their values.
  oblakar::RadekUdaju(Panel2);

  // The smallest client area shows every control of both panels whole (the
  // state's longer texts may be cut there, visibly).
  int Sirka = oblakar::NejmensiKlient.Sirka;
  for (QWidget* Panel : {Panel1, Panel2}) {
    for (QObject* o : Panel->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && !w->isWindow()) Sirka = std::max(Sirka, w->geometry().right() + 1 + OkrajPanelu);
    }
  }
  Klient_->setMinimumSize(Sirka, oblakar::NejmensiKlient.Vyska);
}
