/*
 * Turns a marketplace CSV list into one XML order document. ConvertAmazonCSV reads the counter and
 * hands it by reference to ConvertRecords, which splits the text with TCSVReader, drops faulty and
 * already staged records and has AppendOrder write the others. StagedMarketplaceOrders finds
 * earlier orders by searching the stored documents for the very text AppendOrder produces, so the
 * tags ORDER_INFO and ORDER_AID and the encoding must stay the same in both.
 */
#include "shop/amazoncsv.h"

#include "base/verove.h"
#include "db/prgdata.h"
#include "db/vavoraror.h"
#include "schema/boundstatement.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QHash>
#include <QSet>


namespace {

constexpr int kCSVSpalten = 16;
const QString kZaehlerKey = QStringLiteral("AtrXMLImpAmazonAtrID");

QString Element(const char *tag, const QString &value)
{
    const QString name = QLatin1String(tag);
    return u'<' + name + u'>' + XMLEncode(value) + QStringLiteral("</") + name + u'>';
}

// Prices come as "EUR 12,90": the currency goes, the number stays.
QString Stripped(const QString &value)
{
    if (value.startsWith(QLatin1String("Eur "), Qt::CaseInsensitive))
        return value.mid(4);
    return value;
}

// Needs all 16 fields, as it reads up to f[15]. f[8] serves as order number and as product model,
// f[12] as ORDER_TID and as TRANSACTIONID.
void AppendOrder(QStringList &out, const QStringList &f, int orderID)
{
    out << QStringLiteral("<ORDER_INFO>") << QStringLiteral("<ORDER_HEADER>")
        << Element("ORDER_ID", QString::number(orderID)) << Element("ORDER_AID", f[8]) << Element("ORDER_TID", f[12])
        << Element("ORDER_DATE", f[11]) << QStringLiteral("</ORDER_HEADER>") << QStringLiteral("<BILLING_ADDRESS>")
        << Element("COMPANY", f[1]) << Element("NAME", f[0]) << Element("STREET", f[2]) << Element("STREET2", f[3])
        << Element("ZIP", f[5]) << Element("CITY", f[4]) << Element("COUNTRY", f[6]) << Element("EMAIL", f[15])
        << Element("TRANSACTIONID", f[12]) << QStringLiteral("</BILLING_ADDRESS>") << QStringLiteral("<ORDER_PRODUCTS>")
        << QStringLiteral("<PRODUCT>") << Element("PRODUCTS_MODEL", f[8]) << Element("PRODUCTS_QUANTITY", f[10])
        << Element("PRODUCTS_NAME", f[7]) << Element("PRODUCTS_PRICE", Stripped(f[13]))
        << Element("PRODUCTS_SKU", f[9]) << QStringLiteral("<PRODUCTS_TAX>7</PRODUCTS_TAX>")
        << QStringLiteral("</PRODUCT>") << QStringLiteral("</ORDER_PRODUCTS>") << QStringLiteral("<ORDER_TOTAL>")
        << QStringLiteral("<TOTAL>") << QStringLiteral("<TOTAL_TITLE>Versandkosten</TOTAL_TITLE>")
        << Element("TOTAL_VALUE", Stripped(f[14])) << QStringLiteral("<TOTAL_CLASS>ot_shipping</TOTAL_CLASS>")
        << QStringLiteral("<TOTAL_TAX>7</TOTAL_TAX>") << QStringLiteral("</TOTAL>") << QStringLiteral("</ORDER_TOTAL>")
        << QStringLiteral("</ORDER_INFO>");
}

} // namespace

namespace {

// Reads a CSV text character by character into records.
class TCSVReader {
public:
    // For one text only: records and line count are not reset, so SplitCSV makes a new reader for
    // each call.
    QList<TCSVRecord> Read(const QString &text);

private:
    void Take(const QString &text, qsizetype &i);
    void EndRecord();

    QList<TCSVRecord> FRecords;
    TCSVRecord FRecord;
    QString FFeld;
    int FZeile = 0;
    bool FQuoted = false;
    bool FFeldAnfang = true;
    bool FInhalt = false; // the record holds anything, a comma included
};

QList<TCSVRecord> TCSVReader::Read(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        Take(text, i);
    // The last line may lack its line break, so its record is closed here. Offen is set first
    // because EndRecord copies it into the list and keeps an otherwise empty record for it.
    FRecord.Offen = FQuoted;
    EndRecord();
    return FRecords;
}

void TCSVReader::Take(const QString &text, qsizetype &i)
{
    const QChar c = text[i];
    // Counted before the quote check, so breaks inside quoted fields count as well and later
    // records still report their true line.
    if (c == u'\n')
        ++FZeile;
    if (FQuoted) {
        // Within quotes, two quotes give one and the index skips the second; a single one ends the
        // quoting. So "a ""b"", c" becomes the one field a "b", c.
        if (c != u'"')
            FFeld += c;
        else if (i + 1 < text.size() && text[i + 1] == u'"')
            FFeld += text[++i];
        else
            FQuoted = false;
        return;
    }
    // Only a CR directly before LF is dropped. This returns before FInhalt is set, so a line of
    // nothing but CR LF stays empty.
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
        return;
    if (c == u'\n') {
        EndRecord();
        FRecord.Zeile = FZeile;
        return;
    }
    FInhalt = true;
    if (c == u'"' && FFeldAnfang) {
        FQuoted = true;
    } else if (c == u',') {
        FRecord.Felder << FFeld;
        FFeld.clear();
        FFeldAnfang = true;
        return;
    } else {
        FFeld += c;
    }
    FFeldAnfang = false;
}

void TCSVReader::EndRecord()
{
    // A line of blanks or of an empty pair of quotes is dropped, but a lone comma makes a record
    // of two empty fields, which then fails the column count.
    const bool leer = !FInhalt || (FRecord.Felder.isEmpty() && FFeld.trimmed().isEmpty() && !FRecord.Offen);
    if (!leer) {
        FRecord.Felder << FFeld;
        FRecords << FRecord;
    }
    FRecord = TCSVRecord();
    FFeld.clear();
    FFeldAnfang = true;
    FInhalt = false;
}

} // namespace

