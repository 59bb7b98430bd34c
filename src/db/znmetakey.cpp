/*
 * Compares, copies and exports the index and key descriptions of a table. The isIdentical methods
 * decide whether a live index or constraint can stay: the drop steps of TZNMetaTable look up the
 * partner by name with Find and remove a live object that fails the comparison. Names compare
 * without regard to case, and column lists without regard to order. Assign stamps the copy as
 * changed today, and WriteXML appends to the caller's list without clearing it.
 */
#include "db/znmetakey.h"

#include "base/verove.h"

#include <QRegularExpression>

// The sizes are compared first because the loop only looks up the names of other: {A, B, C}
// against {a, b} would otherwise pass. Two empty lists match.
bool SameNameSet(const QStringList &names, const QStringList &other)
{
    if (names.size() != other.size())
        return false;
    for (const QString &name : other)
        if (!ContainsName(names, name))
            return false;
    return true;
}

// ---- TZNIndex -------------------------------------------------------------------

TZNIndex::TZNIndex() : Erstellt(ZNToday()), Geaendert(ZNToday()) {}

// Erstellt is left alone, so the target keeps its own creation date, while Geaendert takes today
// instead of the source's value.
void TZNIndex::Assign(const TZNIndex &source)
{
    Indexname = source.Indexname;
    Descending = source.Descending;
    Fields = source.Fields;
    Expression = source.Expression;
    Deleted = source.Deleted;
    Ignore = source.Ignore;
    Bemerkung = source.Bemerkung;
    Geaendert = ZNToday();
}

namespace {

// An expression as the comparison sees it: without enclosing parentheses
// (the database keeps them), spaces collapsed, in capitals.
QString ComparableExpression(const QString &expression)
{
    // For example "( upper(Name) )" loses one pair of parentheses, stops at the letter u and gives
    // "UPPER(NAME)". Without this, an index whose expression comes back in parentheses would look
    // changed.
    QString text = expression.simplified();
    while (text.startsWith(u'(') && text.endsWith(u')'))
        text = text.mid(1, text.size() - 2).trimmed();
    return text.toUpper();
}

} // namespace

bool TZNIndex::isIdentical(const TZNIndex &other) const
{
    if (!SameName(Indexname, other.Indexname) || Descending != other.Descending)
        return false;
    // As soon as either side has an expression, the column lists are not compared: a declaration
    // fills Fields for its expression but the database gives none, so they would not match. An
    // expression against an empty one counts as different.
    if (!Expression.isEmpty() || !other.Expression.isEmpty())
        return ComparableExpression(Expression) == ComparableExpression(other.Expression);
    return SameNameSet(Fields, other.Fields);
}

bool TZNIndex::UsesColumn(const QString &fieldName) const
{
    if (ContainsName(Fields, fieldName))
        return true;
    // Whole identifiers are taken out of the expression, so column NAME is found in "upper(name)"
    // but not in "upper(NAME2)". Function names count as words too. The pattern is static and so
    // built once.
    static const QRegularExpression word(QStringLiteral("[A-Za-z_$][A-Za-z0-9_$]*"));
    for (const QRegularExpressionMatch &match : word.globalMatch(Expression))
        if (SameName(match.captured(), fieldName))
            return true;
    return false;
}

void TZNIndex::WriteXML(QStringList &lines) const
{
    lines << QStringLiteral("<Index Name=\"%1\">").arg(XMLEncode(Indexname));
    lines << (Descending ? QStringLiteral("<Order>Descending</Order>") : QStringLiteral("<Order>Ascending</Order>"));
    lines << QStringLiteral("<Fields>%1</Fields>").arg(XMLEncode(Fields.join(u',')));
    if (!Expression.isEmpty())
        lines << QStringLiteral("<Expression>%1</Expression>").arg(XMLEncode(Expression));
    if (!Bemerkung.isEmpty())
        lines << QStringLiteral("<Bemerkung>%1</Bemerkung>").arg(XMLEncode(Bemerkung));
    lines << QStringLiteral("<Erstellt>%1</Erstellt>").arg(XMLEncode(ZNDateTimeText(Erstellt)));
    lines << QStringLiteral("<Geaendert>%1</Geaendert>").arg(XMLEncode(ZNDateTimeText(Geaendert)));
    lines << QStringLiteral("</Index>");
}

