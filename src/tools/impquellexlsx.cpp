// The .xlsx reader of the master-data import: the workbook's zip opened
// with libzip, its parts read with Qt's XML stream reader. The workbook
// names the sheets and, through its relations, their parts; cells hold
// shared strings, inline strings, numbers, booleans and error texts. A
// number whose cell format is a date or time format is a date (the 1904
// date system too); other numbers are decimals at their 15 significant
// digits, as Excel shows them.

#include "tools/impquelle.h"

#include "base/zipparts.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// The limits of an .xlsx sheet, whose last column is XFD. Indexes are 0-based and must stay below
// them. ReadSheet and ReadRow test them before they fill their lists up to an index, so a wild
// number in the file cannot make them grow without bound.
constexpr int kMaxZeile = 1048576;
constexpr int kMaxSpalte = 16384;

struct TBlatt {
    QString Name;
    QString Teil; // the sheet's part in the zip
};

// Being noreturn, it can end a branch in a function that has to return a value.
[[noreturn]] void Kaputt(const QString &teil, const QString &grund)
{
    throw EImpQuelle(QStringLiteral("Der Teil \"%1\" der Arbeitsmappe ist ungültig: %2").arg(teil, grund));
}

// To be called after a read loop: atEnd is also true once the reader has met an error, so without
// this test a part cut off in the middle would pass for a short one.
void CheckXml(const QXmlStreamReader &xml, const QString &teil)
{
    if (xml.hasError())
        Kaputt(teil, QStringLiteral("Zeile %1, Spalte %2: %3")
                         .arg(xml.lineNumber())
                         .arg(xml.columnNumber())
                         .arg(xml.errorString()));
}

// The text of a shared or inline string: its runs, without phonetic hints.
QString StringText(QXmlStreamReader &xml)
{
    // Expects the reader on the start tag of the string or run and leaves it on the matching end
    // tag. A run is read by the same function one level down, so two runs with the texts "Ab" and
    // "c" give "Abc". Anything else, such as run properties, is skipped whole.
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("t"))
            text += xml.readElementText();
        else if (xml.name() == QLatin1String("r"))
            text += StringText(xml);
        else
            xml.skipCurrentElement();
    }
    return text;
}

// "BC12" -> column 54 (0-based); -1 without letters.
int SpalteOf(QStringView reference)
{
    // Letters are digits from 1 to 26 in base 26. For "BC12", B gives 2, C gives 2 * 26 + 3 = 55,
    // the digit 1 ends the loop, and 55 - 1 is column 54.
    int column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c.unicode() - u'A' + 1);
        // Stopping at the fourth letter keeps the sum far from overflow. Three letters can still
        // exceed the sheet, as ZZZ does with 18277; ReadRow refuses those.
        if (++letters > 3)
            return -1;
    }
    return letters ? column - 1 : -1;
}

// Decides by the id alone for the built-in formats and by the format code for those the workbook
// defines, whose ids begin at 164.
bool IsDatumFormat(int id, QString code)
{
    // The built-in date and time formats, including those of the East Asian locales. The file need
    // not hold a code for them.
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    if (id < 164)
        return false;
    // Literal texts, escaped characters and [colour] or [condition] parts say nothing.
    static const QRegularExpression literal(QStringLiteral("\"[^\"]*\"|\\\\.|\\[[^\\]]*\\]"));
    // Without this step the letters in a colour or a unit would count as date parts: [Red]0.00 has
    // a d but is left as 0.00, no date. A format such as [h]:mm loses its hours but is still
    // recognised by the m.
    code.remove(literal);
    code = code.toLower();
    for (const QChar c : {u'd', u'm', u'y', u'h', u's'})
        if (code.contains(c))
            return true;
    return false;
}

// Opening reads just the relations and the sheet list; shared strings and styles wait until Zeilen
// needs cells, so listing the sheets of a large workbook stays cheap. FStrings is appended to by
// each Zeilen call, so an object is meant to read one sheet.
class TXlsx {
public:
    explicit TXlsx(const QString &datei) : FZip(datei)
    {
        if (!FZip.IsOpen())
            throw EImpQuelle(QStringLiteral("Die Datei ist keine Excel-Arbeitsmappe (.xlsx)."));
        // The relations come first because ReadWorkbook looks up each sheet's part in FSheetParts;
        // in the other order no sheet would be found.
        ReadRelations();
        ReadWorkbook();
    }

    QStringList Blaetter() const
    {
        QStringList names;
        for (const TBlatt &blatt : FBlaetter)
            names << blatt.Name;
        return names;
    }

