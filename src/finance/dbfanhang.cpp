/*
 * Writes rows to the end of a dBase table through shapelib, and reads a table's first row. The
 * constructor locks the file, opens it a second time through the library and notes index, type and
 * width of the wanted fields; Anhaengen turns a row's values into bytes by those notes and writes
 * them. The library's write, flush and error hooks leave their messages in one string shared by
 * all tables, so it is cleared before a group of library calls and looked at after them.
 */
#include "finance/dbfanhang.h"

#include "base/codepage.h"
#include "base/znbcd.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <shapefil.h>
#include <sys/file.h>
#include <unistd.h>

namespace Finance {

namespace {

// What the library's file calls reported since the last check; the
// library has no other way to tell that a buffered write failed.
QString &IoFehler()
{
    static QString fehler;
    return fehler;
}

// Returns fwrite's own count, so the library sees a short write as well. A later write that
// succeeds does not clear the message, so a failure in the middle of a row is still known at its
// end.
SAOffset DbfWrite(void *p, SAOffset size, SAOffset nmemb, SAFile file)
{
    const SAOffset n = SAOffset(fwrite(p, size_t(size), size_t(nmemb), reinterpret_cast<FILE *>(file)));
    if (n != nmemb)
        IoFehler() = QString::fromLocal8Bit(strerror(errno));
    return n;
}

// stdio may hold written bytes back, so a full disk can show up only here, after DbfWrite has
// reported success.
int DbfFlush(SAFile file)
{
    const int r = fflush(reinterpret_cast<FILE *>(file));
    if (r != 0)
        IoFehler() = QString::fromLocal8Bit(strerror(errno));
    return r;
}

void DbfError(const char *message)
{
    IoFehler() = QString::fromLocal8Bit(message);
}

// The defaults come first, so that the hooks not replaced here (open, read, seek, close) keep the
// library's own functions.
SAHooks DbfHooks()
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FWrite = DbfWrite;
    hooks.FFlush = DbfFlush;
    hooks.Error = DbfError;
    return hooks;
}

// Returns null when the library cannot open the table. The mode "rb+" changes the file in place,
// without emptying it.
DBFHandle Oeffnen(const QString &datei, const char *modus)
{
    SAHooks hooks = DbfHooks();
    IoFehler().clear();
    return DBFOpenLL(QFile::encodeName(datei).constData(), modus, &hooks);
}

// Text longer than the width comes back uncut, so Zahl checks the length beforehand.
QString Rechts(const QString &text, int breite)
{
    return text.rightJustified(breite, u' ');
}

// An invalid date gives no bytes at all, which Feldwert takes as an empty value.
QByteArray Text(const TDbfWert &wert)
{
    if (const QString *text = std::get_if<QString>(&wert))
        return ToAnsi(*text);
    if (const QDate *tag = std::get_if<QDate>(&wert))
        return tag->isValid() ? tag->toString(QStringLiteral("yyyyMMdd")).toLatin1() : QByteArray();
    return std::get<TBcd>(wert).ToString().toLatin1();
}

// A blank text fills the field with blanks and is not turned into 0. The number 12.345 in a field
// of width 8 with 2 decimals is rounded to 12.35 and returned with three blanks before it.
QByteArray Zahl(const TDbfWert &wert, int breite, int dezimalen, const QString &feld)
{
    TBcd zahl;
    if (const TBcd *bcd = std::get_if<TBcd>(&wert))
        zahl = *bcd;
    else if (const QString *text = std::get_if<QString>(&wert)) {
        if (text->trimmed().isEmpty())
            return QByteArray(breite, ' ');
        zahl = TBcd::Parse(text->trimmed(), u'.');
    } else
        throw EDbfError(QStringLiteral("Ein Datum kann nicht in das Zahlenfeld %1 geschrieben werden.").arg(feld));
    const QString text = MyRound(zahl, dezimalen).ToString(dezimalen);
    // Checked after rounding, which can add a digit: 999.995 with 2 decimals becomes 1000.00,
    // seven characters, and no longer fits a width of 6.
    if (text.size() > breite)
        throw EDbfError(
            QStringLiteral("Der Wert %1 ist zu lang für das Feld %2 (%3 Stellen).").arg(text, feld).arg(breite));
    return Rechts(text, breite).toLatin1();
}

} // namespace

