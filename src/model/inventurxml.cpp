/*
 * Exports stock-taking rows to an XML file and reads such files back into the table. Writing walks
 * the list from its first row, builds the text in memory, converts it to ISO-8859-1 and then
 * replaces the target file. Reading parses the whole file first, so malformed XML raises
 * EInventurDatei before a row is touched. TInventurEinleser then looks up each element by day,
 * article and store and changes the row found or appends one to the caller's list; a row that
 * cannot be written is counted and the run goes on. Both directions share the day-number
 * functions, which must stay inverse to each other.
 */
#include "model/inventurxml.h"

#include "base/bcd.h"
#include "base/verove.h"
#include "db/field.h"
#include "model/btobj_articles.h"
#include "model/inventurobj.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QScopeGuard>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <vector>

namespace {

const QString kInventurRoot = QStringLiteral("Brelvik_Tessaro_Inventur");
// Day zero of the day numbers in the file. A number of 0 is read as no date, so this very moment
// cannot be carried.
const QDateTime kInventurTagNull(QDate(1899, 12, 30), QTime(0, 0));
constexpr qint64 kInventurMsProTag = 86400000;

// The names every "DS" must carry to be read.
const QStringList &InventurFelder()
{
    static const QStringList felder{QStringLiteral("Stichtag"),     QStringLiteral("Gebucht"),
                                    QStringLiteral("Zaehldatum"),   QStringLiteral("ArtikelLfdnr"),
                                    QStringLiteral("LagerLfdnr"),   QStringLiteral("BestandInventur"),
                                    QStringLiteral("BestandSoll"),  QStringLiteral("ErfasstVon"),
                                    QStringLiteral("ErfasstAm")};
    return felder;
}

// A number as the files carry it: no trailing zeros, a decimal comma.
QString InventurZahlText(QString text)
{
    // Zeros are cut only behind a decimal point: "12.500" becomes "12,5" and "3.000" becomes "3",
    // while "100" keeps its zeros.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text.replace(u'.', u',');
}

QString InventurBcdText(const TBcd &wert)
{
    return InventurZahlText(wert.ToString());
}

QString InventurTagText(const QDateTime &moment)
{
    // Eight decimals are steps of 0.864 ms, so the rounding error stays below half a millisecond
    // and reading the number back gives the same millisecond.
    return InventurZahlText(QString::number(InventurTagnummer(moment), 'f', 8));
}

// The document's bytes in ISO-8859-1: what that cannot hold becomes a character reference.
QByteArray InventurLatin1(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The writer has already escaped the markup characters, so everything up to 0xFF is copied
        // as it is; encoding it again would escape it twice.
        if (c.unicode() <= 0xFF) {
            bytes.append(char(c.unicode()));
            continue;
        }
        // A character outside the basic plane takes two QChars. Both go to XMLEncode together so
        // that they form one character, and the index then skips the second.
        const qsizetype laenge = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        bytes.append(XMLEncode(text.mid(i, laenge)).toLatin1());
        i += laenge - 1;
    }
    return bytes;
}

