// Flights shared by the tests, the benchmarks and the fuzzer, defined once.
#pragma once

#include <cstdint>
#include <functional>

#include "model/Let.h"
#include "plot/Graf.h"

namespace oblakar::scenare {

/// The start-up parameters, no intervention: 53 000 steps to the time limit.
TPlanLetu VychoziLet();

/// The default flight with a 10 % hydrogen release after step 20000 and a
/// 10 % ballast drop after step 30000; its first maximum is about 32.91 km.
TPlanLetu VypusteniAOdhod();

/// 20000 m3, 300000 m3, 1000 kg, 100000 Pa: the velocity range doubles at
/// about 506 s.
TPlanLetu RychlyLet();

/// The plot of a window with a client area of Sirka x Vyska and the window's
/// two panels, as a new flight leaves it: geometry, scales, the default
/// ranges and the empty plot.
void PripravGraf(TGraf& Graf, int Sirka = 1000, int Vyska = 700);

/// Flies a plan as the window would after a new flight: starts it on `Let`
/// (whose observer, if any, draws it), then steps one at a time, making each
/// planned intervention live once its step count is reached (none after
/// the flight is over, as in the window), until the
/// flight is over or MaxKroku steps have been taken. `PoKroku`, if given,
/// runs after every step.
void Proletet(TLet& Let, const TPlanLetu& Plan, std::int32_t MaxKroku = INT32_MAX,
              const std::function<void()>& PoKroku = {});

}  // namespace oblakar::scenare
