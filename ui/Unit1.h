// The main window: the command panel, the read-out panel, the plot between
// them, the timer that drives a flight and every handler of the window.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "model/Let.h"
#include "plot/Graf.h"
#include "plot/ObrazovePlatno.h"
#include "ui/RizeniLetu.h"
#include "ui/SouboryOkna.h"
#include "ui/ZnackyGrafu.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QContextMenuEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;
class TForm2;
class TKurzorGrafu;
class TPorovnaniOkna;
class TTiskOkna;
namespace oblakar {
struct TSouborLetu;
namespace ui {
class TKrivky;
class TOknoSil;
}  // namespace ui
}  // namespace oblakar
class TZobrazeniOkna;

class TForm1 : public QWidget {
  Q_OBJECT

  // First: the names below refer into them.
  oblakar::TRizeniLetu Rizeni_;
  oblakar::TSouboryOkna Soubory_;

 public:
  static constexpr int VyskaPanelu1 = oblakar::VyskaHornihoPanelu;
  static constexpr int VyskaPanelu2 = oblakar::VyskaDolnihoPanelu;

  explicit TForm1(QWidget* Rodic = nullptr);
  ~TForm1() override;

  /// The flight controller: the flight, its plot and image, the timer, the
  /// steps per tick and the run state.
  oblakar::TRizeniLetu& Rizeni() { return Rizeni_; }
  const oblakar::TRizeniLetu& Rizeni() const { return Rizeni_; }

  // The controller's flight, image, plot and steps per tick, under the names
  // the window's tests and benchmarks know.
  oblakar::TLet& Let;
  oblakar::TObrazovePlatno& Platno;
  oblakar::TGraf& Graf;
  static constexpr std::int32_t VychoziKolikrat = oblakar::TRizeniLetu::VychoziKolikrat;
  std::int32_t& Kolikrat;

  /// Set until the first new flight has put the current parameters into the dialog.
  bool PrvniSpusteni = true;
  /// The window is closing: the plot refuses every redraw from then on.
  bool& Zavirani;

  TForm2& Form2() { return *Form2_; }

  /// The area under the menu bar: the panels and the plot between them, the
  /// client area whose size the plot's geometry takes.
  QWidget* Klient() const { return Klient_; }
  QMenuBar* Nabidka() const { return Nabidka_; }
  /// The menus: the flight and its files, and help.
  QMenu* MenuSoubor() const { return MenuSoubor_; }
  QMenu* MenuNapoveda() const { return MenuNapoveda_; }
  /// Printing and the PDF export of the current flight (their menu items too).
  TTiskOkna* Tisk() const { return Tisk_; }
  /// The cursor read-out over the plot.
  TKurzorGrafu& Kurzor() const { return *Kurzor_; }
  /// The comparison flights' items and the series (ui/PorovnaniOkna.h).
  TPorovnaniOkna& Porovnani() const { return *Porovnani_; }
  /// The views: projector, full screen, the table of values, the
  /// accessible names and the plot's description.
  TZobrazeniOkna& Zobrazeni() const { return *Zobrazeni_; }

  // Handlers.
  void Inicializuj();
  void Simulace_letu();
  void StartClick();
  void StopClick();
  void DalsiClick();
  void NovyClick();
  void CheckBox1Click();
  void SpinEditIntervalExit();
  void SpinEditKolikratExit();
  void TrackBarObjemChange();
  void TrackBarHmotnostChange();
  void OdhodClick();
  void VypustClick();
  void FormResize();
  void FormPaint(QPaintEvent* Udalost);
  void FormClose();

  // Flight files and exports: the window's TSouboryOkna (ui/SouboryOkna.h).
  oblakar::TSouboryOkna& Soubory() { return Soubory_; }
  using TVolbaSouboru = oblakar::TSouboryOkna::TVolbaSouboru;
  /// Its chooser and its messages, replaceable by tests.
  std::function<QString(TVolbaSouboru)>& VyberSoubor;
  std::function<void(const QString&, const QString&)>& Upozorni;
  /// The question before an unsaved flight is discarded ("Nový let"'s OK,
  /// "Otevřít let…", "Konec", closing the window), replaceable by tests.
  using TOdpoved = oblakar::TSouboryOkna::TOdpoved;
  std::function<TOdpoved()>& ZeptejSe;
  QString NavrhSouboru(TVolbaSouboru Volba) const { return Soubory_.NavrhSouboru(Volba); }

