/*
 * Converts typed values to and from INI text and keeps that text in a file. The typed methods of
 * the base class all end in the virtual ReadString and WriteString, so a subclass supplies text
 * access and the section operations. TzdIniFile answers reads from a cached document, which it
 * loads again when the file's stamp has changed. A write checks its arguments where they could
 * break the file's structure, changes a copy of the document, saves the whole of it and drops the
 * cache. What happens after a failure mostly depends on ErrorMode, which the one-call functions at
 * the end set on a temporary object.
 */
#include "base/zdinifiles.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/formatsettings.h"
#include "base/zdclasses.h"
#include "base/zdinidocument.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <cmath>
#include <sys/stat.h>

namespace {

QString CannotWriteText(const QString &fileName)
{
    return Format(QStringLiteral("Nach %s kann nicht geschrieben werden"), fileName);
}

// The file's content; a missing file is empty. Raises EFOpenError when the
// file exists but cannot be read.
TzdIniDocument LoadDocument(const QString &fileName)
{
    TzdIniDocument document;
    QFile file(fileName);
    // A missing file gives a document without sections: reads fall back to their defaults, and the
    // first write creates the file.
    if (!file.exists())
        return document;
    // This must not pass as an empty document, because the next write would then replace the
    // existing content with a single entry.
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(Format(QStringLiteral("Die Datei %s kann nicht gelesen werden."), fileName));
    document.Parse(file.readAll());
    return document;
}

// Replaces the file only once the new content is complete. The folder is not
// created: a file in a missing folder cannot be written.
bool SaveDocument(const QString &fileName, const TzdIniDocument &document)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result needs no check here: QSaveFile remembers a write error, and commit then returns
    // false and leaves the old file in place.
    file.write(document.Text());
    return file.commit();
}

bool HasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// Why a name, value or line cannot stand in the file without changing its
// structure (a line break would start a new key or section); empty when it can.
QString SectionProblem(const QString &section)
{
    // Parse ends the name at the first "]", so a section "a]b" would come back as "a".
    if (HasLineBreak(section) || section.contains(u']'))
        return Format(QStringLiteral("der Abschnittsname \"%s\" ist ungültig."), section);
    return QString();
}

QString EntryProblem(const QString &section, const QString &key, const QString &value)
{
    const QString sectionProblem = SectionProblem(section);
    if (!sectionProblem.isEmpty())
        return sectionProblem;
    const QString trimmedKey = Trim(key);
    // Each test matches a way in which the line would be read differently. Key "a=b" with value
    // "1" would be written as "a=b=1" and read as key "a" with value "b=1"; a leading "[" makes a
    // header and a leading ";" a comment. The value may contain "=", since the first one
    // separates.
    if (trimmedKey.isEmpty() || HasLineBreak(key) || key.contains(u'=') || trimmedKey.startsWith(u'[')
        || trimmedKey.startsWith(u';'))
        return Format(QStringLiteral("der Schlüssel \"%s\" ist ungültig."), key);
    if (HasLineBreak(value))
        return Format(QStringLiteral("der Wert von \"%s\" enthält einen Zeilenumbruch."), key);
    return QString();
}

QString LineProblem(const QString &line)
{
    // Less strict than EntryProblem: comments, blank lines and lines without "=" may stand in a
    // section. A line break or a header would change where sections or lines begin.
    if (HasLineBreak(line) || Trim(line).startsWith(u'['))
        return Format(QStringLiteral("die Zeile \"%s\" ist ungültig."), line);
    return QString();
}

