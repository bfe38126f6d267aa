// The main window: the command panel, the read-out panel, the plot between
// them, the timer that drives a flight and every handler of the window.
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "model/Let.h"
#include "model/Tempo.h"
#include "plot/Graf.h"
#include "plot/ObrazovePlatno.h"
#include "ui/Dokument.h"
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
class TTiskOkna;

class TForm1 : public QWidget, public oblakar::TOvladaniLetu {
  Q_OBJECT

 public:
  static constexpr int VyskaPanelu1 = oblakar::VyskaHornihoPanelu;
  static constexpr int VyskaPanelu2 = oblakar::VyskaDolnihoPanelu;

  explicit TForm1(QWidget* Rodic = nullptr);
  ~TForm1() override;

  // The flight, its plot and the image the plot draws into.
  oblakar::TLet Let;
  oblakar::TObrazovePlatno Platno;
  oblakar::TGraf Graf;

  /// Steps per timer tick: the "Zobrazovat hodnoty po" setting, or 1 with
  /// "Zobrazovat všechny hodnoty".
  static constexpr std::int32_t VychoziKolikrat = 50;
  std::int32_t Kolikrat = VychoziKolikrat;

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

  // What the plot's redraw tells the window. After a redraw: Start and
  // Dalsi on. A flight over: timer off; Start, Dalsi, Stop, Odhod, Vypust
  // off; Novy on.
  void PoPrekresleni() override;
  void LetUkoncen() override;

  // Flight files and exports (ui/Soubory.cpp).

  /// What the file chooser is asked for.
  enum class TVolbaSouboru { OtevritLet, UlozitLet, UlozitCsv, UlozitPng };
  /// Asks for a path; empty when the user gives none. A file dialog unless
  /// a test puts its own chooser here.
  std::function<QString(TVolbaSouboru)> VyberSoubor;
  /// Tells the user why something failed (title, text): a warning box unless
  /// a test listens instead.
  std::function<void(const QString&, const QString&)> Upozorni;

  /// Opens a flight file: the flight, the plot, the read-outs, the sliders and
  /// the dialog's fields as when it was saved, the flight stopped. A bad file
  /// is reported and leaves the current flight as it was.
  bool OtevriSoubor(const QString& Cesta);
  /// Saves the current flight.
  bool UlozSoubor(const QString& Cesta);
  /// Every step of the current flight as the runner's CSV.
  bool UlozCsv(const QString& Cesta);
  /// The plot as the runner draws the current flight for this client size.
  bool UlozPng(const QString& Cesta);
  QImage ObrazLetu() const;
  void KopirujGraf();

  // The menu items: the chooser, then the above.
  void OtevritClick();
  void UlozitClick();
  void CsvClick();
  void PngClick();

  /// The plot's context menu (the export items).
  QMenu* MenuGrafu() const { return MenuGrafu_; }

  // A lesson's pace, the marks of the interventions, nothing lost by a
  // stray key (ui/Lekce.cpp).

  /// Simulated seconds per wall second (oblakar::Tempa), or TempoMax: the
  /// 1 ms timer with Kolikrat steps a tick, the start-up choice.
  void NastavTempo(std::int32_t Tempo);
  std::int32_t Tempo() const { return Tempo_.Nasobek(); }
  /// The clock the tempo follows (a test's instead of the machine's).
  void NastavHodiny(const oblakar::THodiny& Hodiny);
  /// The timer's interval at a paced tempo: one frame of the screen.
  int IntervalSnimku() const;
  QMenu* MenuZobrazeni() const { return MenuZobrazeni_; }
  TZnackyGrafu& Znacky() { return Znacky_; }
  const oblakar::TDokumentLetu& Dokument() const { return Dokument_; }

  /// The answers to "save the flight before it is discarded?".
  enum class TOdpoved { Ulozit, Zahodit, Zrusit };
  /// Asks it: Qt's standard question unless a test answers instead.
  std::function<TOdpoved()> ZeptejSe;
  /// Whether the current flight may go: true when nothing is unsaved, when
  /// the user discards it, or once it is saved; false when the user cancels
  /// or the save does not happen.
  bool SmiZahodit();
  /// The path the file chooser proposes: the flight's own file (none after a
  /// new flight), with the export's suffix.
  QString NavrhSouboru(TVolbaSouboru Volba) const;

 protected:
  /// The client area's resize and paint reach FormResize and FormPaint.
  bool eventFilter(QObject* Objekt, QEvent* Udalost) override;
  void closeEvent(QCloseEvent* Udalost) override;

 private:
  void VytvorNabidku();
  void VytvorNabidkuSouboru();
  QString VyberSouborDialogem(TVolbaSouboru Volba);
  /// A right click on the plot between the panels opens MenuGrafu.
  bool NabidkaNaGrafu(QContextMenuEvent* Udalost);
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
  /// Qt's standard question: save, discard or cancel.
  TOdpoved ZeptejSeDialogem();
  /// The title: the flight's file and whether it holds unsaved steps.
  void UkazTitulek();

  void UkazOdhazovanouHmotnost();
  void UkazVypoustenyObjem();

  // The flight time and the flight's state in the lower panel (ui/Stav.cpp).
  void VytvorCasAStav();
  void UkazCas();
  /// The one place that words the flight's state; called wherever the
  /// buttons or the timer change.
  void UkazStav();
  /// Every text the state can show.
  static QStringList TextyStavu();

  // Help (ui/Napoveda.cpp): the help menu, the window on the model and the
  // tooltips of every control.
  void VytvorNapovedu();
  void UkazOModelu();
  void PridejPopisy();

  /// The first resize has given the dialog the start-up parameters.
  bool DialogNaplnen = false;
  /// NovyClick is inside the dialog's exec().
  bool DialogOtevren = false;
  /// A resize stopped the running flight; START, STOP, Další hodnota and a
  /// new flight clear it.
  bool PozastavenoZmenou = false;

  QMenuBar* Nabidka_ = nullptr;
  QMenu* MenuSoubor_ = nullptr;
  QMenu* MenuNapoveda_ = nullptr;
  QMenu* MenuGrafu_ = nullptr;
  /// The last flight file opened or saved: the choosers start from it.
  QString PosledniSoubor;
  /// An export is running (its progress dialog lets events through).
  bool Vyvazim = false;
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
  QTimer* Timer = nullptr;
  QLabel* LabelTempo = nullptr;
  QComboBox* ComboTempo = nullptr;
  QMenu* MenuZobrazeni_ = nullptr;
  QActionGroup* AkceTempa = nullptr;
  QAction* AkceZnacky = nullptr;
  oblakar::TSystemoveHodiny SystemoveHodiny;
  oblakar::TTempo Tempo_{SystemoveHodiny};
  TZnackyGrafu Znacky_{Graf, Let};
  oblakar::TDokumentLetu Dokument_;
  /// SmiZahodit is asking: a second close meanwhile does nothing.
  bool Ptam = false;
  TForm2* Form2_ = nullptr;
  TKurzorGrafu* Kurzor_ = nullptr;
};
