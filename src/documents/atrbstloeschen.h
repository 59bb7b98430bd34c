#pragma once
// What the deletion dialog of a document is told (service AtrLoesch,
// forms/moduleservices.h) and where the list stands after it.
//
// The facts: posted or reserved; open items, payments; handed over to accounting; the
// option to delete the open items in accounting too is offered when the
// accounting target is a program other than Halvex ("HX") and invoices
// (purchase: purchase invoices) are handed over; the option for payments
// when any target is set and incoming (outgoing) payments are handed over.

#include <QVariantMap>

class TCustomAtrBst;
class TZNDBObject;

struct TAtrLoeschFakten {
    qint64 Lfdnr = 0;
    bool Auftrag = true;
    bool Gebucht = false;
    bool OPVorhanden = false;
    bool ZahlungenVorhanden = false;
    bool FibuUebergeben = false;
    bool OPFibuLoeschenMoeglich = false;
    bool ZahlungenFibuLoeschenMoeglich = false;

    QVariantMap ToMap() const;
    static TAtrLoeschFakten FromMap(const QVariantMap &map);
};

// The facts of the object's current document.
TAtrLoeschFakten AtrLoeschFakten(const TCustomAtrBst &beleg);

// The record numbers of the current, the next and the previous row of the
// list (0 where there is none); the object stands on the current row again.
struct TListenNachbarn {
    qint64 Aktuell = 0;
    qint64 Naechster = 0;
    qint64 Vorheriger = 0;
};
TListenNachbarn ListenNachbarn(TZNDBObject &liste);
