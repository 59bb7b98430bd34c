// The text reader of the master-data import: records end with CR LF (a
// lone LF too), fields are split at the separator, and a field that starts
// with the qualifier runs to its closing qualifier, a doubled qualifier
// standing for one, separators and line breaks inside it kept. A data row
// with more fields than the title line is kept apart (TImpQuelle::Ueberzaehlig);
// each data row knows the line it starts on (TImpQuelle::Dateizeilen).

#include "tools/impquelle.h"

#include "base/codepage.h"

#include <QFile>
#include <QStringDecoder>

namespace {

QString DecodeText(const QByteArray &bytes, bool utf8)
{
    if (!utf8)
        return FromAnsi(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw EImpQuelle(QStringLiteral("Der Text ist kein gültiges UTF-8."));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// Splits the whole text into records of fields.
class TTextSplitter {
public:
    TTextSplitter(const QString &text, QChar separator, QChar qualifier)
        : FText(text), FSeparator(separator), FQualifier(qualifier)
    {
    }

    QList<QStringList> Records()
    {
        QList<QStringList> records;
        while (FPos < FText.size()) {
            FStartLines << FLine;
            records << Record();
        }
        return records;
    }
    // The line each record of Records starts on (1-based).
    const QList<int> &StartLines() const { return FStartLines; }

private:
    QStringList Record()
    {
        QStringList fields;
        for (;;) {
            fields << Field();
            if (FPos >= FText.size())
                return fields;
            const QChar c = FText.at(FPos++);
            if (c == FSeparator)
                continue;
            if (c == u'\r' && FPos < FText.size() && FText.at(FPos) == u'\n')
                ++FPos;
            ++FLine;
            return fields;
        }
    }

    QString Field()
    {
        if (FPos < FText.size() && !FQualifier.isNull() && FText.at(FPos) == FQualifier)
            return QualifiedField();
        const qsizetype start = FPos;
        while (FPos < FText.size() && !IsEnd(FText.at(FPos)))
            ++FPos;
        return FText.mid(start, FPos - start);
    }

    QString QualifiedField()
    {
        const int openedIn = FLine;
        QString value;
        for (++FPos;; ++FPos) {
            if (FPos >= FText.size())
                throw EImpQuelle(QStringLiteral("Das Textbegrenzungszeichen %1 aus Zeile %2 wird nicht geschlossen.")
                                     .arg(FQualifier)
                                     .arg(openedIn));
            const QChar c = FText.at(FPos);
            if (c == u'\n')
                ++FLine;
            if (c != FQualifier) {
                value += c;
                continue;
            }
            if (FPos + 1 < FText.size() && FText.at(FPos + 1) == FQualifier) {
                value += c;
                ++FPos;
                continue;
            }
            ++FPos;
            break;
        }
        // Text between the closing qualifier and the separator belongs to the field.
        while (FPos < FText.size() && !IsEnd(FText.at(FPos)))
            value += FText.at(FPos++);
        return value;
    }

    bool IsEnd(QChar c) const { return c == FSeparator || c == u'\r' || c == u'\n'; }

    const QString &FText;
    QChar FSeparator, FQualifier;
    qsizetype FPos = 0;
    int FLine = 1;
    QList<int> FStartLines;
};

} // namespace

TImpQuelle LeseTextQuelle(const TImpQuellFormat &format)
{
    QFile file(format.Datei);
    if (!file.open(QIODevice::ReadOnly))
        throw EImpQuelle(file.errorString());
    const QByteArray bytes = file.readAll();
    // No text file holds a zero byte; a binary file read as text would give garbage rows.
    if (bytes.contains('\0'))
        throw EImpQuelle(QStringLiteral("Die Datei enthält Binärdaten und ist keine Textdatei."));
    const QString text = DecodeText(bytes, format.Utf8);
    TTextSplitter splitter(text, format.Trennzeichen, format.Textbegrenzer);
    const QList<QStringList> records = splitter.Records();
    const int first = qMax(1, format.ErsteZeile);
    const int titel = first > 1 && records.size() >= first - 1 ? int(records.at(first - 2).size()) : 0;
    QHash<int, QStringList> ueberzaehlig;
    QList<QVariantList> rows;
    for (int i = 0; i < records.size(); ++i) {
        const QStringList &record = records.at(i);
        const bool zuViele = titel > 0 && i >= first - 1 && record.size() > titel;
        if (zuViele)
            ueberzaehlig.insert(i - (first - 1), record);
        QVariantList row;
        for (const QString &value : zuViele ? record.mid(0, titel) : record)
            row << value;
        rows << row;
    }
    TImpQuelle quelle = ImpQuelleAusZeilen(rows, format.ErsteZeile);
    quelle.Ueberzaehlig = ueberzaehlig;
    quelle.Dateizeilen = splitter.StartLines().mid(quelle.ErsteZeile - 1);
    quelle.TitelFelder = titel;
    return quelle;
}