// Writes the list's current row. Each name in InventurFelder() must be written here, or the reader
// passes over the element.
void InventurDS(QXmlStreamWriter &xml, const TCustomInventur &liste)
{
    const TField &gezaehlt = liste.FieldByName(QStringLiteral("BESTANDINVENTUR"));
    const TField &zaehldatum = liste.FieldByName(QStringLiteral("ZAEHLDATUM"));
    xml.writeStartElement(QStringLiteral("DS"));
    xml.writeAttribute(QStringLiteral("ID"), QString::number(liste.Get_LFDNR()));
    xml.writeTextElement(QStringLiteral("Stichtag"), InventurTagText(liste.Get_STICHTAG()));
    // The reader requires this element but ignores its value, as an imported row is set to not
    // booked.
    xml.writeTextElement(QStringLiteral("Gebucht"), liste.Get_GEBUCHT() ? QStringLiteral("-1") : QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("Zaehldatum"),
                         zaehldatum.IsNull() ? QStringLiteral("0") : InventurTagText(zaehldatum.AsDateTime()));
    // The attributes tell a person which article is meant. The reader keeps element texts only and
    // finds the article by its number.
    xml.writeStartElement(QStringLiteral("ArtikelLfdnr"));
    xml.writeAttribute(QStringLiteral("Artikelnr"), liste.Get_ARTARTIKELNR());
    xml.writeAttribute(QStringLiteral("Gruppe"), liste.Get_AGRPGRUPPE());
    xml.writeCharacters(QString::number(liste.Get_ARTIKELLFDNR()));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("LagerLfdnr"));
    xml.writeAttribute(QStringLiteral("Lager"), liste.Get_LGRLAGER());
    xml.writeCharacters(QString::number(liste.Get_LAGERLFDNR()));
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("BestandInventur"),
                         gezaehlt.IsNull() ? QStringLiteral("0") : InventurBcdText(gezaehlt.AsBcd()));
    xml.writeTextElement(QStringLiteral("BestandSoll"), InventurBcdText(liste.Get_BCD_BESTANDSOLL()));
    xml.writeTextElement(QStringLiteral("ErfasstVon"), liste.Get_ERFASSTVON());
    xml.writeTextElement(QStringLiteral("ErfasstAm"), InventurTagText(liste.Get_ERFASSTAM()));
    xml.writeEndElement();
}

// ---- reading ---------------------------------------------------------------------------------

using TInventurElement = QHash<QString, QString>;

struct TInventurDokument {
    QString Root;
    std::vector<TInventurElement> Elemente;
};

[[noreturn]] void InventurKeinXml(const QXmlStreamReader &xml)
{
    throw EInventurDatei(QStringLiteral("Die Datei enthält kein gültiges XML (Zeile %1, Spalte %2):\r\n%3")
                             .arg(xml.lineNumber())
                             .arg(xml.columnNumber())
                             .arg(xml.errorString()));
}

// Collects the texts of one element's children by name. A repeated name keeps its last text, and
// nested elements add their text instead of raising an error. The element's own name is not kept,
// so a child of the root counts as a row by its fields, not by being called "DS".
TInventurElement InventurElementLesen(QXmlStreamReader &xml)
{
    TInventurElement element;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        element.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return element;
}

TInventurDokument InventurDokumentLesen(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    TInventurDokument dokument;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Declarations from outside the file (DTD, entities) are never followed.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            throw EInventurDatei(QStringLiteral("Die Datei enthält eine Dokumenttyp- oder Entity-Deklaration und "
                                                "wird aus Sicherheitsgründen nicht eingelesen."));
        if (token != QXmlStreamReader::StartElement)
            continue;
        dokument.Root = xml.name().toString();
        // Reads up to the end of the root. The outer loop then goes on to the end of the file, so
        // an error behind the root is noticed too; after an error both loops stop and the check
        // below raises it.
        while (xml.readNextStartElement())
            dokument.Elemente.push_back(InventurElementLesen(xml));
    }
    if (xml.hasError())
        InventurKeinXml(xml);
    if (dokument.Root.isEmpty())
        throw EInventurDatei(QStringLiteral("Die Datei enthält kein gültiges XML."));
    return dokument;
}

QString InventurZahlLesbar(const QString &text)
{
    return text.trimmed().replace(u',', u'.');
}

// Text that cannot be parsed becomes a zero quantity and does not make the row faulty.
TBcd InventurBcd(const QString &text)
{
    try {
        return TBcd::Parse(InventurZahlLesbar(text));
    } catch (const Exception &) {
        return TBcd();
    }
}

