// A lean reader of the flight file's JSON: it checks the whole text, keeps
// only the values it is asked for and steps over everything else without
// building it, so that reading costs little more than the bytes themselves
// whatever the file holds. Every allocation is the standard library's: out
// of memory is a std::bad_alloc the caller can catch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace oblakar::json {

/// Deepest nesting of arrays and objects taken (a flight file has 3).
inline constexpr int MaxHloubka = 64;

/// Whether the bytes are UTF-8 throughout: no overlong forms, no encoded
/// surrogates, nothing above U+10FFFF, no sequence cut short at the end.
bool PlneUtf8(const char* Od, const char* Do);

/// One value as the reader kept it.
struct THodnota {
  enum class TTyp : unsigned char { Chybi, Null, Logicka, Cislo, Text, Skupina, Seznam };
  TTyp Typ = TTyp::Chybi;
  double Cislo = 0;
  std::string Text;  ///< a string's text, UTF-8, escapes resolved
  /// An object's or an array's bytes, brackets included, for a second look.
  const char* Od = nullptr;
  const char* Do = nullptr;
  std::int64_t Pocet = 0;  ///< an array's elements
};

/// Why the text was refused.
enum class TChybaJson { Zadna, Zapis, Hloubka };

class TCtecka {
 public:
  /// Reads Od..Do, inside Vnoreni levels; offsets in errors count from Pocatek.
  TCtecka(const char* Od, const char* Do, const char* Pocatek, int Vnoreni = 0)
      : P(Od), Konec(Do), Zacatek(Pocatek), Hloubka(Vnoreni) {}

  /// An object at the position; for each member, Clen(key) must read its
  /// value with Hodnota or Preskoc. False on an error (see Chyba).
  template <class F>
  bool Skupina(F&& Clen);

  /// An array at the position; Prvek(index) must read each element.
  template <class F>
  bool Seznam(F&& Prvek);

  /// Any value: scalars kept, objects and arrays stepped over (their bytes
  /// and, for an array, its count kept). A later member of the same name
  /// replaces the earlier one, so the value is cleared first.
  bool Hodnota(THodnota& Kam) { return Cti(&Kam); }

  /// Any value, checked and forgotten.
  bool Preskoc() { return Cti(nullptr); }

  /// The byte at the position (0 at the end): what the next value is.
  char Dalsi() const { return P < Konec ? *P : '\0'; }

  /// Blanks, then the end of the text: nothing may follow the value.
  bool Konci();

  TChybaJson Chyba() const { return ChybaCteni; }
  /// Offset of the first error from Zacatek, in bytes.
  std::ptrdiff_t Pozice() const { return PoziceChyby; }

 private:
  bool Cti(THodnota* Kam);
  void Mezery();
  bool Vadne(TChybaJson Proc = TChybaJson::Zapis);
  bool Retezec(std::string* Kam);
  bool Cislo(double* Kam);
  bool Slovo(std::string_view Text);
  bool Vnor();
  template <class F>
  bool Prvky(char Zaviraci, F&& Prvek);

  const char* P;
  const char* Konec;
  const char* Zacatek;
  int Hloubka;
  TChybaJson ChybaCteni = TChybaJson::Zadna;
  std::ptrdiff_t PoziceChyby = 0;
  std::string Klic;
};

template <class F>
bool TCtecka::Prvky(char Zaviraci, F&& Prvek) {
  if (!Vnor()) return false;
  ++P;
  Mezery();
  if (P < Konec && *P == Zaviraci) {
    ++P;
    --Hloubka;
    return true;
  }
  for (;;) {
    if (!Prvek()) return false;
    Mezery();
    if (P >= Konec) return Vadne();
    if (*P == Zaviraci) {
      ++P;
      --Hloubka;
      return true;
    }
    if (*P != ',') return Vadne();
    ++P;
    Mezery();
  }
}

template <class F>
bool TCtecka::Skupina(F&& Clen) {
  Mezery();
  if (P >= Konec || *P != '{') return Vadne();
  return Prvky('}', [&] {
    if (P >= Konec || *P != '"' || !Retezec(&Klic)) return Vadne();
    Mezery();
    if (P >= Konec || *P != ':') return Vadne();
    ++P;
    Mezery();
    const std::string klic = std::move(Klic);
    return Clen(std::string_view(klic));
  });
}

template <class F>
bool TCtecka::Seznam(F&& Prvek) {
  Mezery();
  if (P >= Konec || *P != '[') return Vadne();
  std::int64_t i = 0;
  return Prvky(']', [&] { return Prvek(i++); });
}

}  // namespace oblakar::json
