/*
 * Does the file work behind the window's open, save, export and copy actions. A click handler gets
 * a path from VyberSoubor and, unless it is empty, hands it to the method that reads or writes the
 * file; failures reach the user through Upozorni. Opening and saving update PosledniSoubor and
 * Dokument_, and SmiZahodit consults Dokument_ before a flight is given up. The CSV export flies
 * the flight anew in its own TPreletLetu, while the image is drawn there from the window's record.
 * NastavKlienta must come before opening, CSV export or drawing, since these read Klient_'s size.
 */
#include "ui/SouboryOkna.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

#include "plot/Png.h"
#include "soubor/PreletLetu.h"
#include "soubor/RadkyCsv.h"
#include "soubor/SouborLetu.h"
#include "soubor/Ulozeni.h"
#include "ui/RizeniLetu.h"
#include "ui/Zpravy.h"

namespace oblakar {

namespace {

// Looks texts up under the context TForm1. Callers wrap their literals in QT_TRANSLATE_NOOP with
// that same context, because the extraction tool cannot see a literal passed through this
// function.
QString Tr(const char* Text) { return QCoreApplication::translate("TForm1", Text); }


/// The platform's keys for a standard action, or Ctrl with Nahradni where
/// the platform binds none (the offscreen one).
QList<QKeySequence> Klavesy(QKeySequence::StandardKey Klavesa, Qt::Key Nahradni) {
  const QList<QKeySequence> k = QKeySequence::keyBindings(Klavesa);
  return k.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Nahradni)} : k;
}

/// Steps flown between two looks at the events while the CSV is written.
constexpr std::int32_t KrokuMeziUdalostmi = 4096;

}  // namespace

TSouboryOkna::TSouboryOkna(QWidget* Okno, TRizeniLetu& Rizeni)
    : QObject(Okno), Okno_(Okno), Rizeni_(Rizeni) {
  // Defaults for the three public hooks, which may be replaced after construction. The methods
  // call them without checking, so a hook must not be left empty: calling an empty std::function
  // throws.
  VyberSoubor = [this](TVolbaSouboru v) { return VyberSouborDialogem(v); };
  Upozorni = [this](const QString& Titulek, const QString& Text) {
    ui::Varuj(Okno_, Titulek, Text);
  };
  ZeptejSe = [this] { return ZeptejSeDialogem(); };

  // The action is a child of Okno_, so the window deletes it. Obsluha takes no argument; Qt drops
  // the checked flag that triggered carries. Without Klavesy_ the action gets no shortcut, as with
  // the two exports.
  const auto akce = [this](const char* Jmeno, const QString& Text, auto Obsluha,
                           const QList<QKeySequence>& Klavesy_ = {}) {
    auto* a = new QAction(Text, Okno_);
    a->setObjectName(QString::fromLatin1(Jmeno));
    a->setShortcuts(Klavesy_);
    connect(a, &QAction::triggered, this, Obsluha);
    return a;
  };
  // Mnemonics unique in the menu; the panel's letters do not bind inside it.
  AkceOtevrit_ = akce("AkceOtevrit", Tr(QT_TRANSLATE_NOOP("TForm1", "&Otevřít let…")),
                      &TSouboryOkna::OtevritClick, Klavesy(QKeySequence::Open, Qt::Key_O));
  AkceUlozit_ = akce("AkceUlozit", Tr(QT_TRANSLATE_NOOP("TForm1", "&Uložit let…")),
                     &TSouboryOkna::UlozitClick, Klavesy(QKeySequence::Save, Qt::Key_S));
  AkceCsv_ = akce("AkceCsv", Tr(QT_TRANSLATE_NOOP("TForm1", "Exportovat data do &CSV…")),
                  &TSouboryOkna::CsvClick);
  AkcePng_ = akce("AkcePng", Tr(QT_TRANSLATE_NOOP("TForm1", "Exportovat graf do P&NG…")),
                  &TSouboryOkna::PngClick);
  AkceKopirovat_ = akce("AkceKopirovat", Tr(QT_TRANSLATE_NOOP("TForm1", "Kopírovat &graf")),
                        &TSouboryOkna::KopirujGraf, Klavesy(QKeySequence::Copy, Qt::Key_C));
}

