// A record of the flight's journal: what an intervention did, and after
// which live step, so that a redraw can replay it.
#pragma once

#include <cstdint>

namespace oblakar {

/// Kind of a journal record.
enum class TDruhZasahu : std::uint8_t {
  Odhod,           ///< ballast drop; Mnozstvi = mass removed, kg
  Vypusteni,       ///< hydrogen release; Mnozstvi = share of the volume let out
  ZmenaIntervalu,  ///< change of the solution interval; Mnozstvi = new interval, ms
};

/// One intervention, applied after `Krok` live steps of the flight.
struct TZasah {
  TDruhZasahu Druh = TDruhZasahu::Odhod;
  double Mnozstvi = 0;
  std::int32_t Krok = 0;
  /// The flight time it was made at, s. Follows from Krok and the flight, so
  /// the file does not hold it: whoever puts records into a flight without
  /// making them live leaves it to the next replay or redraw.
  double Cas = 0;
};

}  // namespace oblakar
