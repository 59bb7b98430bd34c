/*
 * Turns typed search values into SQL conditions with matching bound parameters, and moves those
 * values to and from saved name=value lines. A setter stores the value, derives the set flag from
 * it and reports to the owning list, whose Changed flag is the state the items share. getFilter
 * and SetParameter then work from the stored value independently of each other, so for the text
 * items both must see the same value, and where the filter kind counts the same filterart, or the
 * SQL and its parameter no longer belong together. Restoring runs the other way: the line is
 * parsed first, and only a readable result reaches the setter.
 */
#include "db/znqueryfilteritems.h"

#include "base/stringlist.h"
#include "base/zdstr.h"
#include "db/sqltimestamp.h"
#include "db/sqltrim.h"
#include "db/znfiltererror.h"
#include "db/znfiltervalues.h"
#include "db/znqueryfilterlist.h"

namespace {

// Serves the error message of BadSavedValue only; quotes inside the text are not doubled, so it is
// no way to build SQL.
QString Quoted(const QString &text) { return QStringLiteral("\"%1\"").arg(text); }

// The user's own wildcards of a like pattern.
bool HasLikeWildcards(const QString &value) { return value.contains(u'%') || value.contains(u'_'); }

// A size of 0 or less stands for an unknown length: nothing fits it, and the callers end up with a
// cast. The limit is inclusive, so 10 characters fit a size of 10.
bool FitsColumn(qsizetype length, int size) { return size > 0 && length <= size; }

} // namespace

// ---------------------------------------------------------------- base

TZNQueryFilterBaseItem::TZNQueryFilterBaseItem(TZNQueryFilterList &list, const QString &tableAlias,
                                               const QString &columnName, const QString &paramName)
    : FList(list),
      FColumn(tableAlias.isEmpty() ? columnName : tableAlias + u'.' + columnName),
      FParamName(paramName.isEmpty() ? columnName : paramName)
{
}

// Reports a change only when the flag really flips. Setters whose new value matters while the item
// stays set therefore call MarkChanged themselves.
void TZNQueryFilterBaseItem::SetIsSet(bool value)
{
    if (FIsSet == value)
        return;
    FIsSet = value;
    MarkChanged();
}

void TZNQueryFilterBaseItem::MarkChanged() { FList.SetChanged(true); }

// The overrides empty their own value first and then come here. An item that was not set does not
// mark the list, as it added no condition before either.
void TZNQueryFilterBaseItem::ClearValue() { SetIsSet(false); }

// The overrides do not call this one: they pass the copied value to their Set_Value, so their flag
// follows from the value and not from the source's flag.
void TZNQueryFilterBaseItem::CopyValue(const TZNQueryFilterBaseItem &source) { SetIsSet(source.IsSet()); }

// Default for items without parameters of their own.
void TZNQueryFilterBaseItem::SetParameter(TParams &, int) const {}

// Callers treat empty text as "no value", so a missing line and a line with nothing after the "="
// have the same effect.
QString TZNQueryFilterBaseItem::SavedValue(const TStringList &lines, const QString &key)
{
    return lines.Values(key);
}

// Does not return, which lets a Parse method end with this call instead of a return statement.
void TZNQueryFilterBaseItem::BadSavedValue(const QString &key, const QString &value, const QString &expected)
{
    // The three texts go into one arg() call, which replaces the markers in a single pass. With
    // chained calls a saved value containing "%2" would itself be taken for a marker.
    throw EFilterError(QStringLiteral("Die gespeicherte Sucheinstellung %1=%2 ist ungültig: %3.")
                           .arg(key, Quoted(value), expected));
}

// ---------------------------------------------------------------- text search

// Everything the condition and the parameter of one search are made of.
struct TZNQueryFilterStringItem::TPlan {
    // The column as it stands in the condition, with any trim or upper() around it.
    QString ColumnText;
    // Brings its own blanks where it is a word, because getFilter joins the parts without adding
    // any.
    QString Operator;
    QString Value;        // the prepared value
    QString Leading;      // wildcard in front of the value ("%" or empty)
    QString Trailing;     // wildcard after the value
    // Decides whether Leading and Trailing go into the SQL text or into the parameter.
    TZNFilterParamMode Mode = TZNFilterParamMode::pmParam;
};

