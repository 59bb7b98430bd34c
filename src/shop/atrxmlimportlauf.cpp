/*
 * Runs the two imports and lists the order files of a folder. Both runs take the same path: check
 * the input, fetch the document's bytes, turn them into text with XMLDocumentText and pass that
 * text with an XML definition to the one FStaging object, whose Herkunft and offsets must be set
 * before the import call. InternetLauf does this once and then moves the stored order number on;
 * DateiLauf reads one definition and repeats the path for each file through LeseDatei,
 * DateiImportieren and NachImport. FLog is shared with the staging and is emptied when a run
 * starts.
 */
#include "shop/atrxmlimportlauf.h"

#include "base/exceptionname.h"
#include "base/zdfilectrl.h"
#include "base/zdfiledialogs.h"
#include "base/zdhttpget.h"
#include "base/zdmsgbox.h"
#include "model/modelclock.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/amazoncsv.h"
#include "shop/atrxmlimpquelle.h"
#include "shop/xmldocumenttext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The literals hold umlauts, so they are decoded as UTF-8 rather than Latin-1.
QString Meldung(const char *utf8) { return QString::fromUtf8(utf8); }

QString Fehlertext(const std::exception &e)
{
    return ExceptionClassName(e) + u'.' + QString::fromUtf8(e.what());
}

// The bytes of a file; raises EFOpenError when it cannot be read.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Die Datei %1 kann nicht geöffnet werden. %2").arg(path, file.errorString()));
    return file.readAll();
}

// Hidden files are listed as well because the filter asks for them. QDir::Name sorts within one
// call only, so files of different patterns stay grouped in the order of the calls.
void AppendFiles(QList<TAtrXMLImpDatei> &files, const QDir &dir, const char *pattern)
{
    const QFileInfoList infos =
        dir.entryInfoList({QLatin1String(pattern)}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &info : infos)
        if (!info.fileName().startsWith(u'.'))
            files.append({info.fileName(), info.lastModified()});
}

} // namespace

QList<TAtrXMLImpDatei> AtrXMLImpDateien(const QString &ordner)
{
    QList<TAtrXMLImpDatei> files;
    const QDir dir(ordner);
    // QDir takes an empty path as the current directory, which exists, so an empty folder field
    // has to be caught separately.
    if (ordner.isEmpty() || !dir.exists())
        return files;
    AppendFiles(files, dir, "*.xml");
    AppendFiles(files, dir, "*.csv");
    return files;
}

// The log is held by reference, so the caller's list must outlive this object.
TAtrXMLImportLauf::TAtrXMLImportLauf(TStringList &log, QWidget *owner) : FLog(log), FOwner(owner), FStaging(log) {}

// Only shows the message; the caller has to end the run itself by returning false.
void TAtrXMLImportLauf::Stop(const QString &text)
{
    MsgBox(FOwner, text, MB_OK | MB_ICONWARNING);
}

// ---- internet run ------------------------------------------------------------------------------

bool TAtrXMLImportLauf::InternetLauf(int nr, bool toFile)
{
    // Emptied before the checks, so a refused run doesn't leave the previous run's lines behind.
    FLog.Clear();
    // The number becomes part of each setup key read for the source, so it is bounded before the
    // first read.
    if (nr < 1 || nr > kAtrXMLImpQuellen) {
        Stop(Meldung("Es ist keine gültige Importquelle ausgewählt."));
        return false;
    }
    const TAtrXMLImpQuelle quelle = ReadAtrXMLImpQuelle(nr);
    if (quelle.DefData.isEmpty()) {
        Stop(Meldung("Keine XML-Definiton für die ausgewählte URL%1 vorhanden.").arg(nr));
        return false;
    }
    if (quelle.URL.isEmpty()) {
        Stop(Meldung("Es ist keine gültige Importquelle ausgewählt."));
        return false;
    }
    // The target file is asked for before the request, so a cancelled dialog ends the run without
    // anything being fetched.
    QString datei;
    if (toFile && !DownloadDatei(datei))
        return false;
    FStaging.Herkunft = QStringLiteral("S") + QString::number(nr);
    FStaging.AtrNrOffset = quelle.AtrNrOffset;
    FStaging.KunNrOffset = quelle.KunNrOffset;
    FStaging.LfrNrOffset = quelle.LfrNrOffset;
    QByteArray antwort;
    if (!Anfordern(quelle, antwort))
        return false;
    // The bytes are saved as received, before decoding and staging, so the file is there even if a
    // later step raises. A short write counts as a failure just like a failed open.
    if (toFile) {
        QFile file(datei);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(antwort) != antwort.size())
            throw EFCreateError(QStringLiteral("Die Datei %1 kann nicht erstellt werden. %2").arg(datei, file.errorString()));
    }
    // Calling an empty std::function would throw, so the callback stays optional.
    if (OnLogStart)
        OnLogStart();
    QString warnung;
    const QString text = XMLDocumentText(antwort, &warnung);
    if (!warnung.isEmpty())
        Log(warnung);
    // There is no CSV conversion on this path, hence the fixed 0 for read errors; an encoding
    // warning is passed on as a count of 1.
    FStaging.ImportToImpAuftrag(text, quelle.DefData, QString(), 0, warnung.isEmpty() ? 0 : 1);
    // Must stay behind the import: an exception from staging skips this line, and the next request
    // then starts from the same order number again.
    StoreAtrXMLImpAbAuftragID(nr, FStaging.HoechsteAuftragID());
    return true;
}

