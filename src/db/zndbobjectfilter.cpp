// Table objects: the filters become the WHERE text and its parameters, and
// are saved and restored as name=value lines.

#include "db/zndbobject.h"

#include "base/stringlist.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "db/prgdata.h"
#include "db/rawcondition.h"
#include "db/vavoraror.h"
#include "db/znfiltererror.h"
#include "db/znfilterfields.h"
#include "db/znfiltervalues.h"

#include <limits>

// ---- WHERE text and parameters ------------------------------------------------------

namespace {

// A text condition on a column needs the column's length: a longer value is
// then cast to its own length and finds no row, where the server would
// refuse it. A condition saved without it (an older filter file, a list's
// stored filter) gets it from the list's own columns.
void ApplyColumnLengths(const TZNQuery &model, TFilterItems &conditions)
{
    // The field list is built once from the model and then searched for each condition that still
    // lacks a length. A condition whose column is not in the list keeps the length it came with.
    TFilterFieldItems fields;
    fields.AddFromZNQuery(model, -1);
    for (int i = 0; i < conditions.Count(); ++i) {
        TFilterItem &condition = conditions[i];
        // A length that is already there wins, so just 0 or less is filled in. That makes it
        // harmless to run over the same conditions each time the filter is prepared.
        if (condition.MaxLength > 0)
            continue;
        if (const TFilterFieldItem *field = fields.FindFieldItem(condition))
            condition.MaxLength = field->MaxLength;
    }
}

} // namespace

// Builds the slave's filter anew from the FFlt fields. The text names parameters such as
// :INVLFDNR, and PrepareParameter later gives them their values by testing the same fields, so a
// condition changed here must be changed there too. It also has to run first, because it makes the
// FVolltext whose parameters are set there.
void TZNDBObject::PrepareFilterListe()
{
    // The sign for CheckInheritedFilterListe that an override has called this base method.
    FFilterListeInherited = true;
    TZNQuerySlave &slave = *FQuerySlave;
    slave.DeleteFilter();
    // One LFDNR condition serves all three cases; which number it compares with is settled in
    // PrepareParameter.
    if (FFltLFdnr != 0 || FFltEmpty || FLinkfield)
        slave.AddFilter(FMainTable, QStringLiteral("LFDNR"));
    if (FFltInvLfdnr != 0)
        slave.AddAndFilter(FMainTable + QStringLiteral(".LFDNR<>:INVLFDNR"));
    if (!IsNoFilterDate(FFltGeaendertAmVon))
        slave.AddAndTabFilter(FMainTable, QStringLiteral("GEAENDERTAM"), QStringLiteral(">=:GEAENDERTAMVON"));
    if (!IsNoFilterDate(FFltGeaendertAmBis))
        slave.AddAndTabFilter(FMainTable, QStringLiteral("GEAENDERTAM"), QStringLiteral("<=:GEAENDERTAMBIS"));
    if (!IsNoFilterDate(FFltAngelegtAmVon))
        slave.AddAndTabFilter(FMainTable, QStringLiteral("ANGELEGTAM"), QStringLiteral(">=:ANGELEGTAMVON"));
    if (!IsNoFilterDate(FFltAngelegtAmBis))
        slave.AddAndTabFilter(FMainTable, QStringLiteral("ANGELEGTAM"), QStringLiteral("<=:ANGELEGTAMBIS"));
    // A page read from its end: the order turned round, the rows behind it skipped.
    const bool pageFromEnd = ReadsPageFromEnd();
    // For a page near the end, both limits count from the last row. With 20 rows behind a page of
    // 10, the reversed read skips 20 and takes 10.
    slave.MaxRows = pageFromEnd ? FFltPageRowsFromEnd : FFltMaxRows;
    slave.StartRow = pageFromEnd ? FFltRowsBehindPage : FFltStartRow;
    // FOpeningAtEnd turns the order round on its own as well; the row limits are then still the
    // ordinary ones.
    slave.OrderReversed = FOpeningAtEnd || pageFromEnd;
    // Must come before UserConditions, which turns the items into SQL text.
    if (!FFilterItems.IsEmpty())
        ApplyColumnLengths(FModel, FFilterItems);
    for (const QString &condition : UserConditions())
        slave.AddAndFilter(condition);
    // Emptied first, so that PrepareParameter does not assign the parameters of an earlier search
    // once FFltVolltext is empty.
    FVolltext = TZNVolltextsuche();
    if (!FFltVolltext.isEmpty()) {
        FVolltext = GenVolltextsuche();
        // A text no column can hold finds nothing (an empty bracket would be
        // a syntax error).
        slave.AddAndFilter(u'(' + (FVolltext.IsEmpty() ? QStringLiteral("1=0") : FVolltext.Condition) + u')');
    }
    // The list's condition is picked by the Filterart, and PrepareParameter passes the same one,
    // so that text and values belong together.
    slave.AddAndFilter(FFilterList.getFilter(Get_Filterart()));
}

