/*
 * Builds each kind of save target on the real file system, runs a save under its condition and
 * reports what differs from the expected result. The table gives each target its expected message
 * ending; the constructor of TMistoUlozeni builds the target and takes a snapshot. Proved or, in a
 * child process, VPotomkovi then applies the file size limit or the change of user, and Over
 * compares a second snapshot with the first. Preskoc has to be checked before saving, since the
 * target may not have been built.
 */
#include "scenarios/CileUlozeni.h"

#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

namespace oblakar::scenare {

namespace {

using enum TCil;

constexpr uid_t Nobody = 65534;
// Drivejsi has 43 bytes, more than this, so it has to be written before the limit applies; a save
// must exceed 32 bytes to fail.
constexpr rlim_t MezSouboru = 32;
const QByteArray Drivejsi = "dřívější soubor, který musí zůstat\n";

QByteArray Nativni(const QString& Cesta) { return QFile::encodeName(Cesta); }

QString Chyba(const char* Co) {
  return QString::fromUtf8(Co) + QStringLiteral(": ") + QString::fromUtf8(std::strerror(errno));
}

/// One entry as the comparisons see it: its kind, and a file's bytes or a
/// link's target.
QByteArray Popis(const QString& Cesta) {
  struct stat st {};
  const QByteArray c = Nativni(Cesta);
  // lstat describes a link itself, so a link replaced by a file shows up as a change.
  if (lstat(c.constData(), &st) != 0) return "chybí";
  if (S_ISLNK(st.st_mode)) {
    char b[PATH_MAX];
    const ssize_t n = readlink(c.constData(), b, sizeof b);
    return "odkaz na " + QByteArray(b, n > 0 ? static_cast<qsizetype>(n) : 0);
  }
  if (S_ISDIR(st.st_mode)) return "složka";
  if (S_ISFIFO(st.st_mode)) return "roura";
  if (S_ISCHR(st.st_mode)) return "znakové zařízení";
  if (!S_ISREG(st.st_mode)) return "jiné";
  // Only regular files get this far: opening a pipe that has no writer would block. A file of mode
  // 0640 holding abc reads "soubor 640 abc".
  QFile f(Cesta);
  return "soubor " + QByteArray::number(st.st_mode & 07777, 8) + ' ' +
         (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nelze číst)"));
}

/// A file's mode, from its Popis.
QByteArray Rezim(const QByteArray& Popis) { return Popis.split(' ').value(1); }

QString Kratce(const QByteArray& Popis) {
  return QString::fromUtf8(Popis.size() > 60 ? Popis.left(60) + "…" : Popis);
}

}  // namespace

const std::vector<TCilUlozeni>& CileUlozeni() {
  static const char* const Zustal = " Dřívější soubor zůstal beze změny.";
  // The rows keep only c_str() pointers, so these strings are static and built before the table.
  static const std::string JenProCteni =
      std::string(": do této složky nebo souboru nejde zapisovat.") + Zustal;
  static const std::string DiskJenProCteni_ = std::string(": disk je jen pro čtení.") + Zustal;
  static const std::string Plny = std::string(", disk je možná plný.") + Zustal;
  static const std::string Misto = std::string(": na disku není místo.") + Zustal;
  static const std::vector<TCilUlozeni> r = {
      {"novy", Novy, nullptr},
      {"stary", Stary, nullptr},
      {"odkaz_na_soubor", OdkazNaSoubor, nullptr},
      {"visici_odkaz", VisiciOdkaz, nullptr},
      {"odkaz_na_slozku", OdkazNaSlozku, ": je to složka."},
      {"smycka_odkazu", SmyckaOdkazu, ": je to odkaz, který vede v kruhu."},
      {"odkaz_na_dev_full", OdkazNaZarizeni, ": není to obyčejný soubor."},
      {"dev_full", DevFull, ": není to obyčejný soubor."},
      {"dev_null", DevNull, ": není to obyčejný soubor."},
      {"roura", Roura, ": není to obyčejný soubor."},
      {"chybi_slozka", ChybiSlozka, ": složka neexistuje."},
      {"soubor_v_ceste", SouborVCeste, ": část cesty není složka."},
      {"dlouhe_jmeno", DlouheJmeno, ": název je příliš dlouhý."},
      {"slozka_jen_pro_cteni", SlozkaJenProCteni, JenProCteni.c_str()},
      {"disk_jen_pro_cteni", DiskJenProCteni, DiskJenProCteni_.c_str()},
      {"plny_disk", PlnyDisk, Plny.c_str()},
      {"plny_tmpfs", PlnyTmpfs, Misto.c_str()},
  };
  return r;
}

const TCilUlozeni& CilUlozeni(TCil Cil) {
  for (const TCilUlozeni& r : CileUlozeni())
    if (r.Cil == Cil) return r;
  qFatal("no row of this target");
}

// Radek is held by reference and must outlive this object, as the static rows of CileUlozeni do.
TMistoUlozeni::TMistoUlozeni(const TCilUlozeni& Radek, const QString& Jmeno) : Radek_(Radek) {
  if (!Slozka_.isValid()) {
    Preskoc_ = QStringLiteral("no temporary folder");
    return;
  }
  const QString d = Slozka_.path();
  // The user nobody enters it too.
  chmod(Nativni(d).constData(), 0755);
  const auto v = [&](const QString& j) { return d + QLatin1Char('/') + j; };
  // Of a mode a new file would not get, which a save keeps.
  const auto zapis = [](const QString& Cesta) {
    QFile f(Cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(Drivejsi) != Drivejsi.size())
      qFatal("cannot write %s", qPrintable(Cesta));
    f.close();
    chmod(Nativni(Cesta).constData(), 0640);
  };
  const auto slozka = [&](const QString& j) {
    if (mkdir(Nativni(v(j)).constData(), 0755) != 0) qFatal("cannot make %s", qPrintable(j));
  };
  const auto odkaz = [&](const QString& Kam, const QString& j) {
    if (symlink(Nativni(Kam).constData(), Nativni(v(j)).constData()) != 0)
      qFatal("cannot link %s", qPrintable(j));
  };
  // A tmpfs of one page in folder j; false (and why in Preskoc_) when it
  // cannot be mounted here.
  const auto pripoj = [&](const QString& j) {
    slozka(j);
    if (geteuid() != 0) {
      Preskoc_ = QStringLiteral("mounting a small tmpfs needs root");
      return false;
    }
    if (mount("tmpfs", Nativni(v(j)).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
              "size=4k,mode=0755") != 0) {
      Preskoc_ = Chyba("cannot mount a tmpfs here");
      return false;
    }
    Pripojeno_ = v(j);
    return true;
  };

  Cil_ = Jmeno;
  switch (Radek.Cil) {
    case Novy:
      break;
    case Stary:
    case PlnyDisk:
      zapis(v(Jmeno));
      break;
    case OdkazNaSoubor:
    case VisiciOdkaz:
      slozka(QStringLiteral("jinde"));
      Cil_ = QStringLiteral("jinde/") + Jmeno;
      if (Radek.Cil == OdkazNaSoubor) zapis(v(Cil_));
      odkaz(Cil_, Jmeno);
      // The user picks the link.
      Cesta_ = v(Jmeno);
      break;
    case OdkazNaSlozku:
      slozka(QStringLiteral("jinde"));
      odkaz(QStringLiteral("jinde"), Jmeno);
      break;
    case SmyckaOdkazu:
      odkaz(Jmeno + QStringLiteral(".2"), Jmeno);
      odkaz(Jmeno, Jmeno + QStringLiteral(".2"));
      break;
    case OdkazNaZarizeni:
      odkaz(QStringLiteral("/dev/full"), Jmeno);
      break;
    case DevFull:
    case DevNull:
      Cesta_ = Radek.Cil == DevFull ? QStringLiteral("/dev/full") : QStringLiteral("/dev/null");
      Cil_.clear();
      break;
    case Roura:
      if (mkfifo(Nativni(v(Jmeno)).constData(), 0644) != 0) qFatal("cannot make a pipe");
      break;
    case ChybiSlozka:
      Cil_ = QStringLiteral("neni/") + Jmeno;
      break;
    case SouborVCeste:
      zapis(v(QStringLiteral("soubor")));
      Cil_ = QStringLiteral("soubor/") + Jmeno;
      break;
    case DlouheJmeno:
      Cil_ = QString(300, QLatin1Char('a')) + Jmeno;
      break;
    case SlozkaJenProCteni:
      slozka(QStringLiteral("zamceno"));
      Cil_ = QStringLiteral("zamceno/") + Jmeno;
      zapis(v(Cil_));
      Zamceno_ = v(QStringLiteral("zamceno"));
      // The file has to be there first: an ordinary user can create nothing in a folder of mode
      // 0555.
      chmod(Nativni(Zamceno_).constData(), 0555);
      break;
    case DiskJenProCteni:
      Cil_ = QStringLiteral("disk/") + Jmeno;
      if (!pripoj(QStringLiteral("disk"))) break;
      zapis(v(Cil_));
      // Remounted only once the earlier file is in place. If this fails, the row is skipped but
      // the mount is still undone.
      if (mount("tmpfs", Nativni(Pripojeno_).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                nullptr) != 0)
        Preskoc_ = Chyba("cannot make the tmpfs read-only");
      break;
    case PlnyTmpfs:
      Cil_ = QStringLiteral("disk/") + Jmeno;
      // The earlier file takes the one page.
      if (pripoj(QStringLiteral("disk"))) zapis(v(Cil_));
      break;
  }
  if (Cesta_.isEmpty()) Cesta_ = v(Cil_);
  // Taken last, so that everything built above belongs to the state Over expects to find again.
  Pred_ = Obsah();
}

TMistoUlozeni::~TMistoUlozeni() {
  // This body runs before Slozka_ is destroyed, so its folder can then be removed: the mount is
  // gone and the locked folder is writable again. MNT_DETACH works even while something still uses
  // the mount.
  if (!Pripojeno_.isEmpty()) umount2(Nativni(Pripojeno_).constData(), MNT_DETACH);
  if (!Zamceno_.isEmpty()) chmod(Nativni(Zamceno_).constData(), 0755);
}

QMap<QString, QByteArray> TMistoUlozeni::Obsah() const {
  QMap<QString, QByteArray> m;
  const QString d = Slozka_.path();
  // System brings in pipes and dangling links. Links to folders are not followed, so their
  // contents appear once, under their own path.
  QDirIterator i(d, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                 QDirIterator::Subdirectories);
  while (i.hasNext()) {
    const QString c = i.next();
    m.insert(c.mid(d.size() + 1), Popis(c));
  }
  if (Radek_.Cil == DevFull || Radek_.Cil == DevNull || Radek_.Cil == OdkazNaZarizeni)
    for (const QString& c : {QStringLiteral("/dev/full"), QStringLiteral("/dev/null")})
      m.insert(c, Popis(c));
  return m;
}

void TMistoUlozeni::Proved(const std::function<void()>& Uloz) const {
  if (Radek_.Cil == PlnyDisk) {
    // Writes past the limit fail with EFBIG instead of a signal, even for root.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit puvodni{};
    getrlimit(RLIMIT_FSIZE, &puvodni);
    // The hard limit stays as it was, so the soft one can be raised again afterwards without
    // privileges.
    rlimit mez = puvodni;
    mez.rlim_cur = MezSouboru;
    setrlimit(RLIMIT_FSIZE, &mez);
    Uloz();
    setrlimit(RLIMIT_FSIZE, &puvodni);
    std::signal(SIGXFSZ, signal);
    return;
  }
  if (Nikym()) {
    // The group changes first, while the process still has root's rights, and on return the user
    // comes first to regain them. Only effective ids change, which is what permits the way back.
    if (setegid(Nobody) != 0 || seteuid(Nobody) != 0) qFatal("cannot become nobody");
    Uloz();
    if (seteuid(0) != 0 || setegid(0) != 0) qFatal("cannot become root again");
    return;
  }
  Uloz();
}

void TMistoUlozeni::VPotomkovi() const {
  if (Radek_.Cil == PlnyDisk) {
    // An ignored signal stays ignored across exec, and the limit stays too; the child never lifts
    // it, so the hard limit is lowered as well.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit mez{MezSouboru, MezSouboru};
    setrlimit(RLIMIT_FSIZE, &mez);
  }
  // Groups, then gid, then uid: each call needs root, which setuid gives up for good. _exit leaves
  // without running the parent's exit handlers in the forked copy.
  if (Nikym())
    if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(127);
}

// Ask before the ids change: while Uloz runs as nobody, the effective id is no longer 0 and this
// returns false.
bool TMistoUlozeni::Nikym() const { return Radek_.Cil == SlozkaJenProCteni && geteuid() == 0; }

QString TMistoUlozeni::Over(const QString& Zprava, const QString& Nazev) const {
  QMap<QString, QByteArray> po = Obsah();
  QMap<QString, QByteArray> pred = Pred_;
  if (!Radek_.Zprava) {
    if (!Zprava.isEmpty()) return QStringLiteral("not saved: ") + Zprava;
    // Taking the target out of both maps leaves the loops below only entries that must not have
    // changed. A new file has no earlier entry, so stary is empty.
    const QByteArray novy = po.take(Cil_);
    const QByteArray stary = pred.take(Cil_);
    if (!novy.startsWith("soubor ")) return Cil_ + QStringLiteral(" is ") + Kratce(novy);
    // Position 7 lies just after "soubor ", so the search finds the space behind the mode: in
    // "soubor 640 abc" it is at 10 and the bytes start at 11.
    if (novy.mid(novy.indexOf(' ', 7) + 1).isEmpty()) return Cil_ + QStringLiteral(" is empty");
    // The saved content must differ from Drivejsi, or a successful save over it is taken for none.
    if (novy == stary) return Cil_ + QStringLiteral(" still holds the earlier bytes");
    if (stary.startsWith("soubor ") && Rezim(novy) != Rezim(stary))
      return Cil_ + QStringLiteral(" lost its mode: ") + Kratce(stary) + QStringLiteral(" → ") +
             Kratce(novy);
  } else {
    const QString konec = QString::fromUtf8(Radek_.Zprava);
    if (Zprava.isEmpty()) return QStringLiteral("saved, though it should fail with …") + konec;
    if (!Zprava.startsWith(Nazev + QLatin1Char(' ')) || !Zprava.endsWith(konec))
      return QStringLiteral("the message is “%1”, not “%2 …%3”").arg(Zprava, Nazev, konec);
  }
  QStringList rozdily;
  // On a failing row the target is still in both maps, so the earlier file is compared here too. A
  // vanished entry counts as "chybí", which differs from the description of any entry that was
  // there.
  for (auto i = pred.cbegin(); i != pred.cend(); ++i)
    if (po.value(i.key(), "chybí") != i.value())
      rozdily << i.key() + QStringLiteral(": ") + Kratce(i.value()) + QStringLiteral(" → ") +
                     Kratce(po.value(i.key(), "chybí"));
  for (auto i = po.cbegin(); i != po.cend(); ++i)
    if (!pred.contains(i.key()))
      rozdily << i.key() + QStringLiteral(": left behind, ") + Kratce(i.value());
  return rozdily.isEmpty() ? QString() : QStringLiteral("changed: ") + rozdily.join(u"; ");
}

// Empty both for an empty file and for one that cannot be opened.
QByteArray TMistoUlozeni::Ulozene() const {
  QFile f(Slozka_.path() + QLatin1Char('/') + Cil_);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace oblakar::scenare
