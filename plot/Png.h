// The PNG encoder of every image the program writes (the runner's picture,
// the window's export): libpng directly, rows unfiltered, deflate with
// run-length matching only. The plot is long runs of one colour, which this
// packs about as tightly as the default filters and levels, in a fraction of
// their time.
#pragma once

#include <QIODevice>
#include <QImage>

namespace oblakar {

/// Writes Obraz as an 8-bit RGB PNG to Cil (an image of another format than
/// the canvas's RGB32 is converted to it first), with the image's resolution
/// when it has one. False when the
/// image is null, memory runs out or the device refuses a write; what was
/// written so far then stays on the device. Prints nothing.
bool ZapisPng(const QImage& Obraz, QIODevice& Cil);

}  // namespace oblakar
