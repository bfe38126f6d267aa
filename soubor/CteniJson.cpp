/*
 * Reads JSON from memory by moving P towards Konec, and checks UTF-8 separately. Cti picks a
 * reader by the first character; the readers return false on failure, and Vadne records the reason
 * and place. Groups and lists are walked through to check them, but the result keeps just their
 * bounds in the text.
 */
#include "soubor/CteniJson.h"

#include <charconv>
#include <cmath>

namespace oblakar::json {

bool PlneUtf8(const char* Od, const char* Do) {
  const auto* p = reinterpret_cast<const unsigned char*>(Od);
  const auto* k = reinterpret_cast<const unsigned char*>(Do);
  while (p < k) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    // Lead bytes 0xc0 and 0xc1 could only begin overlong forms, and those above 0xf4 would pass
    // U+10FFFF.
    const std::ptrdiff_t n = c >= 0xc2 && c <= 0xdf   ? 2
                             : c >= 0xe0 && c <= 0xef ? 3
                             : c >= 0xf0 && c <= 0xf4 ? 4
                                                      : 0;
    // A character cut off by the end counts as invalid; the test also keeps the reads below inside
    // the range.
    if (n == 0 || k - p < n) return false;
    for (std::ptrdiff_t i = 1; i < n; ++i)
      if ((p[i] & 0xc0) != 0x80) return false;
    const unsigned char d = p[1];
    // Rejects overlong forms (e0 80, f0 80), surrogates (ed a0 begins U+D800) and values past
    // U+10FFFF (f4 90).
    if ((c == 0xe0 && d < 0xa0) || (c == 0xed && d >= 0xa0) || (c == 0xf0 && d < 0x90) ||
        (c == 0xf4 && d >= 0x90))
      return false;
    p += n;
  }
  return true;
}

