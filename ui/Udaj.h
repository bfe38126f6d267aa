// The read-outs: fields that show values. Each shows its whole value, or,
// where the field cannot be made wide enough, a visibly cut text with the
// whole value in its tooltip.
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

class QLabel;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace oblakar {

/// Sets a read-out's value and its tooltip: the description (property
/// "popis"), a note if one is set (property "poznamka"), and where the value
/// does not fit the field, the whole value on a line of its own. In a row of
/// read-outs (RadekUdaju) the row is laid out again first.
void NastavUdaj(QLineEdit* Pole, const QString& Text);

/// Sets several read-outs at once: each row they are in is laid out once,
/// after all the values are in (a tick's read-outs).
void NastavUdaje(std::initializer_list<std::pair<QLineEdit*, QString>> Udaje);

/// The value last given to NastavUdaj (the field itself may show it cut).
QString HodnotaUdaje(const QLineEdit* Pole);

/// Width the field needs to show Text whole (a right-aligned field's leading
/// spaces aside).
int PotrebnaSirka(const QLineEdit* Pole, const QString& Text);
/// The same for a spin box and the text of its edit.
int PotrebnaSirka(const QSpinBox* Pole, const QString& Text);

/// Sets the text of a label at the end of a row of read-outs: where the row
/// leaves it too little room it is cut with an ellipsis and whole in its
/// tooltip.
void NastavText(QLabel* Popisek, const QString& Text);

/// Makes Panel a row whose read-outs grow into the free space to the right
/// of its last control, shifting the controls after them.
void RadekUdaju(QWidget* Panel);

/// Lays out a row of read-outs again (its width has changed).
void RozlozRadek(QWidget* Panel);

}  // namespace oblakar
