/*
 * Decodes the raw bytes of an argument without loss, writes a text out as one printable line, and
 * finds an option's value in argv. The first two share a convention: a byte that is not valid
 * UTF-8 becomes a lone surrogate in TextArgumentu, and Citelne turns it back into that byte in
 * hex. HodnotaVolby stands apart and decodes with the local 8-bit codec.
 */
#include "preklad/Argumenty.h"

namespace oblakar {

QString TextArgumentu(std::string_view b) {
  QString t;
  std::size_t i = 0;
  while (i < b.size()) {
    const auto c = static_cast<unsigned char>(b[i]);
    // 0xc0 and 0xc1 start only overlong forms and 0xf5 up lies beyond Unicode, so they count as
    // invalid, like a stray continuation byte.
    const std::size_t n = c < 0x80                 ? 1
                          : c >= 0xc2 && c <= 0xdf ? 2
                          : c >= 0xe0 && c <= 0xef ? 3
                          : c >= 0xf0 && c <= 0xf4 ? 4
                                                   : 0;
    bool platny = n > 0 && i + n <= b.size();
    for (std::size_t k = 1; platny && k < n; ++k)
      platny = (static_cast<unsigned char>(b[i + k]) & 0xc0) == 0x80;
    if (platny && n > 2) {
      // No overlong forms, no encoded surrogates, nothing above U+10FFFF.
      const auto d = static_cast<unsigned char>(b[i + 1]);
      platny = !(c == 0xe0 && d < 0xa0) && !(c == 0xed && d >= 0xa0) && !(c == 0xf0 && d < 0x90) &&
               !(c == 0xf4 && d >= 0x90);
    }
    if (platny) {
      t += QString::fromUtf8(b.data() + i, static_cast<qsizetype>(n));
      i += n;
    } else {
      // Just one byte is consumed, so decoding resumes at the next: a cut-off e2 82 gives U+DCE2
      // and U+DC82.
      t += QChar(static_cast<char16_t>(0xdc00 + c));
      ++i;
    }
  }
  return t;
}

QString Citelne(const QString& Text) {
  QString r;
  r.reserve(Text.size());
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar z = Text[i];
    char32_t u = z.unicode();
    if (z.isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate())
      u = QChar::surrogateToUcs4(z, Text[++i]);
    if (u == '\n') {
      r += QLatin1StringView("\\n");
    } else if (u == '\t') {
      r += QLatin1StringView("\\t");
    } else if (u == '\r') {
      r += QLatin1StringView("\\r");
    } else if (u == 0x1b) {
      r += QLatin1StringView("\\e");
    } else if (u < 0x20 || u == 0x7f) {
      r += QString("\\x%1").arg(static_cast<uint>(u), 2, 16, QLatin1Char('0'));
    } else if (u >= 0xdc80 && u <= 0xdcff) {
      r += QString("\\x%1").arg(static_cast<uint>(u - 0xdc00), 2, 16, QLatin1Char('0'));
    } else {
      switch (QChar::category(u)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
          r += QString("\\u{%1}").arg(static_cast<uint>(u), 4, 16, QLatin1Char('0'));
          break;
        default:
          r += QString::fromUcs4(&u, 1);
      }
    }
  }
  return r;
}

THodnotaVolby HodnotaVolby(int argc, const char* const* argv, std::string_view Volba) {
  THodnotaVolby v;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--") break;
    if (a == Volba) {
      v.Zadana = true;
      // Taking the value moves i past it, so a value that looks like "--" or the option itself is
      // not read as one.
      v.Hodnota = i + 1 < argc ? QString::fromLocal8Bit(argv[++i]) : QString();
    } else if (a.size() > Volba.size() && a.substr(0, Volba.size()) == Volba &&
               a[Volba.size()] == '=') {
      v.Zadana = true;
      v.Hodnota = QString::fromLocal8Bit(argv[i] + Volba.size() + 1);
    }
  }
  return v;
}

}  // namespace oblakar
