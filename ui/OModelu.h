// The text of the window "O modelu": the flight's model as a teacher would
// explain it.
#pragma once

#include <QString>

namespace oblakar {

/// Rich text (HTML with sub- and superscripts), translated; its one image,
/// the atmospheres' chart, comes from PridejGrafAtmosfery (ui/Atmosfera.h).
QString TextOModelu();

}  // namespace oblakar