QByteArray TDbfAnhang::Feldwert(const TDbfWert &wert, char typ, int breite, int dezimalen, const QString &feld)
{
    switch (typ) {
    case 'N':
    case 'F':
        try {
            return Zahl(wert, breite, dezimalen, feld);
        } catch (const EDbfError &) {
            // Already names the field and the reason, so it passes unchanged; what the number
            // parser raises is turned into an EDbfError below.
            throw;
        } catch (const std::exception &) {
            throw EDbfError(QStringLiteral("Der Wert %1 ist keine Zahl für das Feld %2.")
                                .arg(QString::fromLatin1(Text(wert)), feld));
        }
    case 'D': {
        const QDate *tag = std::get_if<QDate>(&wert);
        // An empty text is accepted as "no date" and, like an invalid date, gives eight blanks;
        // other text or a number is refused.
        if (!tag && !Text(wert).isEmpty())
            throw EDbfError(QStringLiteral("Das Feld %1 nimmt nur ein Datum auf.").arg(feld));
        return tag && tag->isValid() ? Text(wert) : QByteArray(8, ' ');
    }
    case 'L': {
        const QByteArray text = Text(wert).trimmed().toUpper();
        // Upper and lower case count alike. Whatever is not in this list, an empty value included,
        // is written as F.
        return QByteArray(1, text == "J" || text == "T" || text == "Y" || text == "1" ? 'T' : 'F');
    }
    default:
        // Cut first, then padded, so the result has exactly the field's width.
        return Text(wert).left(breite).leftJustified(breite, ' ');
    }
}

QStringList DbfErsteZeile(const QString &datei, const QStringList &felder)
{
    DBFHandle handle = Oeffnen(datei, "rb");
    if (!handle)
        throw EDbfError(QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(datei));
    QStringList werte;
    // Remembered instead of raised at once, so that the handle is closed before the exception
    // leaves.
    const bool leer = DBFGetRecordCount(handle) < 1;
    for (const QString &feld : felder) {
        const int index = DBFGetFieldIndex(handle, feld.toLatin1().constData());
        if (index < 0 || leer)
            werte << QString();
        else
            werte << FromAnsi(QByteArray(DBFReadStringAttribute(handle, 0, index))).trimmed();
    }
    DBFClose(handle);
    if (leer)
        throw EDbfError(QStringLiteral("Die Datei %1 enthält keinen Satz.").arg(datei));
    return werte;
}

