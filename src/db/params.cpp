/*
 * Converts parameter values to the kind a caller asks for, finds parameters by name and turns
 * named parameters in SQL text into question marks. A value stays in the QVariant it was set with;
 * the getters treat the project's own types first and leave the rest to QVariant. ParseSQLParams
 * walks the text once and copies whatever is not a parameter unchanged.
 */
#include "db/params.h"

#include "base/dberror.h"
#include "base/formatsettings.h"

namespace {

bool IsNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

} // namespace

QString TParam::AsString() const
{
    // A decimal is written with the separator of the format settings; a double takes QVariant's
    // own text, with a point.
    if (FValue.metaType() == QMetaType::fromType<TBcd>())
        return FValue.value<TBcd>().ToString(-1, FormatSettings().DecimalSeparator);
    return FValue.toString();
}

int TParam::AsInteger() const { return int(AsLargeInt()); }

qint64 TParam::AsLargeInt() const
{
    // Decimals are rounded to a whole number, not cut off: 2.7 reads as 3.
    if (FValue.metaType() == QMetaType::fromType<TBcd>())
        return FValue.value<TBcd>().Round(0).ToInt64();
    return FValue.toLongLong();
}

TBcd TParam::AsBcd() const
{
    if (IsNull())
        return {};
    if (FValue.metaType() == QMetaType::fromType<TBcd>())
        return FValue.value<TBcd>();
    // A double is converted directly; integers and texts go through their text form.
    if (FValue.typeId() == QMetaType::Double)
        return TBcd::FromDouble(FValue.toDouble());
    return TBcd::Parse(FValue.toString());
}

double TParam::AsFloat() const
{
    if (FValue.metaType() == QMetaType::fromType<TBcd>())
        return FValue.value<TBcd>().ToDouble();
    return FValue.toDouble();
}

QDateTime TParam::AsDateTime() const
{
    if (FValue.metaType() == QMetaType::fromType<TSQLTimeStamp>())
        return FValue.value<TSQLTimeStamp>().ToDateTime();
    // A plain date becomes midnight of that day.
    if (FValue.typeId() == QMetaType::QDate)
        return QDateTime(FValue.toDate(), QTime(0, 0));
    return FValue.toDateTime();
}

TParam &TParams::operator[](int index) const
{
    if (index < 0 || index >= Count())
        throw EDatabaseError(QStringLiteral("Parameterindex %1 außerhalb des gültigen Bereichs").arg(index));
    return *FItems[size_t(index)];
}

TParam *TParams::FindParam(const QString &name) const
{
    for (const auto &param : FItems)
        if (param->Name().compare(name, Qt::CaseInsensitive) == 0)
            return param.get();
    return nullptr;
}

TParam &TParams::ParamByName(const QString &name) const
{
    TParam *param = FindParam(name);
    if (!param)
        throw EDatabaseError(QStringLiteral("Parameter '%1' nicht gefunden").arg(name));
    return *param;
}

TParam &TParams::ParamByNameAt(const QString &name, int &hint) const
{
    // The name is nearly always spelt as found before: the exact comparison
    // is cheap, the one ignoring case is not.
    if (hint >= 0 && hint < Count()) {
        const QString &found = FItems[size_t(hint)]->Name();
        if (found == name || found.compare(name, Qt::CaseInsensitive) == 0)
            return *FItems[size_t(hint)];
    }
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->Name().compare(name, Qt::CaseInsensitive) == 0) {
            // The hint moves only when the name is found elsewhere; when nothing is found it keeps
            // its value and the exception follows.
            hint = int(i);
            return *FItems[i];
        }
    throw EDatabaseError(QStringLiteral("Parameter '%1' nicht gefunden").arg(name));
}

TParam &TParams::Add(const QString &name, TParamType type)
{
    FItems.push_back(std::make_unique<TParam>(name, type));
    return *FItems.back();
}

void TParams::AssignValues(const TParams &other)
{
    // A source that was never given a value leaves the one here alone, while a source set to null
    // passes its null on.
    for (const auto &param : FItems)
        if (TParam *source = other.FindParam(param->Name()); source && source->Bound())
            param->SetValue(source->Value());
}

TParsedSQL ParseSQLParams(const QString &sql)
{
    TParsedSQL out;
    out.SQL.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') { // literal or quoted name, doubled quotes inside
            const qsizetype start = i++;
            // In 'it''s' the doubled quote is skipped as a pair, so the literal goes on to the
            // last quote. One that is never closed runs to the end of the text, and a colon inside
            // it is no parameter.
            while (i < n) {
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            out.SQL += QStringView(sql).mid(start, i - start);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype start = i;
            // The line break is not taken here; the next turn of the outer loop copies it.
            while (i < n && sql[i] != u'\n')
                ++i;
            out.SQL += QStringView(sql).mid(start, i - start);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            out.SQL += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == u':' && i + 1 < n && IsNameStart(sql[i + 1])) {
            // "A=:ID OR B=:ID" becomes "A=? OR B=?" with the names ID and ID. A colon before a
            // digit, as in 10:30, does not get here and is copied as it is.
            qsizetype j = i + 1;
            while (j < n && IsNameChar(sql[j]))
                ++j;
            out.ParamNames << sql.mid(i + 1, j - i - 1);
            out.SQL += u'?';
            i = j;
        } else {
            out.SQL += c;
            ++i;
        }
    }
    return out;
}
