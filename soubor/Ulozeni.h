// The one way every file is saved, by the window and the runner alike: whole
// or not at all, and one family of messages naming what is saved and why it
// failed.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace oblakar {

/// What is saved; it begins the message ("Let nejde uložit…").
enum class TCoUklada { Let, Data, Obrazek, Pdf, Sesit };

/// Fills the file; false when it failed or was cancelled.
using TZapisSouboru = std::function<bool(QIODevice&)>;

/// Saves a file through QSaveFile, unbuffered: written beside the target and
/// renamed over it only when every byte went out, so a failed write leaves
/// the earlier file as it was and nothing else behind. A link is followed and
/// the file it leads to replaced, the link kept (a dangling link gets its
/// file made); a folder, a device, a pipe or a loop of links is refused
/// before anything is written. Empty on success, or when `*Zruseno` is set
/// once `Zapis` returns (a cancel); else one Czech message.
QString UlozAtomicky(const QString& Cesta, TCoUklada Co, const TZapisSouboru& Zapis,
                     const bool* Zruseno = nullptr);

/// The same with the file's bytes ready.
QString UlozAtomicky(const QString& Cesta, TCoUklada Co, const QByteArray& Data);

}  // namespace oblakar
