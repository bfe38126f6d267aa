#include "soubor/Cesta.h"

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

}  // namespace oblakar