// Returns -1 for anything but a whole number, such as "12,5" or an empty text. Lesen() treats
// numbers up to 0 as faulty, so -1 never reaches the lookup.
qint64 InventurLfdnr(const QString &text)
{
    bool ok = false;
    const qint64 lfdnr = InventurZahlLesbar(text).toLongLong(&ok);
    return ok ? lfdnr : -1;
}

// Null for unreadable text as well as for "0", which the export writes for a missing counting
// date.
QDateTime InventurMoment(const QString &text)
{
    bool ok = false;
    const double tage = InventurZahlLesbar(text).toDouble(&ok);
    return ok ? InventurAusTagnummer(tage) : QDateTime();
}

// Fills a row that is already in edit or insert state; changing and appending share it. The caller
// sets the key columns and posts.
void InventurWerte(TCustomInventur &ziel, const TInventurElement &element)
{
    // Only "alle &buchen" books: an imported row stays open.
    ziel.Set_GEBUCHT(false);
    const QDateTime zaehldatum = InventurMoment(element.value(QStringLiteral("Zaehldatum")));
    TField &feld = ziel.FieldByName(QStringLiteral("ZAEHLDATUM"));
    if (zaehldatum.isValid())
        feld.SetAsDateTime(zaehldatum);
    else
        feld.Clear();
    ziel.Set_BCD_BESTANDINVENTUR(InventurBcd(element.value(QStringLiteral("BestandInventur"))));
    ziel.Set_BCD_BESTANDSOLL(InventurBcd(element.value(QStringLiteral("BestandSoll"))));
    ziel.Set_ERFASSTVON(element.value(QStringLiteral("ErfasstVon")).trimmed());
    const QDateTime erfasst = InventurMoment(element.value(QStringLiteral("ErfasstAm")));
    // Without a readable time a changed row keeps its old one, and a new row gets the current time
    // from DoBeforePost. An empty ErfasstVon is filled there as well.
    if (erfasst.isValid())
        ziel.Set_ERFASSTAM(erfasst);
}

// What became of one element. Uebergangen has no counter of its own in the result.
enum class TInventurFolge { Uebergangen, Angelegt, Geaendert, Fehlerhaft };

// Takes the elements of one file for one reference day. Lookups and changes run on an object of
// its own, so the filter and current row of the caller's list are not disturbed by them; only new
// rows go through that list. The list is held by reference and must outlive this object.
class TInventurEinleser {
public:
    TInventurEinleser(const QDateTime &stichtag, TCustomInventur &liste)
        : FStichtag(stichtag), FListe(liste), FAbgleich(TInventur::GetObjHandle())
    {
        FAbgleich->AutoLock = true;
        FAbgleich->AutoRefresh = true;
        FAbgleich->AutoTransaction = true;
        // The day stays fixed for the whole run; Lesen() adds article and store for each element.
        FAbgleich->Set_FltStichtag(stichtag);
    }

    TInventurFolge Lesen(const TInventurElement &element);

private:
    TInventurFolge Aendern(const TInventurElement &element);
    TInventurFolge Anlegen(const TInventurElement &element, qint64 artikel, qint64 lager);

    QDateTime FStichtag;
    TCustomInventur &FListe;
    TZNObjHandle<TInventur> FAbgleich;
};

TInventurFolge TInventurEinleser::Lesen(const TInventurElement &element)
{
    // A missing field or another day means the element is not for this run and is passed over. An
    // unusable article or store number on the right day is an error.
    for (const QString &feld : InventurFelder())
        if (!element.contains(feld))
            return TInventurFolge::Uebergangen;
    const QDateTime stichtag = InventurMoment(element.value(QStringLiteral("Stichtag")));
    // Only the days are compared, so a time of day in the file does not matter.
    if (!stichtag.isValid() || stichtag.date() != FStichtag.date())
        return TInventurFolge::Uebergangen;
    const qint64 artikel = InventurLfdnr(element.value(QStringLiteral("ArtikelLfdnr")));
    const qint64 lager = InventurLfdnr(element.value(QStringLiteral("LagerLfdnr")));
    if (artikel <= 0 || lager <= 0)
        return TInventurFolge::Fehlerhaft;
    FAbgleich->Set_FltArtikelLfdnr(artikel);
    FAbgleich->Set_FltLagerLfdnr(lager);
    // The new filter values act only with this Open. Day, article and store together form the
    // row's key, so the current row is the one to change.
    FAbgleich->Open();
    if (FAbgleich->ExistsDS())
        return Aendern(element);
    return Anlegen(element, artikel, lager);
}

