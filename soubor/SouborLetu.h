// The flight file: one flight as the window made it, saved as JSON and read
// back exactly. Format and rules: docs/SOUBOR_LETU.md.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/Let.h"

namespace oblakar {

/// The content of one flight file.
struct TSouborLetu {
  TParametry Parametry;               ///< the four starting parameters
  std::int32_t IntervalStartu = 100;  ///< ms, the interval the flight started with
  double PodilOdhozu = 0.1;           ///< share of one drop when saved (track bar)
  double PodilVypusteni = 0.1;        ///< share of one release when saved (track bar)
  std::vector<TZasah> Zasahy;         ///< the journal exactly as made
  std::int32_t PocetKroku = 0;        ///< live steps reached
};

/// Most steps any flight can take: 5300 s at 10 ms, plus the one past the limit.
inline constexpr std::int32_t MaxKrokuLetu = 530001;
/// Most journal records a file may hold (several can share one step).
inline constexpr std::int32_t MaxZaznamu = 100000;
/// Largest file read, bytes; a full journal takes at most about 14 MB.
inline constexpr qint64 MaxVelikostSouboru = 32 * 1024 * 1024;
/// The file's format name and the newest version this program reads.
inline constexpr const char* NazevFormatu = "oblakar-let";
inline constexpr int VerzeFormatu = 1;
/// File extension (without the dot) and MIME type.
inline constexpr const char* PriponaSouboru = "oblakar";
inline constexpr const char* TypMime = "application/x-oblakar";

/// A flight read from bytes or a file, or why not.
struct TCteniLetu {
  std::optional<TSouborLetu> Let;
  QString Chyba;  ///< one Czech sentence when Let is empty
};

/// The file of the current flight: its parameters, starting interval,
/// shares, journal and step count.
TSouborLetu ZLetu(const TLet& Let);

/// The file's bytes: indented UTF-8 JSON; every amount as the shortest
/// decimal that reads back to the same double (-0 included).
QByteArray ZapisLet(const TSouborLetu& Soubor);

/// Reads the bytes' structure and ranges; does not fly the flight.
TCteniLetu RozeberLet(const QByteArray& Data);

/// Flies the file's flight live and checks what the structure cannot tell: no
/// record after the flight has ended, no step count past its end. Empty when
/// the flight is sound, else the message. The flight is flown in Let (whose
/// observer, if any, draws and records it: the check is then the only time
/// the file is flown), or without one in a scratch flight.
QString OverLet(const TSouborLetu& Soubor, TLet* Let = nullptr);

/// RozeberLet, then OverLet: everything a file must pass before it is opened.
TCteniLetu CtiLet(const QByteArray& Data, TLet* Let = nullptr);

/// Reads and checks the file at Cesta; file-level failures (missing, a
/// folder, no permission, too large) get their own message.
TCteniLetu OtevriLet(const QString& Cesta, TLet* Let = nullptr);

/// Writes the file through QSaveFile: a failed write leaves the previous file
/// as it was. Empty on success, else the message.
QString UlozLet(const QString& Cesta, const TSouborLetu& Soubor);

/// Puts the file into the flight without replaying it: parameters, starting
/// interval, shares, journal and step count. The window redraws after it.
void VlozDoLetu(TLet& Let, const TSouborLetu& Soubor);

/// VlozDoLetu, then the model's part of a redraw: the flight replayed from
/// its starting parameters to its step count.
void PrehrajLet(TLet& Let, const TSouborLetu& Soubor);

/// Flies the file's flight live from a new flight, as the window would: each
/// record made live after its step (and journaled again), until the flight is
/// over or MaxKroku steps have been taken; PoKroku as in ProletetPlan.
/// Returns how many records were made (those after the end are not).
std::size_t ProletetLet(TLet& Let, const TSouborLetu& Soubor, std::int32_t MaxKroku = INT32_MAX,
                        const std::function<void()>& PoKroku = {});

}  // namespace oblakar