// The chosen folder is remembered as soon as the dialog is confirmed, so it is proposed next time
// even if the download then fails.
bool TAtrXMLImportLauf::DownloadDatei(QString &datei)
{
    TzdSaveDialog dialog;
    dialog.OwnerWindow = FOwner;
    dialog.Filter = QStringLiteral("XML-Format (*.XML)|*.XML");
    dialog.SetInitialDir(SysSetup().ReadString(QStringLiteral("AtrXMLImpURLToFileDir")));
    dialog.SetFileName(AtrXMLImpDownloadName(ModelNow()));
    if (!dialog.Execute())
        return false;
    datei = dialog.GetFileName();
    SysSetup().WriteString(QStringLiteral("AtrXMLImpURLToFileDir"), QFileInfo(datei).absolutePath());
    return true;
}

// A failure of the request is turned into a message box and false, so InternetLauf stops before it
// writes a file or stages anything.
bool TAtrXMLImportLauf::Anfordern(const TAtrXMLImpQuelle &quelle, QByteArray &antwort)
{
    TzdHttpClient http;
    http.UserAgent = QStringLiteral("Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)");
    http.User = quelle.User;
    http.Password = quelle.Password;
    http.Proxy = SysSetupHttpProxy();
    try {
        antwort = http.Get(QUrl(AtrXMLImpRequestUrl(quelle)));
        return true;
    } catch (const std::exception &e) {
        // The client's text names the address without its query, so
        // neither the user nor the password's digest is shown.
        MsgError(FOwner, Meldung("Beim Anfordern der Daten ist ein Fehler aufgetreten:\r\n%1").arg(QString::fromUtf8(e.what())));
        return false;
    }
}

// ---- folder run --------------------------------------------------------------------------------

bool TAtrXMLImportLauf::DateiLauf(const TAtrXMLImpDateiAuftrag &auftrag)
{
    FLog.Clear();
    if (auftrag.Dateien.isEmpty())
        return false;
    // Checked once up front; otherwise a missing archive folder would show only after the first
    // file's orders had been staged. An empty folder name fails here too.
    if (auftrag.Modus == u"A" && !QFileInfo(auftrag.ArchivOrdner).isDir()) {
        Stop(Meldung("Der Zielordner zum Archivieren existiert nicht."));
        return false;
    }
    QString definition;
    if (!LeseDefinition(auftrag.DefinitionsDatei, definition))
        return false;
    FStaging.Herkunft = QStringLiteral("D");
    if (OnLogStart)
        OnLogStart();
    // Holds the result of the last file tried. With three files and a failure in the second, the
    // third is not touched and the run returns false, although the first file's orders are staged
    // and its follow-up is done.
    bool erfolgreich = false;
    for (const QString &name : auftrag.Dateien) {
        erfolgreich = DateiImportieren(auftrag, name, definition);
        if (!erfolgreich)
            break;
    }
    return erfolgreich;
}

// A true return guarantees a non-empty definition: content of nothing but whitespace is trimmed
// away and refused by the last check.
bool TAtrXMLImportLauf::LeseDefinition(const QString &datei, QString &definition)
{
    if (datei.trimmed().isEmpty() || !QFileInfo(datei).isFile()) {
        Stop(Meldung("Die XML-Definitionsdatei wurde nicht gefunden."));
        return false;
    }
    try {
        definition = XMLDocumentText(ReadBytes(datei)).trimmed();
    } catch (const std::exception &e) {
        Stop(Meldung("Beim Einlesen der XML-Definitionsdatei ist ein Fehler aufgetreten:\r\n%1").arg(Fehlertext(e)));
        return false;
    }
    if (definition.isEmpty()) {
        Stop(Meldung("Die XML-Definitionsdatei ist leer."));
        return false;
    }
    return true;
}

