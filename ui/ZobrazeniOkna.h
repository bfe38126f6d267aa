// The main window's views: the projector's light plot, the full screen, the
// table of values beside the plot's cursor, and what an assistive tool reads
// (the controls' names, the plot's description after a pause, a step or the
// end).
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class TForm1;

namespace oblakar {
class TTabulkaHodnot;
}

/// The "Zobrazení" menu of the bar: found by its object name "MenuZobrazeni"
/// or made, so every part of the window puts its items into the one menu.
QMenu* MenuZobrazeni(QMenuBar* Nabidka);

class TZobrazeniOkna : public QObject {
  Q_OBJECT

 public:
  /// Puts its items into the window's menus; call once the window's
  /// controls and their tooltips exist.
  explicit TZobrazeniOkna(TForm1& Okno);

  QAction* AkceProjektor() const { return AkceProjektor_; }
  QAction* AkceCelaObrazovka() const { return AkceCelaObrazovka_; }
  QAction* AkceTabulka() const { return AkceTabulka_; }
  /// "Kurzor v grafu": the keys reach the plot's cursor without the mouse.
  QAction* AkceKurzor() const { return AkceKurzor_; }

  /// The projector's look on or off; the plot is drawn again at once, and a
  /// flying flight flies on.
  void NastavProjektor(bool Projektor);
  /// "Tabulka hodnot": the window of the table, made on first use.
  oblakar::TTabulkaHodnot* UkazTabulku();
  oblakar::TTabulkaHodnot* Tabulka() const { return Tabulka_; }
  /// The plot's description for an assistive tool: the flight as a sentence.
  QString PopisGrafu() const;
  /// Every text of its own again, and the controls' accessible names (the
  /// language has changed).
  void PrelozTexty();

 signals:
  /// The plot's description was announced to assistive tools anew.
  void PopisOznamen();

 private:
  /// The state has changed: the table takes the new steps, and a flight
  /// that paused, stepped or ended is read out anew.
  void PoZmeneBehu();

  TForm1& Okno_;
  QAction* AkceProjektor_ = nullptr;
  QAction* AkceCelaObrazovka_ = nullptr;
  QAction* AkceTabulka_ = nullptr;
  QAction* AkceKurzor_ = nullptr;
  oblakar::TTabulkaHodnot* Tabulka_ = nullptr;
};
