#include "plot/Png.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <new>
#include <vector>

namespace oblakar {

namespace {

// libpng's errors end in longjmp back to ZapisPng; a warning is of no use
// to anyone reading the image.
[[noreturn]] void Chyba(png_structp Png, png_const_charp) { png_longjmp(Png, 1); }
void Varovani(png_structp, png_const_charp) {}

void Zapis(png_structp Png, png_bytep Data, png_size_t Delka) {
  auto* Cil = static_cast<QIODevice*>(png_get_io_ptr(Png));
  bool zapsano = false;
  // No exception may cross libpng's C frames: a failed allocation of the
  // device's buffer becomes libpng's error.
  try {
    zapsano = Cil->write(reinterpret_cast<const char*>(Data), static_cast<qint64>(Delka)) ==
              static_cast<qint64>(Delka);
  } catch (const std::bad_alloc&) {
    zapsano = false;
  }
  if (!zapsano) png_error(Png, "write");
}

void Vyprazdni(png_structp) {}

// Kept out of ZapisPng so that nothing with a destructor lives between its
// setjmp and a longjmp.
bool Zakoduj(png_structp Png, png_infop Info, const QImage& Obraz, png_byte* Radek) {
  if (setjmp(png_jmpbuf(Png))) return false;
  png_set_IHDR(Png, Info, static_cast<png_uint_32>(Obraz.width()),
               static_cast<png_uint_32>(Obraz.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (Obraz.dotsPerMeterX() > 0 && Obraz.dotsPerMeterY() > 0)
    png_set_pHYs(Png, Info, static_cast<png_uint_32>(Obraz.dotsPerMeterX()),
                 static_cast<png_uint_32>(Obraz.dotsPerMeterY()), PNG_RESOLUTION_METER);
  png_set_filter(Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_strategy(Png, Z_RLE);
  png_set_compression_buffer_size(Png, 1 << 16);
  png_write_info(Png, Info);
  // Each row from the 32-bit pixels (0xAARRGGBB) to R, G, B bytes here: one
  // tight loop instead of libpng's copy and two transforms.
  // The sizes read once: QImage's accessors are calls the loop cannot hoist.
  const int Sirka = Obraz.width(), Vyska = Obraz.height();
  for (int y = 0; y < Vyska; ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(Obraz.constScanLine(y));
    png_byte* q = Radek;
    for (int x = 0; x < Sirka; ++x, q += 3) {
      const QRgb c = p[x];
      q[0] = static_cast<png_byte>(c >> 16);
      q[1] = static_cast<png_byte>(c >> 8);
      q[2] = static_cast<png_byte>(c);
    }
    png_write_row(Png, Radek);
  }
  png_write_end(Png, nullptr);
  return true;
}

}  // namespace

bool ZapisPng(const QImage& Obraz, QIODevice& Cil) {
  if (Obraz.isNull()) return false;
  // The encoder reads the canvas's 32-bit rows as they are; any other format
  // is converted to them first.
  const QImage* Zdroj = &Obraz;
  QImage Prevedeny;
  if (Obraz.format() != QImage::Format_RGB32) {
    Prevedeny = Obraz.convertToFormat(QImage::Format_RGB32);
    if (Prevedeny.isNull()) return false;
    Zdroj = &Prevedeny;
  }
  std::vector<png_byte> Radek;  // one row of R, G, B bytes
  try {
    Radek.resize(static_cast<std::size_t>(Zdroj->width()) * 3);
  } catch (const std::bad_alloc&) {
    return false;
  }
  png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Chyba, Varovani);
  if (Png == nullptr) return false;
  png_infop Info = png_create_info_struct(Png);
  bool hotovo = false;
  if (Info != nullptr) {
    png_set_write_fn(Png, &Cil, Zapis, Vyprazdni);
    hotovo = Zakoduj(Png, Info, *Zdroj, Radek.data());
  }
  png_destroy_write_struct(&Png, &Info);
  return hotovo;
}

}  // namespace oblakar