// Gives the user's own conditions, none to two, for AddAndFilter to join. The brackets keep an OR
// inside its condition: A=1 OR B=2 joined by AND without them would let rows past the other
// filters.
QStringList TZNDBObject::UserConditions() const
{
    QStringList conditions;
    if (!FFltFilter.isEmpty())
        conditions << RawConditionInBrackets(FFltFilter);
    if (!FFilterItems.IsEmpty() && FFilterItems.Active()) {
        // Active items can still yield an empty text; it is left out, since a bare pair of
        // brackets would be a syntax error.
        const QString freeFilter = FFilterItems.SQL();
        if (!freeFilter.isEmpty())
            conditions << u'(' + freeFilter + u')';
    }
    return conditions;
}

// Works from the current FFltVolltext and stores nothing; PrepareFilterListe keeps the result for
// the parameters.
TZNVolltextsuche TZNDBObject::GenVolltextsuche()
{
    return FModel.GenVolltextsuche(FFltVolltext, true, FQuerySlave->LikePrefix(), FQuerySlave->LikeSuffix(), -1);
}

namespace {

// A parameter the statement does not have is passed over, so callers need not know which
// conditions went into the text.
void SetParam(TParams &params, const QString &name, const QVariant &value)
{
    if (TParam *param = params.FindParam(name))
        param->SetValue(value);
}

void SetTimeStampParam(TParams &params, const QString &name, const QDateTime &value)
{
    // The same test that decides in PrepareFilterListe whether the date condition is added at all.
    if (IsNoFilterDate(value))
        return;
    if (TParam *param = params.FindParam(name)) {
        param->SetDataType(TFieldType::ftTimeStamp);
        param->SetAsSQLTimeStamp(TSQLTimeStamp::FromDateTime(value));
    }
}

} // namespace

// Gives the values for the conditions of PrepareFilterListe. The calls for LFDNR share one
// parameter and the later one overwrites the earlier: with FFltLFdnr 7 and a master field holding
// 12, the query runs for 12.
void TZNDBObject::PrepareParameter(TParams &params)
{
    FParameterInherited = true;
    const QString lfdnr = QStringLiteral("LFDNR");
    if (FFltEmpty)
        SetParam(params, lfdnr, 0);
    if (FFltLFdnr != 0)
        SetParam(params, lfdnr, qint32(FFltLFdnr));
    // A master field without a value selects no row: LFDNR 0 names none (the
    // Qt driver's layer refuses NULL for a key that cannot be NULL).
    if (FLinkfield)
        SetParam(params, lfdnr, FLinkfield->IsNull() ? 0 : FLinkfield->AsInteger());
    if (FFltInvLfdnr != 0)
        SetParam(params, QStringLiteral("INVLFDNR"), qint32(FFltInvLfdnr));
    if (MarkByUser)
        SetParam(params, QStringLiteral("MARKBENUTZERKUERZEL"), PrgData().BenutzerKuerzel);
    SetTimeStampParam(params, QStringLiteral("GEAENDERTAMVON"), FFltGeaendertAmVon);
    SetTimeStampParam(params, QStringLiteral("GEAENDERTAMBIS"), FFltGeaendertAmBis);
    SetTimeStampParam(params, QStringLiteral("ANGELEGTAMVON"), FFltAngelegtAmVon);
    SetTimeStampParam(params, QStringLiteral("ANGELEGTAMBIS"), FFltAngelegtAmBis);
    // The same test as in UserConditions, so items left out of the text set no values.
    if (!FFilterItems.IsEmpty() && FFilterItems.Active())
        FFilterItems.SetParams(params);
    FVolltext.AssignTo(params);
    FFilterList.SetParameter(params, Get_Filterart());
}

// Calls PrepareFilterListe and checks by the flag that the base method ran. An override that
// forgets it would silently lose the filters set there, so the omission is reported, even when
// debug boxes are switched off.
void TZNDBObject::CheckInheritedFilterListe()
{
    FFilterListeInherited = false;
    PrepareFilterListe();
    if (!FFilterListeInherited)
        MsgDebug(QStringLiteral("Inherited bei PrepareFilterListe fehlt!"), true);
}

