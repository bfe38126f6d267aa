/*
 * Chooses the program's language and installs its translations. VolbaJazyka reads the option,
 * ZvolenyJazyk falls back to the system's languages, and NastavJazyk swaps the translators and
 * points the plot's Preloz at Qt's lookup. The current language and both translators are globals
 * that NastavJazyk replaces together.
 */
#include "preklad/Jazyk.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <string_view>

#include "plot/Preklad.h"
#include "preklad/Argumenty.h"

namespace oblakar {

namespace {

// The program's translations are built into it (see CMakeLists.txt).
constexpr const char* SlozkaPrekladu = ":/preklady";

TJazyk Aktualni = TJazyk::Cestina;
// The application object owns the translators; QPointer turns null if it deletes them first, so
// Odeber does not free one twice.
QPointer<QTranslator> Program;
QPointer<QTranslator> QtPreklad;

std::string PrelozText(const char* Kontext, const char* Text) {
  return QCoreApplication::translate(Kontext, Text).toStdString();
}

void Odeber(QPointer<QTranslator>& t) {
  if (!t) return;
  QCoreApplication::removeTranslator(t);
  delete t;
}

}  // namespace

TJazyk JazykSystemu(const QStringList& JazykyUi) {
  for (const QString& j : JazykyUi) {
    // Both "en-US" and "en_US" reduce to "en"; a list of de-DE, en-US, cs-CZ therefore gives
    // English.
    const QString k = j.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (k == QLatin1StringView("cs")) return TJazyk::Cestina;
    if (k == QLatin1StringView("en")) return TJazyk::Anglictina;
  }
  return TJazyk::Cestina;
}

std::optional<TJazyk> JazykZKodu(const QString& Kod) {
  if (Kod == QLatin1StringView("cs")) return TJazyk::Cestina;
  if (Kod == QLatin1StringView("en")) return TJazyk::Anglictina;
  return std::nullopt;
}

QString KodJazyka(TJazyk Jazyk) {
  return Jazyk == TJazyk::Anglictina ? QStringLiteral("en") : QStringLiteral("cs");
}

TVolbaJazyka VolbaJazyka(int argc, const char* const* argv) {
  TVolbaJazyka v;
  const THodnotaVolby h = HodnotaVolby(argc, argv, "--jazyk");
  v.Zadana = h.Zadana;
  v.Hodnota = h.Hodnota;
  if (v.Zadana) {
    // A missing value is an empty text, which is no code, so it ends up as Chybna too.
    v.Jazyk = JazykZKodu(v.Hodnota);
    v.Chybna = !v.Jazyk;
  }
  return v;
}

QString ChybaVolbyJazyka(const TVolbaJazyka& Volba) {
  if (Volba.Hodnota.isEmpty())
    return QCoreApplication::translate("Jazyk", "u volby --jazyk chybí jazyk (cs nebo en)");
  return QCoreApplication::translate("Jazyk", "neznámý jazyk „%1“ volby --jazyk (platí cs nebo en)")
      .arg(Volba.Hodnota);
}

bool NastavJazyk(TJazyk Jazyk) {
  Odeber(Program);
  Odeber(QtPreklad);
  // Set before loading: after a failed load AktualniJazyk still reports the requested language,
  // while the program's texts appear in Czech.
  Aktualni = Jazyk;
  Preloz = PrelozText;
  const QString Kod = KodJazyka(Jazyk);
  bool Uspech = true;
  QCoreApplication* Aplikace = QCoreApplication::instance();
  // Czech is the texts' own language: only Qt's texts need a translation.
  if (Jazyk != TJazyk::Cestina) {
    Program = new QTranslator(Aplikace);
    Uspech = Program->load(QStringLiteral("oblakar_") + Kod, QString::fromLatin1(SlozkaPrekladu)) &&
             QCoreApplication::installTranslator(Program);
  }
  // Qt's own texts are optional: a system without them shows Qt's English.
  QtPreklad = new QTranslator(Aplikace);
  // A failed load here leaves Uspech as it was.
  if (QtPreklad->load(QStringLiteral("qtbase_") + Kod,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(QtPreklad);
  return Uspech;
}

TJazyk AktualniJazyk() { return Aktualni; }

TJazyk ZvolenyJazyk(const TVolbaJazyka& Volba) {
  // A wrong option leaves Jazyk empty, so the system decides, which is the language its error line
  // needs.
  if (Volba.Jazyk) return *Volba.Jazyk;
  return JazykSystemu(QLocale::system().uiLanguages());
}

}  // namespace oblakar
