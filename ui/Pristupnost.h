// What an assistive tool reads of the main window: an accessible name for
// every control and read-out (its caption, units as words), a description
// (its tooltip), and the plot as an object of its own whose description is
// a sentence on the flight.
#pragma once

#include <QString>
#include <functional>

#include "plot/ZaznamLetu.h"

class QWidget;

namespace oblakar::ui {

/// Names the main window's controls and read-outs by their object names;
/// the descriptions follow their tooltips (call again after those change).
void PojmenujOvladani(QWidget* Okno);

/// The flight as one sentence: time, altitude, velocity, acceleration,
/// temperature, the state, and the highest point so far ("vrchol 28.04 km
/// v 1063 s").
QString PopisLetu(const TLet& Let, const TZaznamLetu& Zaznam, const QString& Stav);

/// Makes the plot area (Klient, the widget the plot is painted on) an
/// accessible chart named "Graf letu" whose description Popis gives.
void ZpristupniGraf(QWidget* Klient, std::function<QString()> Popis);

/// The plot's description has changed (the flight paused, stepped or ended):
/// an assistive tool reads it anew.
void OznamZmenuGrafu(QWidget* Klient);

}  // namespace oblakar::ui
