// The section of "O modelu" that sets the model's atmosphere beside the US
// Standard Atmosphere 1976: a table and a small chart computed from both.
#pragma once

#include <QImage>
#include <QString>

class QTextDocument;

namespace oblakar {

/// The section's rich text, translated; its chart is the image
/// AdresaGrafuAtmosfery of the document.
QString TextAtmosfery();

/// The chart: temperature and pressure against altitude, 0 to 47 km, the
/// model's and the standard's, at the given size in pixels.
QImage GrafAtmosfery(int Sirka, int Vyska);

/// The chart's name in the document.
inline constexpr const char* AdresaGrafuAtmosfery = "oblakar:atmosfera.png";

/// Puts the chart into the document showing the section.
void PridejGrafAtmosfery(QTextDocument* Dokument);

}  // namespace oblakar
