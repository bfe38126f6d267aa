// The program's language: Czech, the language of its texts, or English from
// the translation built into the program; Qt's own texts follow it.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace oblakar {

enum class TJazyk { Cestina, Anglictina };

/// The first of the system's UI languages that is Czech or English decides;
/// none of the two: Czech.
TJazyk JazykSystemu(const QStringList& JazykyUi);

/// "cs" or "en"; anything else is no language of the program.
std::optional<TJazyk> JazykZKodu(const QString& Kod);
QString KodJazyka(TJazyk Jazyk);

/// The --jazyk option among the arguments (argv[0] first), before anything
/// else reads them: "--jazyk X" or "--jazyk=X", the last one counts; "--"
/// ends the options.
struct TVolbaJazyka {
  bool Zadana = false;
  QString Hodnota;      ///< empty also when the value is missing
  bool Chybna = false;  ///< given, but no language of the program
  std::optional<TJazyk> Jazyk;
};
TVolbaJazyka VolbaJazyka(int argc, const char* const* argv);

/// The error line for a wrong --jazyk (without the program's name), in the
/// system's language: the option's own value cannot choose it.
QString ChybaVolbyJazyka(const TVolbaJazyka& Volba);

/// Replaces the application's translations with those of Jazyk: the
/// program's (none for Czech, its source language) and Qt's own (both
/// languages). The plot's texts follow too. Needs the application object.
/// False when a translation that should exist could not be loaded.
bool NastavJazyk(TJazyk Jazyk);

/// The language set last by NastavJazyk (Czech before).
TJazyk AktualniJazyk();

/// The system's language, or the option's where it is given and valid.
TJazyk ZvolenyJazyk(const TVolbaJazyka& Volba);

}  // namespace oblakar