QString TSouboryOkna::VyberSouborDialogem(TVolbaSouboru Volba) {
  QFileDialog d(Okno_);
  const QString navrh = NavrhSouboru(Volba);
  // No earlier flight's name after a new flight; its folder still.
  if (navrh.isEmpty() && !PosledniSoubor.isEmpty())
    d.setDirectory(QFileInfo(PosledniSoubor).absolutePath());
  switch (Volba) {
    case TVolbaSouboru::OtevritLet:
      d.setWindowTitle(QCoreApplication::translate("TForm1", "Otevřít let"));
      d.setAcceptMode(QFileDialog::AcceptOpen);
      // ExistingFile makes the dialog refuse a typed name that does not exist.
      d.setFileMode(QFileDialog::ExistingFile);
      d.setNameFilters({QCoreApplication::translate("TForm1", "Lety Oblakaře (*.oblakar)"), QCoreApplication::translate("TForm1", "Všechny soubory (*)")});
      break;
    case TVolbaSouboru::UlozitLet:
      d.setWindowTitle(QCoreApplication::translate("TForm1", "Uložit let"));
      d.setNameFilter(QCoreApplication::translate("TForm1", "Lety Oblakaře (*.oblakar)"));
      // Added to a name typed without a suffix, as in the export cases below: there "data" becomes
      // "data.csv".
      d.setDefaultSuffix(QString::fromLatin1(PriponaSouboru));
      break;
    case TVolbaSouboru::UlozitCsv:
      d.setWindowTitle(QCoreApplication::translate("TForm1", "Exportovat data do CSV"));
      d.setNameFilter(QCoreApplication::translate("TForm1", "Data CSV (*.csv)"));
      d.setDefaultSuffix(QStringLiteral("csv"));
      break;
    case TVolbaSouboru::UlozitXlsx:
      d.setWindowTitle(Tr(QT_TRANSLATE_NOOP("TForm1", "Exportovat do sešitu")));
      d.setNameFilter(Tr(QT_TRANSLATE_NOOP("TForm1", "Sešity XLSX (*.xlsx)")));
      d.setDefaultSuffix(QStringLiteral("xlsx"));
      break;
    case TVolbaSouboru::UlozitPng:
      d.setWindowTitle(QCoreApplication::translate("TForm1", "Exportovat graf do PNG"));
      d.setNameFilter(QCoreApplication::translate("TForm1", "Obrázky PNG (*.png)"));
      d.setDefaultSuffix(QStringLiteral("png"));
      break;
  }
  // The four saving cases share this mode; OtevritLet has set its own above.
  if (Volba != TVolbaSouboru::OtevritLet) d.setAcceptMode(QFileDialog::AcceptSave);
  // A full path also moves the dialog to the file's folder, which is why the folder is set
  // separately above just for an empty proposal.
  if (!navrh.isEmpty()) d.selectFile(navrh);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().constFirst();
}

QString TSouboryOkna::NavrhSouboru(TVolbaSouboru Volba) const {
  const QString& c = Dokument_.Cesta();
  if (c.isEmpty() || Volba == TVolbaSouboru::OtevritLet || Volba == TVolbaSouboru::UlozitLet)
    return c;
  const QFileInfo i(c);
  // PNG is what remains after CSV and XLSX, so a new kind of export needs its own branch here or
  // it is offered as .png.
  const QString pripona = Volba == TVolbaSouboru::UlozitCsv    ? QStringLiteral(".csv")
                          : Volba == TVolbaSouboru::UlozitXlsx ? QStringLiteral(".xlsx")
                                                               : QStringLiteral(".png");
  // completeBaseName cuts the last suffix alone: "/lety/a.b.oblakar" becomes "/lety/a.b.csv" for
  // CSV, where baseName would have left just "a".
  return i.dir().filePath(i.completeBaseName() + pripona);
}

TSouboryOkna::TOdpoved TSouboryOkna::ZeptejSeDialogem() {
  // Empty for a flight with no file, which selects the wording without a name.
  const QString Jmeno = QFileInfo(Dokument_.Cesta()).fileName();
  QMessageBox m(
      QMessageBox::Question, QCoreApplication::translate("TForm1", "Neuložený let"),
      Jmeno.isEmpty()
          ? QCoreApplication::translate("TForm1", "Let ještě není uložený. Uložit ho?")
          : QCoreApplication::translate("TForm1", "Let „%1“ se od uložení změnil. Uložit ho?")
                .arg(Jmeno),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Okno_);
  m.setInformativeText(
      QCoreApplication::translate("TForm1", "Bez uložení se let i se zásahy ztratí."));
  // Enter saves and Escape cancels, so neither reflex loses the flight.
  m.setDefaultButton(QMessageBox::Save);
  m.setEscapeButton(QMessageBox::Cancel);
  switch (m.exec()) {
    case QMessageBox::Save:
      return TOdpoved::Ulozit;
    case QMessageBox::Discard:
      return TOdpoved::Zahodit;
    default:
      return TOdpoved::Zrusit;
  }
}