TInventurFolge TInventurEinleser::Aendern(const TInventurElement &element)
{
    TCustomInventur &zeile = *FAbgleich;
    const TField &bisher = zeile.FieldByName(QStringLiteral("ZAEHLDATUM"));
    const QDateTime neu = InventurMoment(element.value(QStringLiteral("Zaehldatum")));
    // The later count wins. A row counted at 14:00 is left alone by a file counted at 9:00 or
    // without a date, while an equal time or a row without a counting date lets the file in.
    const bool spaeter = !bisher.IsNull() && (!neu.isValid() || bisher.AsDateTime() > neu);
    if (zeile.Get_GEBUCHT() || spaeter)
        return TInventurFolge::Uebergangen;
    try {
        zeile.Edit();
        InventurWerte(zeile, element);
        zeile.Post();
    } catch (const Exception &) {
        // The exception may come before the row entered edit state, when there is nothing to
        // cancel. Otherwise the row must be released, or the next element would start on an
        // unfinished edit.
        if (zeile.State() != TDataSetState::dsBrowse)
            zeile.Cancel();
        return TInventurFolge::Fehlerhaft;
    }
    return TInventurFolge::Geaendert;
}

TInventurFolge TInventurEinleser::Anlegen(const TInventurElement &element, qint64 artikel, qint64 lager)
{
    try {
        FListe.Append();
        // Set explicitly, because the default from cbOnNewRecord follows the list's own filter,
        // which may name another day or none.
        FListe.Set_STICHTAG(QDateTime(FStichtag.date(), QTime(0, 0)));
        FListe.Set_ARTIKELLFDNR(int(artikel));
        FListe.Set_LAGERLFDNR(int(lager));
        InventurWerte(FListe, element);
        FListe.Post();
        // The article's and the store's columns of the new row in the list.
        FListe.RefreshRow();
    } catch (const Exception &) {
        if (FListe.State() != TDataSetState::dsBrowse)
            FListe.Cancel();
        return TInventurFolge::Fehlerhaft;
    }
    return TInventurFolge::Angelegt;
}

QByteArray InventurDateiLesen(const QString &datei)
{
    QFile file(datei);
    if (!file.open(QIODevice::ReadOnly))
        throw EInventurDatei(QStringLiteral("Die Datei %1 konnte nicht gelesen werden:\r\n%2")
                                 .arg(datei, file.errorString()));
    return file.readAll();
}

} // namespace

// Whole days since day zero plus the elapsed part of the day: 6:00 on the day after day zero gives
// 1.25. An invalid moment gives 0, which InventurAusTagnummer turns back into a null date.
double InventurTagnummer(const QDateTime &moment)
{
    if (!moment.isValid())
        return 0;
    const qint64 tage = kInventurTagNull.date().daysTo(moment.date());
    return double(tage) + double(moment.time().msecsSinceStartOfDay()) / double(kInventurMsProTag);
}

QDateTime InventurAusTagnummer(double tage)
{
    if (tage == 0)
        return QDateTime();
    // Rounding down keeps the day's fraction positive before day zero as well: -0.25 splits into
    // day -1 and 0.75, that is 18:00 on the day before. A fraction that rounds up to a full day
    // moves on to the next midnight through addMSecs.
    const qint64 ganz = qint64(std::floor(tage));
    const qint64 ms = qRound64((tage - double(ganz)) * double(kInventurMsProTag));
    return QDateTime(kInventurTagNull.date().addDays(ganz), QTime(0, 0)).addMSecs(ms);
}

