/*
 * Writes the rows as one HTML table, piece by piece through WriteStream. Open sends the head and
 * the table's start tag, Close the end tags. ExportTitle and ExportRow put their row tags around
 * the base call, and the field methods write one cell each before calling their base. Column names
 * and cell values pass through HTMLConv.
 */
#include "forms/znexporthtml.h"

#include "base/zdstr.h"
#include "forms/znexportitem.h"

QString TZNHTMLExport::HTMLConv(const QString &text)
{
    // A cell without content would be drawn without its border by some browsers, so it gets a
    // non-breaking space.
    if (text.isEmpty())
        return QStringLiteral("&nbsp;");
    QString out;
    out.reserve(text.size());
    // One pass over the source, so the "&" of an inserted entity is not converted again: "a<b"
    // gives "a&lt;b". Characters not listed, such as "€", go out as they are.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QLatin1String("&quot;"); break;
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'Ä': out += QLatin1String("&Auml;"); break;
        case u'Ö': out += QLatin1String("&Ouml;"); break;
        case u'Ü': out += QLatin1String("&Uuml;"); break;
        case u'ß': out += QLatin1String("&szlig;"); break;
        case u'ä': out += QLatin1String("&auml;"); break;
        case u'ö': out += QLatin1String("&ouml;"); break;
        case u'ü': out += QLatin1String("&uuml;"); break;
        default: out += c;
        }
    }
    return out;
}

// Each attribute ends with a blank, so that Open can append the width directly. With Border,
// BorderSize 1, RowLine alone, LineSize 0 and no padding the result is "border=1 cellspacing=0
// rules=rows ".
QString TZNHTMLExport::TableAttributes() const
{
    QString attributes = Border ? QStringLiteral("border=%1 ").arg(BorderSize) : QStringLiteral("frame=void ");
    if (RowLine || ColLine)
        attributes += QStringLiteral("cellspacing=%1 ").arg(LineSize);
    if (RowLine && ColLine)
        attributes += QLatin1String("rules=all ");
    else if (RowLine)
        attributes += QLatin1String("rules=rows ");
    else if (ColLine)
        attributes += QLatin1String("rules=cols ");
    else
        attributes += QLatin1String("rules=none ");
    if (CellPadding > 0)
        attributes += QStringLiteral("cellpadding=%1 ").arg(CellPadding);
    return attributes;
}

bool TZNHTMLExport::Open()
{
    // The base Open comes first, as the head is already written to the stream.
    const bool opened = TZNStreamExport::Open();
    QString head = QStringLiteral("<html>\r\n<head>\r\n");
    if (!Title.isEmpty())
        head += QStringLiteral("<title>") + Title + QStringLiteral("</title>\r\n");
    if (!Author.isEmpty())
        head += QStringLiteral("<meta name=\"author\" content=\"") + Author + QStringLiteral("\">\r\n");
    if (!Description.isEmpty())
        head += QStringLiteral("<meta name=\"description\" content=\"") + Description + QStringLiteral("\">\r\n");
    head += QStringLiteral("</head>\r\n<body>\r\n<table ") + TableAttributes() + QStringLiteral("width=100%>\r\n");
    WriteStream(head);
    return opened;
}

void TZNHTMLExport::Close()
{
    // The end tags have to be written before the base class closes the stream.
    WriteStream(QStringLiteral("</table>\r\n</body>\r\n</html>\r\n"));
    TZNStreamExport::Close();
}

void TZNHTMLExport::ExportTitle()
{
    WriteStream(QStringLiteral("<thead><tr>\r\n"));
    TZNStreamExport::ExportTitle();
    WriteStream(QStringLiteral("</tr></thead>\r\n"));
}

void TZNHTMLExport::ExportTitleField(TZNExportBaseItem &item)
{
    WriteStream(QStringLiteral("<th>") + HTMLConv(item.Name) + QStringLiteral("</th>\r\n"));
    TZNStreamExport::ExportTitleField(item);
}

void TZNHTMLExport::ExportRow()
{
    WriteStream(QStringLiteral("<tr valign=top>\r\n"));
    TZNStreamExport::ExportRow();
    WriteStream(QStringLiteral("</tr>\r\n"));
}

namespace {

QString HtmlCellAlignment(TZNExportAlignment alignment)
{
    switch (alignment) {
    case TZNExportAlignment::taRightJustify: return QStringLiteral(" align=right");
    case TZNExportAlignment::taCenter: return QStringLiteral(" align=center");
    // Left is the default of a table cell and needs no attribute.
    default: return {};
    }
}

} // namespace

// Trimming comes before HTMLConv, so a value of blanks alone becomes empty and is shown as
// "&nbsp;" like an empty one.
void TZNHTMLExport::ExportField(TZNExportBaseItem &item)
{
    // Trim takes blanks, control characters and non-breaking spaces off.
    WriteStream(QStringLiteral("<td") + HtmlCellAlignment(item.Alignment) + u'>' +
                HTMLConv(::Trim(ValueOf(item))) + QStringLiteral("</td>\r\n"));
    TZNStreamExport::ExportField(item);
}