// A wrap or preparation outside its enum falls back to cwNone or vpAsEntered. The size is kept as
// given, since FitsColumn copes with 0 and negative sizes.
TZNQueryFilterStringItem::TZNQueryFilterStringItem(TZNQueryFilterList &list, const QString &tableAlias,
                                                   const QString &columnName, int size, int columnWrap,
                                                   int valuePrep, const QString &paramName)
    : TZNQueryFilterBaseItem(list, tableAlias, columnName, paramName),
      FSize(size),
      FColumnWrap(columnWrap >= cwNone && columnWrap <= cwTrimUpper ? columnWrap : cwNone),
      FValuePrep(valuePrep >= vpAsEntered && valuePrep <= vpTrimUpper ? valuePrep : vpAsEntered)
{
}

// The flag is judged by the text as entered, before any preparation.
void TZNQueryFilterStringItem::Set_Value(const QString &value)
{
    FValue = value;
    SetIsSet(!value.isEmpty());
    MarkChanged(); // the length of the value shapes the SQL (ParamMode)
}

// Works on a copy, so Value() and the saved line keep what the user entered. With vpTrimUpper, "
// Abc " is searched as "ABC" but saved as " Abc ".
QString TZNQueryFilterStringItem::PreparedValue() const
{
    QString value = FValue;
    if (FValuePrep == vpTrim || FValuePrep == vpTrimUpper)
        value = Trim(value);
    if (FValuePrep == vpUpper || FValuePrep == vpTrimUpper)
        value = AnsiUpperCase(value);
    return value;
}

bool TZNQueryFilterStringItem::IsLike() const { return HasLikeWildcards(PreparedValue()); }

// The one place where operator, wildcards and parameter mode are chosen; getFilter and
// SetParameter both call it, which keeps them in step. Example: "Muster" (6 characters) with
// filterart 3 gets a leading "%", 7 in all. Size 10 gives pmParam, size 6 gives pmConcatWildcards,
// and size 5 gives pmCastParam.
TZNQueryFilterStringItem::TPlan TZNQueryFilterStringItem::Plan(int filterart) const
{
    TPlan plan;
    plan.Value = PreparedValue();
    const bool isLike = HasLikeWildcards(plan.Value);

    // "containing" ignores letter case already: no upper() around the column.
    int wrap = FColumnWrap;
    // A value with the user's own wildcards becomes a like search, which does respect case, so
    // upper() must stay on the column there.
    if (filterart == 2 && !isLike && wrap == cwUpper)
        wrap = cwNone;
    else if (filterart == 2 && !isLike && wrap == cwTrimUpper)
        wrap = cwTrim;
    // Wrap and value preparation are separate settings that nothing here matches up. With cwUpper
    // and vpAsEntered, "abc" compared by "=" cannot equal the uppercased column unless the
    // collation ignores case.
    switch (wrap) {
    case cwTrim: plan.ColumnText = TrimmedSQL(Column()); break;
    case cwUpper: plan.ColumnText = QStringLiteral("upper(%1)").arg(Column()); break;
    case cwTrimUpper: plan.ColumnText = TrimmedSQL(QStringLiteral("upper(%1)").arg(Column())); break;
    default: plan.ColumnText = Column(); break;
    }

    // The user's wildcards only work with like, so it replaces the usual operator and the filter
    // kind merely adds a "%" at the open ends. "A%b" stays as it is for kind 0 and becomes "A%b%"
    // for 1, "%A%b%" for 2 and "%A%b" for 3.
    if (isLike) {
        plan.Operator = QStringLiteral(" like ");
        if (filterart == 1 || filterart == 2)
            plan.Trailing = QStringLiteral("%");
        if (filterart == 2 || filterart == 3)
            plan.Leading = QStringLiteral("%");
    } else {
        // "starting with" and "containing" need no wildcards. There is no such operator for "ends
        // with", so kind 3 uses like with a leading "%". An unknown kind is treated as equality.
        switch (filterart) {
        case 1: plan.Operator = QStringLiteral(" starting with "); break;
        case 2: plan.Operator = QStringLiteral(" containing "); break;
        case 3:
            plan.Operator = QStringLiteral(" like ");
            plan.Leading = QStringLiteral("%");
            break;
        default: plan.Operator = QStringLiteral("="); break;
        }
    }

    // Tested from the simplest form to the last resort. pmConcatWildcards is reached only if the
    // added wildcards alone exceed the size, so at least one of Leading and Trailing is filled in
    // that mode. An unknown size fails both tests and leads to the cast.
    const qsizetype withWildcards = plan.Value.size() + plan.Leading.size() + plan.Trailing.size();
    if (FitsColumn(withWildcards, FSize))
        plan.Mode = TZNFilterParamMode::pmParam;
    else if (FitsColumn(plan.Value.size(), FSize))
        plan.Mode = TZNFilterParamMode::pmConcatWildcards;
    else
        plan.Mode = TZNFilterParamMode::pmCastParam;
    return plan;
}

