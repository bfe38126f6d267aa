// How the benchmarks drive the main window: only through TForm1's public
// API, here and nowhere else, so that a change of the window is one line.
#pragma once

#include <QString>
#include <memory>

#include "model/Plan.h"
#include "ui/Unit1.h"

namespace oblakar::mereni {

/// A main window shown on the platform with a client area of Sirka x Vyska,
/// or none when the platform does not show it.
std::unique_ptr<TForm1> UkazOkno(int Sirka, int Vyska);

/// Resizes the window to a client area of Sirka x Vyska and returns once the
/// resize and the repaint it asks for are done.
bool ZmenKlienta(TForm1& Okno, int Sirka, int Vyska);

/// Flies a plan on the window's flight as a new flight, drawn by the window's
/// plot step by step (without the timer and the read-outs), and shows it.
void ProletetVOkne(TForm1& Okno, const TPlanLetu& Plan);

/// Opens a flight file as "Otevřít…" does, and shows it.
bool OtevriVOkne(TForm1& Okno, const QString& Cesta);

/// START on the current flight; returns once the flight is over (false if
/// that takes more than LimitMs).
bool ProletetZive(TForm1& Okno, int LimitMs);

/// Processes the events already posted, paints included.
void Zpracuj();

}  // namespace oblakar::mereni
