// The window's flight files and exports: opening and saving a flight, its
// data as CSV, its plot as PNG and on the clipboard. The actions and the
// dialogs behind them; the window puts the actions into its menus.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

#include "ui/Dokument.h"

class QAction;
class QWidget;

namespace oblakar {

class TRizeniLetu;
struct TSouborLetu;

class TSouboryOkna : public QObject {
  Q_OBJECT

 public:
  /// The actions belong to Okno; the flight is the controller's.
  TSouboryOkna(QWidget* Okno, TRizeniLetu& Rizeni);

  /// The client area whose size the exports draw for.
  void NastavKlienta(const QWidget* Klient) { Klient_ = Klient; }

  QAction* AkceOtevrit() const { return AkceOtevrit_; }
  QAction* AkceUlozit() const { return AkceUlozit_; }
  QAction* AkceCsv() const { return AkceCsv_; }
  QAction* AkcePng() const { return AkcePng_; }
  QAction* AkceKopirovat() const { return AkceKopirovat_; }

  /// What the file chooser is asked for.
  enum class TVolbaSouboru { OtevritLet, UlozitLet, UlozitCsv, UlozitPng, UlozitXlsx };
  /// Asks for a path; empty when the user gives none. A file dialog unless
  /// a test puts its own chooser here.
  std::function<QString(TVolbaSouboru)> VyberSoubor;
  /// Tells the user why something failed (title, text): a warning box unless
  /// a test listens instead.
  std::function<void(const QString&, const QString&)> Upozorni;

  /// The flight as a document: the file it was last saved to or opened
  /// from, and whether it holds unsaved steps.
  const TDokumentLetu& Dokument() const { return Dokument_; }
  /// A new flight: no file of its own, so the save proposes no earlier
  /// flight's name (its folder still).
  void NovyLet() { Dokument_.Novy(); }
  /// The path the chooser proposes: the flight's own file, with the
  /// export's suffix; none after a new flight.
  QString NavrhSouboru(TVolbaSouboru Volba) const;

  /// The answers to "save the flight before it is discarded?".
  enum class TOdpoved { Ulozit, Zahodit, Zrusit };
  /// Asks it: Qt's standard question unless a test answers instead.
  std::function<TOdpoved()> ZeptejSe;
  /// Whether the current flight may go: true when nothing is unsaved, when
  /// the user discards it, or once it is saved; false when the user cancels
  /// or the save does not happen.
  bool SmiZahodit();

  /// Opens a flight file: the controller takes the flight stopped as the
  /// file's check flew it, and Otevren tells the window. A bad file is
  /// reported and leaves the current flight as it was. "Otevřít let…" asks
  /// first whether an unsaved flight may go.
  bool OtevriSoubor(const QString& Cesta);
  /// Saves the current flight.
  bool UlozSoubor(const QString& Cesta);
  /// Every step of the current flight as the runner's CSV, or with Cesky in
  /// the Czech spreadsheet form (semicolons, decimal commas, units).
  bool UlozCsv(const QString& Cesta, bool Cesky = false);
  /// The plot as the runner draws the current flight for the client's size.
  bool UlozPng(const QString& Cesta);
  /// ChybiPismo (if given): whether a text lacked its glyphs (no font).
  QImage ObrazLetu(bool* ChybiPismo = nullptr) const;
  void KopirujGraf();

  // The actions: the chooser, then the above.
  void OtevritClick();
  void UlozitClick();
  void CsvClick();
  void PngClick();

 signals:
  /// A file has been opened: the window shows its settings and read-outs.
  void Otevren(const oblakar::TSouborLetu& Soubor);
  /// The flight has been saved: the title shows it.
  void Ulozen();

 private:
  QString VyberSouborDialogem(TVolbaSouboru Volba);
  TOdpoved ZeptejSeDialogem();

  QWidget* Okno_;
  TRizeniLetu& Rizeni_;
  const QWidget* Klient_ = nullptr;
  QAction* AkceOtevrit_ = nullptr;
  QAction* AkceUlozit_ = nullptr;
  QAction* AkceCsv_ = nullptr;
  QAction* AkcePng_ = nullptr;
  QAction* AkceKopirovat_ = nullptr;
  TDokumentLetu Dokument_;
  /// SmiZahodit is asking: a second request meanwhile does not go.
  bool Ptam = false;

 public:
  /// The last flight file opened or saved: the choosers start in its folder.
  QString PosledniSoubor;
  /// An export is running (its progress dialog lets events through); the
  /// window's other exports take their turn by it too.
  bool Vyvazim = false;
};

}  // namespace oblakar
