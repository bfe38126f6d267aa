// Flights shared by the tests, the benchmarks and the fuzzer, defined once.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Let.h"
#include "model/Plan.h"
#include "plot/Graf.h"

namespace oblakar::scenare {

/// A plan from its parameters, interval and journal.
TPlanLetu Plan(TParametry p, std::int32_t Interval = VychoziInterval,
               std::vector<TPlanovanyZasah> Zasahy = {});

/// The start-up parameters, no intervention: 53 000 steps to the time limit.
TPlanLetu VychoziLet();

/// The default flight with a 10 % hydrogen release after step 20000 and a
/// 10 % ballast drop after step 30000; its first maximum is about 32.91 km.
TPlanLetu VypusteniAOdhod();

/// The release-and-drop flight at the window's shortest interval, 10 ms: its
/// two interventions at the same flight times, 530 000 steps to the time limit.
TPlanLetu DlouhyLet();

/// The long flight with a journal of 10 000 records: its two interventions
/// and, one every 53 steps, drops and releases of a share of 0 (a release of
/// nothing still sets the ground volume to what the envelope holds).
TPlanLetu DlouhyLetSeZaznamy();

/// 20000 m3, 300000 m3, 1000 kg, 100000 Pa: the velocity range doubles at
/// about 506 s.
TPlanLetu RychlyLet();

/// The plot of a window with a client area of Sirka x Vyska and the window's
/// two panels, as a new flight leaves it: geometry, scales, the default
/// ranges and the empty plot.
void PripravGraf(TGraf& Graf, int Sirka = 1000, int Vyska = 700);

}  // namespace oblakar::scenare
