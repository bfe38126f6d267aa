// The flight controller: the flight, its plot and the image it draws into,
// the timer that flies it, the steps per tick and the run state. The main
// window lays out its controls, forwards its commands here and shows what
// the signals tell it.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "model/Let.h"
#include "model/Tempo.h"
#include "plot/Graf.h"
#include "plot/ObrazovePlatno.h"

class QTimer;

namespace oblakar {

class TPreletLetu;

/// Where a flight is between the window's commands.
enum class TBeh : std::uint8_t {
  BezGrafu,          ///< nothing drawn yet (the window not yet shown): only a new flight
  Pripraven,         ///< a new flight, neither started nor stepped
  Leti,              ///< the timer flies it
  Pozastaven,        ///< stopped, stepped or opened: resumed, stepped, intervened on
  PozastavenZmenou,  ///< a resize stopped it while it flew
  Skoncil,           ///< over: only a new flight
};

/// The buttons a run state enables and the state text it shows.
struct TOvladaniBehu {
  bool Start = false, Stop = false, Dalsi = false, Novy = false, Odhod = false, Vypust = false;
  /// As written (context "TForm1"); the time limit's text takes the limit as %1.
  const char* Text = "";
  friend bool operator==(const TOvladaniBehu&, const TOvladaniBehu&) = default;
};

/// The one map from a run state to the buttons and the text. Konec says why
/// a finished flight is over (read only for Skoncil); BezKroku, that a paused
/// flight has not taken a step yet (it then reads as ready).
TOvladaniBehu OvladaniBehu(TBeh Beh, TKonec Konec, bool BezKroku);

/// The state text of OvladaniBehu in the program's language.
QString TextBehu(const TOvladaniBehu& Ovladani);

/// Every state text, in the program's language (the layout keeps room for
/// the longest).
QStringList TextyBehu();

class TRizeniLetu : public QObject {
  Q_OBJECT

 public:
  /// Steps per tick of a fresh window.
  static constexpr std::int32_t VychoziKolikrat = 50;

  /// A flight at its start-up values, its image a band of a client area of
  /// Sirka x Vyska with the window's background.
  TRizeniLetu(int Sirka, int Vyska, TBarva Pozadi, QObject* Rodic = nullptr);
  ~TRizeniLetu() override;

  // The flight, the image the plot draws into, the plot.
  TLet Let;
  TObrazovePlatno Platno;
  TGraf Graf;
  /// Steps per timer tick: the "Zobrazovat hodnoty po" setting, or 1 with
  /// "Zobrazovat všechny hodnoty".
  std::int32_t Kolikrat = VychoziKolikrat;

  TBeh Beh() const { return Beh_; }
  /// The buttons and the text of the current state.
  TOvladaniBehu Ovladani() const;
  /// The timer whose ticks fly the flight: 1 ms, precise, at the tempo
  /// max; one frame of the screen at a paced tempo.
  QTimer* Casovac() const { return Casovac_; }

  /// Simulated seconds per wall second (oblakar::Tempa), or TempoMax: the
  /// 1 ms timer with Kolikrat steps a tick, the start-up choice. MsSnimku is
  /// the timer's interval at a paced tempo. A flight that flies goes on from
  /// where it is at the new tempo.
  void NastavTempo(std::int32_t Tempo, int MsSnimku);
  std::int32_t Tempo() const { return Tempo_.Nasobek(); }
  /// The clock a paced tempo follows: the machine's, or a test's.
  void NastavHodiny(const THodiny& Hodiny);

  /// The start-up flight for a client area: parameters, interval, steps per
  /// tick, shares, an empty journal, the plot's geometry and scales. Emits
  /// nothing: the window shows the state once its controls are complete.
  void Inicializuj(int SirkaKlienta, int VyskaKlienta, double PodilOdhozu, double PodilVypusteni);

  /// One tick: Kolikrat steps, or while the timer flies at a paced tempo the
  /// steps its clock asks for; a flight over on the way stops the timer.
  void Tik();
  /// START: the timer flies the flight.
  void Spust();
  /// STOP.
  void Zastav();
  /// "Další hodnota": one tick by hand, the flight paused after it.
  void Krok();
  /// A new flight from the dialog's parameters: default ranges, the empty
  /// plot; ready, or flying on if the timer runs.
  void NovyLet(const TParametry& p);
  /// Takes a file's flight as its check flew it (with the record its plot
  /// made, Prelet is left without it), stopped, drawn from that record; over,
  /// or paused.
  void Otevri(TPreletLetu& Prelet);

  /// A new client area: a flying flight pauses; the plot takes its new
  /// geometry and scales, the image its new band at the screen's ratio.
  /// Prekresli draws it.
  void ZmenVelikost(int SirkaKlienta, int VyskaKlienta, double Pomer);
  /// Redraws the flight (from the plot's record where it holds the flight);
  /// the first drawing makes the flight ready.
  void Prekresli();

  /// The interventions, journaled; Odhod returns what the ballast read-out shows.
  double Odhod();
  void Vypust();
  void ZmenInterval(std::int32_t Interval);
  void NastavPodilOdhozu(double Podil) { Let.PodilOdhozu = Podil; }
  void NastavPodilVypusteni(double Podil) { Let.PodilVypusteni = Podil; }
  void NastavKolikrat(std::int32_t Kroku) { Kolikrat = Kroku; }

  /// The projector's look (a light plot scaled to the band) or the screen's;
  /// it takes effect with the next ZmenVelikost.
  void NastavProjektor(bool Projektor) { Projektor_ = Projektor; }
  bool Projektor() const { return Projektor_; }

  /// The window closes: the timer stops and the plot refuses every redraw.
  void Zavri();

 signals:
  /// A tick's steps are done: the read-outs follow them.
  void PoTiku();
  /// The run state or its text may have changed.
  void BehZmenen();

 private:
  /// A finished flight is over whatever it was doing; the timer stops.
  void Ukonci();
  void NastavBeh(TBeh Beh);

  /// The look for a client area, set before the geometry (it moves the value axis).
  void NastavVzhled(int SirkaKlienta, int VyskaKlienta);

  TBeh Beh_ = TBeh::BezGrafu;
  bool Projektor_ = false;
  QTimer* Casovac_ = nullptr;
  TSystemoveHodiny SystemoveHodiny_;
  TTempo Tempo_{SystemoveHodiny_};
};

}  // namespace oblakar
