/*
 * Makes a stored time stamp that is no valid date look like NULL, and rounds doubles before they
 * reach a decimal field. The variant, time stamp and date getters all read through
 * StoredTimeStamp, and the text getters build on AsDateTime, so one validity test decides for all
 * of them. RegisterZNFieldClasses puts both classes in place through factories fed from the field
 * definition.
 */
#include "db/znfields.h"

#include "base/formatsettings.h"
#include "base/znbcd.h"

namespace {

// The stored value when it is a valid time stamp, else none.
bool StoredTimeStamp(const TField &field, TSQLTimeStamp &stamp)
{
    if (TDirectValue direct(TDirectValue::TKind::TimeStamp); field.ReadDirect(direct)) {
        stamp = direct.TimeStamp;
        return !direct.IsNull && stamp.IsValid();
    }
    // The qualified call bypasses the virtual AsVariant, which in TZNSQLTimeStampField calls this
    // function again and would recurse without end.
    const QVariant raw = field.TField::AsVariant();
    if (!raw.isValid())
        return false;
    stamp = raw.metaType() == QMetaType::fromType<TSQLTimeStamp>() ? raw.value<TSQLTimeStamp>()
                                                                   : TSQLTimeStamp::FromDateTime(raw.toDateTime());
    return stamp.IsValid();
}

} // namespace

QVariant TZNSQLTimeStampField::AsVariant() const
{
    TSQLTimeStamp stamp;
    return StoredTimeStamp(*this, stamp) ? QVariant::fromValue(stamp) : QVariant();
}

TSQLTimeStamp TZNSQLTimeStampField::AsSQLTimeStamp() const
{
    TSQLTimeStamp stamp;
    return StoredTimeStamp(*this, stamp) ? stamp : TSQLTimeStamp();
}

QDateTime TZNSQLTimeStampField::AsDateTime() const
{
    TSQLTimeStamp stamp;
    return StoredTimeStamp(*this, stamp) ? stamp.ToDateTime() : QDateTime();
}

QString TZNSQLTimeStampField::AsString() const
{
    const QDateTime dt = AsDateTime();
    if (!dt.isValid())
        return {};
    const TFormatSettings &fs = FormatSettings();
    // Exact to the millisecond: only 00:00:00.000 drops the time part.
    return dt.time() == QTime(0, 0) ? dt.toString(fs.ShortDateFormat)
                                    : dt.toString(fs.ShortDateFormat + u' ' + fs.LongTimeFormat);
}

QString TZNSQLTimeStampField::FormatText(bool display) const
{
    const QDateTime dt = AsDateTime();
    if (!dt.isValid())
        return {};
    // The display format is for showing only; the other text stays in the locale's form that
    // AsString gives.
    if (display && !DisplayFormat().isEmpty())
        return dt.toString(DisplayFormat());
    return AsString();
}

void TZNFmtBcdField::SetAsFloat(double value)
{
    // Through the decimal type: the double is taken at 15 digits, then
    // rounded to the field's decimals, so 2.345 stores 2.35.
    SetAsBcd(MyRound(TBcd::FromDouble(value, 15), Size()));
}

void RegisterZNFieldClasses()
{
    RegisterFieldClass(TFieldType::ftTimeStamp, [](const TFieldDef &def) {
        return std::make_unique<TZNSQLTimeStampField>(def.Name);
    });
    RegisterFieldClass(TFieldType::ftFMTBcd, [](const TFieldDef &def) {
        return std::make_unique<TZNFmtBcdField>(def.Name, def.Size, def.Precision);
    });
    RegisterFieldClass(TFieldType::ftBCD, [](const TFieldDef &def) {
        return std::make_unique<TZNFmtBcdField>(def.Name, def.Size, def.Precision);
    });
}