// Trimming serves only the emptiness check; the text is handed back untrimmed. For a CSV file it
// is still CSV here, and DateiImportieren converts it.
bool TAtrXMLImportLauf::LeseDatei(const QString &pfad, QString &text, QString &warnung)
{
    if (!QFileInfo(pfad).isFile()) {
        Stop(Meldung("Folgende XML-Importdatei wurde nicht gefunden:\r\n%1").arg(pfad));
        return false;
    }
    try {
        text = XMLDocumentText(ReadBytes(pfad), &warnung);
    } catch (const std::exception &e) {
        Stop(Meldung("Beim Einlesen der XML-Importdatei (%1) ist ein Fehler aufgetreten:\r\n%2").arg(pfad, Fehlertext(e)));
        return false;
    }
    if (text.trimmed().isEmpty()) {
        Stop(Meldung("Folgende XML-Importdatei ist leer:\r\n%1").arg(pfad));
        return false;
    }
    return true;
}

bool TAtrXMLImportLauf::DateiImportieren(const TAtrXMLImpDateiAuftrag &auftrag, const QString &name,
                                         const QString &definition)
{
    const QString pfad = QDir(auftrag.Ordner).filePath(name);
    QString text, warnung;
    if (!LeseDatei(pfad, text, warnung))
        return false;
    // Logged only after the file was read, so a file refused by LeseDatei gets a message box but
    // no heading in the log.
    Log(QStringLiteral("Importiere Datei %1:").arg(name));
    if (!warnung.isEmpty())
        Log(warnung);
    bool ok = false;
    // Unlike in InternetLauf, an exception from conversion or staging ends here as a log line and
    // a false result.
    try {
        int lesefehler = 0;
        // CSV is converted to XML first, so the same definition and staging serve both formats.
        // The lines that could not be read are counted and handed to the staging.
        if (name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
            const TAmazonCSV csv = ConvertAmazonCSV(text, [this](const QString &line) { Log(line); });
            text = csv.Xml;
            lesefehler = csv.Fehler;
        }
        FStaging.AtrNrOffset = AtrXMLImpOffset(auftrag.AtrNrOffset);
        FStaging.KunNrOffset = AtrXMLImpOffset(auftrag.KunNrOffset);
        FStaging.LfrNrOffset = AtrXMLImpOffset(auftrag.LfrNrOffset);
        // A file with anything that could not be read stays for the user to mend.
        ok = FStaging.ImportToImpAuftrag(text, definition, QStringLiteral("Importiert aus Datei %1").arg(name),
                                         lesefehler, warnung.isEmpty() ? 0 : 1);
    } catch (const std::exception &e) {
        Log(QStringLiteral("Es ist ein Fehler aufgetreten: %1").arg(Fehlertext(e)));
        ok = false;
    }
    // The short circuit keeps NachImport from archiving or deleting a file whose import did not
    // succeed.
    return ok && NachImport(auftrag, name);
}

// "N" returns at once and "A" copies before removing; any other mode goes straight to the
// deletion, so a new mode needs its own branch above it.
bool TAtrXMLImportLauf::NachImport(const TAtrXMLImpDateiAuftrag &auftrag, const QString &name)
{
    const QString pfad = QDir(auftrag.Ordner).filePath(name);
    if (auftrag.Modus == u"N")
        return true;
    // The file goes only once its archive copy is complete: a failed copy
    // keeps it where it was.
    if (auftrag.Modus == u"A" && FileCopy(pfad, QDir(auftrag.ArchivOrdner).filePath(name)) != 0) {
        Log(QStringLiteral("Die Datei %1 konnte nicht in den Archivordner kopiert werden und bleibt erhalten.").arg(name));
        return false;
    }
    // If removal fails after a good copy, the file exists in both folders and the false result
    // ends the loop, with its orders already staged.
    if (!QFile::remove(pfad)) {
        Log(QStringLiteral("Die Datei %1 konnte nicht gelöscht werden.").arg(name));
        return false;
    }
    return true;
}