QList<TCSVRecord> SplitCSV(const QString &text)
{
    return TCSVReader().Read(text);
}

namespace {

// The marketplace order numbers (as their element "<ORDER_AID>...") of the
// lists staged before: each staged row's own order of its document.
QSet<QString> StagedMarketplaceOrders()
{
    TZNDBProvider &provider = *PrgData().Provider;
    QHash<qint64, QList<int>> staged; // document -> the orders of it staged
    for (const QList<QVariant> &row :
         TBoundStatement(provider, QStringLiteral("select XMLID, AUFTRAGXMLPOS from IMPAUFTRAG where HERKUNFT = 'D'")).Rows())
        staged[row.value(0).toLongLong()] << row.value(1).toInt();
    QSet<QString> orders;
    TBoundStatement document(provider, QStringLiteral("select first 1 XMLDATA from IMPAUFTRAG where XMLID = :XMLID "
                                                      "and XMLDATA is not null"));
    for (auto it = staged.cbegin(); it != staged.cend(); ++it) {
        // One row of the batch keeps its document (impauftragdokument.h).
        const QString text = document.Value({{QStringLiteral("XMLID"), it.key()}}).toString();
        if (!text.contains(QLatin1String("<ORDER_AID>")))
            continue; // no list of ours
        const QStringList infos = text.split(QStringLiteral("<ORDER_INFO>"));
        for (const int index : it.value()) {
            // The piece before the first ORDER_INFO is the document's head, so position 0 of a
            // staged row is piece 1. A position beyond the end gives an empty string and adds
            // nothing.
            const QString info = infos.value(index + 1);
            const qsizetype begin = info.indexOf(QLatin1String("<ORDER_AID>"));
            const qsizetype end = info.indexOf(QLatin1String("</ORDER_AID>"));
            if (begin >= 0 && end > begin)
                orders << info.mid(begin, end - begin);
        }
    }
    return orders;
}

QString ConvertRecords(const QString &csvText, const std::function<void(const QString &)> &log, int &zaehler,
                       int &fehler)
{
    // A list imported again (left in its folder) brings no order twice.
    const QSet<QString> staged = StagedMarketplaceOrders();
    QStringList out{QStringLiteral("<ORDER>")};
    for (const TCSVRecord &record : SplitCSV(csvText)) {
        // Checked first: an unclosed quote swallows the rest of the text, so the field count would
        // say nothing about the cause.
        if (record.Offen) {
            ++fehler;
            log(QStringLiteral("Fehler in Zeile %1: Das Anführungszeichen eines Feldes wird nicht geschlossen")
                    .arg(record.Zeile));
            continue;
        }
        if (record.Felder.size() != kCSVSpalten) {
            ++fehler;
            log(QStringLiteral("Fehler in Zeile %1: Ungültige Spaltenanzahl (%2)").arg(record.Zeile).arg(record.Felder.size()));
            continue;
        }
        if (staged.contains(QStringLiteral("<ORDER_AID>") + XMLEncode(record.Felder[8]))) {
            log(QStringLiteral("Zeile %1: Die Bestellung %2 wurde schon importiert und wird übersprungen.")
                    .arg(record.Zeile)
                    .arg(record.Felder[8]));
            continue;
        }
        AppendOrder(out, record.Felder, zaehler);
        // Only a written order uses up a number: with the counter at 41 and the second of three
        // records faulty, the orders get 41 and 42, and 43 is stored.
        ++zaehler;
    }
    out << QStringLiteral("</ORDER>");
    return out.join(QStringLiteral("\r\n"));
}

} // namespace

TAmazonCSV ConvertAmazonCSV(const QString &csvText, const std::function<void(const QString &)> &log)
{
    int zaehler = SysSetup().ReadInteger(kZaehlerKey);
    TAmazonCSV csv;
    try {
        csv.Xml = ConvertRecords(csvText, log, zaehler, csv.Fehler);
    } catch (...) {
        // The numbers handed out stay taken: staged orders keep theirs.
        try {
            // A failure to store is only logged here, so that the rethrow below still passes on
            // the error that stopped the conversion.
            SysSetup().WriteInteger(kZaehlerKey, zaehler);
        } catch (const std::exception &e) {
            DGS().LogException(e, QStringLiteral("ConvertAmazonCSV: Zähler nicht gespeichert."));
        }
        throw;
    }
    SysSetup().WriteInteger(kZaehlerKey, zaehler);
    return csv;
}
