/*
 * A spin box that lets an out-of-range number stand while it is typed: validate refuses only what
 * cannot be a number of fitting length, and fixup clamps the rest.
 */
#include "ui/CiselnePole.h"

namespace oblakar {

namespace {

int Cislic(int x) {
  int n = 1;
  // Widened first, because negating the smallest int would overflow.
  for (long long v = x < 0 ? -static_cast<long long>(x) : x; v >= 10; v /= 10) ++n;
  return n;
}

bool JenCislice(QStringView s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

}  // namespace

QValidator::State TCiselnePole::validate(QString& Text, int&) const {
  const QString t = Text.trimmed();
  if (t.isEmpty()) return QValidator::Intermediate;
  const bool Zaporne = minimum() < 0 && t.startsWith(QLatin1Char('-'));
  const QStringView Cislice = QStringView(t).mid(Zaporne ? 1 : 0);
  if (Zaporne && Cislice.isEmpty()) return QValidator::Intermediate;
  // The sign is not counted. For a range of 0 to 120, 999 remains Intermediate but 1000 is
  // Invalid.
  const int Nejvic = std::max(Cislic(minimum()), Cislic(maximum()));
  if (!JenCislice(Cislice) || Cislice.size() > Nejvic) return QValidator::Invalid;
  const long long h = t.toLongLong();
  return h >= minimum() && h <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TCiselnePole::fixup(QString& Text) const {
  const QString t = Text.trimmed();
  bool Cislo = false;
  const long long h = t.toLongLong(&Cislo);
  if (!Cislo) return;  // no number at all: the spin box falls back to its minimum
  Text = QString::number(std::clamp<long long>(h, minimum(), maximum()));
}

}  // namespace oblakar
