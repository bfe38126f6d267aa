/*
 * Converts a path between QString and bytes so that bytes outside UTF-8 survive the round trip.
 * Both directions use the same offset, 0xdc00: byte 0xe9 becomes U+DCE9 and back.
 */
#include "soubor/Cesta.h"

#include "soubor/CteniJson.h"

namespace oblakar {

QByteArray BajtyCesty(const QString& Cesta) {
  QByteArray b;
  b.reserve(Cesta.size());
  for (qsizetype i = 0; i < Cesta.size(); ++i) {
    const char16_t c = Cesta[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < Cesta.size() && Cesta[i + 1].isLowSurrogate()) {
      b += Cesta.mid(i, 2).toUtf8();
      ++i;
    } else if (c >= 0xdc80 && c <= 0xdcff) {
      b += static_cast<char>(c - 0xdc00);
    } else {
      b += QString(QChar(c)).toUtf8();
    }
  }
  return b;
}

QString TextCesty(std::string_view b) {
  QString t;
  std::size_t i = 0;
  while (i < b.size()) {
    // The longest run that is UTF-8 as a whole, decoded at once.
    std::size_t j = i;
    while (j < b.size()) {
      const auto c = static_cast<unsigned char>(b[j]);
      // Only a guess at the length from the first byte; PlneUtf8 decides whether the sequence is
      // valid.
      const std::size_t n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
      if (j + n > b.size() || !json::PlneUtf8(b.data() + j, b.data() + j + n)) break;
      j += n;
    }
    t += QString::fromUtf8(b.data() + i, static_cast<qsizetype>(j - i));
    // The run stopped at a bad byte: taking just that one guarantees progress and lets decoding
    // resume right after it.
    if (j < b.size())
      t += QChar(static_cast<char16_t>(0xdc00 + static_cast<unsigned char>(b[j++])));
    i = j;
  }
  return t;
}

}  // namespace oblakar
