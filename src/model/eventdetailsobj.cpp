/*
 * Builds the calendar query from search values kept in one struct, FFilter, and fills the table's
 * own creator, owner and change columns. The setters change the struct through SetFilter, which
 * also calls for a new query; PrepareFilterListe then adds a condition for each value that is set,
 * and PrepareParameter binds the placeholders of those conditions. The two must agree on when a
 * value counts as set. The status search is the exception and runs through an item of the filter
 * list.
 */
#include "model/eventdetailsobj.h"

#include "db/prgdata.h"
#include "model/rowlookup.h"
#include "schema/btobjmodell.h"


void TCustomEventDetails::InitOnce()
{
    TBaseEventDetails::InitOnce();
    FFltStatus = FilterList().AddSimple(MainTable(), QStringLiteral("STATUS"),
                                        MetaFieldSize(QStringLiteral("EVENTDETAILS"), QStringLiteral("STATUS")));
}

// The setters of FFilter go through here so that none can leave out MustGenQuery; without it the
// query would keep the conditions of the earlier values.
void TCustomEventDetails::SetFilter(const std::function<void(TFilter &)> &change)
{
    change(FFilter);
    MustGenQuery();
}

void TCustomEventDetails::Set_FltEventID(const QString &eventId)
{
    SetFilter([&](TFilter &f) { f.EventID = eventId; });
}
void TCustomEventDetails::Set_FltEventkind(int kind)
{
    SetFilter([&](TFilter &f) { f.Eventkind = kind; });
}
void TCustomEventDetails::Set_FltIsMasterRecurEvent(int value)
{
    SetFilter([&](TFilter &f) { f.IsMasterRecurEvent = value; });
}
void TCustomEventDetails::Set_FltNotDone(bool value)
{
    SetFilter([&](TFilter &f) { f.NotDone = value; });
}
void TCustomEventDetails::Set_FltOwnedByOrPublic(const QString &kuerzel)
{
    SetFilter([&](TFilter &f) { f.OwnedByOrPublic = kuerzel; });
}
void TCustomEventDetails::Set_FltRecurrenceID(const QString &id)
{
    SetFilter([&](TFilter &f) { f.RecurrenceID = id; });
}
void TCustomEventDetails::Set_FltResourceID(const QString &id)
{
    SetFilter([&](TFilter &f) { f.ResourceID = id; });
}
void TCustomEventDetails::Set_FltStartDateTimeVon(const QDateTime &value)
{
    SetFilter([&](TFilter &f) { f.StartVon = value; });
}
void TCustomEventDetails::Set_FltStartDateTimeBis(const QDateTime &value)
{
    SetFilter([&](TFilter &f) { f.StartBis = value; });
}
// FFilter does not hold the status, so resetting and copying it is left to the base class.
void TCustomEventDetails::Set_FltStatus(const QString &status)
{
    FFltStatus->Set_Value(status);
}

void TCustomEventDetails::InitFilter()
{
    TBaseEventDetails::InitFilter();
    FFilter = TFilter();
}

void TCustomEventDetails::CopyFilter(const TZNDBObject &source)
{
    TBaseEventDetails::CopyFilter(source);
    // A source of another class that the base class accepts leaves FFilter as it was.
    if (const auto *other = dynamic_cast<const TCustomEventDetails *>(&source))
        FFilter = other->FFilter;
}

void TCustomEventDetails::cbOnNewRecord()
{
    TBaseEventDetails::cbOnNewRecord();
    const QString kuerzel = PrgData().BenutzerKuerzel;
    // One reading of the clock serves both stamps, so they start out equal. DoBeforePost renews
    // the change stamp later, unless NoChangeStamp is set.
    const QDateTime now = QDateTime::currentDateTime();
    if (FFldCREATEDBY)
        Set_CREATEDBY(kuerzel);
    if (FFldCREATEDON)
        Set_CREATEDON(now);
    if (FFldOWNEDBY)
        Set_OWNEDBY(kuerzel);
    if (FFldCHANGEDBY)
        Set_CHANGEDBY(kuerzel);
    if (FFldCHANGEDON)
        Set_CHANGEDON(now);
}

