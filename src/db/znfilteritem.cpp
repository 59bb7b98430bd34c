/*
 * Turns one filter condition into SQL, binds its value and words it for the user. SQL and SetParam
 * must agree: both build the parameter names from the item's index and treat an equal date, "is
 * null" and raw SQL apart. So the values have to be bound while the conditions still stand in the
 * order the statement was generated from. OperatorSQL picks the operator and StrValue adds the
 * wildcards; both ask BeginsAsStarting, which keeps operator and value matched.
 */
#include "db/znfilteritem.h"

#include "base/formatsettings.h"
#include "base/zdstr.h"
#include "db/sqltrim.h"
#include "db/sqltimestamp.h"
#include "db/znfilteritems.h"

#include <QRegularExpression>

namespace {

// Indexed by the TFilterOP value, so the order must follow the enum. The four " like " entries are
// foLike, foBegins, foEnds and foIsIn, which differ only in the wildcards StrValue adds.
const char *const kOpSQL[kFilterOPCount] = {
    "=", "<>", ">", "<", ">=", "<=", " like ", " like ", " like ", " like ", " is null",
};
const char *const kOpText[kFilterOPCount] = {
    "=", "<>", ">", "<", ">=", "<=", " like ", " beginnt mit ", " endet mit ", " enthält ", " ist Null",
};
// Both link tables are indexed by TFilterLink and must keep its order.
const char *const kLinkSQL[kFilterLinkCount] = {"and", "or", "and not", "or not"};
const char *const kLinkText[kFilterLinkCount] = {"und", "oder", "und nicht", "oder nicht"};

QString NumberedName(const char *prefix, int index) { return QString::fromLatin1(prefix) + QString::number(index); }

TSQLTimeStamp DayAt(const QDate &day, int hour, int minute, int second, int ms)
{
    return TSQLTimeStamp::FromDateTime(QDateTime(day, QTime(hour, minute, second, ms)));
}

void SetTimeStamp(TParam &param, const QDateTime &value)
{
    if (value.isValid())
        param.SetAsSQLTimeStamp(TSQLTimeStamp::FromDateTime(value));
    else
        param.Clear(); // no date: the comparison finds nothing
}

// The locale's date-time text; midnight shows the date alone.
QString LocaleDateTimeText(const QDateTime &value)
{
    if (!value.isValid())
        return QString();
    QString text = value.date().toString(FormatSettings().ShortDateFormat);
    if (value.time() != QTime(0, 0))
        text += u' ' + value.time().toString(FormatSettings().LongTimeFormat);
    return text;
}

} // namespace

QString FilterOpSQL(TFilterOP op) { return QString::fromUtf8(kOpSQL[op]); }
QString FilterOpText(TFilterOP op) { return QString::fromUtf8(kOpText[op]); }
QString FilterLinkSQL(TFilterLink link) { return QString::fromUtf8(kLinkSQL[link]); }
QString FilterLinkText(TFilterLink link) { return QString::fromUtf8(kLinkText[link]); }

// "KUNDE_1" passes; an empty name, "1KUNDE" or a name with a space or quote does not.
bool IsFilterIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    return identifier.match(name).hasMatch();
}

// Looked up afresh on each call, so moving an item within its collection also changes its
// parameter names.
int TFilterItem::Index() const { return FCollection ? FCollection->IndexOf(this) : -1; }

bool TFilterItem::Valid() const
{
    if (AsSQL)
        return !SQLText.isEmpty();
    return IsFilterIdentifier(TableName) && IsFilterIdentifier(FieldName);
}

// The leading "not" negates the whole comparison, because SQL binds it more loosely than the
// operator that follows. Trimming is applied inside upper(), the same nesting GetDisplayName
// shows.
QString TFilterItem::FieldSQL() const
{
    QString text;
    if (NotOp)
        text += QStringLiteral("not ");
    QString column = TableName + u'.' + FieldName;
    if (TrimField)
        column = TrimmedSQL(column);
    if (UpperField)
        column = QStringLiteral("upper(%1)").arg(column);
    return text + column;
}

QString TFilterItem::SQL() const
{
    if (!Valid())
        return QString();
    if (AsSQL)
        return SQLText.join(QStringLiteral("\r\n")).trimmed();
    const int n = Index();
    QString text = FieldSQL();
    // An equal date at index 2 becomes "between :ZNFilterVon2 and :ZNFilterBis2", which matches
    // any time on that day. The cast goes by the length with wildcards: "contains abcde" on a
    // column of 5 gives "%abcde%", 7 characters, and so "cast(:ZNFilter0 as varchar(7))" at index
    // 0.
    if (Op == foIsNull)
        text += FilterOpSQL(foIsNull);
    else if (ValueType == vtDateTime && Op == foEq)
        text += QStringLiteral(" between :%1 and :%2").arg(NumberedName("ZNFilterVon", n), NumberedName("ZNFilterBis", n));
    else if (ValueType == vtString && MaxLength > 0 && StrValue().size() > MaxLength)
        text += OperatorSQL() + QStringLiteral("cast(:%1 as varchar(%2))").arg(NumberedName("ZNFilter", n)).arg(StrValue().size());
    else
        text += OperatorSQL() + u':' + NumberedName("ZNFilter", n);
    return text;
}