namespace {

// Appends z as UTF-8: U+20AC gives e2 82 ac. Surrogates must be replaced beforehand, as Retezec
// does.
void PridejZnak(std::string& Kam, std::uint32_t z) {
  if (z < 0x80) {
    Kam += static_cast<char>(z);
  } else if (z < 0x800) {
    Kam += static_cast<char>(0xc0 | (z >> 6));
    Kam += static_cast<char>(0x80 | (z & 0x3f));
  } else if (z < 0x10000) {
    Kam += static_cast<char>(0xe0 | (z >> 12));
    Kam += static_cast<char>(0x80 | ((z >> 6) & 0x3f));
    Kam += static_cast<char>(0x80 | (z & 0x3f));
  } else {
    Kam += static_cast<char>(0xf0 | (z >> 18));
    Kam += static_cast<char>(0x80 | ((z >> 12) & 0x3f));
    Kam += static_cast<char>(0x80 | ((z >> 6) & 0x3f));
    Kam += static_cast<char>(0x80 | (z & 0x3f));
  }
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Cislice(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void TCtecka::Mezery() {
  while (P < Konec && (*P == ' ' || *P == '\t' || *P == '\n' || *P == '\r')) ++P;
}

// Keeps the first error, so callers backing out cannot overwrite it. P has to stand at the faulty
// place when this is called, since the position is taken from it.
bool TCtecka::Vadne(TChybaJson Proc) {
  if (ChybaCteni == TChybaJson::Zadna) {
    ChybaCteni = Proc;
    PoziceChyby = P - Zacatek;
  }
  return false;
}

bool TCtecka::Vnor() {
  if (++Hloubka > MaxHloubka) return Vadne(TChybaJson::Hloubka);
  return true;
}

bool TCtecka::Konci() {
  Mezery();
  return P == Konec || Vadne();
}

// The length is compared first so that nothing past Konec is read. On failure P stays at the start
// of the word.
bool TCtecka::Slovo(std::string_view Text) {
  if (static_cast<std::size_t>(Konec - P) < Text.size() || std::string_view(P, Text.size()) != Text)
    return Vadne();
  P += Text.size();
  return true;
}

// The four hex digits of \u at P, as a number, or -1.
static int Kod(const char* P, const char* Konec) {
  if (Konec - P < 4) return -1;
  int z = 0;
  for (int i = 0; i < 4; ++i) {
    const int h = Hex(P[i]);
    if (h < 0) return -1;
    z = z * 16 + h;
  }
  return z;
}

// P must stand on the opening quote. With Kam null the string is checked and skipped but not
// stored.
bool TCtecka::Retezec(std::string* Kam) {
  if (Kam) Kam->clear();
  ++P;  // the opening quote
  for (;;) {
    // Copies a whole run up to a quote, backslash or control character. The unsigned cast matters:
    // with a signed char, bytes from 0x80 up would look like control characters.
    const char* usek = P;
    while (P < Konec && *P != '"' && *P != '\\' && static_cast<unsigned char>(*P) >= 0x20) ++P;
    if (Kam) Kam->append(usek, static_cast<std::size_t>(P - usek));
    if (P >= Konec || static_cast<unsigned char>(*P) < 0x20) return Vadne();
    if (*P == '"') {
      ++P;
      return true;
    }
    ++P;  // the backslash
    if (P >= Konec) return Vadne();
    const char e = *P++;
    char znak = 0;
    switch (e) {
      case '"':
      case '\\':
      case '/':
        znak = e;
        break;
      case 'b':
        znak = '\b';
        break;
      case 'f':
        znak = '\f';
        break;
      case 'n':
        znak = '\n';
        break;
      case 'r':
        znak = '\r';
        break;
      case 't':
        znak = '\t';
        break;
      case 'u': {
        const int z = Kod(P, Konec);
        if (z < 0) return Vadne();
        P += 4;
        std::uint32_t u = static_cast<std::uint32_t>(z);
        if (z >= 0xd800 && z <= 0xdbff && Konec - P >= 6 && P[0] == '\\' && P[1] == 'u') {
          const int d = Kod(P + 2, Konec);
          if (d >= 0xdc00 && d <= 0xdfff) {
            // For d83d followed by de00: 0x10000 + (0x3d << 10) + 0x200 = 0x1f600. If the second
            // code is no low surrogate, P stays put and that escape is read on its own in the next
            // round.
            u = 0x10000 + ((static_cast<std::uint32_t>(z) - 0xd800) << 10) +
                (static_cast<std::uint32_t>(d) - 0xdc00);
            P += 6;
          }
        }
        // A lone surrogate has no UTF-8: it stands as the replacement character.
        if (u >= 0xd800 && u <= 0xdfff) u = 0xfffd;
        if (Kam) PridejZnak(*Kam, u);
        continue;
      }
      default:
        // Steps back so that the error position is the unknown escape letter.
        --P;
        return Vadne();
    }
    if (Kam) *Kam += znak;
  }
}

bool TCtecka::Cislo(double* Kam) {
  const char* od = P;
  if (P < Konec && *P == '-') ++P;
  if (P >= Konec || !Cislice(*P)) return Vadne();
  // Nothing may follow a leading zero as part of the integer: in "01" the number ends after 0 and
  // the 1 is left for the caller.
  if (*P == '0') {
    ++P;
  } else {
    while (P < Konec && Cislice(*P)) ++P;
  }
  if (P < Konec && *P == '.') {
    ++P;
    if (P >= Konec || !Cislice(*P)) return Vadne();
    while (P < Konec && Cislice(*P)) ++P;
  }
  if (P < Konec && (*P == 'e' || *P == 'E')) {
    ++P;
    if (P < Konec && (*P == '+' || *P == '-')) ++P;
    if (P >= Konec || !Cislice(*P)) return Vadne();
    while (P < Konec && Cislice(*P)) ++P;
  }
  // A number beyond the doubles (1e400, 1e-400) is no number of the file.
  double x = 0;
  // The grammar was walked first because from_chars alone would also take forms such as "inf" or
  // ".5".
  const auto r = std::from_chars(od, P, x);
  if (r.ec != std::errc{} || r.ptr != P || !std::isfinite(x)) {
    // Returns to the first character so that the error points at the whole number, not behind it.
    P = od;
    return Vadne();
  }
  if (Kam) *Kam = x;
  return true;
}

bool TCtecka::Cti(THodnota* Kam) {
  using T = THodnota::TTyp;
  // Typ stays Chybi until the value has been read to its end, so a failed read cannot pass for a
  // value.
  if (Kam) {
    Kam->Typ = T::Chybi;
    Kam->Text.clear();
    Kam->Od = Kam->Do = nullptr;
    Kam->Pocet = 0;
  }
  if (P >= Konec) return Vadne();
  const char* od = P;
  T typ = T::Null;
  switch (*P) {
    case '{':
      typ = T::Skupina;
      if (!Skupina([&](std::string_view) { return Preskoc(); })) return false;
      break;
    case '[': {
      typ = T::Seznam;
      std::int64_t pocet = 0;
      if (!Seznam([&](std::int64_t) {
            ++pocet;
            return Preskoc();
          }))
        return false;
      if (Kam) Kam->Pocet = pocet;
      break;
    }
    case '"':
      typ = T::Text;
      if (!Retezec(Kam ? &Kam->Text : nullptr)) return false;
      break;
    case 't':
      typ = T::Logicka;
      if (!Slovo("true")) return false;
      break;
    case 'f':
      typ = T::Logicka;
      if (!Slovo("false")) return false;
      break;
    case 'n':
      if (!Slovo("null")) return false;
      break;
    default:
      typ = T::Cislo;
      // Other characters end up here too; Cislo rejects them at their own position.
      if (!Cislo(Kam ? &Kam->Cislo : nullptr)) return false;
      break;
  }
  if (Kam) {
    Kam->Typ = typ;
    if (typ == T::Skupina || typ == T::Seznam) {
      // For [1,2] Od points at the opening bracket, Do just past the closing one, and Pocet is 2.
      // Both point into the reader's text, which must outlive them.
      Kam->Od = od;
      Kam->Do = P;
    }
  }
  return true;
}

}  // namespace oblakar::json
