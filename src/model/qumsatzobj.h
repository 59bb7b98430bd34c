#pragma once
// The plain table object of UMSATZ, without joins: the payment posting
// inserts each payment through it, and deleting a document's payments walks
// them with the document filter. No order of its own.
//
// A post derives ZAHLJAHR, ZAHLMONAT, ZAHLWOCHE and ZAHLQUARTAL from
// ZAHLDATUM, as TUmsatz does.

#include "model/btobjmodell_openitems.h"

class TCustomQUmsatz : public TBaseQUmsatz {
public:
    using TBaseQUmsatz::TBaseQUmsatz;

    void InitFilter() override;
    // Raises EFilterSourceError (copying nothing) for a source of another class.
    void CopyFilter(const TZNDBObject &source) override;
    // One document's payments; 0 clears (and then every payment is read).
    void Set_FltAuftragLfdnr(qint64 value);

protected:
    void DoBeforePost() override;
    void PrepareFilterListe() override;
    void PrepareParameter(TParams &params) override;

private:
    qint64 FFltAuftragLfdnr = 0;
};
