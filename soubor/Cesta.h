// A path as the file system knows it: bytes, not necessarily UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

namespace oblakar {

/// The path's bytes: UTF-8, except that a lone surrogate U+DC80 + byte (how
/// the runner keeps a byte of a name that was not UTF-8) is that byte again,
/// so a file with such a name is the one opened.
QByteArray BajtyCesty(const QString& Cesta);

}  // namespace oblakar
