// Labels placed at fixed positions of the design.
#pragma once

#include <QLabel>
#include <QString>

namespace oblakar {

/// A label at (x, y) sized to its text in a font of Px pixels. Where the
/// design leaves only Misto pixels before the next control (0: no limit), a
/// wider text is narrowed until it fits instead of running under the control.
QLabel* Popisek(QWidget* Rodic, const char* Jmeno, const QString& Text, int x, int y, int Px,
                int Misto = 0);

/// A new text for a label Popisek made (the language has changed): narrowed
/// again to the room it was given, sized to the text, where it was.
void NastavPopisek(QLabel* Popisek, const QString& Text);

}  // namespace oblakar