void InventurXmlSchreiben(TCustomInventur &liste, const QString &datei, const TInventurSchritt &schritt)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartElement(kInventurRoot);
    xml.writeAttribute(QStringLiteral("VersionMajor"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("VersionMinor"), QStringLiteral("0"));
    for (liste.First(); !liste.Eof(); liste.Next()) {
        // A false from the step ends only the walk. The root is still closed and the rows written
        // so far are saved as a complete document.
        if (schritt && !schritt())
            break;
        InventurDS(xml, liste);
    }
    xml.writeEndElement();
    // The writer opens its indented output with a line break of its own.
    if (text.startsWith(u'\n'))
        text.remove(0, 1);
    // QSaveFile writes beside the target and replaces it only on commit, so a failed export leaves
    // an existing file as it was.
    QSaveFile file(datei);
    // The encoding named here must match what InventurLatin1 produces.
    const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n" + InventurLatin1(text) + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EInventurDatei(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden:\r\n%2")
                                 .arg(datei, file.errorString()));
}

TInventurImport InventurXmlLesen(const QString &datei, const QDateTime &stichtag, TCustomInventur &liste,
                                 const TInventurSchritt &schritt)
{
    const TInventurDokument dokument = InventurDokumentLesen(InventurDateiLesen(datei));
    TInventurImport ergebnis;
    // Tested before the root's name, so a document without child elements gives an empty result
    // whatever its root is called.
    if (dokument.Elemente.empty())
        return ergebnis;
    if (dokument.Root.compare(kInventurRoot, Qt::CaseInsensitive) != 0)
        throw EInventurDatei(QStringLiteral("Keine gültigen Inventurdaten!"));
    TInventurEinleser einleser(stichtag, liste);
    // The list's grid shows the new rows once, at the end.
    liste.DisableControls();
    // The guard switches the controls on again even when the step callback or a lookup throws.
    const auto zeigen = qScopeGuard([&liste] { liste.EnableControls(); });
    for (const TInventurElement &element : dokument.Elemente) {
        if (schritt && !schritt())
            break;
        // Counted before the outcome is known, so elements passed over are included: 10 elements
        // with 4 added, 3 changed and 1 faulty leave 2 passed over.
        ++ergebnis.Elemente;
        switch (einleser.Lesen(element)) {
        case TInventurFolge::Angelegt: ++ergebnis.Angelegt; break;
        case TInventurFolge::Geaendert: ++ergebnis.Geaendert; break;
        case TInventurFolge::Fehlerhaft: ++ergebnis.Fehlerhaft; break;
        case TInventurFolge::Uebergangen: break;
        }
    }
    return ergebnis;
}

QString InventurImportMeldung(const TInventurImport &ergebnis)
{
    // Fixed to German so that the counts match the German text on any system: 1234 appears as
    // "1.234".
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QString text = QStringLiteral("Es wurden %1 Importdatensätze bearbeitet:\r\n%2 Inventurdatensätze wurden "
                                  "angelegt,\r\n%3 Inventurdatensätze wurden geändert,\r\n%4 Inventurdatensätze waren "
                                  "fehlerhaft.")
                       .arg(deutsch.toString(ergebnis.Elemente), deutsch.toString(ergebnis.Angelegt),
                            deutsch.toString(ergebnis.Geaendert), deutsch.toString(ergebnis.Fehlerhaft));
    // The hint also appears when no element failed but none led to a change, for example when all
    // were passed over.
    if (ergebnis.Angelegt + ergebnis.Geaendert == 0 || ergebnis.Fehlerhaft > 0)
        text += QStringLiteral("\r\n\r\nBitte beachten, dass Inventurbuchungen nur dann\r\neingelesen werden können, "
                               "wenn die Artikelstammdaten\r\nexistieren.");
    return text;
}