bool HexToBytes(const QString &text, QByteArray &bytes)
{
    // The checks come before the conversion because fromHex skips characters that are not
    // hexadecimal instead of failing. Empty text passes and gives no bytes, so callers that must
    // tell it from a missing value check that themselves.
    if (text.size() % 2 != 0)
        return false;
    for (const QChar c : text)
        if (!c.isDigit() && !((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    bytes = QByteArray::fromHex(text.toLatin1());
    return true;
}

QString BytesToHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// 15 significant digits with the user's decimal separator, an exponent as
// "E20" / "E-5".
QString TextOfFloat(double value)
{
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(u'e');
    // Qt writes the exponent with a sign and at least two digits. Going through toInt drops the
    // plus and the leading zero: "1e+20" becomes "1E20" and "1e-05" becomes "1E-5".
    if (e >= 0)
        text = text.left(e) + u'E' + QString::number(text.mid(e + 1).toInt());
    text.replace(u'.', FormatSettings().DecimalSeparator);
    return text;
}

bool FloatOfText(const QString &text, double &value)
{
    QString trimmed = Trim(text);
    const QChar separator = FormatSettings().DecimalSeparator;
    // With a comma as separator "1,5" is read as 1.5, while "1.5" is refused and the caller's
    // default applies.
    if (trimmed.isEmpty() || (separator != u'.' && trimmed.contains(u'.')))
        return false;
    trimmed.replace(separator, u'.');
    bool ok = false;
    // The value is overwritten even when the conversion fails, so ReadFloat passes a local
    // variable and not its default. The check for a finite number keeps out "inf" and "nan", which
    // Qt converts successfully.
    value = QLocale::c().toDouble(trimmed, &ok);
    return ok && std::isfinite(value);
}

QDate DateOfText(const QString &text)
{
    const QString trimmed = Trim(text);
    // The user's format is tried first, so it decides when a text fits both. The fixed form still
    // reads "7.3.2024" as 7 March under a different setting. If neither fits, the result is an
    // invalid date, which callers test for.
    for (const QString &format : {FormatSettings().ShortDateFormat, QStringLiteral("d.M.yyyy")}) {
        const QDate date = QDate::fromString(trimmed, format);
        if (date.isValid())
            return date;
    }
    return QDate();
}

QTime TimeOfText(const QString &text)
{
    const QString trimmed = Trim(text);
    // Same order as in DateOfText. The last form allows a time without seconds: "8:05" is
    // 08:05:00.
    for (const QString &format : {FormatSettings().LongTimeFormat, QStringLiteral("h:mm:ss"), QStringLiteral("h:mm")}) {
        const QTime time = QTime::fromString(trimmed, format);
        if (time.isValid())
            return time;
    }
    return QTime();
}

} // namespace

// ---- TzdCustomIniFile --------------------------------------------------------

void TzdCustomIniFile::DoHandleException(const std::exception_ptr &error)
{
    if (!error || ErrorMode == emIgnore)
        return;
    if (ErrorMode == emRaise)
        std::rethrow_exception(error);
    // An exception_ptr gives no access to its object, so the error is thrown once more and caught
    // here to get at its text.
    try {
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        MsgError(e.Message());
    } catch (const std::exception &e) {
        MsgError(QString::fromLocal8Bit(e.what()));
    }
}

bool TzdCustomIniFile::SectionExists(const QString &section)
{
    // Asks for keys and not for the header, so a section with nothing but comments counts as
    // absent here, although ReadSections lists its name.
    TStringList keys;
    ReadSection(section, keys);
    return keys.Count() > 0;
}

bool TzdCustomIniFile::ValueExists(const QString &section, const QString &key)
{
    // Looks for the name and not the value, so an entry "a=" exists. If reading fails and
    // ErrorMode does not raise, the list stays empty and the answer is false.
    TzdHashedStringList keys;
    ReadSection(section, keys);
    return keys.IndexOf(key) >= 0;
}

QString TzdCustomIniFile::ReadBinString(const QString &section, const QString &key, const QString &defaultValue)
{
    // Needed because empty text decodes successfully: without it a missing key would give an empty
    // string instead of the default. An existing empty entry does give an empty string.
    if (!ValueExists(section, key))
        return defaultValue;
    QByteArray bytes;
    return HexToBytes(ReadString(section, key, QString()), bytes) ? FromAnsi(bytes) : defaultValue;
}

void TzdCustomIniFile::WriteBinString(const QString &section, const QString &key, const QString &value)
{
    WriteString(section, key, BytesToHex(ToAnsi(value)));
}

qint32 TzdCustomIniFile::ReadInteger(const QString &section, const QString &key, qint32 defaultValue)
{
    // A missing key arrives as empty text, which does not convert, so missing and malformed values
    // take the same way to the default. The other typed reads below rely on this too.
    return StrToIntDef(ReadString(section, key, QString()), defaultValue);
}

void TzdCustomIniFile::WriteInteger(const QString &section, const QString &key, qint32 value)
{
    WriteString(section, key, QString::number(value));
}

qint64 TzdCustomIniFile::ReadInt64(const QString &section, const QString &key, qint64 defaultValue)
{
    return StrToInt64Def(ReadString(section, key, QString()), defaultValue);
}

void TzdCustomIniFile::WriteInt64(const QString &section, const QString &key, qint64 value)
{
    WriteString(section, key, QString::number(value));
}

TRect TzdCustomIniFile::ReadRect(const QString &section, const QString &key, const TRect &defaultValue)
{
    return StrToRectDef(ReadString(section, key, QString()), defaultValue);
}

void TzdCustomIniFile::WriteRect(const QString &section, const QString &key, const TRect &value)
{
    WriteString(section, key, RectToStr(value));
}

bool TzdCustomIniFile::ReadBool(const QString &section, const QString &key, bool defaultValue)
{
    // The default travels as 1 or 0 through ReadInteger. A stored "2" is therefore true, while a
    // word such as "true" does not convert and gives the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TzdCustomIniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

int TzdCustomIniFile::ReadBinaryStream(const QString &section, const QString &key, QIODevice &stream)
{
    QByteArray bytes;
    if (!HexToBytes(ReadString(section, key, QString()), bytes) || bytes.isEmpty())
        return 0;
    const qint64 position = stream.pos();
    if (stream.write(bytes) != bytes.size())
        return 0;
    // A sequential device has no position to return to and no known end, so the number of bytes
    // written is the result.
    if (stream.isSequential())
        return int(bytes.size());
    stream.seek(position);
    // Counts to the end of the stream, not just the bytes written: 4 bytes written at position 2
    // of a 10-byte stream give 8.
    return int(stream.size() - position);
}

void TzdCustomIniFile::WriteBinaryStream(const QString &section, const QString &key, QIODevice &stream)
{
    // Reads from the current position and leaves the stream at its end; a caller that wants all of
    // it must rewind first.
    WriteString(section, key, BytesToHex(stream.readAll()));
}

QDate TzdCustomIniFile::ReadDate(const QString &section, const QString &key, const QDate &defaultValue)
{
    const QDate date = DateOfText(ReadString(section, key, QString()));
    return date.isValid() ? date : defaultValue;
}

void TzdCustomIniFile::WriteDate(const QString &section, const QString &key, const QDate &value)
{
    // An invalid date is stored as an empty value, which ReadDate turns back into its caller's
    // default. WriteTime and WriteDateTime do the same.
    WriteString(section, key, value.isValid() ? value.toString(FormatSettings().ShortDateFormat) : QString());
}

QDateTime TzdCustomIniFile::ReadDateTime(const QString &section, const QString &key, const QDateTime &defaultValue)
{
    const QString text = Trim(ReadString(section, key, QString()));
    // The first blank separates date and time, so the date format must not contain one. For
    // "1.5.2024 8:30" it is at 8, leaving "1.5.2024" and "8:30". A date alone means midnight, but
    // a time that cannot be read makes the whole value fall back to the default.
    const qsizetype blank = text.indexOf(u' ');
    const QDate date = DateOfText(blank < 0 ? text : text.left(blank));
    const QTime time = blank < 0 ? QTime(0, 0) : TimeOfText(text.mid(blank + 1));
    return date.isValid() && time.isValid() ? QDateTime(date, time) : defaultValue;
}

void TzdCustomIniFile::WriteDateTime(const QString &section, const QString &key, const QDateTime &value)
{
    WriteString(section, key,
                value.isValid() ? value.date().toString(FormatSettings().ShortDateFormat) + u' '
                                      + value.time().toString(FormatSettings().LongTimeFormat)
                                : QString());
}

double TzdCustomIniFile::ReadFloat(const QString &section, const QString &key, double defaultValue)
{
    double value = 0.0;
    return FloatOfText(ReadString(section, key, QString()), value) ? value : defaultValue;
}

void TzdCustomIniFile::WriteFloat(const QString &section, const QString &key, double value)
{
    WriteString(section, key, TextOfFloat(value));
}

QTime TzdCustomIniFile::ReadTime(const QString &section, const QString &key, const QTime &defaultValue)
{
    const QTime time = TimeOfText(ReadString(section, key, QString()));
    return time.isValid() ? time : defaultValue;
}

void TzdCustomIniFile::WriteTime(const QString &section, const QString &key, const QTime &value)
{
    WriteString(section, key, value.isValid() ? value.toString(FormatSettings().LongTimeFormat) : QString());
}

// ---- TzdIniFile --------------------------------------------------------------

namespace {

// A write that failed: a message box with the stop picture on top of other
// windows, an exception, or nothing, as the error mode says.
void ReportWriteFailure(quint8 errorMode, const QString &text)
{
    if (errorMode == TzdCustomIniFile::emShow)
        MsgBox(text, MB_ICONSTOP | MB_TOPMOST);
    else if (errorMode == TzdCustomIniFile::emRaise)
        throw Exception(text);
}

} // namespace

// What tells one state of the file from another: a save puts a new file in
// place (another inode), an edit in place changes the size or the times.
struct TzdIniFile::TStamp {
    // When stat fails, the stamp keeps these defaults. Two stamps of a missing file are thus
    // equal, and its empty document is cached like any other.
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{}, Changed{};

    static TStamp Of(const QString &fileName)
    {
        TStamp stamp;
        // The word struct is required: the function stat hides the type of the same name.
        struct stat info {};
        if (stat(QFile::encodeName(fileName).constData(), &info) != 0)
            return stamp;
        // The values follow the order of the fields above; a new field has to be added here and in
        // the comparison as well.
        stamp = {true, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
        return stamp;
    }
    bool operator==(const TStamp &other) const
    {
        // A timespec has no comparison of its own, so seconds and nanoseconds are compared one by
        // one. The change time also catches an edit of equal size whose modification time was set
        // back.
        return Exists == other.Exists && Device == other.Device && Inode == other.Inode && Size == other.Size
               && Modified.tv_sec == other.Modified.tv_sec && Modified.tv_nsec == other.Modified.tv_nsec
               && Changed.tv_sec == other.Changed.tv_sec && Changed.tv_nsec == other.Changed.tv_nsec;
    }
};

// Just remembers the name; the file is first touched by the first read or write.
TzdIniFile::TzdIniFile(const QString &fileName) : TzdCustomIniFile(fileName) {}

// Defined here and not in the header, because the unique_ptr members need the complete types
// TzdIniDocument and TStamp to delete them.
TzdIniFile::~TzdIniFile() = default;

const TzdIniDocument &TzdIniFile::Document()
{
    // The stamp is taken before the file is read. If the file changes in between, the next call
    // sees a different stamp and loads again; a stamp taken afterwards would mark old content as
    // current.
    const TStamp now = TStamp::Of(FileName());
    if (!FDocument || !FStamp || !(*FStamp == now)) {
        // Dropped before loading, so that after an exception no outdated document is left and the
        // next call tries again. References returned earlier end here, which is why callers use
        // them at once or copy.
        FDocument.reset();
        FDocument = std::make_unique<TzdIniDocument>(LoadDocument(FileName()));
        FStamp = std::make_unique<TStamp>(now);
    }
    return *FDocument;
}

bool TzdIniFile::Save(const TzdIniDocument &document)
{
    // The argument must not be the cached document itself, since this line would destroy it before
    // it is written. The callers pass their own copies. The cache goes even if the save then
    // fails.
    FDocument.reset(); // read again at the next call: the file is what counts
    return SaveDocument(FileName(), document);
}

QString TzdIniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue)
{
    try {
        QString value;
        // A stored empty value is returned as it is; the default stands in for a missing entry.
        return Document().FindValue(section, key, value) ? value : defaultValue;
    } catch (const Exception &) {
        // With emRaise this throws and leaves the method; in the other modes control goes on to
        // the default below.
        DoHandleException(std::current_exception());
    }
    return defaultValue;
}

void TzdIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    // Checked before the file is touched, so a refused entry leaves it unchanged.
    const QString problem = EntryProblem(section, key, value);
    if (!problem.isEmpty()) {
        ReportWriteFailure(ErrorMode, CannotWriteText(FileName()) + QStringLiteral(": ") + problem);
        return;
    }
    bool written = false;
    try {
        // A copy, so a change whose save fails does not show up in later reads.
        TzdIniDocument document = Document();
        document.SetValue(section, key, value);
        written = Save(document);
    } catch (const Exception &) {
        written = false;
    }
    // Reported outside the try block, or the exception raised for emRaise would be caught by the
    // handler above. A file that could not be read also ends up here, because writing without its
    // old content would lose the rest.
    if (!written)
        ReportWriteFailure(ErrorMode, CannotWriteText(FileName()));
}

void TzdIniFile::ReadSection(const QString &section, TStringList &list)
{
    // Cleared before the attempt, so the caller gets an empty list and no leftovers when reading
    // fails.
    list.Clear();
    try {
        for (const QString &key : Document().KeyNames(section))
            list.Add(key);
    } catch (const Exception &) {
        DoHandleException(std::current_exception());
    }
}

void TzdIniFile::WriteSection(const QString &section, const TStringList *list)
{
    if (!list)
        throw Exception(QStringLiteral("TStrings sind nicht initialisiert"));
    QString problem = SectionProblem(section);
    // Stops at the first bad line, and that one is named in the message.
    for (int i = 0; i < list->Count() && problem.isEmpty(); ++i)
        problem = LineProblem(list->Strings(i));
    if (!problem.isEmpty()) {
        ReportWriteFailure(ErrorMode, CannotWriteText(FileName()) + QStringLiteral(": ") + problem);
        return;
    }
    bool written = false;
    try {
        TzdIniDocument document = Document();
        // ReplaceSection alone would change the first section of that name and leave later ones in
        // the file. Erasing all of them first means that the section is added anew and moves to
        // the end of the file.
        document.EraseSection(section);
        document.ReplaceSection(section, list->ToQStringList());
        // Has to follow ReplaceSection, since it works on the new lines: for section "Colors" a
        // line "Colors=1" is taken out again.
        document.DeleteKey(section, section); // the section's own name is no key of it
        written = Save(document);
    } catch (const Exception &) {
        written = false;
    }
    if (!written)
        ReportWriteFailure(ErrorMode, CannotWriteText(FileName()));
}

void TzdIniFile::ReadSections(TStringList &list)
{
    list.Clear();
    try {
        for (const QString &name : Document().SectionNames())
            list.Add(name);
    } catch (const Exception &) {
        DoHandleException(std::current_exception());
    }
}

void TzdIniFile::ReadSectionValues(const QString &section, TStringList &list)
{
    try {
        // Into an empty list each key is new: added at once, without a search
        // of the list for every one.
        const bool empty = list.Count() == 0;
        // An entry with an empty value adds no line to an empty list, so "a=" is left out here,
        // while ReadSection still names its key.
        for (const auto &[name, value] : Document().Entries(section)) {
            if (!empty)
                list.SetValues(name, value);
            else if (!value.isEmpty())
                list.Add(name + list.NameValueSeparator() + value);
        }
    } catch (const Exception &) {
        DoHandleException(std::current_exception());
    }
}

void TzdIniFile::EraseSection(const QString &section)
{
    bool written = false;
    try {
        TzdIniDocument document = Document();
        // Nothing to erase counts as success, and the || then skips Save, so the file is not
        // rewritten and a missing one is not created.
        written = !document.EraseSection(section) || Save(document);
    } catch (const Exception &) {
        written = false;
    }
    if (!written)
        throw Exception(CannotWriteText(FileName()));
}

void TzdIniFile::DeleteKey(const QString &section, const QString &key)
{
    bool written = false;
    try {
        TzdIniDocument document = Document();
        // As in EraseSection, a key that is not there is a success without a write. A failure,
        // however, is reported here by ErrorMode.
        written = !document.DeleteKey(section, key) || Save(document);
    } catch (const Exception &) {
        written = false;
    }
    if (!written)
        ReportWriteFailure(ErrorMode, CannotWriteText(FileName()));
}

// ---- one-call functions ------------------------------------------------------

QString IniReadString(const QString &fileName, const QString &section, const QString &key,
                      const QString &defaultValue, quint8 errorMode)
{
    // The object starts without a cache, so each call reads the whole file. For several values in
    // a row one shared TzdIniFile is cheaper.
    TzdIniFile ini(fileName);
    ini.ErrorMode = errorMode;
    return ini.ReadString(section, key, defaultValue);
}

void IniWriteString(const QString &fileName, const QString &section, const QString &key, const QString &value,
                    quint8 errorMode)
{
    // Each call loads the file and replaces it as a whole, even for a single value.
    TzdIniFile ini(fileName);
    ini.ErrorMode = errorMode;
    ini.WriteString(section, key, value);
}

void IniWriteInteger(const QString &fileName, const QString &section, const QString &key, qint32 value,
                     quint8 errorMode)
{
    TzdIniFile ini(fileName);
    ini.ErrorMode = errorMode;
    ini.WriteInteger(section, key, value);
}

bool IniReadBool(const QString &fileName, const QString &section, const QString &key, bool defaultValue,
                 quint8 errorMode)
{
    // The error mode covers a file that cannot be read; a value that does not convert gives the
    // default in each mode.
    TzdIniFile ini(fileName);
    ini.ErrorMode = errorMode;
    return ini.ReadBool(section, key, defaultValue);
}
