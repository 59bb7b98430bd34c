// The HTML reader of the master-data import: the page is read into Qt's
// rich-text document, whose tables are the page's tables in the order
// they open (a table inside a cell follows the table that holds it). A
// table's cells are the values, white space collapsed as a browser shows
// it; a cell spanning several columns fills the first of them.

#include "tools/impquelle.h"

#include "base/codepage.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

QString PageText(const QString &datei)
{
    QFile file(datei);
    if (!file.open(QIODevice::ReadOnly))
        throw EImpQuelle(file.errorString());
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0'))
        throw EImpQuelle(QStringLiteral("Die Datei enthält Binärdaten und ist keine HTML-Seite."));
    // The page's own charset (byte order mark or meta tag); without one UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    return decoder.isValid() ? decoder.decode(bytes) : FromAnsi(bytes);
}

void CollectTables(QTextFrame *frame, QList<QTextTable *> &tables)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables << table;
        CollectTables(child, tables);
    }
}

QString CellText(const QTextTableCell &cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return text.trimmed();
}

class THtmlSeite {
public:
    explicit THtmlSeite(const QString &datei)
    {
        FDocument.setHtml(PageText(datei));
        CollectTables(FDocument.rootFrame(), FTables);
    }

    int Count() const { return int(FTables.size()); }

    QList<QVariantList> Zeilen(int index) const
    {
        const QTextTable *table = FTables.at(index);
        QList<QVariantList> rows;
        for (int r = 0; r < table->rows(); ++r) {
            QVariantList row;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                row << (cell.row() == r && cell.column() == c ? QVariant(CellText(cell)) : QVariant());
            }
            rows << row;
        }
        return rows;
    }

private:
    QTextDocument FDocument;
    QList<QTextTable *> FTables;
};

QStringList Numbers(int count)
{
    QStringList numbers;
    for (int i = 1; i <= count; ++i)
        numbers << QString::number(i);
    return numbers;
}

} // namespace

QList<QVariantList> LeseHTMLZeilen(const QString &datei, const QString &tabelle)
{
    const THtmlSeite seite(datei);
    return seite.Zeilen(ImpTabellenIndex(Numbers(seite.Count()), tabelle, QStringLiteral("keine Tabelle")));
}

QStringList HTMLTabellen(const QString &datei)
{
    return Numbers(THtmlSeite(datei).Count());
}
