#include "db/storabletext.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "db/dataset.h"
#include "db/field.h"

namespace {

bool HoldsText(const TField &field)
{
    switch (field.DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftMemo:
        return !field.Calculated();
    default:
        return false;
    }
}

// The name a user reads: the column's label; the column itself where it has
// none ("-" marks a column without a caption).
QString ShownName(const TField &field)
{
    const QString label = field.DisplayLabel();
    return label.isEmpty() || label == u"-" ? field.FieldName() : label;
}

// Each character the character set lacks, once, in the order typed.
QStringList Unstorable(const QString &text)
{
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A letter beyond the first 65536 comes as two halves: named whole.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!IsAnsiText(character) && !found.contains(character))
            found << character;
        i += length - 1;
    }
    return found;
}

} // namespace

QString UnstorableTextMessage(const TDataSet &rows)
{
    QList<TNamedText> texts;
    for (const auto &field : rows.Fields())
        if (HoldsText(*field))
            texts.append({ShownName(*field), field->AsString()});
    return UnstorableTextMessage(texts);
}

QString UnstorableTextMessage(const QList<TNamedText> &texts)
{
    QStringList lines;
    for (const TNamedText &text : texts)
        if (!IsAnsiText(text.Text))
            lines << text.Name + QStringLiteral(": ") + Unstorable(text.Text).join(QStringLiteral(", "));
    if (lines.isEmpty())
        return QString();
    return QStringLiteral("Diese Zeichen kann die Datenbank nicht speichern:\r\n\r\n") + lines.join(QStringLiteral("\r\n"))
           + QStringLiteral("\r\n\r\nBitte ändern Sie die Eingabe. Es wurde nichts gespeichert.");
}

void CheckStorableText(const TDataSet &rows)
{
    if (const QString message = UnstorableTextMessage(rows); !message.isEmpty())
        throw EUserMessage(message);
}