void TFilterItem::SetParam(TParams &params) const
{
    // Raw SQL, "is null" and invalid conditions put no parameter into the statement, so looking
    // one up would raise.
    if (AsSQL || Op == foIsNull || !Valid() || ValueType == vtBlob)
        return;
    const int n = Index();
    if (ValueType == vtDateTime && Op == foEq) {
        // The whole day.
        TParam &von = params.ParamByName(NumberedName("ZNFilterVon", n));
        TParam &bis = params.ParamByName(NumberedName("ZNFilterBis", n));
        // With both bounds NULL the comparison is unknown for every row, so nothing is found, even
        // with "not" in front.
        if (!DValue.isValid()) {
            von.Clear();
            bis.Clear();
            return;
        }
        // The time in DValue is dropped: 14:30 still binds 00:00:00.000 to 23:59:59.999 of its
        // day.
        von.SetAsSQLTimeStamp(DayAt(DValue.date(), 0, 0, 0, 0));
        bis.SetAsSQLTimeStamp(DayAt(DValue.date(), 23, 59, 59, 999));
        return;
    }
    TParam &param = params.ParamByName(NumberedName("ZNFilter", n));
    switch (ValueType) {
    case vtString:
    case vtMemo: param.SetAsString(StrValue()); break;
    case vtDateTime:
        // "up to a day" without a time means up to the end of that day.
        if ((Op == foLt || Op == foLE) && DValue.isValid() && DValue.time() == QTime(0, 0))
            param.SetAsSQLTimeStamp(DayAt(DValue.date(), 23, 59, 59, 999));
        else
            SetTimeStamp(param, DValue);
        break;
    case vtBoolean: param.SetAsString(BValue ? QStringLiteral("J") : QStringLiteral("N")); break;
    case vtNumeric: param.SetAsBcd(NValue); break;
    case vtInteger: param.SetAsLargeInt(IValue); break;
    case vtBlob: break;
    }
}

QString TFilterItem::UpperedValue() const { return UpperValue ? AnsiUpperCase(SValue) : SValue; }

// Tests the value before wildcards are added: "Mei" runs as "starting with", while "M%i" stays a
// "like" and is bound as "M%i%". A memo value is no vtString and so uses "like" too.
bool TFilterItem::BeginsAsStarting() const
{
    if (Op != foBegins || ValueType != vtString)
        return false;
    const QString value = UpperedValue();
    return !value.contains(u'%') && !value.contains(u'_');
}

QString TFilterItem::OperatorSQL() const
{
    return BeginsAsStarting() ? QStringLiteral(" starting with ") : FilterOpSQL(Op);
}

// For the value "er", foEnds gives "%er" and foIsIn "%er%"; foLike and the comparisons pass it
// without added wildcards. SQL measures this same text for its cast, so both must come from here.
QString TFilterItem::StrValue() const
{
    QString value = UpperedValue();
    if (Op == foEnds || Op == foIsIn)
        value.prepend(u'%');
    if ((Op == foBegins && !BeginsAsStarting()) || Op == foIsIn)
        value.append(u'%');
    return value;
}

QString TFilterItem::ValueDisplayText() const
{
    switch (ValueType) {
    case vtDateTime: return LocaleDateTimeText(DValue);
    case vtBoolean: return BValue ? QStringLiteral("True") : QStringLiteral("False");
    case vtNumeric: return NValue.ToString(-1, FormatSettings().DecimalSeparator);
    case vtBlob: return QStringLiteral("<Nicht erlaubt>");
    case vtInteger: return QString::number(IValue);
    case vtString:
    case vtMemo: break;
    }
    return SValue;
}

// Also works for an unfinished condition, which shows "<kein Feld>". The value appears without
// added wildcards, since the operator's wording already tells begins, ends or contains.
QString TFilterItem::GetDisplayName() const
{
    if (AsSQL)
        return SQLText.join(u' ').trimmed();
    QString text;
    if (NotOp)
        text += QStringLiteral("Not ");
    if (UpperField)
        text += QStringLiteral("upper(");
    if (TrimField)
        text += QStringLiteral("trim(");
    if (!TableName.isEmpty())
        text += TableName + u'.';
    text += FieldName.isEmpty() ? QStringLiteral("<kein Feld>") : FieldName;
    if (TrimField)
        text += u')';
    if (UpperField)
        text += u')';
    text += FilterOpText(Op);
    if (Op != foIsNull)
        text += UpperValue ? QStringLiteral("upper(%1)").arg(ValueDisplayText()) : ValueDisplayText();
    return text;
}

// FCollection is left out on purpose: a copy-constructed item belongs to no collection and has
// index -1, and an assigned one keeps its place. The copy constructor and operator= both rely on
// this list, so a new property must be added here or copies lose it.
void TFilterItem::Assign(const TFilterItem &source)
{
    if (&source == this)
        return;
    Level = source.Level;
    Link = source.Link;
    AsSQL = source.AsSQL;
    NotOp = source.NotOp;
    FieldName = source.FieldName;
    TableName = source.TableName;
    ValueType = source.ValueType;
    UpperField = source.UpperField;
    TrimField = source.TrimField;
    Op = source.Op;
    SValue = source.SValue;
    DValue = source.DValue;
    BValue = source.BValue;
    NValue = source.NValue;
    IValue = source.IValue;
    UpperValue = source.UpperValue;
    SQLText = source.SQLText;
    MaxLength = source.MaxLength;
}
