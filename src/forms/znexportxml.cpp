/*
 * Writes the prolog and the opening root element in Open, one element per row in ExportRow, and
 * the closing root element in Close. All text goes through WriteStream of the base class.
 */
#include "forms/znexportxml.h"

#include "base/verove.h"
#include "forms/znexportpipe.h"

bool TZNXMLExport::Open()
{
    const bool opened = TZNStreamExport::Open();
    WriteStream(QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-1\" standalone=\"yes\"?>\r\n"));
    WriteStream(u'<' + Topname + QStringLiteral(">\r\n"));
    return opened;
}

void TZNXMLExport::Close()
{
    // The closing element belongs to whatever was written, also after a failed row.
    WriteStream(QStringLiteral("</") + Topname + QStringLiteral(">\r\n"));
    // The base class flushes and commits here, so the closing element has to be written before it.
    TZNStreamExport::Close();
}

void TZNXMLExport::ExportRow()
{
    // Attributes belong in the start tag but their columns may come after element columns, so both
    // kinds are gathered first and written afterwards.
    QString attributes;
    QString elements;
    for (int i = 0; i < ZNExportPipe->Count(); ++i) {
        TZNExportBaseItem &item = ZNExportPipe->Items(i);
        if (!CanExportField(item))
            continue;
        const QString value = XMLEncode(ValueOf(item));
        if (item.IsXMLTag)
            attributes += item.Name + QStringLiteral("=\"") + value + QStringLiteral("\" ");
        else
            elements += QStringLiteral("    <") + item.Name + u'>' + value + QStringLiteral("</") + item.Name +
                        QStringLiteral(">\r\n");
    }
    // With an attribute Nr of 5 and the Levelname Row the start tag reads <Row Nr="5" >.
    if (attributes.isEmpty())
        WriteStream(QStringLiteral("  <") + Levelname + QStringLiteral(">\r\n"));
    else
        WriteStream(QStringLiteral("  <") + Levelname + u' ' + attributes + QStringLiteral(">\r\n"));
    WriteStream(elements);
    WriteStream(QStringLiteral("  </") + Levelname + QStringLiteral(">\r\n"));
    TZNStreamExport::ExportRow();
}