void TCustomEventDetails::DoBeforePost()
{
    TBaseEventDetails::DoBeforePost();
    // With NoChangeStamp the row keeps the change columns as the caller left them.
    if (NoChangeStamp)
        return;
    if (FFldCHANGEDBY)
        Set_CHANGEDBY(PrgData().BenutzerKuerzel);
    if (FFldCHANGEDON)
        Set_CHANGEDON(QDateTime::currentDateTime());
}

void TCustomEventDetails::PrepareFilterListe()
{
    TBaseEventDetails::PrepareFilterListe();
    TZNQuerySlave &slave = QuerySlave();
    const QString t = MainTable();
    if (!FFilter.EventID.isEmpty())
        slave.AddFilter(t, QStringLiteral("EVENTID"));
    // The search value is one above the stored kind because 0 means any: 1 binds EVENTKIND 0 and 2
    // binds EVENTKIND 1.
    if (FFilter.Eventkind != 0)
        slave.AddFilter(t, QStringLiteral("EVENTKIND"));
    if (FFilter.IsMasterRecurEvent != 0)
        slave.AddFilter(t, QStringLiteral("ISMASTERRECUREVENT"));
    // In SQL a comparison with NULL is unknown rather than true, which is why rows without a
    // status drop out too.
    if (FFilter.NotDone)
        slave.AddAndFilter(t + QStringLiteral(".STATUS<>'e'"));
    // The parentheses are needed because "and" binds tighter than "or": without them a public
    // event would pass whatever the other conditions say.
    if (!FFilter.OwnedByOrPublic.isEmpty())
        slave.AddAndFilter(QStringLiteral("(%1.OWNEDBY=:OWNEDBY or %1.PRIVATE='F')").arg(t));
    if (!FFilter.RecurrenceID.isEmpty())
        slave.AddFilter(t, QStringLiteral("RECURRENCEID"));
    if (!FFilter.ResourceID.isEmpty())
        slave.AddFilter(t, QStringLiteral("RESOURCEID"));
    // Both bounds test the start only and include their own instant. An appointment that begins
    // before StartVon and runs on into the range is not found.
    if (FFilter.StartBis.isValid())
        slave.AddAndTabFilter(t, QStringLiteral("STARTDATETIME"), QStringLiteral("<=:BISSTARTDATETIME"));
    if (FFilter.StartVon.isValid())
        slave.AddAndTabFilter(t, QStringLiteral("STARTDATETIME"), QStringLiteral(">=:VONSTARTDATETIME"));
}

void TCustomEventDetails::PrepareParameter(TParams &params)
{
    TBaseEventDetails::PrepareParameter(params);
    // These calls run even when the value is not set and the query has no such placeholder, so
    // they depend on SetParamIfAny accepting a missing one.
    SetParamIfAny(params, QStringLiteral("EVENTID"), FFilter.EventID);
    SetParamIfAny(params, QStringLiteral("OWNEDBY"), FFilter.OwnedByOrPublic);
    SetParamIfAny(params, QStringLiteral("RECURRENCEID"), FFilter.RecurrenceID);
    SetParamIfAny(params, QStringLiteral("RESOURCEID"), FFilter.ResourceID);
    // Appointments are kind 0, tasks kind 1.
    SetParamIfAny(params, QStringLiteral("EVENTKIND"), FFilter.Eventkind == 2 ? 1 : 0);
    // Only 2 searches for "F"; another value that is not 0 searches for "T".
    SetParamIfAny(params, QStringLiteral("ISMASTERRECUREVENT"),
                  FFilter.IsMasterRecurEvent == 2 ? QStringLiteral("F") : QStringLiteral("T"));
    if (FFilter.StartBis.isValid())
        SetTimeStampParamIfAny(params, QStringLiteral("BISSTARTDATETIME"), FFilter.StartBis);
    if (FFilter.StartVon.isValid())
        SetTimeStampParamIfAny(params, QStringLiteral("VONSTARTDATETIME"), FFilter.StartVon);
}
