// The pace of a live flight: how many steps a frame of the window runs so
// that the flight time follows the wall clock at a chosen rate. Plain C++;
// the clock is an interface, so that tests drive it by hand.
#pragma once

#include <array>
#include <cstdint>

#include "model/Let.h"

namespace oblakar {

/// A monotonic clock.
class THodiny {
 public:
  virtual ~THodiny() = default;
  /// Nanoseconds since a fixed origin; never decreasing.
  virtual std::int64_t Ted() const = 0;
};

/// The machine's steady clock.
class TSystemoveHodiny final : public THodiny {
 public:
  std::int64_t Ted() const override;
};

/// The rates a teacher chooses from, simulated seconds per second of wall
/// time; 0 is "max": as fast as the machine goes, the rate of no clock.
inline constexpr std::array<std::int32_t, 10> Tempa{1, 2, 5, 10, 20, 50, 100, 200, 500, 0};
inline constexpr std::int32_t TempoMax = 0;

/// Paces a flight: anchored at a wall time and a flight time when it goes
/// (START), it aims each frame at the flight time the clock asks for, from
/// the anchor, so that no error adds up from frame to frame. Which steps a
/// flight computes never depends on it: only how many a frame takes.
class TTempo {
 public:
  /// Wall time a frame may spend on steps before it shows them.
  static constexpr std::int64_t RozpocetSnimku = 10'000'000;  // 10 ms
  /// The most wall time the flight may fall behind the clock (a machine too
  /// slow for the rate, a long redraw); beyond it the flight slips, rather
  /// than race to catch up.
  static constexpr std::int64_t NejvetsiZpozdeni = 250'000'000;  // 0.25 s
  /// Steps between two looks at the clock inside a frame.
  static constexpr std::int32_t KrokuMeziPohledy = 64;

  explicit TTempo(const THodiny& Hodiny) : Hodiny_(&Hodiny) {}

  /// Another clock (a test's); the anchor is dropped.
  void NastavHodiny(const THodiny& Hodiny);
  const THodiny& Hodiny() const { return *Hodiny_; }

  /// Simulated seconds per wall second, TempoMax for no pacing. A change
  /// while the flight goes keeps it going from where it is.
  void Nastav(std::int32_t Nasobek, double Cas);
  std::int32_t Nasobek() const { return Nasobek_; }
  bool Tempovany() const { return Nasobek_ != TempoMax; }

  /// The flight goes from flight time Cas now (START, a new flight the timer
  /// runs on into).
  void Rozbehni(double Cas);

  /// Steps due now for a flight at Cas with steps of Krok s: those that
  /// bring its time nearest the clock's (never a negative count; none
  /// before Rozbehni, or without pacing, or for a step that is not positive).
  std::int64_t Kroku(double Cas, double Krok);

  /// One frame of the flight: the steps due, in batches of KrokuMeziPohledy,
  /// until they are done, the flight is over or the frame's budget is spent.
  /// Returns the steps taken.
  std::int32_t Snimek(TLet& Let);

  /// Flight time the clock asks for now, s (the anchor's when not going).
  double Cil() const;

 private:
  double CilPri(std::int64_t Ted) const;

  const THodiny* Hodiny_;
  std::int32_t Nasobek_ = TempoMax;
  bool Bezi_ = false;
  std::int64_t KotvaHodin_ = 0;  ///< wall time of the anchor, ns
  double KotvaCasu_ = 0;         ///< flight time at the anchor, s
};

}  // namespace oblakar
