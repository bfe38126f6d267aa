// The window's paints while a flight runs: at most one a frame of the screen.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace oblakar {

/// Paces the repaints of a top-level window to the screen's refresh rate
/// while Bezi() holds (a tick every millisecond would otherwise paint the
/// read-outs and the plot a thousand times a second). Widgets still change at
/// once: only the paint of what they have marked waits for the next frame, one
/// paint for all of it. With Bezi() false every repaint passes as before.
class TSnimky final : public QObject {
  Q_OBJECT

 public:
  TSnimky(QWidget* Okno, std::function<bool()> Bezi);

  /// The shortest time between two paints, ms.
  int PeriodaMs() const;

 protected:
  bool eventFilter(QObject* Objekt, QEvent* Udalost) override;

 private:
  QWidget* Okno_;
  std::function<bool()> Bezi_;
  QElapsedTimer Posledni_;  ///< since the last paint that passed
  QTimer Odlozeny_;         ///< the held paint
};

}  // namespace oblakar