    QList<QVariantList> Zeilen(int index)
    {
        // Both tables must be filled before the sheet is read, since cells refer to them by index.
        ReadSharedStrings();
        ReadStyles();
        return ReadSheet(FBlaetter.at(index).Teil);
    }

private:
    // With required false, a part that is not in the zip comes back empty. A part that is there
    // but cannot be read raises in both cases.
    QByteArray Part(const QString &name, bool required) const
    {
        if (!required && !FZip.Contains(name))
            return QByteArray();
        QByteArray bytes;
        QString grund;
        if (!FZip.Read(name, bytes, grund))
            Kaputt(name, grund);
        return bytes;
    }

    // Targets of the workbook's relations by id, and the parts of shared strings and styles.
    void ReadRelations()
    {
        const QString teil = QStringLiteral("xl/_rels/workbook.xml.rels");
        QXmlStreamReader xml(Part(teil, true));
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Relationship"))
                continue;
            const QString type = xml.attributes().value(QLatin1String("Type")).toString();
            QString target = xml.attributes().value(QLatin1String("Target")).toString();
            // A target with a leading slash counts from the root of the zip, others from the
            // folder xl. Both "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" become
            // "xl/worksheets/sheet1.xml".
            target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
            // Only the end of the type is compared, because its beginning differs between the
            // transitional and the strict form of the format.
            if (type.endsWith(QLatin1String("/worksheet")))
                FSheetParts.insert(xml.attributes().value(QLatin1String("Id")).toString(), target);
            else if (type.endsWith(QLatin1String("/sharedStrings")))
                FSharedStringsTeil = target;
            else if (type.endsWith(QLatin1String("/styles")))
                FStylesTeil = target;
        }
        CheckXml(xml, teil);
    }

    void ReadWorkbook()
    {
        const QString teil = QStringLiteral("xl/workbook.xml");
        QXmlStreamReader xml(Part(teil, true));
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("workbookPr")) {
                // A missing attribute gives an empty value and so leaves the 1900 date system.
                const auto date1904 = xml.attributes().value(QLatin1String("date1904"));
                F1904 = date1904 == QLatin1String("1") || date1904 == QLatin1String("true");
            } else if (xml.name() == QLatin1String("sheet")) {
                QString id;
                // The relation id stands in a namespace, usually written r:id. Comparing the local
                // name finds it whatever prefix the file uses.
                for (const QXmlStreamAttribute &attribute : xml.attributes())
                    if (attribute.name() == QLatin1String("id"))
                        id = attribute.value().toString();
                // Chart sheets have no cells.
                if (FSheetParts.contains(id))
                    FBlaetter << TBlatt{xml.attributes().value(QLatin1String("name")).toString(), FSheetParts.value(id)};
            }
        }
        CheckXml(xml, teil);
    }

    void ReadSharedStrings()
    {
        // A workbook without texts may lack this part. FStrings then stays empty, and Cell refuses
        // any reference into it.
        if (FSharedStringsTeil.isEmpty())
            return;
        QXmlStreamReader xml(Part(FSharedStringsTeil, true));
        // Each si element is appended, even one with an empty text, because cells refer to strings
        // by their position in this list.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
                FStrings << StringText(xml);
        CheckXml(xml, FSharedStringsTeil);
    }

    // The cell formats (by their index) that show a date or a time.
    void ReadStyles()
    {
        if (FStylesTeil.isEmpty())
            return;
        QXmlStreamReader xml(Part(FStylesTeil, true));
        // Format codes by numFmtId. The styles part lists its numFmt elements before cellXfs, so
        // one pass is enough to have the codes ready when the cell formats are reached.
        QHash<int, QString> codes;
        // xf elements also occur in cellStyleXfs. Only those inside cellXfs are what a cell's s
        // attribute counts, so the others must not advance xf.
        bool inCellXfs = false;
        int xf = 0;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs"))
                inCellXfs = false;
            if (token != QXmlStreamReader::StartElement)
                continue;
            const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
            if (xml.name() == QLatin1String("numFmt"))
                codes.insert(id, xml.attributes().value(QLatin1String("formatCode")).toString());
            else if (xml.name() == QLatin1String("cellXfs"))
                inCellXfs = true;
            else if (inCellXfs && xml.name() == QLatin1String("xf")) {
                if (IsDatumFormat(id, codes.value(id)))
                    FDatumStile.insert(xf);
                // Counted for date formats and others alike, as the position is the index.
                ++xf;
            }
        }
        CheckXml(xml, FStylesTeil);
    }

    QList<QVariantList> ReadSheet(const QString &teil)
    {
        QXmlStreamReader xml(Part(teil, true));
        QList<QVariantList> rows;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("row"))
                continue;
            // Files leave out empty rows, so the row's own number decides where it goes; a row
            // without one follows the last. With 2 rows read, r="5" gives index 4, and indexes 2
            // and 3 become empty rows. A number that does not parse gives -1 and is refused.
            const int r = xml.attributes().hasAttribute(QLatin1String("r"))
                              ? xml.attributes().value(QLatin1String("r")).toInt() - 1
                              : int(rows.size());
            if (r < 0 || r >= kMaxZeile)
                Kaputt(teil, QStringLiteral("die Zeilennummer %1 ist ungültig.").arg(r + 1));
            while (rows.size() <= r)
                rows << QVariantList();
            // The reference into rows stays valid because nothing is added to rows while ReadRow
            // runs.
            ReadRow(xml, rows[r], teil);
        }
        CheckXml(xml, teil);
        return rows;
    }

    void ReadRow(QXmlStreamReader &xml, QVariantList &row, const QString &teil)
    {
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("c")) {
                xml.skipCurrentElement();
                continue;
            }
            const int column = xml.attributes().hasAttribute(QLatin1String("r"))
                                   ? SpalteOf(xml.attributes().value(QLatin1String("r")))
                                   : int(row.size());
            if (column < 0 || column >= kMaxSpalte)
                Kaputt(teil, QStringLiteral("eine Zellbezeichnung ist ungültig."));
            // Reads up to the cell's end tag, so the reader stands right for the next cell even
            // when the value is dropped.
            const QVariant value = Cell(xml, teil);
            // Null cells are not stored, so a row ends at its last filled cell and rows may differ
            // in length. With only A and D filled, the row has 4 values, two of them null.
            if (value.isNull())
                continue;
            while (row.size() <= column)
                row << QVariant();
            row[column] = value;
        }
    }

    QVariant Cell(QXmlStreamReader &xml, const QString &teil)
    {
        const QString type = xml.attributes().value(QLatin1String("t")).toString();
        const int style = xml.attributes().value(QLatin1String("s")).toInt();
        QString v;
        QString inline_;
        bool hasInline = false;
        // The children are collected first and interpreted afterwards, because the reader must
        // reach the end tag of the cell whatever its type is.
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("v"))
                v = xml.readElementText();
            else if (xml.name() == QLatin1String("is")) {
                inline_ = StringText(xml);
                hasInline = true;
            } else
                xml.skipCurrentElement();
        }
        if (type == QLatin1String("inlineStr"))
            return hasInline ? QVariant(inline_) : QVariant();
        // A cell that carries only a format has no v element and counts as empty.
        if (v.isNull())
            return QVariant();
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = v.toInt(&ok);
            // The index comes from the file, so it is tested before the list is accessed.
            if (!ok || index < 0 || index >= FStrings.size())
                Kaputt(teil, QStringLiteral("ein Verweis auf einen Text ist ungültig."));
            return FStrings.at(index);
        }
        if (type == QLatin1String("b"))
            return v.trimmed() == QLatin1String("1");
        // The text result of a formula and an error such as #DIV/0! are both taken as they stand.
        if (type == QLatin1String("str") || type == QLatin1String("e"))
            return v;
        if (type == QLatin1String("d"))
            return ImpWandzeit(v, Qt::ISODate);
        // What remains is a number, the type of a cell without a t attribute.
        bool ok = false;
        const double number = v.toDouble(&ok);
        if (!ok)
            Kaputt(teil, QStringLiteral("\"%1\" ist keine Zahl.").arg(v));
        // Dates are stored as day numbers, and the 1904 system starts 1462 days later. Its day
        // 42735 becomes 44197, which is 1 January 2021 in the 1900 system that ImpTageDatum is
        // given.
        if (FDatumStile.contains(style))
            return ImpTageDatum(F1904 ? number + 1462 : number);
        return ImpZahl(number);
    }

    TZipParts FZip;
    QHash<QString, QString> FSheetParts;
    QString FSharedStringsTeil, FStylesTeil;
    QList<TBlatt> FBlaetter;
    QStringList FStrings;
    // Positions in cellXfs, compared with the s attribute of a cell.
    QSet<int> FDatumStile;
    bool F1904 = false;
};

} // namespace

QList<QVariantList> LeseXlsxZeilen(const QString &datei, const QString &blatt)
{
    TXlsx xlsx(datei);
    // The sheet index is worked out from the names before Zeilen starts, and FBlaetter keeps the
    // same order for both.
    return xlsx.Zeilen(ImpTabellenIndex(xlsx.Blaetter(), blatt, QStringLiteral("kein Tabellenblatt")));
}

QStringList XlsxBlaetter(const QString &datei)
{
    return TXlsx(datei).Blaetter();
}
