#include "soubor/Ulozeni.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <climits>
#include <optional>

namespace oblakar {

namespace {

QString Tr(const char* Text) { return QCoreApplication::translate("Ulozeni", Text); }

// %1 is what is saved, %2 the path as the user gave it.
namespace texty {
const char* const Slozka = QT_TRANSLATE_NOOP("Ulozeni", "%1 nejde uložit do „%2“: je to složka.");
const char* const Neobycejny =
    QT_TRANSLATE_NOOP("Ulozeni", "%1 nejde uložit do „%2“: není to obyčejný soubor.");
const char* const Smycka =
    QT_TRANSLATE_NOOP("Ulozeni", "%1 nejde uložit do „%2“: je to odkaz, který vede v kruhu.");
const char* const ChybiSlozka =
    QT_TRANSLATE_NOOP("Ulozeni", "%1 nejde uložit do „%2“: složka neexistuje.");
const char* const OdkazBezSlozky = QT_TRANSLATE_NOOP(
    "Ulozeni", "%1 nejde uložit do „%2“: je to odkaz do složky, která neexistuje.");
const char* const CastCesty =
    QT_TRANSLATE_NOOP("Ulozeni", "%1 nejde uložit do „%2“: část cesty není složka.");
const char* const Opravneni = QT_TRANSLATE_NOOP(
    "Ulozeni", "%1 nejde uložit do „%2“: do této složky nebo souboru nejde zapisovat.");
const char* const JenProCteni =
    QT_TRANSLATE_NOOP("Ulozeni", "%1 nejde uložit do „%2“: disk je jen pro čtení.");
const char* const DlouheJmeno =
    QT_TRANSLATE_NOOP("Ulozeni", "%1 nejde uložit do „%2“: název je příliš dlouhý.");
const char* const Misto =
    QT_TRANSLATE_NOOP("Ulozeni", "%1 se nepodařilo uložit do „%2“: na disku není místo.");
const char* const Zapis =
    QT_TRANSLATE_NOOP("Ulozeni", "%1 se nepodařilo uložit do „%2“, disk je možná plný.");
const char* const Vytvorit = QT_TRANSLATE_NOOP("Ulozeni", "%1 se nepodařilo vytvořit.");
const char* const MimoUtf8 = QT_TRANSLATE_NOOP(
    "Ulozeni", "%1 nejde uložit do „%2“: název obsahuje bajty, které nejsou text v kódování UTF-8.");
const char* const PuvodniZustal =
    QT_TRANSLATE_NOOP("Ulozeni", "Dřívější soubor zůstal beze změny.");
}  // namespace texty

QString Nazev(TCoUklada Co) {
  switch (Co) {
    case TCoUklada::Let:
      return Tr(QT_TRANSLATE_NOOP("Ulozeni", "Let"));
    case TCoUklada::Data:
      return Tr(QT_TRANSLATE_NOOP("Ulozeni", "Data"));
    case TCoUklada::Obrazek:
      return Tr(QT_TRANSLATE_NOOP("Ulozeni", "Obrázek"));
    case TCoUklada::Pdf:
      return Tr(QT_TRANSLATE_NOOP("Ulozeni", "PDF"));
    case TCoUklada::Sesit:
      return Tr(QT_TRANSLATE_NOOP("Ulozeni", "Sešit"));
  }
  return {};
}

/// The cause a failed open, write or rename names; Jinak for any other.
/// (Qt makes its temporary file unnamed and links it in at the commit, so
/// even a name too long shows only there.)
const char* Pricina(int Chyba, bool Odkaz, const char* Jinak) {
  switch (Chyba) {
    case ENOENT:
      return Odkaz ? texty::OdkazBezSlozky : texty::ChybiSlozka;
    case ENOTDIR:
      return texty::CastCesty;
    case EACCES:
    case EPERM:
      return texty::Opravneni;
    case EROFS:
      return texty::JenProCteni;
    case ENAMETOOLONG:
      return texty::DlouheJmeno;
    case ELOOP:
      return texty::Smycka;
    case ENOSPC:
    case EDQUOT:
      return texty::Misto;
    default:
      return Jinak;
  }
}

/// The file a path leads to once its links are followed (a relative link
/// from the link's own folder), or nothing for a loop.
std::optional<QByteArray> KamVede(const QString& Cesta, bool& Odkaz) {
  QByteArray c = QFile::encodeName(Cesta);
  // The kernel's own limit of links in one path.
  for (int i = 0; i < 40; ++i) {
    struct stat st {};
    if (lstat(c.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return c;
    Odkaz = true;
    char b[PATH_MAX];
    const ssize_t n = readlink(c.constData(), b, sizeof b);
    if (n <= 0) return c;
    QByteArray t(b, static_cast<qsizetype>(n));
    if (!t.startsWith('/')) t.prepend(c.left(c.lastIndexOf('/') + 1));
    c = t;
  }
  return std::nullopt;
}

/// The file as a sequential device for the writer, keeping the cause of the
/// first write that failed (the writer, e.g. the PNG encoder, may call more
/// after it and lose errno).
class TProud : public QIODevice {
 public:
  explicit TProud(QSaveFile& Soubor) : Soubor_(Soubor) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }
  bool isSequential() const override { return true; }
  int Chyba() const { return Chyba_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* Data, qint64 Delka) override {
    if (Chyba_ != 0) return -1;
    errno = 0;
    if (Soubor_.write(Data, Delka) == Delka) return Delka;
    Chyba_ = errno != 0 ? errno : EIO;
    return -1;
  }

 private:
  QSaveFile& Soubor_;
  int Chyba_ = 0;
};

}  // namespace

QString UlozAtomicky(const QString& Cesta, TCoUklada Co, const TZapisSouboru& Zapis,
                     const bool* Zruseno) {
  const QString jmeno = QFileInfo(Cesta).filePath();
  const auto zprava = [&](const char* Text) { return Tr(Text).arg(Nazev(Co), jmeno); };
  // A name kept from bytes that are not UTF-8 (U+DC80 + byte): Qt would write
  // the file under another name, so it is refused.
  for (const QChar z : Cesta)
    if (z.unicode() >= 0xdc80 && z.unicode() <= 0xdcff) return zprava(texty::MimoUtf8);

  bool odkaz = false;
  const std::optional<QByteArray> cil = KamVede(Cesta, odkaz);
  if (!cil) return zprava(texty::Smycka);
  struct stat st {};
  bool byl = false;
  if (stat(cil->constData(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return zprava(texty::Slozka);
    // QSaveFile would rename its temporary file over a device or a pipe.
    if (!S_ISREG(st.st_mode)) return zprava(texty::Neobycejny);
    byl = true;
  } else if (errno == ELOOP) {
    return zprava(texty::Smycka);
  }
  const auto selhalo = [&](const char* Text) {
    QString t = Text == texty::Vytvorit ? Tr(Text).arg(Nazev(Co)) : zprava(Text);
    if (byl) t += QLatin1Char(' ') + Tr(texty::PuvodniZustal);
    return t;
  };
  // The effective user's right, as the writes will have it.
  if (byl && faccessat(AT_FDCWD, cil->constData(), W_OK, AT_EACCESS) != 0)
    return selhalo(errno == EROFS ? texty::JenProCteni : texty::Opravneni);

  QSaveFile f(QFile::decodeName(*cil));
  // Unbuffered: through Qt's buffer a last flush that fails is not seen, and
  // the cut file would be committed as saved.
  errno = 0;
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    const int chyba = errno;
    // A folder that exists but takes no new file (e.g. /proc).
    if (chyba == ENOENT && QFileInfo(QFile::decodeName(*cil)).dir().exists())
      return selhalo(texty::Opravneni);
    return selhalo(Pricina(chyba, odkaz, texty::Opravneni));
  }
  TProud proud(f);
  const bool zapsano = Zapis(proud) && proud.Chyba() == 0 && f.error() == QFileDevice::NoError;
  if (!zapsano || (Zruseno && *Zruseno)) {
    f.cancelWriting();
    if (Zruseno && *Zruseno) return {};
    return selhalo(proud.Chyba() != 0 ? Pricina(proud.Chyba(), odkaz, texty::Zapis)
                                      : texty::Vytvorit);
  }
  errno = 0;
  if (!f.commit()) return selhalo(Pricina(errno, odkaz, texty::Zapis));
  return {};
}

QString UlozAtomicky(const QString& Cesta, TCoUklada Co, const QByteArray& Data) {
  return UlozAtomicky(Cesta, Co, [&](QIODevice& f) { return f.write(Data) == Data.size(); });
}

}  // namespace oblakar
