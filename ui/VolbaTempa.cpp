/*
 * Turns a tempo into the text people see and back again, and picks the --tempo option out of the
 * arguments. VolbaTempa finds the raw value with HodnotaVolby and passes it to TempoZTextu; when
 * that yields nothing, Chybna is set and ChybaVolbyTempa can word the error from the same
 * structure.
 */
#include "ui/VolbaTempa.h"

#include <QCoreApplication>
#include <QStringList>
#include <string_view>

#include "model/Tempo.h"
#include "preklad/Argumenty.h"

namespace oblakar {

namespace {

/// The tempos a launcher may give, as the error lists them.
QString Seznam() {
  QStringList l;
  for (std::int32_t t : Tempa)
    if (t != TempoMax) l << QString::number(t);
  return l.join(QStringLiteral(", "));
}

}  // namespace

QString NazevTempa(std::int32_t Tempo) {
  return Tempo == TempoMax ? QStringLiteral("max") : QString::number(Tempo) + QChar(0x00D7);
}

std::optional<std::int32_t> TempoZTextu(const QString& Text) {
  QString t = Text.trimmed();
  if (t.compare(QLatin1String("max"), Qt::CaseInsensitive) == 0) return TempoMax;
  // One trailing sign at most: "100x" becomes "100", while "100xx" leaves "100x", which toInt
  // refuses.
  if (t.endsWith(QChar(0x00D7)) || t.endsWith(QLatin1Char('x'))) t.chop(1);
  bool Cislo = false;
  const int n = t.toInt(&Cislo);
  // Digits only: no sign, no blanks inside.
  if (!Cislo || t.isEmpty() || !t.front().isDigit()) return std::nullopt;
  // TempoMax is passed over, so its number cannot be typed; only the word "max" chooses it.
  for (std::int32_t p : Tempa)
    if (p != TempoMax && p == n) return p;
  return std::nullopt;
}

TVolbaTempa VolbaTempa(int argc, const char* const* argv) {
  TVolbaTempa v;
  const THodnotaVolby h = HodnotaVolby(argc, argv, "--tempo");
  v.Zadana = h.Zadana;
  v.Hodnota = h.Hodnota;
  if (v.Zadana) {
    v.Tempo = TempoZTextu(v.Hodnota);
    v.Chybna = !v.Tempo;
  }
  return v;
}

QString ChybaVolbyTempa(const TVolbaTempa& Volba) {
  // Both "--tempo" without a value and "--tempo=" end here.
  if (Volba.Hodnota.isEmpty())
    return QCoreApplication::translate("Tempo", "u volby --tempo chybí tempo (%1 nebo max)")
        .arg(Seznam());
  return QCoreApplication::translate("Tempo",
                                     "neznámé tempo „%1“ volby --tempo (platí %2 nebo max)")
      .arg(Volba.Hodnota, Seznam());
}

}  // namespace oblakar
