// The main window's files: opening and saving a flight, the data as CSV, the
// plot as PNG and on the clipboard.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "plot/Cisla.h"
#include "plot/NulovePlatno.h"
#include "plot/Pas.h"
#include "soubor/RadkyCsv.h"
#include "soubor/SouborLetu.h"
#include "ui/Udaj.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Zpravy.h"

using oblakar::TSouborLetu;

namespace {

using ext = long double;

QString Tr(const char* Text) { return QCoreApplication::translate("TForm1", Text); }

// The messages of a failed export, as the flight file's own.
namespace texty {
const char* const Slozka =
    QT_TRANSLATE_NOOP("TForm1", "Soubor nejde uložit do „%1“: je to složka.");
const char* const Neobycejny =
    QT_TRANSLATE_NOOP("TForm1", "Soubor nejde uložit do „%1“: není to obyčejný soubor.");
const char* const Otevrit = QT_TRANSLATE_NOOP(
    "TForm1", "Soubor nejde uložit do „%1“: do této složky nebo souboru nejde zapisovat.");
const char* const Zapis =
    QT_TRANSLATE_NOOP("TForm1", "Soubor se nepodařilo uložit do „%1“, disk je možná plný.");
const char* const PuvodniZustal = QT_TRANSLATE_NOOP("TForm1", "Dřívější soubor zůstal beze změny.");
}  // namespace texty

/// Writes a file through QSaveFile: Zapis fills it and says whether to keep
/// it (false: cancelled or failed, the target stays as it was). Empty on
/// success or cancel, else the message; Zruseno tells a cancel.
QString UlozBezpecne(const QString& Cesta, const std::function<bool(QSaveFile&)>& Zapis,
                     bool* Zruseno = nullptr) {
  const QFileInfo info(Cesta);
  const QString jmeno = info.filePath();
  if (info.isDir()) return Tr(texty::Slozka).arg(jmeno);
  // QSaveFile would rename its temporary file over a device or a pipe.
  if (info.exists() && !info.isFile()) return Tr(texty::Neobycejny).arg(jmeno);
  const bool byl = info.exists();
  QSaveFile f(Cesta);
  // Unbuffered: a write cut short at a size limit shows as a short count;
  // through the buffer it would pass as saved, the file truncated.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Tr(texty::Otevrit).arg(jmeno);
  const bool zapsano = Zapis(f) && f.error() == QFileDevice::NoError;
  if (!zapsano) f.cancelWriting();
  if (Zruseno && *Zruseno) return {};
  if (!zapsano || !f.commit()) {
    QString t = Tr(texty::Zapis).arg(jmeno);
    if (byl) t += QLatin1Char(' ') + Tr(texty::PuvodniZustal);
    return t;
  }
  return {};
}

/// The position k of 0..Dilku nearest to the share k / Dilku.
int Dilek(double Podil, int Dilku) {
  const ext k = std::nearbyint(static_cast<ext>(Podil) * Dilku);
  return static_cast<int>(std::clamp<ext>(k, 0, Dilku));
}

/// The path with its suffix replaced by Pripona (the choosers' proposal).
QString SPriponou(const QString& Cesta, const char* Pripona) {
  if (Cesta.isEmpty()) return {};
  const QFileInfo i(Cesta);
  return i.dir().filePath(i.completeBaseName() + QLatin1Char('.') + QLatin1String(Pripona));
}

/// The platform's keys for a standard action, or Ctrl with Nahradni where
/// the platform binds none (the offscreen one).
QList<QKeySequence> Klavesy(QKeySequence::StandardKey Klavesa, Qt::Key Nahradni) {
  const QList<QKeySequence> k = QKeySequence::keyBindings(Klavesa);
  return k.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Nahradni)} : k;
}

/// Steps flown between two looks at the events while the CSV is written.
constexpr std::int32_t KrokuMeziUdalostmi = 4096;

}  // namespace

