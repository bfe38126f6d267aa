// Texts from outside the program (a path, a file's content, an error string)
// shown as written: Qt would otherwise guess from the text whether it is
// markup, and a file named "<img src=...>" would load whatever it names.
#pragma once

#include <QString>

class QWidget;

namespace oblakar::ui {

/// A modal warning box over Rodic whose text is plain text, never markup.
void Varuj(QWidget* Rodic, const QString& Titulek, const QString& Text);

/// The text as a tooltip shows it as written: unchanged when Qt would take
/// it as plain text anyway, else escaped markup of the same text.
QString TipJakoText(const QString& Text);

}  // namespace oblakar::ui
