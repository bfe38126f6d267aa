/*
 * Tells whether a flight differs from its saved state by comparing its present fingerprint with
 * the one Ulozen took, which Novy discards.
 */
#include "ui/Dokument.h"

#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <cstdint>

namespace oblakar {

bool TOtiskLetu::operator==(const TOtiskLetu& o) const {
  const auto stejne = [](const TZasah& a, const TZasah& b) {
    // Amounts are compared by their bits: 0.0 and -0.0 differ, while a NaN equals an identical
    // NaN.
    return a.Druh == b.Druh && a.Krok == b.Krok &&
           std::bit_cast<std::uint64_t>(a.Mnozstvi) == std::bit_cast<std::uint64_t>(b.Mnozstvi);
  };
  // Given both ends of each journal, std::equal also fails when their lengths differ.
  return Parametry == o.Parametry && IntervalStartu == o.IntervalStartu &&
         PocetKroku == o.PocetKroku &&
         std::equal(Zasahy.begin(), Zasahy.end(), o.Zasahy.begin(), o.Zasahy.end(), stejne);
}

TOtiskLetu OtiskLetu(const TLet& Let) {
  return {Let.Parametry, Let.IntervalStartu, Let.Zasahy, Let.PocetKroku};
}

void TDokumentLetu::Ulozen(const QString& Cesta, const TLet& Let) {
  Cesta_ = Cesta;
  Ulozeny = OtiskLetu(Let);
  Ulozeny_ = true;
}

void TDokumentLetu::Novy() {
  Cesta_.clear();
  Ulozeny = {};
  Ulozeny_ = false;
}

bool TDokumentLetu::Zmenen(const TLet& Let) const {
  // A flight without steps has nothing to lose, even if its parameters differ from the saved ones.
  if (Let.PocetKroku == 0) return false;
  return !Ulozeny_ || !(OtiskLetu(Let) == Ulozeny);
}

QString TDokumentLetu::Titulek(bool Zmenen) const {
  QString t = QStringLiteral("Oblakar");
  if (!Cesta_.isEmpty()) t += QStringLiteral(" – ") + QFileInfo(Cesta_).fileName();
  // Qt shows the mark in place of "[*]" while the window is modified.
  if (Zmenen || !Cesta_.isEmpty()) t += QStringLiteral("[*]");
  return t;
}

}  // namespace oblakar