TDbfAnhang::TDbfAnhang(const QString &datei, const QStringList &felder) : FDatei(datei)
{
    if (!QFileInfo(datei).isFile())
        throw EDbfError(QStringLiteral("Die Datei %1 existiert nicht.").arg(datei));
    // A table marked read-only is not to be changed, even by a user whom the
    // system would let write to it.
    if (!(QFile::permissions(datei) & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)))
        throw EDbfError(QStringLiteral("Die Datei %1 ist schreibgeschützt.").arg(datei));
    // This descriptor exists for the lock alone; the library opens the file by itself. O_CLOEXEC
    // keeps a started program from inheriting the descriptor and holding the lock on.
    FSperre = ::open(QFile::encodeName(datei).constData(), O_RDWR | O_CLOEXEC);
    if (FSperre < 0)
        throw EDbfError(QStringLiteral("Die Datei %1 kann nicht zum Schreiben geöffnet werden: %2")
                            .arg(datei, QString::fromLocal8Bit(strerror(errno))));
    // LOCK_NB makes a table in use fail at once instead of stopping the main thread.
    if (::flock(FSperre, LOCK_EX | LOCK_NB) != 0) {
        ::close(FSperre);
        FSperre = -1;
        throw EDbfError(QStringLiteral("Die Datei %1 wird gerade von einem anderen Programm benutzt.").arg(datei));
    }
    // Opened only once the lock is held, so that the header read here is not being changed by
    // another program that respects the lock.
    DBFHandle handle = Oeffnen(datei, "rb+");
    if (!handle) {
        ::close(FSperre);
        FSperre = -1;
        throw EDbfError(QStringLiteral("Die Datei %1 ist keine lesbare dBase-Tabelle.").arg(datei));
    }
    FHandle = handle;
    for (const QString &name : felder) {
        TFeld feld;
        feld.Name = name;
        feld.Index = DBFGetFieldIndex(handle, name.toLatin1().constData());
        if (feld.Index < 0) {
            // The destructor does not run for an object whose constructor raises, so table and
            // lock are released here.
            Schliessen();
            throw EDbfError(QStringLiteral("Das Feld %1 fehlt in der Datei %2.").arg(name, datei));
        }
        int breite = 0, dezimalen = 0;
        DBFGetFieldInfo(handle, feld.Index, nullptr, &breite, &dezimalen);
        feld.Typ = DBFGetNativeFieldType(handle, feld.Index);
        feld.Breite = breite;
        feld.Dezimalen = dezimalen;
        FFelder << feld;
    }
}

TDbfAnhang::~TDbfAnhang()
{
    try {
        Schliessen();
    } catch (const std::exception &) {
        // Every row was flushed as it was appended; the header is as complete as they are.
    }
}

void TDbfAnhang::Anhaengen(const QList<TDbfWert> &werte)
{
    if (!FHandle)
        throw EDbfError(QStringLiteral("Die Datei %1 ist nicht geöffnet.").arg(FDatei));
    // The whole row is converted before the first byte is written; a value that does not fit
    // raises while the table is still untouched.
    QList<QByteArray> bytes;
    for (int i = 0; i < FFelder.size(); ++i) {
        const TFeld &feld = FFelder[i];
        // Values missing at the end of the list count as empty text: blanks, or F in a logical
        // field.
        bytes << Feldwert(i < werte.size() ? werte[i] : TDbfWert(), feld.Typ, feld.Breite, feld.Dezimalen, feld.Name);
    }
    auto handle = static_cast<DBFHandle>(FHandle);
    // Rows count from 0, so the record count is the index of the new row: with 5 rows it is 5, and
    // writing there makes the library append.
    const int satz = DBFGetRecordCount(handle);
    IoFehler().clear();
    for (int i = 0; i < FFelder.size(); ++i)
        if (!DBFWriteAttributeDirectly(handle, satz, FFelder[i].Index, bytes[i].data()))
            throw EDbfError(QStringLiteral("Der Satz kann nicht in die Datei %1 geschrieben werden.").arg(FDatei));
    // The row and the record count reach the disk before the booking is counted as gone over.
    DBFUpdateHeader(handle);
    if (!IoFehler().isEmpty())
        throw EDbfError(QStringLiteral("Der Satz kann nicht in die Datei %1 geschrieben werden: %2")
                            .arg(FDatei, IoFehler()));
}

// The table is closed before the lock is given up, so that the last writes still happen under it.
// The error is raised last, when both are released and reset, so a further call closes nothing
// twice.
void TDbfAnhang::Schliessen()
{
    if (FHandle) {
        IoFehler().clear();
        DBFClose(static_cast<DBFHandle>(FHandle));
        FHandle = nullptr;
    }
    if (FSperre >= 0) {
        ::close(FSperre);
        FSperre = -1;
    }
    if (!IoFehler().isEmpty())
        throw EDbfError(QStringLiteral("Die Datei %1 kann nicht abgeschlossen werden: %2").arg(FDatei, IoFehler()));
}

} // namespace Finance
