// The flight on paper: one A4 page in landscape with the plot (as vectors),
// the starting parameters, the journal, the state at the end and the date;
// printed, or written as a PDF. TTiskOkna holds the window's two menu items.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QRectF>
#include <QString>
#include <functional>

#include "model/Let.h"
#include "plot/Graf.h"

class QAction;
class QMenu;
class QPainter;
class QPrinter;
class QWidget;

namespace oblakar {

/// Paints the report of the flight into Stranka (painter coordinates, any
/// size: the page is laid out for A4 in landscape and scaled to fit). Graf,
/// the plot that drew the flight (the window's), lends its record: the page's
/// plot draws from it instead of replaying the flight. The plot is the
/// projector's light one, or the screen's dark one with Tmavy.
void KresliZpravu(QPainter& Malir, const QRectF& Stranka, const TLet& Let, QDate Datum,
                  const TGraf* Graf = nullptr, bool Tmavy = false);

/// The report as a one-page PDF, A4 in landscape.
QByteArray PdfLetu(const TLet& Let, QDate Datum, const TGraf* Graf = nullptr, bool Tmavy = false);

/// The report as a PDF for a printer that prints into a file: its page
/// layout, resolution, document name, creator and PDF version.
QByteArray PdfTiskarny(const QPrinter& Tiskarna, const TLet& Let, QDate Datum,
                       const TGraf* Graf = nullptr, bool Tmavy = false);

/// The report onto a printer (its page set to A4 in landscape beforehand by
/// NastavTiskarnu). False when painting could not start.
bool VytiskniLet(QPrinter& Tiskarna, const TLet& Let, QDate Datum, const TGraf* Graf = nullptr,
                 bool Tmavy = false);

/// A4 in landscape with the page's margins, for a printer before its dialog.
void NastavTiskarnu(QPrinter& Tiskarna);

/// The page's face lacks a glyph of its texts (no font at all, a broken
/// font set-up): the page would show empty boxes in place of the text.
bool ChybiPismoStranky();

/// Writes Data through the one atomic save (soubor/Ulozeni.h): a failed write
/// leaves the previous file as it was and no other file behind. Empty on
/// success, else the message.
QString UlozPdf(const QString& Cesta, const QByteArray& Data);

}  // namespace oblakar

/// The window's print and PDF export: two actions, the dialogs behind them
/// replaceable (tests put their own in place of the modal ones).
class TTiskOkna : public QObject {
  Q_OBJECT

 public:
  /// The flight and the plot that draws it (whose record the page draws from).
  TTiskOkna(QWidget* Okno, const oblakar::TLet& Let, const oblakar::TGraf* Graf = nullptr);

  QAction* AkceTisk() const { return AkceTisk_; }
  QAction* AkcePdf() const { return AkcePdf_; }
  /// "Tisk v tmavém zobrazení": the page keeps the screen's dark plot.
  QAction* AkceTmavy() const { return AkceTmavy_; }
  /// Puts the items into a menu (the Soubor menu, a context menu of the plot).
  void PridejDoNabidky(QMenu* Nabidka) const;

  /// The file to export to, or empty when cancelled (a save dialog by default).
  std::function<QString()> VyberSouborPdf;
  /// The printer to print on, set up by the user; false when cancelled (the
  /// print dialog by default).
  std::function<bool(QPrinter&)> VyberTiskarnu;
  /// Tells the user why a write or a print failed (a message box by default).
  std::function<void(const QString&)> OznamChybu;
  /// The date the page gives (today by default).
  std::function<QDate()> Dnes;

  /// "Tisk…": the print dialog, then the page.
  void Tiskni();
  /// "Exportovat do PDF…": the save dialog, then the file. True when written.
  bool ExportujPdf();

 private:
  QWidget* Okno_;
  const oblakar::TLet& Let_;
  const oblakar::TGraf* Graf_;
  QAction* AkceTisk_ = nullptr;
  QAction* AkcePdf_ = nullptr;
  QAction* AkceTmavy_ = nullptr;
};
