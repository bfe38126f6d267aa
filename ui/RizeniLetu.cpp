/*
 * Runs one flight from a timer and keeps a run state, from which OvladaniBehu derives the enabled
 * buttons and the state text. Commands set the state and start or stop the timer; a tick or a
 * manual step advances Let and then signals listeners to read the new values. A flight found
 * finished is forced to Skoncil through Ukonci, over whatever state a command has just set. A
 * resize takes two calls in order: ZmenVelikost prepares look, geometry, scales and image, then
 * Prekresli draws and signals.
 */
#include "ui/RizeniLetu.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <utility>

#include "plot/Pas.h"
#include "soubor/PreletLetu.h"

namespace oblakar {

namespace {

// The state texts, in the window's context (their English is there).
constexpr const char* TextPristal = QT_TRANSLATE_NOOP("TForm1", "přistál");
// TextBehu recognises this text by its address in order to fill in %1, so hand on this very
// constant, not a copy of its characters.
constexpr const char* TextLimit = QT_TRANSLATE_NOOP("TForm1", "dosažen časový limit %1 s");
constexpr const char* TextChyby = QT_TRANSLATE_NOOP("TForm1", "chyba výpočtu");
constexpr const char* TextLeti = QT_TRANSLATE_NOOP("TForm1", "letí");
constexpr const char* TextZmenou = QT_TRANSLATE_NOOP("TForm1", "pozastaven změnou velikosti okna");
constexpr const char* TextPripraven = QT_TRANSLATE_NOOP("TForm1", "připraven");
constexpr const char* TextPozastaven = QT_TRANSLATE_NOOP("TForm1", "pozastaven");

const char* TextKonce(TKonec Konec) {
  switch (Konec) {
    case TKonec::Zem:
      return TextPristal;
    case TKonec::Cas:
      return TextLimit;
    case TKonec::Chyba:
      return TextChyby;
    case TKonec::Trva:
      break;
  }
  return TextPozastaven;
}

}  // namespace

// A paused flight without a step reads as ready but keeps Odhod and Vypust enabled, unlike
// TBeh::Pripraven. A new state needs its own case, or it falls through to the final return with
// all buttons disabled.
TOvladaniBehu OvladaniBehu(TBeh Beh, TKonec Konec, bool BezKroku) {
  // Start Stop Dalsi Novy Odhod Vypust
  switch (Beh) {
    case TBeh::BezGrafu:
      return {false, false, false, true, false, false, TextPripraven};
    case TBeh::Pripraven:
      return {true, false, true, true, false, false, TextPripraven};
    case TBeh::Leti:
      return {false, true, false, true, true, true, TextLeti};
    case TBeh::Pozastaven:
      return {true, false, true, true, true, true, BezKroku ? TextPripraven : TextPozastaven};
    case TBeh::PozastavenZmenou:
      return {true, false, true, true, true, true, TextZmenou};
    case TBeh::Skoncil:
      return {false, false, false, true, false, false, TextKonce(Konec)};
  }
  return {};
}

QString TextBehu(const TOvladaniBehu& Ovladani) {
  QString t = QCoreApplication::translate("TForm1", Ovladani.Text);
  if (Ovladani.Text == TextLimit) t = t.arg(static_cast<int>(TLet::KonecCasu));
  return t;
}

QStringList TextyBehu() {
  QStringList t;
  for (const char* s : {TextPristal, TextLimit, TextChyby, TextLeti, TextZmenou, TextPripraven,
                        TextPozastaven}) {
    // Going through TextBehu puts the real limit in place of %1, so room is measured for the text
    // that will be shown.
    TOvladaniBehu o;
    o.Text = s;
    t << TextBehu(o);
  }
  return t;
}

TRizeniLetu::TRizeniLetu(int Sirka, int Vyska, TBarva Pozadi, QObject* Rodic)
    : QObject(Rodic), Platno(PasKlienta(Sirka, Vyska), Pozadi), Graf(Let, Platno) {
  setObjectName(QStringLiteral("RizeniLetu"));
  Casovac_ = new QTimer(this);
  Casovac_->setObjectName(QStringLiteral("Timer"));
  Casovac_->setInterval(1);
  Casovac_->setTimerType(Qt::PreciseTimer);
  connect(Casovac_, &QTimer::timeout, this, &TRizeniLetu::Tik);
}

// The timer is a child object, deleted by the QObject base after Let, Platno and Graf are gone; it
// is stopped while they still exist.
TRizeniLetu::~TRizeniLetu() { Casovac_->stop(); }

TOvladaniBehu TRizeniLetu::Ovladani() const {
  return OvladaniBehu(Beh_, Let.Konec(), Let.PocetKroku == 0);
}

void TRizeniLetu::NastavBeh(TBeh Beh) {
  Beh_ = Beh;
  emit BehZmenen();
}

// Emits nothing: the callers signal BehZmenen themselves once their own work is done.
void TRizeniLetu::Ukonci() {
  Casovac_->stop();
  Beh_ = TBeh::Skoncil;
}

void TRizeniLetu::Inicializuj(int SirkaKlienta, int VyskaKlienta, double PodilOdhozu,
                              double PodilVypusteni) {
  Casovac_->stop();
  Graf.Zavirani = false;
  Graf.XDilku = 0;
  NastavVzhled(SirkaKlienta, VyskaKlienta);
  Graf.Geometrie(SirkaKlienta, VyskaKlienta, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  Let.NactiParametry(TParametry{});
  Let.PrepocitejHmotnost();
  Let.NastavInterval(VychoziInterval);
  Kolikrat = VychoziKolikrat;
  Graf.Dilky();
  Let.Zasahy.clear();
  Let.PodilOdhozu = PodilOdhozu;
  Let.PodilVypusteni = PodilVypusteni;
  // Before the window's controls are complete: it shows the state itself.
  Beh_ = TBeh::BezGrafu;
}

void TRizeniLetu::NastavTempo(std::int32_t Tempo, int MsSnimku) {
  Tempo_.Nastav(Tempo, Let.Cas);
  Casovac_->setInterval(Tempo_.Tempovany() ? MsSnimku : 1);
}

void TRizeniLetu::NastavHodiny(const THodiny& Hodiny) {
  Tempo_.NastavHodiny(Hodiny);
  // Readings of two clocks can't be compared, so a running flight is paced afresh from its current
  // time.
  if (Casovac_->isActive()) Tempo_.Rozbehni(Let.Cas);
}

void TRizeniLetu::Tik() {
  // A paced tempo takes the steps its clock asks for; max, Kolikrat a tick.
  if (Beh_ == TBeh::Leti && Casovac_->isActive() && Tempo_.Tempovany())
    Tempo_.Snimek(Let);
  else
    Let.Pocitej(Kolikrat);
  // Must be read before Ukonci, which sets Beh_ to Skoncil. The tick that ends the flight thus
  // signals BehZmenen after PoTiku, and a further tick on a finished flight does not.
  const bool Konec = Let.LetSkoncil() && Beh_ != TBeh::Skoncil;
  if (Let.LetSkoncil()) Ukonci();
  emit PoTiku();
  if (Konec) emit BehZmenen();
}

void TRizeniLetu::Spust() {
  Casovac_->start();
  Tempo_.Rozbehni(Let.Cas);
  NastavBeh(TBeh::Leti);
}

void TRizeniLetu::Zastav() {
  Casovac_->stop();
  NastavBeh(TBeh::Pozastaven);
}

void TRizeniLetu::Krok() {
  // Set before Tik, so that a step which ends the flight can still replace it with Skoncil.
  // Outside Leti, Tik takes Kolikrat steps even when a paced tempo is set.
  if (Beh_ != TBeh::Leti) Beh_ = TBeh::Pozastaven;
  Tik();
  emit BehZmenen();
}

void TRizeniLetu::NovyLet(const TParametry& p) {
  Let.NactiParametry(p);
  Let.PrepocitejHmotnost();
  Graf.VychoziRozsahy();
  Let.NovyLet(p);
  Graf.Osy();
  // The timer flies on into the new flight, paced from its start.
  if (Casovac_->isActive()) Tempo_.Rozbehni(Let.Cas);
  NastavBeh(Casovac_->isActive() ? TBeh::Leti : TBeh::Pripraven);
}

void TRizeniLetu::Otevri(TPreletLetu& Prelet) {
  Casovac_->stop();
  // The flight and the ranges it widened as the check flew it live; a copy
  // of a flight carries no observer, so the plot watches it again.
  Let = Prelet.Let;
  Let.NastavPozorovatele(&Graf);
  Graf.PrevezmiZaznam(std::move(Prelet.Graf()));
  Graf.Prekresli();
  if (Let.LetSkoncil())
    Ukonci();
  else
    Beh_ = TBeh::Pozastaven;
  emit BehZmenen();
}

void TRizeniLetu::ZmenVelikost(int SirkaKlienta, int VyskaKlienta, double Pomer) {
  // Only a flying flight is marked as paused by the resize; one the user paused keeps its state
  // and text. No signal is sent here, Prekresli does that.
  if (Beh_ == TBeh::Leti) Beh_ = TBeh::PozastavenZmenou;
  Casovac_->stop();
  NastavVzhled(SirkaKlienta, VyskaKlienta);
  Graf.Geometrie(SirkaKlienta, VyskaKlienta, VyskaHornihoPanelu, VyskaDolnihoPanelu);
  Graf.Dilky();
  Platno.ZmenVelikost(PasKlienta(SirkaKlienta, VyskaKlienta), Pomer);
}

void TRizeniLetu::NastavVzhled(int SirkaKlienta, int VyskaKlienta) {
  const TVzhledGrafu Vzhled =
      Projektor_ ? VzhledProjektoruPro(PasKlienta(SirkaKlienta, VyskaKlienta).Vyska)
                 : VzhledObrazovky;
  // The plot sets only a width other than one: back from the projector's,
  // the image's pen is one pixel again.
  if (Vzhled.SirkaCar != Graf.Vzhled.SirkaCar) Platno.NastavSirkuPera(Vzhled.SirkaCar);
  Graf.Vzhled = Vzhled;
}

void TRizeniLetu::Prekresli() {
  Graf.Prekresli();
  // The first drawing leaves BezGrafu, which enables Start and Dalsi.
  if (Beh_ == TBeh::BezGrafu) Beh_ = TBeh::Pripraven;
  if (Let.LetSkoncil()) Ukonci();
  emit BehZmenen();
}

double TRizeniLetu::Odhod() { return Let.Odhod(); }
void TRizeniLetu::Vypust() { Let.Vypust(); }
void TRizeniLetu::ZmenInterval(std::int32_t Interval) { Let.ZmenInterval(Interval); }

void TRizeniLetu::Zavri() {
  Graf.Zavirani = true;
  Casovac_->stop();
}

}  // namespace oblakar
