// The XML reader of the master-data import: below the root, every element
// of the row name is a row; its attributes and its child elements are the
// columns, in the order they first appear. Other elements are skipped.

#include "tools/impquelle.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace {

// Fills the caller's TImpQuelle, which must outlive it. FColumns gives the position of each name
// in Spalten; Set extends both together so that they stay in step.
class TXmlRows {
public:
    explicit TXmlRows(TImpQuelle &quelle) : FQuelle(quelle) {}

    void Read(QXmlStreamReader &xml, QString rowName)
    {
        if (!xml.readNextStartElement())
            return;
        while (xml.readNextStartElement()) {
            // Without a given row name, the first element below the root sets it for the rest of
            // the file.
            if (rowName.isEmpty())
                rowName = xml.name().toString();
            if (xml.name() == rowName)
                Row(xml);
            else
                xml.skipCurrentElement();
        }
    }

private:
    void Row(QXmlStreamReader &xml)
    {
        // Starts with a null for each column known so far, so a column this row lacks stays null.
        QVariantList row(FQuelle.Spalten.size());
        for (const QXmlStreamAttribute &attribute : xml.attributes())
            Set(row, attribute.name().toString(), attribute.value().toString());
        while (xml.readNextStartElement()) {
            const QString column = xml.name().toString();
            // Text inside nested elements is joined into the value; without this option a nested
            // element would be an error.
            Set(row, column, xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
        FQuelle.Zeilen << row;
    }

    void Set(QVariantList &row, const QString &column, const QString &value)
    {
        int index = FColumns.value(column, -1);
        if (index < 0) {
            index = int(FQuelle.Spalten.size());
            FColumns.insert(column, index);
            FQuelle.Spalten << column;
        }
        while (row.size() <= index)
            row << QVariant();
        // An attribute and a child element of the same name share one column, and the later value
        // replaces the earlier.
        row[index] = value;
    }

    TImpQuelle &FQuelle;
    QHash<QString, int> FColumns;
};

} // namespace

TImpQuelle LeseXMLQuelle(const QString &datei, const QString &zeilenelement)
{
    QFile file(datei);
    if (!file.open(QIODevice::ReadOnly))
        throw EImpQuelle(file.errorString());
    QXmlStreamReader xml(&file);
    TImpQuelle quelle;
    TXmlRows(quelle).Read(xml, zeilenelement.trimmed());
    // Read stops at the end of the root. Reading on to the end of the document also brings up
    // errors behind it.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError())
        throw EImpQuelle(QStringLiteral("Zeile %1, Spalte %2: %3")
                             .arg(xml.lineNumber())
                             .arg(xml.columnNumber())
                             .arg(xml.errorString()));
    // Rows read before a new column appeared are shorter. If the second row brings in a third
    // column, the first row gets a null for it here.
    for (QVariantList &row : quelle.Zeilen)
        while (row.size() < quelle.Spalten.size())
            row << QVariant();
    return quelle;
}
