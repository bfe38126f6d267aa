// A path as the file system knows it: bytes, not necessarily UTF-8.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

namespace oblakar {

/// The path's bytes: UTF-8, except that a lone surrogate U+DC80 + byte (how
/// the runner keeps a byte of a name that was not UTF-8) is that byte again,
/// so a file with such a name is the one opened.
QByteArray BajtyCesty(const QString& Cesta);

/// A path's bytes as text, losing none: valid UTF-8 decoded, every other
/// byte as the lone surrogate U+DC80 + byte (the runner's rule for its
/// arguments); BajtyCesty gives the bytes back.
QString TextCesty(std::string_view Bajty);

}  // namespace oblakar
