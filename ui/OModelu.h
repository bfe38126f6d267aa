// The text of the window "O modelu": the flight's model as a teacher would
// explain it.
#pragma once

#include <QString>

namespace oblakar {

/// Rich text (HTML with sub- and superscripts, no images), translated.
QString TextOModelu();

}  // namespace oblakar
