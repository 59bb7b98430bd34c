/*
 * Turns the characters that fail IsAnsiText into a German message for the user. For a row,
 * CheckStorableText has the text fields gathered as pairs of shown name and text, the list
 * overload builds the message from them, and a message that is not empty is raised as
 * EUserMessage. The empty string thus serves as the result "nothing to refuse" all the way
 * through.
 */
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

} // namespace

QStringList UnstorableCharacters(const QString &text)
{
    return CharactersOutside(text, IsAnsiText);
}

QString UnstorableTextMessage(const TDataSet &rows)
{
    QList<TNamedText> texts;
    for (const auto &field : rows.Fields())
        if (HoldsText(*field))
            texts.append({ShownName(*field), field->AsString()});
    // A row without text fields passes an empty list and so gets an empty message.
    return UnstorableTextMessage(texts);
}

QString UnstorableTextMessage(const QList<TNamedText> &texts)
{
    QStringList lines;
    for (const TNamedText &text : texts)
        if (!IsAnsiText(text.Text))
            lines << text.Name + QStringLiteral(": ") + UnstorableCharacters(text.Text).join(QStringLiteral(", "));
    // Heading and closing request are added after this test, since CheckStorableText raises on a
    // message that is not empty.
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
