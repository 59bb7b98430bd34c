/*
 * Fetches a catalogue of print forms from a source, parses it into entries and stores the forms
 * that the database lacks. The source is an interface with a folder and an HTTP variant, so
 * parsing and inserting do not depend on where the bytes come from. Execute loads the catalogue
 * first, then compares entry by entry with the stored rows and fetches the two files of an entry
 * only when its form is missing. Both sources check a path before they use it.
 */
#include "printwindows/druckenwebdownload.h"

#include "base/exceptionname.h"
#include "base/exceptions.h"
#include "base/format.h"
#include "base/zdmsgbox.h"
#include "db/znpoolobject.h"
#include "forms/znprogressform.h"
#include "model/btobj.h"

#include "base/zdexception.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QDir>
#include <QUrl>
#include <QFile>
#include <QScopeGuard>
#include <QXmlStreamReader>

namespace {

const QString &DownloadFehlerFormat()
{
    // The first placeholder takes an error class name, the second its message; failed downloads
    // and failed parsing share this text.
    static const QString text = QStringLiteral("Beim Herunterladen der Formulardaten ist ein Fehler aufgetreten:\n%s.%s");
    return text;
}

// The text of each child element of an entry; nested elements count with their text.
TDruckformularKatalogEintrag DownloadReadEintrag(QXmlStreamReader &xml)
{
    TDruckformularKatalogEintrag eintrag;
    // readElementText consumes each child up to its end tag, so the next call finds the sibling,
    // and the loop stops at the end of the entry. Elements with unknown names must be read too, or
    // the loop would descend into them. If a name occurs twice, the last text wins.
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        if (name == QLatin1String("Modul"))
            eintrag.Modul = text;
        else if (name == QLatin1String("Typ"))
            eintrag.Typ = text;
        else if (name == QLatin1String("Bezeichnung"))
            eintrag.Bezeichnung = text;
        else if (name == QLatin1String("Data"))
            eintrag.Data = text;
        else if (name == QLatin1String("Sketch"))
            eintrag.Sketch = text;
        else if (name == QLatin1String("Bemerkung"))
            eintrag.Bemerkung = text;
    }
    return eintrag;
}

