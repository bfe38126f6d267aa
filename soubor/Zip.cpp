/*
 * Unpacks a ZIP held in memory: the end record near the tail gives the place and length of the
 * central directory, each directory entry leads to its local header, and the bytes behind that are
 * copied or inflated into the map. A wrong signature, an unknown method or a failed inflate
 * returns an empty map, dropping the entries already read.
 */
#include "soubor/Zip.h"

#include <zlib.h>

#include <cstdint>

namespace oblakar {

/// Every entry of the archive by its name; empty when it is not a ZIP.
QMap<QString, QByteArray> CtiZip(const QByteArray& Zip) {
  QMap<QString, QByteArray> r;
  const auto* d = reinterpret_cast<const unsigned char*>(Zip.constData());
  const auto n = static_cast<std::size_t>(Zip.size());
  const auto u16 = [&](std::size_t i) -> std::uint32_t { return d[i] | d[i + 1] << 8; };
  const auto u32 = [&](std::size_t i) -> std::uint32_t {
    return u16(i) | static_cast<std::uint32_t>(u16(i + 2)) << 16;
  };
  if (n < 22) return r;
  // The end record takes 22 bytes and may be followed by a comment, so the search starts at its
  // last possible place and goes backwards.
  std::size_t konec = n - 22;
  while (konec > 0 && u32(konec) != 0x06054b50) --konec;
  if (u32(konec) != 0x06054b50) return r;
  std::size_t c = u32(konec + 16);
  for (std::uint32_t i = 0; i < u16(konec + 10) && c + 46 <= n; ++i) {
    if (u32(c) != 0x02014b50) return {};
    const std::uint32_t metoda = u16(c + 10), zabaleno = u32(c + 20), velikost = u32(c + 24);
    const std::uint32_t delkaJmena = u16(c + 28), extra = u16(c + 30), komentar = u16(c + 32);
    const std::size_t mistni = u32(c + 42);
    const QString jmeno = QString::fromUtf8(Zip.mid(static_cast<qsizetype>(c + 46), delkaJmena));
    c += 46 + delkaJmena + extra + komentar;
    if (mistni + 30 > n || u32(mistni) != 0x04034b50) return {};
    // The local header's own lengths count here: its extra field may differ from the directory's.
    const std::size_t data = mistni + 30 + u16(mistni + 26) + u16(mistni + 28);
    if (data + zabaleno > n) return {};
    QByteArray obsah;
    if (metoda == 0) {
      obsah = Zip.mid(static_cast<qsizetype>(data), zabaleno);
    } else if (metoda == 8) {
      obsah.resize(velikost);
      z_stream z{};
      // Negative window bits mean raw deflate data, without a zlib header or checksum.
      if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return {};
      z.next_in = const_cast<Bytef*>(d + data);
      z.avail_in = zabaleno;
      z.next_out = reinterpret_cast<Bytef*>(obsah.data());
      z.avail_out = velikost;
      const int e = inflate(&z, Z_FINISH);
      inflateEnd(&z);
      if (e != Z_STREAM_END || z.total_out != velikost) return {};
    } else {
      return {};
    }
    r.insert(jmeno, obsah);
  }
  return r;
}

}  // namespace oblakar
