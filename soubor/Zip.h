// A small reader of ZIP archives (stored and deflated entries): the
// workbook's writer checks what the library wrote, and the tests read it.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace oblakar {

/// Every entry of the archive by its name; empty when it is not a ZIP or an
/// entry does not unpack.
QMap<QString, QByteArray> CtiZip(const QByteArray& Zip);

}  // namespace oblakar