void TForm1::VytvorNabidkuSouboru() {
  if (!VyberSoubor) VyberSoubor = [this](TVolbaSouboru v) { return VyberSouborDialogem(v); };
  if (!Upozorni)
    Upozorni = [this](const QString& Titulek, const QString& Text) {
      oblakar::ui::Varuj(this, Titulek, Text);
    };

  const auto akce = [this](const char* Jmeno, const QString& Text, auto Obsluha,
                           const QList<QKeySequence>& Klavesy_ = {}) {
    auto* a = new QAction(Text, this);
    a->setObjectName(QString::fromLatin1(Jmeno));
    a->setShortcuts(Klavesy_);
    connect(a, &QAction::triggered, this, Obsluha);
    // The shortcuts work wherever the focus is in the window; a text field
    // with the focus keeps Ctrl+C for its own text.
    addAction(a);
    return a;
  };
  // Mnemonics unique in this menu; the panel's letters do not bind inside it.
  QAction* otevrit = akce("AkceOtevrit", tr("&Otevřít let…"), &TForm1::OtevritClick,
                          Klavesy(QKeySequence::Open, Qt::Key_O));
  QAction* ulozit = akce("AkceUlozit", tr("&Uložit let…"), &TForm1::UlozitClick,
                         Klavesy(QKeySequence::Save, Qt::Key_S));
  QAction* csv = akce("AkceCsv", tr("Exportovat data do &CSV…"), &TForm1::CsvClick);
  QAction* png = akce("AkcePng", tr("Exportovat graf do P&NG…"), &TForm1::PngClick);
  QAction* kopie = akce("AkceKopirovat", tr("Kopírovat &graf"), &TForm1::KopirujGraf,
                        Klavesy(QKeySequence::Copy, Qt::Key_C));
  MenuSoubor_->addAction(otevrit);
  MenuSoubor_->addAction(ulozit);
  MenuSoubor_->addSeparator();
  for (QAction* a : {csv, png, kopie}) MenuSoubor_->addAction(a);

  MenuGrafu_ = new QMenu(this);
  MenuGrafu_->setObjectName(QStringLiteral("MenuGrafu"));
  for (QAction* a : {csv, png, kopie}) MenuGrafu_->addAction(a);
}

bool TForm1::NabidkaNaGrafu(QContextMenuEvent* Udalost) {
  const int y = Udalost->pos().y();
  if (y < VyskaPanelu1 || y >= Klient_->height() - VyskaPanelu2) return false;
  MenuGrafu_->popup(Udalost->globalPos());
  return true;
}

QString TForm1::VyberSouborDialogem(TVolbaSouboru Volba) {
  QFileDialog d(this);
  QString navrh = PosledniSoubor;
  switch (Volba) {
    case TVolbaSouboru::OtevritLet:
      d.setWindowTitle(tr("Otevřít let"));
      d.setAcceptMode(QFileDialog::AcceptOpen);
      d.setFileMode(QFileDialog::ExistingFile);
      d.setNameFilters({tr("Lety Oblakaře (*.oblakar)"), tr("Všechny soubory (*)")});
      break;
    case TVolbaSouboru::UlozitLet:
      d.setWindowTitle(tr("Uložit let"));
      d.setNameFilter(tr("Lety Oblakaře (*.oblakar)"));
      d.setDefaultSuffix(QString::fromLatin1(oblakar::PriponaSouboru));
      break;
    case TVolbaSouboru::UlozitCsv:
      d.setWindowTitle(tr("Exportovat data do CSV"));
      d.setNameFilter(tr("Data CSV (*.csv)"));
      d.setDefaultSuffix(QStringLiteral("csv"));
      navrh = SPriponou(navrh, "csv");
      break;
    case TVolbaSouboru::UlozitPng:
      d.setWindowTitle(tr("Exportovat graf do PNG"));
      d.setNameFilter(tr("Obrázky PNG (*.png)"));
      d.setDefaultSuffix(QStringLiteral("png"));
      navrh = SPriponou(navrh, "png");
      break;
  }
  if (Volba != TVolbaSouboru::OtevritLet) d.setAcceptMode(QFileDialog::AcceptSave);
  if (!navrh.isEmpty()) d.selectFile(navrh);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().constFirst();
}