bool TSouboryOkna::SmiZahodit() {
  if (!Dokument_.Zmenen(Rizeni_.Let)) return true;
  // The question runs its own event loop, so another request can arrive while it is open. That one
  // is answered with false instead of opening a second question.
  if (Ptam) return false;
  Ptam = true;
  const TOdpoved Odpoved = ZeptejSe();
  Ptam = false;
  switch (Odpoved) {
    case TOdpoved::Zahodit:
      return true;
    case TOdpoved::Zrusit:
      return false;
    case TOdpoved::Ulozit: {
      const QString c = VyberSoubor(TVolbaSouboru::UlozitLet);
      // A cancelled chooser or a failed save both give false, so the caller keeps the flight.
      return !c.isEmpty() && UlozSoubor(c);
    }
  }
  return false;
}

void TSouboryOkna::OtevritClick() {
  // Asked here because OtevriSoubor replaces the flight without asking.
  if (!SmiZahodit()) return;
  const QString c = VyberSoubor(TVolbaSouboru::OtevritLet);
  if (!c.isEmpty()) OtevriSoubor(c);
}

void TSouboryOkna::UlozitClick() {
  const QString c = VyberSoubor(TVolbaSouboru::UlozitLet);
  if (!c.isEmpty()) UlozSoubor(c);
}

void TSouboryOkna::CsvClick() {
  const QString c = VyberSoubor(TVolbaSouboru::UlozitCsv);
  if (!c.isEmpty()) UlozCsv(c);
}

void TSouboryOkna::PngClick() {
  const QString c = VyberSoubor(TVolbaSouboru::UlozitPng);
  if (!c.isEmpty()) UlozPng(c);
}

bool TSouboryOkna::OtevriSoubor(const QString& Cesta) {
  // The export's progress dialog lets events through, so an opening can be requested in the middle
  // of it; it is refused without a message.
  if (Vyvazim) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The check flies the file through a plot that records it; the window's
  // plot then draws that record: the file is flown once.
  TPreletLetu prelet(Klient_->width(), Klient_->height(), false);
  prelet.Zacni();
  const TCteniLetu r = OtevriLet(Cesta, &prelet.Let);
  // Rizeni_, PosledniSoubor and Dokument_ have not been touched yet, so returning here leaves the
  // current flight and its file name in place.
  if (!r.Let) {
    // Restored before the warning, so that its box does not appear under the wait cursor. Override
    // cursors stack, hence one restore on either way out.
    QApplication::restoreOverrideCursor();
    Upozorni(QCoreApplication::translate("TForm1", "Let nejde otevřít"), r.Chyba);
    return false;
  }
  // The controller takes the flight first, because Ulozen below pairs the path with Rizeni_.Let;
  // in the other order the old flight would be recorded under the new file. Otevren comes last, so
  // its receivers find the controller and the document already updated.
  Rizeni_.Otevri(prelet);
  PosledniSoubor = Cesta;
  Dokument_.Ulozen(Cesta, Rizeni_.Let);
  emit Otevren(*r.Let);
  QApplication::restoreOverrideCursor();
  return true;
}

bool TSouboryOkna::UlozSoubor(const QString& Cesta) {
  // An empty text means success. On failure Dokument_ is left alone, so the flight keeps its
  // unsaved state.
  const QString chyba = UlozLet(Cesta, ZLetu(Rizeni_.Let));
  if (!chyba.isEmpty()) {
    Upozorni(QCoreApplication::translate("TForm1", "Let nejde uložit"), chyba);
    return false;
  }
  PosledniSoubor = Cesta;
  Dokument_.Ulozen(Cesta, Rizeni_.Let);
  emit Ulozen();
  return true;
}

