/*
 * Builds the document body as WordprocessingML text in memory and packs it into a zip only in
 * Close. Type adds runs to FParagraph; Separator moves a finished cell on to FTableRow, and
 * FinishTableRow or EndParagraph moves the result on to FBody. A cell, row or paragraph is
 * finished only when the next one begins, so the last one is still open when Close starts and is
 * completed there. Close then writes the file and hands it to the desktop.
 */
#include "forms/znexportword.h"

#include "base/exceptions.h"
#include "base/format.h"
#include "base/runtempfolder.h"
#include "base/savefile.h"
#include "base/verove.h"
#include "base/zdshellapi.h"
#include "base/zdstr.h"
#include "forms/znexportpipe.h"
#include "forms/zipwriter.h"

#include <QUuid>

namespace {

const QString WordParagraphStart = QStringLiteral("<w:p>");
const QString WordParagraphEnd = QStringLiteral("</w:p>");

// Runs of a text: tabs and line breaks become their own elements.
QString WordRuns(const QString &text)
{
    QString runs;
    QString pending;
    const auto flush = [&] {
        // Without xml:space="preserve" a word processor may drop blanks at the start or end of a
        // run.
        if (!pending.isEmpty())
            runs += QStringLiteral("<w:r><w:t xml:space=\"preserve\">") + XMLEncode(pending) + QStringLiteral("</w:t></w:r>");
        pending.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            flush();
            runs += c == u'\t' ? QStringLiteral("<w:r><w:tab/></w:r>") : QStringLiteral("<w:r><w:br/></w:r>");
            // CR LF counts as one break: "a\r\nb" gives the run a, one break and the run b.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            pending += c;
        }
    }
    flush();
    return runs;
}

} // namespace

bool TZNWordExport::Open()
{
    FBody.clear();
    FParagraph.clear();
    FTableRow.clear();
    if (AsTable) {
        int columns = 0;
        // Only exportable columns are counted, so the 64th of these is the first to be deselected.
        // The change is made on the pipe's own items, before the base class opens.
        for (int i = 0; i < ZNExportPipe->Count(); ++i)
            if (TZNExportBaseItem &item = ZNExportPipe->Items(i); CanExportField(item) && ++columns > MaxTableColumns)
                item.Selected = false;
        // The table element opened here is closed in Close, after the last row.
        FBody += QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>"
                                "<w:top w:val=\"single\"/><w:left w:val=\"single\"/><w:bottom w:val=\"single\"/>"
                                "<w:right w:val=\"single\"/><w:insideH w:val=\"single\"/><w:insideV w:val=\"single\"/>"
                                "</w:tblBorders></w:tblPr>");
    }
    FOpen = true;
    return TZNExport::Open();
}

void TZNWordExport::Type(const QString &text)
{
    FParagraph += WordRuns(text);
}

void TZNWordExport::EndParagraph()
{
    FBody += WordParagraphStart + FParagraph + WordParagraphEnd;
    FParagraph.clear();
}

// Before every field but the first of a row: the next cell, or the separator.
void TZNWordExport::Separator()
{
    if (WrittenFields() == 0)
        return;
    if (!AsTable) {
        Type(FeldTrenner);
        return;
    }
    // This closes the cell of the field before. The last cell of a row has no successor and is
    // left to FinishTableRow.
    FTableRow += QStringLiteral("<w:tc>") + WordParagraphStart + FParagraph + WordParagraphEnd + QStringLiteral("</w:tc>");
    FParagraph.clear();
}

void TZNWordExport::ExportTitleField(TZNExportBaseItem &item)
{
    Separator();
    Type(item.Name);
    TZNExport::ExportTitleField(item);
}

// Joins the cells gathered so far with the one still in FParagraph. For three fields, Separator
// has stored two cells and the third is added here.
void TZNWordExport::FinishTableRow()
{
    FBody += QStringLiteral("<w:tr>") + FTableRow + QStringLiteral("<w:tc>") + WordParagraphStart + FParagraph +
             WordParagraphEnd + QStringLiteral("</w:tc></w:tr>");
    FTableRow.clear();
    FParagraph.clear();
}

void TZNWordExport::ExportRow()
{
    // A new row first finishes the one before it; WrittenRows is 0 at the first row, when there is
    // nothing to finish.
    if (WrittenRows() > 0 && AsTable) {
        FinishTableRow();
    } else if (WrittenRows() > 0) {
        // Other separators go through Type, so a lone "\n" becomes a line break inside the same
        // paragraph.
        if (ZeilenTrenner == QLatin1String("\r") || ZeilenTrenner == QLatin1String("\r\n"))
            EndParagraph();
        else
            Type(ZeilenTrenner);
    }
    TZNExport::ExportRow();
}

void TZNWordExport::ExportField(TZNExportBaseItem &item)
{
    Separator();
    QString value = ValueOf(item);
    if (Trim)
        value = ::Trim(value);
    // Line breaks have to go before Type, which would turn them into break elements.
    if (NoCRLF)
        value = RemoveCRLF(value);
    Type(value);
    TZNExport::ExportField(item);
}

QString TZNWordExport::DocumentXml() const
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                          "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                          "<w:body>") +
           FBody + QStringLiteral("</w:body></w:document>");
}

void TZNWordExport::Close()
{
    TZNExport::Close();
    // Clearing the flag here makes a second Close, or one without Open, end without writing a
    // document.
    if (!std::exchange(FOpen, false))
        return;
    // The last row (or cell) still being typed.
    if (AsTable) {
        // Without a written row there is no open cell, and finishing would add a row with one
        // empty cell.
        if (WrittenRows() > 0)
            FinishTableRow();
        FBody += QStringLiteral("</w:tbl><w:p/>");
    } else {
        // Runs even when nothing was typed, so a text document holds at least one paragraph.
        EndParagraph();
    }
    TZipWriter zip;
    // The package needs three parts that agree: the content types and the relationship both name
    // word/document.xml, so renaming that part means changing all three.
    zip.Add(QStringLiteral("[Content_Types].xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Override PartName=\"/word/document.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
            "</Types>");
    zip.Add(QStringLiteral("_rels/.rels"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
            "Target=\"word/document.xml\"/></Relationships>");
    zip.Add(QStringLiteral("word/document.xml"), DocumentXml().toUtf8());
    FBody.clear();

    const QString folder = RunTempFolder();
    if (folder.isEmpty())
        throw EFCreateError(QStringLiteral("Der temporäre Ordner kann nicht angelegt werden."));
    // The folder name is joined without a separator, so it has to end in one. Twelve hexadecimal
    // digits of a new UUID give each run its own file, and a document still open from an earlier
    // run is not overwritten.
    FDocumentFileName = folder + QStringLiteral("Export-") + QUuid::createUuid().toString(QUuid::Id128).left(12) +
                        QStringLiteral(".docx");
    WriteSaveFile(FDocumentFileName, zip.Bytes());
    HandleShellExec(nullptr, QStringLiteral("open"), FDocumentFileName);
}