void TForm1::OtevritClick() {
  const QString c = VyberSoubor(TVolbaSouboru::OtevritLet);
  if (!c.isEmpty()) OtevriSoubor(c);
}

void TForm1::UlozitClick() {
  const QString c = VyberSoubor(TVolbaSouboru::UlozitLet);
  if (!c.isEmpty()) UlozSoubor(c);
}

void TForm1::CsvClick() {
  const QString c = VyberSoubor(TVolbaSouboru::UlozitCsv);
  if (!c.isEmpty()) UlozCsv(c);
}

void TForm1::PngClick() {
  const QString c = VyberSoubor(TVolbaSouboru::UlozitPng);
  if (!c.isEmpty()) UlozPng(c);
}

bool TForm1::OtevriSoubor(const QString& Cesta) {
  if (Vyvazim) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const oblakar::TCteniLetu r = oblakar::OtevriLet(Cesta);
  if (!r.Let) {
    QApplication::restoreOverrideCursor();
    Upozorni(tr("Let nejde otevřít"), r.Chyba);
    return false;
  }
  const TSouborLetu& s = *r.Let;

  // The dialog keeps the file's parameters for the next new flight.
  Form2_->NastavObjem(s.Parametry.Objem);
  Form2_->NastavObjemMax(s.Parametry.ObjemMax);
  Form2_->NastavHmotnost(s.Parametry.Hmotnost);
  Form2_->NastavTlak(s.Parametry.Tlak);
  PrvniSpusteni = false;
  DialogNaplnen = true;

  // The flight stopped as the file holds it, redrawn.
  Rizeni_.Otevri(s);

  SpinEditInterval->setValue(Let.IntervalReseni);
  // The sliders at the nearest twentieth, without their handlers: the flight
  // keeps the file's exact shares.
  for (auto [Posuvnik, Podil] :
       {std::pair{TrackBarHmotnost, s.PodilOdhozu}, std::pair{TrackBarObjem, s.PodilVypusteni}}) {
    const QSignalBlocker b(Posuvnik);
    Posuvnik->setValue(Dilek(Podil, Posuvnik->maximum()));
  }
  UkazUdajeOtevreneho();
  UkazCas();
  PosledniSoubor = Cesta;
  UkazZmenu();
  QApplication::restoreOverrideCursor();
  return true;
}

void TForm1::UkazUdajeOtevreneho() {
  using oblakar::Pevne;
  const auto text = [](const std::string& t) { return QString::fromStdString(t); };
  if (Let.PocetKroku > 0) {
    // What the flight's last tick wrote: the interventions after it change
    // none of the tick's values but the volume, which the tick shows as it
    // stands.
    UkazUdajeLetu();
  } else {
    // As the new flight wrote them, with the volume as the records at step 0
    // left it.
    oblakar::NastavUdaj(EditVyska, QStringLiteral("0"));
    oblakar::NastavUdaj(EditRychlost, QStringLiteral("0"));
    oblakar::NastavUdaj(EditZrychleni, QStringLiteral("0"));
    oblakar::NastavUdaj(EditObjem, text(Pevne(Let.AktObjem, 11, 2)));
    oblakar::NastavUdaj(EditTeplota, QStringLiteral("       20"));
    UkazVypoustenyObjem();
  }
  // The remaining ballast as the last drop showed it: before the 10 kg
  // floor, which the read-out does not show.
  const double ukazana = Let.UkazanaZatez();
  EditZatez->setProperty("poznamka",
                         ukazana != Let.Zatez
                             ? tr("Zátěž klesla na nulu; model dál počítá s nejmenší zátěží %1 kg.")
                                   .arg(text(Pevne(Let.Zatez, 0, 0)))
                             : QString());
  oblakar::NastavUdaj(EditZatez, text(Pevne(ukazana, 11, 0)));
  UkazOdhazovanouHmotnost();
}

bool TForm1::UlozSoubor(const QString& Cesta) {
  const QString chyba = oblakar::UlozLet(Cesta, oblakar::ZLetu(Let));
  if (!chyba.isEmpty()) {
    Upozorni(tr("Let nejde uložit"), chyba);
    return false;
  }
  PosledniSoubor = Cesta;
  return true;
}