// The same check as CheckInheritedFilterListe, here for PrepareParameter.
void TZNDBObject::RunSelectParameters(TParams &params)
{
    FParameterInherited = false;
    PrepareParameter(params);
    if (!FParameterInherited)
        MsgDebug(QStringLiteral("Inherited bei PrepareParameter fehlt!"), true);
}

// ---- saved settings ----------------------------------------------------------------------

namespace {

// These names stand in saved settings. After a rename the old line is no longer found, and the
// setting reads as unset without an error.
const QString kFilterart = QStringLiteral("Filterart");
const QString kLfdnr = QStringLiteral("Lfdnr");
const QString kInvLfdnr = QStringLiteral("InvLfdnr");
const QString kEmpty = QStringLiteral("Empty");
const QString kGeaendertAmVon = QStringLiteral("GeaendertAmVon");
const QString kGeaendertAmBis = QStringLiteral("GeaendertAmBis");
const QString kAngelegtAmVon = QStringLiteral("AngelegtAmVon");
const QString kAngelegtAmBis = QStringLiteral("AngelegtAmBis");
const QString kMaxRows = QStringLiteral("MaxRows");
const QString kStartRow = QStringLiteral("StartRow");
const QString kVolltext = QStringLiteral("Volltext");
const QString kFilter = QStringLiteral("Filter");
const QString kFilterItems = QStringLiteral("FilterItems");

// Zero is not written, and ReadNumber gives 0 for a missing line, so the value survives the round
// trip.
void WriteNumber(TStringList &lines, const QString &key, qint64 value)
{
    if (value != 0)
        lines.SetValues(key, QString::number(value));
}

void WriteDate(TStringList &lines, const QString &key, const QDateTime &value)
{
    if (!IsNoFilterDate(value))
        lines.SetValues(key, FilterDateTimeToText(value));
}

// Ends the reading with an EFilterError, which ReadFromFilterList catches and shows to the user.
[[noreturn]] void BadSetting(const QString &key, const QString &value, const QString &expected)
{
    throw EFilterError(QStringLiteral("Die gespeicherte Filtereinstellung %1=%2 ist ungültig: %3.")
                           .arg(key, QuotedStr(value, u'"'), expected));
}

qint64 ReadNumber(const TStringList &lines, const QString &key, qint64 low, qint64 high)
{
    const QString text = lines.Values(key);
    if (text.isEmpty())
        return 0;
    qint64 value = 0;
    // Both limits are allowed values. A MaxRows of 3000000000 is a readable number but lies above
    // 2147483647, so it is refused.
    if (!FilterTextToInt64(text, value) || value < low || value > high)
        BadSetting(key, text, QStringLiteral("erwartet wird eine ganze Zahl"));
    return value;
}

QDateTime ReadDate(const TStringList &lines, const QString &key)
{
    const QString text = lines.Values(key);
    if (text.isEmpty())
        return QDateTime();
    QDateTime value;
    if (!FilterTextToDateTime(text, value))
        BadSetting(key, text, QStringLiteral("erwartet wird ein Datum"));
    // A date that means no filter comes back as an invalid QDateTime, just like a missing line.
    return IsNoFilterDate(value) ? QDateTime() : value;
}

// The object's own settings, read completely before any of them is applied.
struct TSavedFilter {
    int Filterart = 0;
    qint64 Lfdnr = 0, InvLfdnr = 0;
    bool Empty = false;
    QDateTime GeaendertAmVon, GeaendertAmBis, AngelegtAmVon, AngelegtAmBis;
    qint64 MaxRows = 0, StartRow = 0;
    QString Volltext, Filter;
    TFilterItems Items;

    explicit TSavedFilter(const TStringList &lines)
    {
        constexpr qint64 int32Low = std::numeric_limits<qint32>::min();
        constexpr qint64 int32High = std::numeric_limits<qint32>::max();
        constexpr qint64 int64Low = std::numeric_limits<qint64>::min();
        constexpr qint64 int64High = std::numeric_limits<qint64>::max();
        // Filterart ends up in an int, so its range is checked before the cast; the two record
        // numbers may use all 64 bits.
        Filterart = int(ReadNumber(lines, kFilterart, int32Low, int32High));
        Lfdnr = ReadNumber(lines, kLfdnr, int64Low, int64High);
        InvLfdnr = ReadNumber(lines, kInvLfdnr, int64Low, int64High);
        // WriteToFilterList writes J or no line at all, so any other text counts as false.
        Empty = lines.Values(kEmpty) == QStringLiteral("J");
        GeaendertAmVon = ReadDate(lines, kGeaendertAmVon);
        GeaendertAmBis = ReadDate(lines, kGeaendertAmBis);
        AngelegtAmVon = ReadDate(lines, kAngelegtAmVon);
        AngelegtAmBis = ReadDate(lines, kAngelegtAmBis);
        MaxRows = ReadNumber(lines, kMaxRows, int32Low, int32High);
        StartRow = ReadNumber(lines, kStartRow, int32Low, int32High);
        Volltext = lines.Values(kVolltext);
        Filter = lines.Values(kFilter);
        Items.SetDataLine(lines.Values(kFilterItems));
    }
};

} // namespace

