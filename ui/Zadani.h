// The window program's command line, read before any application object
// exists: the help, the version and a malformed call need no display.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace oblakar::ui {

/// What the command line asks for.
struct TZadani {
  bool Napoveda = false;
  bool Verze = false;
  /// Starts in the projector's view.
  bool Projektor = false;
  /// The flight file to open; empty: none.
  QString Soubor;
  /// Flight files to compare with (--porovnat, at most four), in order.
  QStringList Porovnat;
  /// Indices into the arguments of Qt's own options and their values, for
  /// the application object; it sees nothing else.
  std::vector<int> ProQt;
  /// Not empty: the call is malformed, and this one line (without the
  /// program's name) says why.
  QString Chyba;
};

/// Reads argv (argv[0] first). --jazyk and its value are skipped (the
/// language is read earlier); "--" makes the next argument the file; Qt's
/// general options (-platform, -style...) go to Qt; any other option, a
/// second file or an empty name is a malformed call. Help and version win
/// over well-formed calls only.
TZadani RozeberZadani(int argc, const char* const* argv);

/// The help text.
QString NapovedaOkna();

}  // namespace oblakar::ui