bool TForm1::UlozCsv(const QString& Cesta) {
  if (Vyvazim) return false;
  Vyvazim = true;
  const TSouborLetu s = oblakar::ZLetu(Let);

  // The file's flight flown anew, as the runner flies it: through a plot
  // that draws nothing but can still end the flight.
  oblakar::TLet let;
  oblakar::TNulovePlatno platno;
  oblakar::TGraf graf(let, platno);
  graf.Geometrie(Klient_->width(), Klient_->height(), VyskaPanelu1, VyskaPanelu2);
  graf.Dilky();
  graf.VychoziRozsahy();
  graf.Osy();

  QProgressDialog prubeh(tr("Exportují se data letu…"), tr("Zrušit"), 0, s.PocetKroku, this);
  prubeh.setWindowTitle(tr("Export dat"));
  prubeh.setWindowModality(Qt::WindowModal);
  prubeh.setMinimumDuration(400);
  prubeh.setValue(0);
  QElapsedTimer hodiny;
  hodiny.start();

  bool zruseno = false;
  const QString chyba = UlozBezpecne(
      Cesta,
      [&](QSaveFile& f) {
        constexpr std::size_t Blok = 1 << 16;
        std::string b = oblakar::HlavickaCsv;
        b += '\n';
        bool zapsano = true;
        const auto zapis = [&] {
          zapsano = zapsano && f.write(b.data(), static_cast<qint64>(b.size())) ==
                                   static_cast<qint64>(b.size());
          b.clear();
        };
        oblakar::ProletetLet(let, s, s.PocetKroku, [&] {
          oblakar::PridejRadekCsv(b, let);
          if (b.size() >= Blok) zapis();
          if (let.PocetKroku % KrokuMeziUdalostmi == 0) {
            prubeh.setValue(let.PocetKroku);
            if (hodiny.elapsed() >= 50) {
              QCoreApplication::processEvents();
              hodiny.restart();
            }
            zruseno = prubeh.wasCanceled() || Zavirani;
          }
          // A failed flight ends the loop at once; the copy is thrown away.
          if (zruseno || !zapsano) let.OznacChybu();
        });
        zapis();
        return zapsano && !zruseno;
      },
      &zruseno);
  prubeh.reset();
  Vyvazim = false;
  if (!chyba.isEmpty()) {
    Upozorni(tr("Data nejde uložit"), chyba);
    return false;
  }
  return !zruseno;
}

QImage TForm1::ObrazLetu(bool* ChybiPismo) const {
  const int w = Klient_->width(), h = Klient_->height();
  // The runner's background and a device pixel ratio of 1, whatever the
  // window's screen.
  oblakar::TObrazovePlatno platno(oblakar::PasKlienta(w, h), oblakar::BarvaOkna);
  oblakar::TLet let;
  oblakar::TGraf graf(let, platno);
  graf.Geometrie(w, h, VyskaPanelu1, VyskaPanelu2);
  graf.Dilky();
  graf.VychoziRozsahy();
  graf.Porovnani = Graf.Porovnani;
  oblakar::VlozDoLetu(let, oblakar::ZLetu(Let));
  graf.Prekresli();
  if (ChybiPismo) *ChybiPismo = platno.ChybelZnak();
  return platno.Obraz();
}

bool TForm1::UlozPng(const QString& Cesta) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool chybiPismo = false;
  const QImage obraz = ObrazLetu(&chybiPismo);
  // Boxes in place of the text are no picture of the flight.
  const QString chyba =
      chybiPismo ? tr("Obrázek nejde nakreslit: v systému chybí písmo pro texty grafu.")
                 : UlozBezpecne(Cesta, [&](QSaveFile& f) { return obraz.save(&f, "PNG"); });
  QApplication::restoreOverrideCursor();
  if (!chyba.isEmpty()) {
    Upozorni(tr("Obrázek nejde uložit"), chyba);
    return false;
  }
  return true;
}

void TForm1::KopirujGraf() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QGuiApplication::clipboard()->setImage(ObrazLetu());
  QApplication::restoreOverrideCursor();
}
