// The example lessons installed with the program: flight files with a title
// and a teacher's note, found beside the program or in the build tree.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace oblakar {

/// One example lesson: its file's name and the title and note it holds, as
/// written (in Czech); Preloz gives them in the user's language.
struct TUkazka {
  const char* Soubor;    ///< file name in the examples' folder
  const char* Nazev;     ///< the file's "nazev"
  const char* Poznamka;  ///< the file's "poznamka"
};

/// The lessons in the order of the menu.
const std::vector<TUkazka>& Ukazky();

/// A lesson's title or note in the user's language: the translation of an
/// example's text, any other text (a teacher's own file) as written.
QString PrelozUkazku(const QString& Text);

/// The folders the examples are looked for in, first found first: the
/// installed share/oblakar/ukazky beside the program's bin folder, the same
/// folder in the build tree, then the system's data folders.
QStringList MistaUkazek();

/// The first of MistaUkazek that holds the examples, or empty.
QString SlozkaUkazek();

}  // namespace oblakar