bool TSouboryOkna::UlozCsv(const QString& Cesta, bool Cesky) {
  if (Vyvazim) return false;
  Vyvazim = true;
  // Taken before the first events are let through, so the export describes the flight as it stood
  // when asked for.
  const TSouborLetu s = ZLetu(Rizeni_.Let);

  // The file's flight flown anew, as the runner flies it: through a plot
  // that draws nothing but can still end the flight.
  TPreletLetu prelet(Klient_->width(), Klient_->height(), false);
  const TLet& let = prelet.Let;

  QProgressDialog prubeh(QCoreApplication::translate("TForm1", "Exportují se data letu…"), QCoreApplication::translate("TForm1", "Zrušit"), 0, s.PocetKroku, Okno_);
  prubeh.setWindowTitle(QCoreApplication::translate("TForm1", "Export dat"));
  prubeh.setWindowModality(Qt::WindowModal);
  // An export expected to finish sooner shows no dialog.
  prubeh.setMinimumDuration(400);
  prubeh.setValue(0);
  QElapsedTimer hodiny;
  hodiny.start();

  bool zruseno = false;
  const QString chyba = UlozAtomicky(
      Cesta, TCoUklada::Data,
      [&](QIODevice& f) {
        constexpr std::size_t Blok = 1 << 16;
        std::string b = Cesky ? HlavickaCeskehoCsv() : HlavickaCsv + std::string("\n");
        bool zapsano = true;
        // Once a write falls short, zapsano stays false and the && skips later writes; the buffer
        // is still emptied so that it cannot grow.
        const auto zapis = [&] {
          zapsano = zapsano && f.write(b.data(), static_cast<qint64>(b.size())) ==
                                   static_cast<qint64>(b.size());
          b.clear();
        };
        prelet.Proletet(s, s.PocetKroku, [&] {
          if (Cesky)
            PridejCeskyRadekCsv(b, let);
          else
            PridejRadekCsv(b, let);
          // Rows gather to 65,536 bytes before a write, which spares the device one call per step.
          // The buffer passes that size by less than one row.
          if (b.size() >= Blok) zapis();
          // A flight of 10,000 steps stops here at steps 4096 and 8192, so a cancel takes effect
          // at the next such look, not at once.
          if (let.PocetKroku % KrokuMeziUdalostmi == 0) {
            prubeh.setValue(let.PocetKroku);
            // At most one explicit round of events per 50 ms, so fast steps are not slowed by
            // event handling.
            if (hodiny.elapsed() >= 50) {
              QCoreApplication::processEvents();
              hodiny.restart();
            }
            // Closing the window counts as a cancel, too.
            zruseno = prubeh.wasCanceled() || Rizeni_.Graf.Zavirani;
          }
          // A failed flight ends the loop at once; the copy is thrown away.
          if (zruseno || !zapsano) prelet.Let.OznacChybu();
        });
        // The last rows, which did not fill a block; for a flight without steps, the header alone.
        zapis();
        return zapsano && !zruseno;
      },
      &zruseno);
  prubeh.reset();
  // Cleared before the warning, whose box may let events through, so that a new export or opening
  // is possible again.
  Vyvazim = false;
  if (!chyba.isEmpty()) {
    Upozorni(QCoreApplication::translate("TForm1", "Data nejde uložit"), chyba);
    return false;
  }
  // A cancel that leaves no error text gives false without a warning.
  return !zruseno;
}

QImage TSouboryOkna::ObrazLetu(bool* ChybiPismo) const {
  // The runner's background and a device pixel ratio of 1, whatever the
  // window's screen; the window's record draws it.
  TPreletLetu prelet(Klient_->width(), Klient_->height(), true, Rizeni_.Graf.Vzhled);
  // The comparisons under it, as the window shows them.
  prelet.Graf().Porovnani = Rizeni_.Graf.Porovnani;
  // Appearance and comparisons are set by now, as they have to be before the drawing. The record
  // is drawn, not flown again.
  prelet.Nakresli(Rizeni_.Let, Rizeni_.Graf);
  if (ChybiPismo) *ChybiPismo = prelet.Obraz()->ChybelZnak();
  return prelet.Obraz()->Obraz();
}

bool TSouboryOkna::UlozPng(const QString& Cesta) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool chybiPismo = false;
  // Drawn before UlozAtomicky is called, so missing glyphs are found while the target file is
  // still untouched.
  const QImage obraz = ObrazLetu(&chybiPismo);
  // Boxes in place of the text are no picture of the flight.
  const QString chyba =
      chybiPismo ? QCoreApplication::translate(
                       "TForm1", "Obrázek nejde nakreslit: v systému chybí písmo pro texty grafu.")
                 : UlozAtomicky(Cesta, TCoUklada::Obrazek,
                                [&](QIODevice& f) { return ZapisPng(obraz, f); });
  QApplication::restoreOverrideCursor();
  if (!chyba.isEmpty()) {
    Upozorni(QCoreApplication::translate("TForm1", "Obrázek nejde uložit"), chyba);
    return false;
  }
  return true;
}

void TSouboryOkna::KopirujGraf() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The same picture UlozPng writes, at the client area's size.
  QGuiApplication::clipboard()->setImage(ObrazLetu());
  QApplication::restoreOverrideCursor();
}

}  // namespace oblakar