TZNFilterParamMode TZNQueryFilterStringItem::ParamMode(int filterart) const { return Plan(filterart).Mode; }

// Example for pmConcatWildcards: column NAME of size 4, value "A_B", filterart 2. The value has 3
// characters and 5 with its wildcards, which gives "NAME like '%'||(:NAME)||'%'".
QString TZNQueryFilterStringItem::getFilter(int filterart) const
{
    if (!IsSet())
        return QString();
    const TPlan plan = Plan(filterart);
    QString operand;
    switch (plan.Mode) {
    case TZNFilterParamMode::pmParam: operand = u':' + ParamName(); break;
    case TZNFilterParamMode::pmConcatWildcards:
        operand = QStringLiteral("(:%1)").arg(ParamName());
        if (!plan.Leading.isEmpty())
            operand.prepend(QStringLiteral("'%'||"));
        if (!plan.Trailing.isEmpty())
            operand.append(QStringLiteral("||'%'"));
        break;
    case TZNFilterParamMode::pmCastParam:
        // The length includes the wildcards because SetParameter puts them into the parameter in
        // this mode. "Muster" with a leading "%" needs 7, not 6.
        operand = CastTextParam(ParamName(), plan.Leading.size() + plan.Value.size() + plan.Trailing.size());
        break;
    }
    return plan.ColumnText + plan.Operator + operand;
}

void TZNQueryFilterStringItem::SetParameter(TParams &params, int filterart) const
{
    if (!IsSet())
        return;
    // The plan is worked out afresh, not remembered from getFilter. If the value has changed since
    // the select was generated, the mode may differ from the one in the SQL, so the select has to
    // be generated again first.
    const TPlan plan = Plan(filterart);
    // In pmConcatWildcards the SQL already adds the wildcards; repeating them here would make the
    // parameter longer than the column, which that mode is there to avoid.
    const QString value = plan.Mode == TZNFilterParamMode::pmConcatWildcards
                              ? plan.Value
                              : plan.Leading + plan.Value + plan.Trailing;
    params.ParamByName(ParamName()).SetAsString(value);
}

void TZNQueryFilterStringItem::ClearValue()
{
    FValue.clear();
    TZNQueryFilterBaseItem::ClearValue();
}

// An item of another kind is ignored and this one keeps its value. Only the text is taken over:
// size, wrap and preparation remain those of the target, so its SQL can differ from the source's.
void TZNQueryFilterStringItem::CopyValue(const TZNQueryFilterBaseItem &source)
{
    if (const auto *item = dynamic_cast<const TZNQueryFilterStringItem *>(&source))
        Set_Value(item->Value());
}

// Any text is a valid search value, so there is nothing to reject.
void TZNQueryFilterStringItem::CheckFilterList(const TStringList &) const {}

void TZNQueryFilterStringItem::ReadFromFilterList(const TStringList &lines)
{
    Set_Value(SavedValue(lines, ParamName()));
}

// An item that is not set leaves the lines alone. It does not remove an older line under its key,
// so a list that is reused may still hold one.
void TZNQueryFilterStringItem::WriteToFilterList(TStringList &lines) const
{
    if (IsSet())
        lines.SetValues(ParamName(), FValue);
}

// ---------------------------------------------------------------- plain text

TZNQueryFilterSimpleStringItem::TZNQueryFilterSimpleStringItem(TZNQueryFilterList &list, const QString &tableAlias,
                                                               const QString &columnName, int size,
                                                               const QString &paramName)
    : TZNQueryFilterBaseItem(list, tableAlias, columnName, paramName), FSize(size)
{
}

