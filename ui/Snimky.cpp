/*
 * Filters the window's UpdateRequest events: one that comes too early is swallowed, and a
 * single-shot timer posts a replacement that passes through the same filter.
 */
#include "ui/Snimky.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace oblakar {

TSnimky::TSnimky(QWidget* Okno, std::function<bool()> Bezi)
    : QObject(Okno), Okno_(Okno), Bezi_(std::move(Bezi)) {
  Odlozeny_.setSingleShot(true);
  Odlozeny_.setTimerType(Qt::PreciseTimer);
  // The held paint, as the repaint manager would have posted it.
  connect(&Odlozeny_, &QTimer::timeout, this, [this] {
    QCoreApplication::postEvent(Okno_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  });
  Okno_->installEventFilter(this);
}

int TSnimky::PeriodaMs() const {
  const QScreen* s = Okno_->screen();
  const qreal Hz = s ? s->refreshRate() : 60;
  // A screen that reports no sensible rate is taken as 60 Hz.
  return static_cast<int>(std::floor(1000 / (Hz >= 20 && Hz <= 1000 ? Hz : 60)));
}

bool TSnimky::eventFilter(QObject* Objekt, QEvent* Udalost) {
  if (Objekt != Okno_ || Udalost->type() != QEvent::UpdateRequest)
    return QObject::eventFilter(Objekt, Udalost);
  if (Bezi_() && Posledni_.isValid()) {
    const qint64 Zbyva = PeriodaMs() - Posledni_.elapsed();
    if (Zbyva > 0) {
      // At 60 Hz a request 5 ms after the last paint waits 11 ms; further ones meanwhile must not
      // restart the timer, or steady requests would postpone the paint.
      if (!Odlozeny_.isActive()) Odlozeny_.start(static_cast<int>(Zbyva));
      return true;
    }
  }
  Odlozeny_.stop();
  Posledni_.restart();
  return false;
}

}  // namespace oblakar