// A path the catalogue names: relative, without a step out of its folder.
void DownloadCheckPath(const QString &path)
{
    // Cleaning resolves inner steps before the test: "a/../b" becomes "b" and passes, "a/../../b"
    // becomes "../b" and is refused. Refusing a colon also keeps out drive letters, URL schemes
    // and resource paths.
    const QString clean = QDir::cleanPath(path);
    if (path.isEmpty() || QDir::isAbsolutePath(path) || path.contains(u':') || path.contains(u'\\')
        || clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")))
        throw EFOpenError(QStringLiteral("Der Pfad \"%1\" liegt außerhalb des Formularkatalogs.").arg(path));
}

// A stored form of the module and kind with the caption, letter case ignored.
bool DownloadVorhanden(TDruckformular &formulare, const TDruckformularKatalogEintrag &eintrag)
{
    // Moves the cursor of the form object, so a caller must not rely on its current row
    // afterwards. Module and kind must match exactly, unlike the caption.
    for (formulare.First(); !formulare.Eof(); formulare.Next()) {
        if (formulare.Get_MODUL() == eintrag.Modul && formulare.Get_TYP() == eintrag.Typ
            && formulare.Get_BEZEICHNUNG().compare(eintrag.Bezeichnung, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

bool ParseDruckformularKatalog(const QByteArray &bytes, QList<TDruckformularKatalogEintrag> &eintraege,
                               QString &fehler)
{
    // After a false return the list may still hold the entries read before the error.
    eintraege.clear();
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A document type precedes the root element, so it is refused before any entry is read.
        if (token == QXmlStreamReader::DTD) {
            fehler = QStringLiteral("Der Formularkatalog enthält eine Dokumenttypdefinition.");
            return false;
        }
        // The first start element seen here is the root; the inner loop consumes its children. The
        // outer loop then reads on to the end, so that text cut short or malformed after the
        // entries is still reported as an error.
        if (token == QXmlStreamReader::StartElement) {
            while (xml.readNextStartElement())
                eintraege << DownloadReadEintrag(xml);
        }
    }
    if (xml.hasError()) {
        fehler = xml.errorString();
        return false;
    }
    return true;
}

QByteArray TDruckformularKatalogOrdner::Get(const QString &path)
{
    DownloadCheckPath(path);
    const QString file = QDir::cleanPath(FFolder + u'/' + path);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden.").arg(file));
    return f.readAll();
}

QString DruckformularKatalogOrdner()
{
    return QStringLiteral(":/formulare");
}

TDruckformularServer::TDruckformularServer(const QString &baseUrl, int timeoutMs)
    : FBase(baseUrl.trimmed()), FTimeoutMs(timeoutMs)
{
    // Get adds its own leading slash, so all trailing ones are removed here.
    while (FBase.endsWith(u'/'))
        FBase.chop(1);
    // Read once; later changes to the proxy settings do not reach an existing object.
    FProxy = SysSetupHttpProxy();
}

TDruckformularServer::~TDruckformularServer() = default;

QByteArray TDruckformularServer::Get(const QString &path)
{
    DownloadCheckPath(path);
    return HttpGet(QUrl(FBase + QStringLiteral("/updates/formulare/") + path), FProxy, FTimeoutMs);
}

std::unique_ptr<IDruckformularQuelle> DruckformularQuelle()
{
    // The setting is read only when the stores exist. A value of blanks counts as not set.
    const QString server =
        SetupStoresExist() ? SysSetup().ReadStringDef(QStringLiteral("DruckformularServer"), QString()).trimmed()
                           : QString();
    if (server.isEmpty())
        return std::make_unique<TDruckformularKatalogOrdner>(DruckformularKatalogOrdner());
    return std::make_unique<TDruckformularServer>(server);
}

void DruckformularEinfuegen(TDruckformular &formulare, const TDruckformularKatalogEintrag &eintrag,
                            IDruckformularQuelle &quelle)
{
    // Both files are fetched before Insert, so a failing source raises before a new row is begun.
    // An empty path raises as well, so an entry without "Data" or "Sketch" is not stored.
    const QByteArray data = quelle.Get(eintrag.Data);
    const QByteArray sketch = quelle.Get(eintrag.Sketch);
    formulare.Insert();
    formulare.Set_MODUL(eintrag.Modul);
    formulare.Set_TYP(eintrag.Typ);
    formulare.Set_BEZEICHNUNG(eintrag.Bezeichnung);
    formulare.Set_BEMERKUNG(eintrag.Bemerkung);
    formulare.Set_LLDATA(data);
    formulare.Set_LLSKETCH(sketch);
    formulare.Set_READONLY(false);
    formulare.Post();
}

bool TDruckenWebdownload::FetchKatalog(QList<TDruckformularKatalogEintrag> &eintraege)
{
    QByteArray bytes;
    {
        ShowStatusBox(nullptr, QString(), QStringLiteral("Formularkatalog wird heruntergeladen"), QString(), 0);
        // Closes the box on every way out of this block, thus before the parser's messages appear.
        const auto closed = qScopeGuard([] { CloseStatusBox(); });
        try {
            bytes = FQuelle.Get(QStringLiteral("_formulare.xml"));
        } catch (const Exception &e) {
            MsgError(Format(DownloadFehlerFormat(), {ExceptionClassName(e), e.Message()}));
            return false;
        }
    }
    QString fehler;
    // Empty or blank bytes skip the parser and end in the "no forms" message below instead of an
    // XML error.
    if (!bytes.trimmed().isEmpty() && !ParseDruckformularKatalog(bytes, eintraege, fehler)) {
        MsgError(Format(DownloadFehlerFormat(), {QStringLiteral("EXMLError"), fehler}));
        return false;
    }
    if (eintraege.isEmpty()) {
        MsgBox(QStringLiteral("Es sind keine Druckformulare vorhanden"));
        return false;
    }
    return true;
}

int TDruckenWebdownload::Execute()
{
    QList<TDruckformularKatalogEintrag> eintraege;
    if (!FetchKatalog(eintraege))
        return 0;
    StartProgressForm(QStringLiteral("Druckformulare werden geladen"), int(eintraege.size()), 1);
    const auto stopped = qScopeGuard([] { StopProgressForm(); });
    TZNObjHandle<TDruckformular> formulare = TDruckformular::GetObjHandle();
    formulare->AutoLock = true;
    formulare->AutoRefresh = true;
    formulare->AutoTransaction = true;
    formulare->Open();
    int count = 0;
    for (const TDruckformularKatalogEintrag &eintrag : eintraege) {
        // Steps before the presence check, so forms already stored advance the progress too.
        if (!StepProgressForm())
            break;
        if (DownloadVorhanden(*formulare, eintrag))
            continue;
        try {
            DruckformularEinfuegen(*formulare, eintrag, FQuelle);
            // Reached only after Post has returned. With five entries, two already stored and one
            // failing where the user continues, the result is 2.
            ++count;
        } catch (const Exception &e) {
            // Drops a row left half filled before the question is shown, so that the next entry
            // does not start on a pending insert.
            formulare->Cancel();
            const QString frage = Format(QStringLiteral("Beim Hinzufügen eines Formulars ist ein Fehler aufgetreten:\n"
                                                        "%s.%s\n\nSoll der Vorgang fortgeführt werden?"),
                                         {ExceptionClassName(e), e.Message()});
            if (MsgBox(nullptr, frage, MB_YESNO | MB_ICONQUESTION) != mrYes)
                break;
        }
    }
    return count;
}