// Marks the list even if the item was set before, because the length decides about the cast. With
// size 5, going from "abc" to "abcdef" changes the SQL.
void TZNQueryFilterSimpleStringItem::Set_Value(const QString &value)
{
    FValue = value;
    SetIsSet(!value.isEmpty());
    MarkChanged();
}

// No wildcards are ever added here, so pmConcatWildcards cannot occur. A "%" in the value is an
// ordinary character under "=".
TZNFilterParamMode TZNQueryFilterSimpleStringItem::ParamMode() const
{
    return FitsColumn(FValue.size(), FSize) ? TZNFilterParamMode::pmParam : TZNFilterParamMode::pmCastParam;
}

QString TZNQueryFilterSimpleStringItem::getFilter(int) const
{
    if (!IsSet())
        return QString();
    const QString operand =
        ParamMode() == TZNFilterParamMode::pmParam ? u':' + ParamName() : CastTextParam(ParamName(), FValue.size());
    return Column() + u'=' + operand;
}

void TZNQueryFilterSimpleStringItem::SetParameter(TParams &params, int) const
{
    if (IsSet())
        params.ParamByName(ParamName()).SetAsString(FValue);
}

void TZNQueryFilterSimpleStringItem::ClearValue()
{
    FValue.clear();
    TZNQueryFilterBaseItem::ClearValue();
}

void TZNQueryFilterSimpleStringItem::CopyValue(const TZNQueryFilterBaseItem &source)
{
    if (const auto *item = dynamic_cast<const TZNQueryFilterSimpleStringItem *>(&source))
        Set_Value(item->Value());
}

void TZNQueryFilterSimpleStringItem::CheckFilterList(const TStringList &) const {}

void TZNQueryFilterSimpleStringItem::ReadFromFilterList(const TStringList &lines)
{
    Set_Value(SavedValue(lines, ParamName()));
}

void TZNQueryFilterSimpleStringItem::WriteToFilterList(TStringList &lines) const
{
    if (IsSet())
        lines.SetValues(ParamName(), FValue);
}

// ---------------------------------------------------------------- integer

TZNQueryFilterIntItem::TZNQueryFilterIntItem(TZNQueryFilterList &list, const QString &tableAlias,
                                             const QString &columnName, const QString &paramName)
    : TZNQueryFilterBaseItem(list, tableAlias, columnName, paramName)
{
}

// Marks the list on each call, even when only the number changes and the SQL text stays the same.
void TZNQueryFilterIntItem::Set_Value(qint64 value)
{
    FValue = value;
    SetIsSet(value != 0);
    MarkChanged();
}

QString TZNQueryFilterIntItem::getFilter(int) const
{
    return IsSet() ? Column() + QStringLiteral("=:") + ParamName() : QString();
}

void TZNQueryFilterIntItem::SetParameter(TParams &params, int) const
{
    if (IsSet())
        params.ParamByName(ParamName()).SetAsLargeInt(FValue);
}

void TZNQueryFilterIntItem::ClearValue()
{
    FValue = 0;
    TZNQueryFilterBaseItem::ClearValue();
}

void TZNQueryFilterIntItem::CopyValue(const TZNQueryFilterBaseItem &source)
{
    if (const auto *item = dynamic_cast<const TZNQueryFilterIntItem *>(&source))
        Set_Value(item->Value());
}

// Shared by checking and reading, so both accept the same lines. Empty text gives 0, which
// Set_Value takes as "not set"; a saved "0" has the same effect.
qint64 TZNQueryFilterIntItem::Parse(const TStringList &lines) const
{
    const QString text = SavedValue(lines, ParamName());
    qint64 value = 0;
    if (!text.isEmpty() && !FilterTextToInt64(text, value))
        BadSavedValue(ParamName(), text, QStringLiteral("erwartet wird eine ganze Zahl"));
    return value;
}

// Parses only for the exception and drops the result, so a caller can test the lines before any
// item is changed.
void TZNQueryFilterIntItem::CheckFilterList(const TStringList &lines) const { Parse(lines); }

// Parse finishes before Set_Value starts, so an unreadable line leaves the old value and flag
// untouched.
void TZNQueryFilterIntItem::ReadFromFilterList(const TStringList &lines) { Set_Value(Parse(lines)); }

void TZNQueryFilterIntItem::WriteToFilterList(TStringList &lines) const
{
    if (IsSet())
        lines.SetValues(ParamName(), QString::number(FValue));
}