  /// Opens a flight file: the flight, the plot, the read-outs, the sliders and
  /// the dialog's fields as when it was saved, the flight stopped. A bad file
  /// is reported and leaves the current flight as it was.
  bool OtevriSoubor(const QString& Cesta) { return Soubory_.OtevriSoubor(Cesta); }
  bool UlozSoubor(const QString& Cesta) { return Soubory_.UlozSoubor(Cesta); }
  /// With Cesky, the Czech spreadsheet form (semicolons, decimal commas, units).
  bool UlozCsv(const QString& Cesta, bool Cesky = false) { return Soubory_.UlozCsv(Cesta, Cesky); }
  bool UlozPng(const QString& Cesta) { return Soubory_.UlozPng(Cesta); }
  /// ChybiPismo (if given): whether a text lacked its glyphs (no font).
  QImage ObrazLetu(bool* ChybiPismo = nullptr) const { return Soubory_.ObrazLetu(ChybiPismo); }
  void KopirujGraf() { Soubory_.KopirujGraf(); }

  /// The upper panel's controls in the tab order, which an assistive tool
  /// reads them in too.
  QList<QWidget*> PoradiOvladani() const;

  /// Every text of the window and its dialog again, in the program's
  /// language now (a live switch of the language).
  void PrelozTexty();

  /// The plot's context menu (the export items).
  QMenu* MenuGrafu() const { return MenuGrafu_; }

  // The physics in view (ui/Fyzika.cpp): the forces' window, the example
  // lessons, the workbook and the spreadsheet CSV.

  /// Shows or hides the forces and the air ("Zobrazení → Síly a veličiny").
  void UkazSily(bool Ano);
  /// The forces' window, once it has been shown.
  oblakar::ui::TOknoSil* OknoSil() const { return OknoSil_; }
  /// The extra traces over the plot ("Zobrazení → Křivky").
  oblakar::ui::TKrivky& Krivky() const { return *Krivky_; }
  /// Chooses an extra trace (a TKrivky::TKrivka) and repaints the plot.
  void UkazKrivku(int Krivka, bool Ano);
  /// Shows or hides one of the plot's four traces (TGraf::TStopa).
  void UkazStopu(int Stopa, bool Ano);
  /// Opens the example lesson of that file name (from the examples' folder).
  bool OtevriUkazku(const QString& Soubor);
  /// The current flight as a workbook, a row every Kazdy steps, with the
  /// forces' columns while their window is shown.
  bool UlozSesit(const QString& Cesta, int Kazdy);
  /// Shows a lesson's title and note (title, text): a message unless a test
  /// listens instead.
  std::function<void(const QString&, const QString&)> UkazPoznamkuLetu;
  // A lesson's pace and the marks of the interventions (ui/Lekce.cpp).

  /// The controller's tempo (oblakar::Tempa, TempoMax the start-up choice),
  /// shown by the panel's control and the menu "Zobrazení".
  void NastavTempo(std::int32_t Tempo);
  std::int32_t Tempo() const { return Rizeni_.Tempo(); }
  /// The clock the tempo follows (a test's instead of the machine's).
  void NastavHodiny(const oblakar::THodiny& Hodiny) { Rizeni_.NastavHodiny(Hodiny); }
  /// The timer's interval at a paced tempo: one frame of the screen.
  int IntervalSnimku() const;
  QMenu* MenuZobrazeni() const { return MenuZobrazeni_; }
  /// The menu "Zobrazení", made on the first call.
  QMenu* NabidkaZobrazeni();
  TZnackyGrafu& Znacky() { return Znacky_; }

 protected:
  /// The client area's resize and paint reach FormResize and FormPaint.
  bool eventFilter(QObject* Objekt, QEvent* Udalost) override;
  void closeEvent(QCloseEvent* Udalost) override;
  /// A switch of the language: PrelozTexty.
  void changeEvent(QEvent* Udalost) override;

