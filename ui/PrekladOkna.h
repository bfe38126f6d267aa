// The language chosen in the window: "Nápověda → Jazyk", every text switched
// at once (QEvent::LanguageChange reaches each window's PrelozTexty), and
// the choice remembered for the next start.
#pragma once

#include <optional>

#include "preklad/Jazyk.h"

namespace oblakar::ui {

/// The language the window chose last time, if any (QSettings).
std::optional<TJazyk> UlozenyJazyk();
void UlozJazyk(TJazyk Jazyk);

/// Switches the program to Jazyk (every window follows) and remembers it.
bool PrepniJazyk(TJazyk Jazyk);

}  // namespace oblakar::ui
