// Where a save may be sent: the targets every save path (the window's files,
// the PDF, the print into a file, the runner's outputs) is tried against, each
// made in a folder of its own and checked afterwards.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "scenarios/RadekTabulky.h"

namespace oblakar::scenare {

enum class TCil {
  Novy,               ///< a new file
  Stary,              ///< over an earlier file
  OdkazNaSoubor,      ///< a link to an earlier file in another folder
  VisiciOdkaz,        ///< a link to a file that does not exist yet
  OdkazNaSlozku,      ///< a link to a folder
  SmyckaOdkazu,       ///< two links leading to each other
  OdkazNaZarizeni,    ///< a link to /dev/full
  DevFull,            ///< /dev/full
  DevNull,            ///< /dev/null
  Roura,              ///< a named pipe with no reader
  ChybiSlozka,        ///< into a folder that does not exist
  SouborVCeste,       ///< into "a folder" that is an earlier file
  DlouheJmeno,        ///< a name of 300 bytes
  SlozkaJenProCteni,  ///< over an earlier file in a folder of mode 0555
  DiskJenProCteni,    ///< over an earlier file on a read-only tmpfs (root)
  PlnyDisk,           ///< over an earlier file, the file size limit at 32 bytes
  PlnyTmpfs,          ///< over an earlier file on a one-page tmpfs it fills (root)
};

struct TCilUlozeni {
  const char* Jmeno;
  TCil Cil;
  /// Null: the save succeeds; else how its message ends.
  const char* Zprava;
  OBLAKAR_RADEK_TABULKY(TCilUlozeni)
};

/// Every target, one row each.
const std::vector<TCilUlozeni>& CileUlozeni();
/// The row of one target.
const TCilUlozeni& CilUlozeni(TCil Cil);

/// One row's target made ready in a temporary folder of its own; a mount or
/// a folder's mode is undone by the destructor.
class TMistoUlozeni {
 public:
  /// Jmeno: the file's name as a save dialog would give it ("let.png").
  TMistoUlozeni(const TCilUlozeni& Radek, const QString& Jmeno);
  ~TMistoUlozeni();
  TMistoUlozeni(const TMistoUlozeni&) = delete;
  TMistoUlozeni& operator=(const TMistoUlozeni&) = delete;

  /// Why the row cannot be tried here (a mount needs root), or empty.
  const QString& Preskoc() const { return Preskoc_; }
  /// The path the user picks.
  const QString& Cesta() const { return Cesta_; }

  /// Runs the save in this process under the row's condition: the file size
  /// limit of a full disk; as the user nobody (effective ids) for the
  /// read-only folder when the tests run as root, whom modes do not stop.
  void Proved(const std::function<void()>& Uloz) const;
  /// The same condition for a child, between its fork and its exec
  /// (QProcess::setChildProcessModifier); the child keeps it.
  void VPotomkovi() const;
  /// Whether that child runs as nobody: the program it execs must then be
  /// one nobody can reach, wherever the build lies.
  bool Nikym() const;

  /// What is wrong after a save that said Zprava (empty: saved); empty when
  /// all is as the row wants. A failure's message starts with Nazev (what is
  /// saved) and ends with the row's cause, and nothing changed: the earlier
  /// file, the links, the devices and the pipe as they were, no file left
  /// behind. A success changed only the file the path leads to (the links
  /// stay links, an earlier file keeps its mode).
  QString Over(const QString& Zprava, const QString& Nazev) const;
  /// The bytes saved, read where the path leads.
  QByteArray Ulozene() const;

 private:
  QMap<QString, QByteArray> Obsah() const;

  const TCilUlozeni& Radek_;
  QTemporaryDir Slozka_;
  QString Cesta_;
  QString Cil_;  ///< where the bytes go, inside the folder; empty: outside it
  QString Pripojeno_;
  QString Zamceno_;
  QString Preskoc_;
  QMap<QString, QByteArray> Pred_;
};

}  // namespace oblakar::scenare
