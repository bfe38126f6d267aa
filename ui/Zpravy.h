// Texts from outside the program (a path, a file's content, an error string)
// shown as written: Qt would otherwise guess from the text whether it is
// markup, and a file named "<img src=...>" would load whatever it names.
#pragma once

#include <QString>

class QWidget;

namespace oblakar::ui {

/// A modal warning box over Rodic whose text is plain text, never markup.
void Varuj(QWidget* Rodic, const QString& Titulek, const QString& Text);

/// Makes every message box of the application show its texts as plain
/// text, Qt's own too: the file dialog and the print dialog put the name
/// chosen or typed into theirs ("… already exists", "File not found").
/// Called once, on the application object.
void HlidejZpravy();

/// While one lives, message boxes show the program's own markup (the about
/// box); nothing from outside may go into them.
class TVlastniHtml {
 public:
  TVlastniHtml();
  ~TVlastniHtml();
  TVlastniHtml(const TVlastniHtml&) = delete;
  TVlastniHtml& operator=(const TVlastniHtml&) = delete;
};

/// The text as a tooltip shows it as written: unchanged when Qt would take
/// it as plain text anyway, else escaped markup of the same text.
QString TipJakoText(const QString& Text);

}  // namespace oblakar::ui