// ---------------------------------------------------------------- yes/no

TZNQueryFilterBoolItem::TZNQueryFilterBoolItem(TZNQueryFilterList &list, const QString &tableAlias,
                                               const QString &columnName, const QString &paramName)
    : TZNQueryFilterBaseItem(list, tableAlias, columnName, paramName)
{
}

// Reduces the value to one of three states. The places that write "J" or "N" rely on this: they
// test for bvYes only and take the rest as no.
void TZNQueryFilterBoolItem::Set_Value(quint8 value)
{
    FValue = value == bvYes || value == bvNo ? value : quint8(bvAny);
    SetIsSet(FValue != bvAny);
    MarkChanged();
}

QString TZNQueryFilterBoolItem::getFilter(int) const
{
    return IsSet() ? Column() + QStringLiteral("=:") + ParamName() : QString();
}

void TZNQueryFilterBoolItem::SetParameter(TParams &params, int) const
{
    if (IsSet())
        params.ParamByName(ParamName()).SetAsString(FValue == bvYes ? QStringLiteral("J") : QStringLiteral("N"));
}

void TZNQueryFilterBoolItem::ClearValue()
{
    FValue = bvAny;
    TZNQueryFilterBaseItem::ClearValue();
}

void TZNQueryFilterBoolItem::CopyValue(const TZNQueryFilterBaseItem &source)
{
    if (const auto *item = dynamic_cast<const TZNQueryFilterBoolItem *>(&source))
        Set_Value(item->Value());
}

// The comparison is exact: "j" or "1" is refused, not read as yes or any.
quint8 TZNQueryFilterBoolItem::Parse(const TStringList &lines) const
{
    const QString text = SavedValue(lines, ParamName());
    if (text.isEmpty())
        return bvAny;
    if (text == QLatin1String("J"))
        return bvYes;
    if (text == QLatin1String("N"))
        return bvNo;
    BadSavedValue(ParamName(), text, QStringLiteral("erwartet wird J oder N"));
}

void TZNQueryFilterBoolItem::CheckFilterList(const TStringList &lines) const { Parse(lines); }

void TZNQueryFilterBoolItem::ReadFromFilterList(const TStringList &lines) { Set_Value(Parse(lines)); }

void TZNQueryFilterBoolItem::WriteToFilterList(TStringList &lines) const
{
    if (IsSet())
        lines.SetValues(ParamName(), FValue == bvYes ? QStringLiteral("J") : QStringLiteral("N"));
}

// ---------------------------------------------------------------- date bounds

TZNQueryFilterDateItem::TZNQueryFilterDateItem(TZNQueryFilterList &list, const QString &tableAlias,
                                               const QString &columnName, const QString &paramName,
                                               const QString &comparison, const QString &paramPrefix,
                                               const QString &keySuffix)
    : TZNQueryFilterBaseItem(list, tableAlias, columnName, paramName),
      FComparison(comparison),
      FParamPrefix(paramPrefix),
      FKeySuffix(keySuffix)
{
}

// There is no MarkChanged here: moving a bound from one date to another leaves the SQL and the
// list's flag as they are. The new date reaches the statement with the next SetParameter.
void TZNQueryFilterDateItem::Set_Value(const QDateTime &value)
{
    FValue = IsNoFilterDate(value) ? QDateTime() : value;
    SetIsSet(FValue.isValid());
}

// Uses the prefixed parameter name, so a lower and an upper bound on the same column can stand in
// one select without sharing a parameter.
QString TZNQueryFilterDateItem::getFilter(int) const
{
    return IsSet() ? Column() + FComparison + u':' + SQLParamName() : QString();
}

void TZNQueryFilterDateItem::SetParameter(TParams &params, int) const
{
    if (IsSet())
        params.ParamByName(SQLParamName()).SetAsSQLTimeStamp(TSQLTimeStamp::FromDateTime(FValue));
}

void TZNQueryFilterDateItem::ClearValue()
{
    FValue = QDateTime();
    TZNQueryFilterBaseItem::ClearValue();
}

// The cast asks for the common date class, so a lower bound can also be copied to an upper one.
// Only the date moves; comparison, prefix and key suffix stay with the target.
void TZNQueryFilterDateItem::CopyValue(const TZNQueryFilterBaseItem &source)
{
    if (const auto *item = dynamic_cast<const TZNQueryFilterDateItem *>(&source))
        Set_Value(item->Value());
}