 private:
  void VytvorNabidku();
  void VytvorNabidkuSouboru();
  /// An opened file's settings: the dialog's fields, the interval, the
  /// sliders and the read-outs as when it was saved.
  void PoOtevreni(const oblakar::TSouborLetu& Soubor);
  /// A right click on the plot between the panels opens MenuGrafu.
  bool NabidkaNaGrafu(QContextMenuEvent* Udalost);
  /// The lower panel's read-outs before a flight's first step.
  void UkazUdajeStartu();
  /// The read-outs as the window showed them when the opened flight was saved.
  void UkazUdajeOtevreneho();
  void VytvorOvladani();
  /// Widens the fields to their largest values and sets the smallest size
  /// that shows every control whole.
  void PrizpusobRozvrzeni();
  /// Takes over what the two spin boxes show before a command acts, if the
  /// user has edited them since (SledujUpravy marks it).
  void PotvrdUpravy();
  void SledujUpravy();
  /// Repaints the part of the plot image drawn since the last call, and the
  /// marks and the title that follow it.
  void UkazZmenu();
  void VytvorTempo();
  void VytvorNabidkuZobrazeni();
  /// The title: the flight's file and whether it holds unsaved steps.
  void UkazTitulek();
  void UkazOdhazovanouHmotnost();
  void UkazVypoustenyObjem();

  // The flight time and the flight's state in the lower panel (ui/Stav.cpp).
  void VytvorCasAStav();
  void UkazCas();
  /// The buttons and the state text of the controller's run state (its
  /// BehZmenen).
  void UkazStav();
  /// The read-outs after a tick (the controller's PoTiku).
  void UkazUdajeLetu();

  // Help (ui/Napoveda.cpp): the help menu, the window on the model and the
  // tooltips of every control.
  void VytvorNapovedu();
  void VytvorNabidkuFyziky();
  /// The opened file's title and note, if it has them.
  void UkazPoznamku(const oblakar::TSouborLetu& Soubor);
  void SesitClick();
  /// The forces' window and the extra traces follow the flight.
  void UkazFyziku();
  void UkazOModelu();
  void PridejPopisy();
  /// "Nápověda → Jazyk" (ui/PrekladOkna.cpp).
  void VytvorNabidkuJazyka();

  /// The first resize has given the dialog the start-up parameters.
  bool DialogNaplnen = false;
  /// NovyClick is inside the dialog's exec().
  bool DialogOtevren = false;
  QMenuBar* Nabidka_ = nullptr;
  /// The application's filter that takes over the spin boxes' edits.
  QObject* StrazUprav_ = nullptr;
  QMenu* MenuSoubor_ = nullptr;
  QMenu* MenuNapoveda_ = nullptr;
  QMenu* MenuGrafu_ = nullptr;
  TTiskOkna* Tisk_ = nullptr;
  QWidget* Klient_ = nullptr;
  QFrame* Panel1 = nullptr;
  QFrame* Panel2 = nullptr;
  QPushButton* Start = nullptr;
  QPushButton* Stop = nullptr;
  QPushButton* Dalsi = nullptr;
  QPushButton* Novy = nullptr;
  QPushButton* Odhod = nullptr;
  QPushButton* Vypust = nullptr;
  QSlider* TrackBarHmotnost = nullptr;
  QSlider* TrackBarObjem = nullptr;
  QLineEdit* EditOdhHmotnost = nullptr;
  QLineEdit* EditVypObjem = nullptr;
  QLineEdit* EditZatez = nullptr;
  QSpinBox* SpinEditInterval = nullptr;
  QSpinBox* SpinEditKolikrat = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label14 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QLineEdit* EditVyska = nullptr;
  QLineEdit* EditRychlost = nullptr;
  QLineEdit* EditZrychleni = nullptr;
  QLineEdit* EditObjem = nullptr;
  QLineEdit* EditTeplota = nullptr;
  QLineEdit* EditCas = nullptr;
  QLabel* LabelStav = nullptr;
  QWidget* OModelu = nullptr;
  QLabel* LabelTempo = nullptr;
  QComboBox* ComboTempo = nullptr;
  QMenu* MenuZobrazeni_ = nullptr;
  QActionGroup* AkceTempa = nullptr;
  QAction* AkceZnacky = nullptr;
  TZnackyGrafu Znacky_{Rizeni_.Graf, Rizeni_.Let};
  TForm2* Form2_ = nullptr;
  TKurzorGrafu* Kurzor_ = nullptr;
  oblakar::ui::TOknoSil* OknoSil_ = nullptr;
  std::shared_ptr<oblakar::ui::TKrivky> Krivky_;
  TPorovnaniOkna* Porovnani_ = nullptr;
  TZobrazeniOkna* Zobrazeni_ = nullptr;
};