// The counterpart of ReadFromFilterList: a setting added here must be read in TSavedFilter and
// applied there. The place of a page counted from the end is not saved.
void TZNDBObject::WriteToFilterList(TStringList &lines) const
{
    WriteNumber(lines, kFilterart, Get_Filterart());
    WriteNumber(lines, kLfdnr, FFltLFdnr);
    WriteNumber(lines, kInvLfdnr, FFltInvLfdnr);
    if (FFltEmpty)
        lines.SetValues(kEmpty, QStringLiteral("J"));
    WriteDate(lines, kGeaendertAmVon, FFltGeaendertAmVon);
    WriteDate(lines, kGeaendertAmBis, FFltGeaendertAmBis);
    WriteDate(lines, kAngelegtAmVon, FFltAngelegtAmVon);
    WriteDate(lines, kAngelegtAmBis, FFltAngelegtAmBis);
    WriteNumber(lines, kMaxRows, FFltMaxRows);
    WriteNumber(lines, kStartRow, FFltStartRow);
    lines.SetValues(kVolltext, FFltVolltext);
    lines.SetValues(kFilter, FFltFilter);
    lines.SetValues(kFilterItems, FFilterItems.DataLine());
    FFilterList.WriteToFilterList(lines);
}

// Takes over the saved settings completely or not at all. After an EFilterError the object has no
// filter, the user is told and the result is false; other kinds of error pass through to the
// caller.
bool TZNDBObject::ReadFromFilterList(const TStringList &lines)
{
    InitFilter();
    try {
        TSavedFilter saved(lines);
        // Checked before the first assignment, so that a bad line of the list's own filters is
        // noticed while the object is still reset.
        FFilterList.CheckFilterList(lines);

        FQuerySlave->Set_Filterart(saved.Filterart);
        FFltLFdnr = saved.Lfdnr;
        FFltInvLfdnr = saved.InvLfdnr;
        FFltEmpty = saved.Empty;
        FFltGeaendertAmVon = saved.GeaendertAmVon;
        FFltGeaendertAmBis = saved.GeaendertAmBis;
        FFltAngelegtAmVon = saved.AngelegtAmVon;
        FFltAngelegtAmBis = saved.AngelegtAmBis;
        FFltMaxRows = saved.MaxRows;
        FFltStartRow = saved.StartRow;
        FFltRowsBehindPage = -1;
        FFltVolltext = saved.Volltext;
        FFltFilter = saved.Filter;
        FFilterItems = saved.Items;
        FFilterList.ReadFromFilterList(lines);
        MustGenQuery();
        return true;
    } catch (const EFilterError &e) {
        // The error may come from FFilterList after the object's own fields were set; this second
        // reset takes them back.
        InitFilter();
        LogException(e, QStringLiteral("In ReadFromFilterList"));
        MsgBox(QStringLiteral("Die gespeicherten Filtereinstellungen konnten nicht gelesen werden.\r\n") + e.Message()
                   + QStringLiteral("\r\nDie Liste wird ohne Filter geöffnet."),
               MB_ICONSTOP);
        return false;
    }
}

bool TZNDBObject::LoadFilterItemsFromFile(const QString &fileName)
{
    try {
        // Read into a local object first, so a file that breaks off halfway never reaches
        // FFilterItems.
        TFilterItems items;
        items.LoadFromFile(fileName);
        Set_FilterItems(items);
        return true;
    } catch (const Exception &e) {
        // The former conditions are dropped, not kept, to match the message that the list opens
        // without a filter. Dates, full text and the other settings are not touched here.
        FFilterItems.Clear();
        MustGenQuery();
        LogException(e, QStringLiteral("In LoadFilterItemsFromFile"));
        MsgBox(QStringLiteral("Die Filterdatei konnte nicht gelesen werden.\r\n") + e.Message()
                   + QStringLiteral("\r\nDie Liste wird ohne Filter geöffnet."),
               MB_ICONSTOP);
        return false;
    }
}
