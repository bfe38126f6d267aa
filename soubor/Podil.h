// A share (of the ballast dropped, of the hydrogen let out): one rule for the
// flight file and the runner's command line, so that both take the same texts.
#pragma once

#include <optional>
#include <string_view>

namespace oblakar {

/// The whole string as a decimal number from 0 to 1, compared as written
/// (1.00000000000000000001 is above 1) and then rounded to the nearest double
/// (1e-400 is 0). An optional plus, no minus (not even -0), an optional
/// exponent. When it is not a share and `Duvod` is given, `*Duvod` says why
/// (a text of the context "Volby", marked for translation). With
/// ZapornaNula, a zero with a minus is -0: a flight can hold a share of -0
/// and its file keeps it, while on the command line a minus is a mistake.
std::optional<double> Podil(std::string_view Text, const char** Duvod = nullptr,
                            bool ZapornaNula = false);

}  // namespace oblakar