TZNIndex *TZNIndices::Find(const QString &name) const
{
    for (TZNIndex &index : *this)
        if (SameName(index.Indexname, name))
            return &index;
    return nullptr;
}

// ---- TZNKey ---------------------------------------------------------------------

TZNKey::TZNKey() : Erstellt(ZNToday()), Geaendert(ZNToday()) {}

void TZNKey::Assign(const TZNKey &source)
{
    Keyname = source.Keyname;
    KeyType = source.KeyType;
    Fields = source.Fields;
    ReferenceType = source.ReferenceType;
    Desttable = source.Desttable;
    Destfields = source.Destfields;
    OnDelete = source.OnDelete;
    OnUpdate = source.OnUpdate;
    Deleted = source.Deleted;
    Ignore = source.Ignore;
    Bemerkung = source.Bemerkung;
    Geaendert = ZNToday();
}

bool TZNKey::isIdentical(const TZNKey &other) const
{
    if (!SameName(Keyname, other.Keyname) || KeyType != other.KeyType || Fields.size() != other.Fields.size())
        return false;
    // The reference side counts only for a foreign key; differing values there on a primary or
    // unique key do not make it different.
    if (KeyType == ktForeignKey
        && (ReferenceType != other.ReferenceType || !SameName(Desttable, other.Desttable)
            || !SameNameSet(Destfields, other.Destfields) || OnDelete != other.OnDelete
            || OnUpdate != other.OnUpdate))
        return false;
    return SameNameSet(Fields, other.Fields);
}

void TZNKey::WriteXML(QStringList &lines) const
{
    lines << QStringLiteral("<Key Name=\"%1\">").arg(XMLEncode(Keyname));
    lines << QStringLiteral("<Keytype>%1</Keytype>").arg(XMLEncode(KeyTypeText(KeyType)));
    lines << QStringLiteral("<Fields>%1</Fields>").arg(XMLEncode(Fields.join(u',')));
    lines << (ReferenceType == rtInternal ? QStringLiteral("<ReferenceType>Internal</ReferenceType>")
                                          : QStringLiteral("<ReferenceType>Normal</ReferenceType>"));
    lines << QStringLiteral("<Desttable>%1</Desttable>").arg(XMLEncode(Desttable));
    lines << QStringLiteral("<Destfields>%1</Destfields>").arg(XMLEncode(Destfields.join(u',')));
    // The rule texts are fixed words without markup characters, so they go in unencoded.
    lines << QStringLiteral("<OnUpdate>%1</OnUpdate>").arg(ReferenceRuleText(OnUpdate));
    lines << QStringLiteral("<OnDelete>%1</OnDelete>").arg(ReferenceRuleText(OnDelete));
    lines << QStringLiteral("<Bemerkung>%1</Bemerkung>").arg(XMLEncode(Bemerkung));
    lines << QStringLiteral("<Erstellt>%1</Erstellt>").arg(XMLEncode(ZNDateTimeText(Erstellt)));
    lines << QStringLiteral("<Geaendert>%1</Geaendert>").arg(XMLEncode(ZNDateTimeText(Geaendert)));
    lines << QStringLiteral("<BeforeCreateSQL>%1</BeforeCreateSQL>").arg(XMLEncode(BeforeCreateSQL));
    lines << QStringLiteral("</Key>");
}

TZNKey *TZNKeys::Find(const QString &name) const
{
    for (TZNKey &key : *this)
        if (SameName(key.Keyname, name))
            return &key;
    return nullptr;
}
