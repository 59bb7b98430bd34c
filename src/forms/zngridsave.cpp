/*
 * Turns a table of captions and rows into an HTML, XML or XLSX file. Each of the three save
 * functions builds the complete document in memory first and then hands its bytes to
 * CommitGridSave, so a failure while building leaves the target untouched. Values become text
 * through GridSaveText, except that the XLSX writer stores numbers as numbers where it can.
 * Failures in making the workbook or writing the file are raised as EGridSaveError.
 */
#include "forms/zngridsave.h"

#include "base/bcd.h"
#include "base/exceptions.h"
#include "base/savefile.h"
#include "forms/xlsxworkbook.h"

#include <QDir>
#include <QXmlStreamWriter>
#include <xlsxwriter.h>

namespace {

QString GridSaveText(const QVariant &value)
{
    // TBcd is a type of the program's own, unknown to QVariant's built-in conversions, so its text
    // comes from its own ToString.
    if (value.metaType() == QMetaType::fromType<TBcd>())
        return value.value<TBcd>().ToString();
    return value.toString();
}

// Does not return, so callers may use what they have just checked without an else branch.
[[noreturn]] void GridSaveFailed(const QString &fileName, const QString &reason)
{
    throw EGridSaveError(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2")
                             .arg(QDir::toNativeSeparators(fileName), reason));
}

// The saved file is replaced only once it is complete.
void CommitGridSave(const QString &fileName, const QByteArray &bytes)
{
    // A stream error is raised again as EGridSaveError with the same message, so a caller has one
    // type to catch for all three formats.
    try {
        WriteSaveFile(fileName, bytes);
    } catch (const EStreamError &e) {
        throw EGridSaveError(e.Message());
    }
}

} // namespace

void SaveGridTableToHTML(const TGridTable &table, const QString &fileName)
{
    QString html = QStringLiteral("<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"></head><body>\r\n"
                                  "<table border=\"1\">\r\n<tr>");
    // Captions and values are escaped, so a text such as "a<b" shows as typed instead of opening a
    // tag.
    for (const QString &caption : table.Captions)
        html += QStringLiteral("<th>") + caption.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\r\n");
    for (const QVariantList &row : table.Rows) {
        html += QStringLiteral("<tr>");
        for (const QVariant &value : row)
            html += QStringLiteral("<td>") + GridSaveText(value).toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\r\n");
    }
    html += QStringLiteral("</table>\r\n</body></html>\r\n");
    // The bytes must be UTF-8, as the page's meta tag declares that charset.
    CommitGridSave(fileName, html.toUtf8());
}

void SaveGridTableToXML(const TGridTable &table, const QString &fileName)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Tabelle"));
    for (const QVariantList &row : table.Rows) {
        xml.writeStartElement(QStringLiteral("Zeile"));
        // A field takes its name from the caption at the same index, so the shorter list ends the
        // loop: a row of five values under three captions writes three fields. The writer escapes
        // names and texts itself.
        for (qsizetype i = 0; i < row.size() && i < table.Captions.size(); ++i) {
            xml.writeStartElement(QStringLiteral("Feld"));
            xml.writeAttribute(QStringLiteral("Name"), table.Captions[i]);
            xml.writeCharacters(GridSaveText(row[i]));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    CommitGridSave(fileName, bytes);
}

namespace {

void WriteXlsxCell(lxw_worksheet *sheet, int row, int column, const QVariant &value)
{
    // An invalid variant leaves the cell empty instead of holding an empty string.
    if (!value.isValid())
        return;
    const QByteArray text = GridSaveText(value).toUtf8();
    // The numeric variant types are settled here; TBcd is a custom type without a case label and
    // is tested after the switch.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(column), value.toDouble(), nullptr);
        return;
    default:
        break;
    }
    // A spreadsheet holds numbers as doubles; the text keeps the exact digits
    // where a decimal has more than a double carries.
    if (value.metaType() == QMetaType::fromType<TBcd>() && value.value<TBcd>() == TBcd::FromDouble(value.value<TBcd>().ToDouble())) {
        // Reached only when the decimal comes back unchanged from the trip through double; other
        // decimals fall through to the text cell below.
        worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(column), value.value<TBcd>().ToDouble(), nullptr);
        return;
    }
    worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), text.constData(), nullptr);
}

} // namespace

void SaveGridTableToXLSX(const TGridTable &table, const QString &fileName)
{
    TXlsxWorkbook book;
    // Checked before the first worksheet call, which needs a workbook.
    if (!book.Book())
        GridSaveFailed(fileName, book.Error());
    lxw_worksheet *sheet = workbook_add_worksheet(book.Book(), nullptr);
    for (qsizetype c = 0; c < table.Captions.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), table.Captions[c].toUtf8().constData(), nullptr);
    // Sheet row 0 holds the captions, so Rows[0] goes to sheet row 1.
    for (size_t r = 0; r < table.Rows.size(); ++r)
        for (qsizetype c = 0; c < table.Rows[r].size(); ++c)
            WriteXlsxCell(sheet, int(r) + 1, int(c), table.Rows[r][c]);
    QByteArray bytes;
    QString error;
    // Closing the workbook yields the finished bytes, so it has to come before the commit.
    if (!book.Close(bytes, error))
        GridSaveFailed(fileName, error);
    CommitGridSave(fileName, bytes);
}
