#pragma once
// The hand-written tier of the shared calendar (EVENTDETAILS, model
// znqEventDetails): appointments (EVENTKIND 0) and tasks (1) kept by the mail
// product. The table has no audit columns of ours; its own creator, owner and
// change columns are filled here. One-letter flags of this table are "T"/"F"
// and stay plain text. A fresh company of this program has no calendar.

#include "model/btobjmodell_addresses.h"

class TCustomEventDetails : public TBaseEventDetails {
public:
    using TBaseEventDetails::TBaseEventDetails;

    void Set_FltEventID(const QString &eventId);
    // 0 any, 1 appointments, 2 tasks.
    void Set_FltEventkind(int kind);
    // 0 any, 1 masters of a series ("T"), 2 others ("F").
    void Set_FltIsMasterRecurEvent(int value);
    // Hides done events (STATUS "e"); a NULL status is hidden as well.
    void Set_FltNotDone(bool value);
    // The user's own events and the events that are not private ("F").
    void Set_FltOwnedByOrPublic(const QString &kuerzel);
    void Set_FltRecurrenceID(const QString &id);
    void Set_FltResourceID(const QString &id);
    void Set_FltStartDateTimeVon(const QDateTime &value);
    void Set_FltStartDateTimeBis(const QDateTime &value);
    void Set_FltStatus(const QString &status);

    void InitFilter() override;
    void CopyFilter(const TZNDBObject &source) override;

protected:
    void InitOnce() override;
    void cbOnNewRecord() override;
    void DoBeforePost() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    struct TFilter {
        QString EventID, OwnedByOrPublic, RecurrenceID, ResourceID;
        int Eventkind = 0;
        int IsMasterRecurEvent = 0;
        bool NotDone = false;
        QDateTime StartVon, StartBis;
    };
    void SetFilter(const std::function<void(TFilter &)> &change);

    TFilter FFilter;
    TZNQueryFilterSimpleStringItem *FFltStatus = nullptr;
};
