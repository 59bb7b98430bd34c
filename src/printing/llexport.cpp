/*
 * Turns the laid-out pages of a job into the bytes of an export file and writes them.
 * WriteLLExport checks the format first, then builds the complete output in memory, through
 * WriteLLPdf for PDF or the text and HTML builders, and makes the folder and the file last. The
 * format check and the refusal message share the list in LLExportFormats. WriteLLPdf can also be
 * called alone with a device of the caller's.
 */
#include "printing/llexport.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/savefile.h"
#include "printing/llexportfolder.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Two pages with the lines a and b give a, line feed, form feed, b, line feed before
// ToAnsiFileText converts them, so a form feed opens each page after the first.
QByteArray TextBytes(const TLLPages &pages)
{
    QStringList parts;
    for (const TLLPage &page : pages)
        parts << LLPageTextLines(page).join(u'\n');
    return ToAnsiFileText(parts.join(QStringLiteral("\n\f")) + u'\n');
}

QString Html(const QString &text)
{
    return text.toHtmlEscaped();
}

QString HtmlMm(double value)
{
    return QString::number(value, 'f', 2) + QStringLiteral("mm");
}

QString HtmlItem(const TLLDisplayItem &item)
{
    const QRectF &r = item.RectMm;
    const QString box = QStringLiteral("left:%1;top:%2;width:%3;height:%4;").arg(HtmlMm(r.x()), HtmlMm(r.y()), HtmlMm(r.width()),
                                                                              HtmlMm(r.height()));
    switch (item.Kind) {
    case TLLDisplayItem::TKind::Text: {
        // Indexed by the numeric value of Align, so the order must match that enum.
        static const char *const aligns[] = {"left", "center", "right"};
        // The multi-argument arg fills the places in one pass, so a %1 inside the printed text
        // stays as it is.
        return QStringLiteral("<div style=\"%1font:%2%3%4pt '%5';text-align:%6\">%7</div>")
            .arg(box, item.Font.Italic ? QStringLiteral("italic ") : QString(),
                 item.Font.Bold ? QStringLiteral("bold ") : QString(), QString::number(item.Font.SizePt),
                 Html(item.Font.Family), QLatin1String(aligns[int(item.Align)]), Html(item.Text));
    }
    case TLLDisplayItem::TKind::Rect:
        return QStringLiteral("<div style=\"%1border:%2 solid %3;%4\"></div>")
            .arg(box, HtmlMm(item.PenWidthMm), item.PenColor.name(),
                 item.FillColor.isValid() ? QStringLiteral("background:%1;").arg(item.FillColor.name()) : QString());
    case TLLDisplayItem::TKind::Line: {
        const QRectF bounds = QRectF(item.LineMm.p1(), item.LineMm.p2()).normalized();
        return QStringLiteral("<div style=\"left:%1;top:%2;width:%3;height:%4;border-top:%5 solid %6\"></div>")
            .arg(HtmlMm(bounds.x()), HtmlMm(bounds.y()), HtmlMm(bounds.width()), HtmlMm(0), HtmlMm(item.PenWidthMm), item.PenColor.name());
    }
    case TLLDisplayItem::TKind::Image: {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        item.Picture.save(&buffer, "PNG");
        return QStringLiteral("<img style=\"%1\" src=\"data:image/png;base64,%2\">")
            .arg(box, QString::fromLatin1(png.toBase64()));
    }
    }
    return {};
}

// A page block is positioned relative and its children absolute, so an item's millimetres count
// from the top left corner of its own page. Items keep their order, so a later one covers an
// earlier one where they overlap.
QByteArray HtmlBytes(const TLLPages &pages, const QString &title)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"><title>%1</title>\n"
                                  "<style>.seite{position:relative;margin:1em auto;background:#fff;"
                                  "box-shadow:0 0 4px #888}.seite>*{position:absolute;white-space:pre}</style>"
                                  "</head><body style=\"background:#ddd\">\n")
                       .arg(Html(title));
    for (const TLLPage &page : pages) {
        html += QStringLiteral("<div class=\"seite\" style=\"width:%1;height:%2\">\n").arg(HtmlMm(page.WidthMm), HtmlMm(page.HeightMm));
        for (const TLLDisplayItem &item : page.Items)
            html += HtmlItem(item) + u'\n';
        html += QStringLiteral("</div>\n");
    }
    return (html + QStringLiteral("</body></html>\n")).toUtf8();
}

} // namespace

// A format added here also needs its own branch in WriteLLExport, which writes whatever is neither
// PDF nor TXT as HTML.
QStringList LLExportFormats()
{
    return {QStringLiteral("PDF"), QStringLiteral("TXT"), QStringLiteral("HTML")};
}

QString LLExportFormat(const QString &format)
{
    // Blanks at the ends and case do not matter: " pdf " gives PDF, while doc gives an empty
    // string.
    const QString upper = format.trimmed().toUpper();
    return LLExportFormats().contains(upper) ? upper : QString();
}

QString LLExportFilter(const QString &format)
{
    const QString upper = LLExportFormat(format);
    if (upper == QLatin1String("TXT"))
        return QStringLiteral("Textdateien (*.txt)|*.txt");
    if (upper == QLatin1String("HTML"))
        return QStringLiteral("HTML-Dateien (*.html)|*.html;*.htm");
    // Serves PDF and also a format the engine does not write.
    return QStringLiteral("PDF-Dateien (*.pdf)|*.pdf");
}

QString LLExportFormatRefused(const QString &format)
{
    return QStringLiteral("Das Exportformat \"%1\" kann nicht geschrieben werden.\r\nMöglich sind: %2.")
        .arg(format, LLExportFormats().join(QStringLiteral(", ")));
}

bool WriteLLPdf(QIODevice &device, const TLLPages &pages, const QString &title)
{
    QPdfWriter writer(&device);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tessaro"));
    writer.setResolution(600);
    // The first page exists as soon as the painter begins, so its size must be set before that.
    if (!pages.empty())
        writer.setPageLayout(LLPageLayout(pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // A layout takes effect with the next page begun, so it is set before newPage.
            writer.setPageLayout(LLPageLayout(pages[i]));
            writer.newPage();
        }
        PaintLLPage(painter, pages[i]);
    }
    // Ending the painter completes the document; before this the device does not hold a whole PDF.
    return painter.end();
}

bool WriteLLExport(const QString &format, const QString &fileName, const TLLPages &pages, const QString &title,
                   QString &errorText)
{
    const QString upper = LLExportFormat(format);
    if (upper.isEmpty()) {
        errorText = LLExportFormatRefused(format);
        return false;
    }
    // The whole file first: TSaveFile puts it in place only when the disk took all of it.
    QByteArray bytes;
    if (upper == QLatin1String("PDF")) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A failure here returns before the folder or the file is touched.
        if (!WriteLLPdf(buffer, pages, title)) {
            errorText = QStringLiteral("Die Exportdatei \"%1\" konnte nicht geschrieben werden.").arg(fileName);
            return false;
        }
    } else {
        bytes = upper == QLatin1String("TXT") ? TextBytes(pages) : HtmlBytes(pages, title);
    }
    try {
        LLMakeExportFolder(fileName);
        WriteSaveFile(fileName, bytes);
    } catch (const EFCreateError &e) {
        errorText = QStringLiteral("Die Exportdatei \"%1\" kann nicht angelegt werden:\r\n%2").arg(fileName, e.Message());
        return false;
    } catch (const EStreamError &e) {
        errorText = QStringLiteral("Die Exportdatei \"%1\" konnte nicht geschrieben werden.\r\n%2").arg(fileName, e.Message());
        return false;
    }
    return true;
}
