// The flight as a document: the file it was last saved to or opened from, and
// whether it holds what would be lost, which the window's title shows and
// every command that discards the flight asks about.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "model/Let.h"

namespace oblakar {

/// What makes a flight the flight it is: its start, its journal and its
/// steps. Two flights alike in these are alike bit for bit.
struct TOtiskLetu {
  TParametry Parametry;
  std::int32_t IntervalStartu = 0;
  std::vector<TZasah> Zasahy;
  std::int32_t PocetKroku = 0;
  bool operator==(const TOtiskLetu& o) const;
};

TOtiskLetu OtiskLetu(const TLet& Let);

class TDokumentLetu {
 public:
  /// The flight has just been saved to or opened from Cesta.
  void Ulozen(const QString& Cesta, const TLet& Let);
  /// A new flight: no file, nothing saved of it.
  void Novy();

  /// The file of the flight, or empty.
  const QString& Cesta() const { return Cesta_; }

  /// The flight has steps that are not in its file as they are now.
  bool Zmenen(const TLet& Let) const;

  /// "Oblakar", or "Oblakar – lekce1.oblakar", with Qt's "[*]" where the
  /// window marks a modification (never when there is none to mark).
  QString Titulek(bool Zmenen) const;

 private:
  QString Cesta_;
  bool Ulozeny_ = false;
  TOtiskLetu Ulozeny;
};

}  // namespace oblakar