// Looks under the suffixed key, which the error message names too, so the user can tell which of
// the two bounds is meant. Empty text gives an invalid date, which clears the bound.
QDateTime TZNQueryFilterDateItem::Parse(const TStringList &lines) const
{
    const QString text = SavedValue(lines, SavedKey());
    QDateTime value;
    if (!text.isEmpty() && !FilterTextToDateTime(text, value))
        BadSavedValue(SavedKey(), text, QStringLiteral("erwartet wird ein Datum wie 2026-12-13"));
    return value;
}

void TZNQueryFilterDateItem::CheckFilterList(const TStringList &lines) const { Parse(lines); }

void TZNQueryFilterDateItem::ReadFromFilterList(const TStringList &lines) { Set_Value(Parse(lines)); }

void TZNQueryFilterDateItem::WriteToFilterList(TStringList &lines) const
{
    if (IsSet())
        lines.SetValues(SavedKey(), FilterDateTimeToText(FValue));
}

// For column DATUM with alias A and no parameter name of its own, the condition is
// "A.DATUM>=:VONDATUM" and the saved key is "DATUMVon".
TZNQueryFilterGEDateItem::TZNQueryFilterGEDateItem(TZNQueryFilterList &list, const QString &tableAlias,
                                                   const QString &columnName, const QString &paramName)
    : TZNQueryFilterDateItem(list, tableAlias, columnName, paramName, QStringLiteral(">="), QStringLiteral("VON"),
                             QStringLiteral("Von"))
{
}

// The counterpart for the same column gives "A.DATUM<=:BISDATUM" and the key "DATUMBis", so
// neither parameters nor saved lines collide.
TZNQueryFilterLEDateItem::TZNQueryFilterLEDateItem(TZNQueryFilterList &list, const QString &tableAlias,
                                                   const QString &columnName, const QString &paramName)
    : TZNQueryFilterDateItem(list, tableAlias, columnName, paramName, QStringLiteral("<="), QStringLiteral("BIS"),
                             QStringLiteral("Bis"))
{
}

// ---------------------------------------------------------------- link

TZNQueryFilterLinkObjItem::TZNQueryFilterLinkObjItem(TZNQueryFilterList &list, const QString &tableAlias,
                                                     const QString &columnName, const QString &paramName)
    : TZNQueryFilterBaseItem(list, tableAlias, columnName, paramName)
{
}

// Keeps the function and does not call it. The item counts as set as soon as there is a function,
// whatever key it will return, so a key of 0 still gives a condition.
void TZNQueryFilterLinkObjItem::Set_Value(const TZNLinkLfdnr &linkedObject)
{
    FValue = linkedObject;
    SetIsSet(bool(FValue));
    MarkChanged();
}

QString TZNQueryFilterLinkObjItem::getFilter(int) const
{
    return IsSet() ? Column() + QStringLiteral("=:") + ParamName() : QString();
}

void TZNQueryFilterLinkObjItem::SetParameter(TParams &params, int) const
{
    // The function is called here, so each call picks up the key of the row that is current at
    // that moment, and whatever the function refers to must still exist. An empty function would
    // throw std::bad_function_call, so the flag must not be switched on without one.
    if (IsSet())
        params.ParamByName(ParamName()).SetAsLargeInt(FValue());
}

void TZNQueryFilterLinkObjItem::ClearValue()
{
    // Assigning nullptr empties the function and releases what it had captured.
    FValue = nullptr;
    TZNQueryFilterBaseItem::ClearValue();
}

// The link itself is copied with the flag: a set link item without its
// object would have no key to give its parameter.
void TZNQueryFilterLinkObjItem::CopyValue(const TZNQueryFilterBaseItem &source)
{
    if (const auto *item = dynamic_cast<const TZNQueryFilterLinkObjItem *>(&source))
        Set_Value(item->Value());
}

void TZNQueryFilterLinkObjItem::CheckFilterList(const TStringList &) const {}
// Keeps the current link, whereas the other items are cleared when their line is missing.
void TZNQueryFilterLinkObjItem::ReadFromFilterList(const TStringList &) {}
void TZNQueryFilterLinkObjItem::WriteToFilterList(TStringList &) const {}
