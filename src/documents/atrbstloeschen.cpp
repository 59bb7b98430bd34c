/*
 * Collects what the deletion dialog needs to know about a document and finds the neighbours of the
 * current list row. AtrLoeschFakten combines the document's own fields, counts from two tables and
 * the accounting settings. ToMap and FromMap carry the result across the service call as a
 * QVariantMap, with kFelder as the shared list of keys. ListenNachbarn moves the list object
 * itself and puts it back on its row.
 */
#include "documents/atrbstloeschen.h"

#include "db/zndbobject.h"
#include "model/atrbstobj.h"
#include "schema/boundstatement.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace {

// A table name cannot be bound as a parameter, so it is put into the text; pass only fixed names
// here. The record number is bound.
bool Gibt(const TCustomAtrBst &beleg, const char *tabelle)
{
    return SelectValue(beleg.ZNDBProvider(),
                       QStringLiteral("select count(*) from %1 where AUFTRAGLFDNR=:LFDNR").arg(QLatin1String(tabelle)),
                       {{QStringLiteral("LFDNR"), beleg.Get_LFDNR()}})
               .toInt()
           > 0;
}

// The order must match werte in ToMap and, after the first entry, flags in FromMap, since they are
// paired by index alone.
const char *const kFelder[] = {"Lfdnr", "Auftrag", "Gebucht", "OPVorhanden", "ZahlungenVorhanden", "FibuUebergeben",
                               "OPFibuLoeschenMoeglich", "ZahlungenFibuLoeschenMoeglich"};

} // namespace

QVariantMap TAtrLoeschFakten::ToMap() const
{
    const QVariantList werte{Lfdnr, Auftrag, Gebucht, OPVorhanden, ZahlungenVorhanden, FibuUebergeben,
                             OPFibuLoeschenMoeglich, ZahlungenFibuLoeschenMoeglich};
    QVariantMap map;
    for (int i = 0; i < werte.size(); ++i)
        map.insert(QLatin1String(kFelder[i]), werte[i]);
    return map;
}

TAtrLoeschFakten TAtrLoeschFakten::FromMap(const QVariantMap &map)
{
    TAtrLoeschFakten f;
    f.Lfdnr = map.value(QStringLiteral("Lfdnr")).toLongLong();
    bool *flags[] = {&f.Auftrag, &f.Gebucht, &f.OPVorhanden, &f.ZahlungenVorhanden, &f.FibuUebergeben,
                     &f.OPFibuLoeschenMoeglich, &f.ZahlungenFibuLoeschenMoeglich};
    // The keys are shifted by one because Lfdnr, a number, was read separately: flags[0] belongs
    // to "Auftrag". A missing key gives false, even for Auftrag, whose default is true.
    for (int i = 0; i < 7; ++i)
        *flags[i] = map.value(QLatin1String(kFelder[i + 1])).toBool();
    return f;
}

TAtrLoeschFakten AtrLoeschFakten(const TCustomAtrBst &beleg)
{
    TBTSetup &sys = SysSetup();
    const QString fibu = sys.ReadString(QStringLiteral("FibuAktiv")).trimmed().toUpper();
    const bool auftrag = beleg.isAuftrag();
    TAtrLoeschFakten f;
    f.Lfdnr = beleg.Get_LFDNR();
    f.Auftrag = auftrag;
    // A reservation (an ordered quantity on the purchase side) is taken back by the reversal as a posting is.
    f.Gebucht = beleg.Get_GEBUCHT() || beleg.Get_RESERVIERT();
    f.OPVorhanden = Gibt(beleg, "OFFPOS");
    f.ZahlungenVorhanden = Gibt(beleg, "UMSATZ");
    f.FibuUebergeben = beleg.Get_FIBUUEBERGAM().isValid();
    // "HX" is excluded only here. With "HX" set and payments handed over, the option for payments
    // is still offered.
    f.OPFibuLoeschenMoeglich = !fibu.isEmpty() && fibu != u"N" && fibu != u"HX"
                               && sys.ReadBool(auftrag ? QStringLiteral("FibuRGUebergabe")
                                                       : QStringLiteral("FibuBEUebergabe"));
    f.ZahlungenFibuLoeschenMoeglich = !fibu.isEmpty() && fibu != u"N"
                                      && sys.ReadBool(auftrag ? QStringLiteral("FibuZEUebergabe")
                                                              : QStringLiteral("FibuZAUebergabe"));
    return f;
}

// Example with rows 10, 20, 30 standing on 20: Next finds 30, FindLfdnr returns to 20, Prior finds
// 10. A closed or empty list gives zeros only.
TListenNachbarn ListenNachbarn(TZNDBObject &liste)
{
    TListenNachbarn n;
    if (!liste.Get_Active() || !liste.ExistsDS())
        return n;
    // Keeps bound controls from following the moves. Each call needs its EnableControls, so do not
    // add a return in between.
    liste.DisableControls();
    n.Aktuell = liste.Get_LFDNR();
    liste.Next();
    if (!liste.Eof())
        n.Naechster = liste.Get_LFDNR();
    liste.FindLfdnr(n.Aktuell);
    liste.Prior();
    // On the first row Prior has nowhere to go; if the object still stands on the same record, it
    // does not count as its own neighbour.
    if (!liste.Bof() && liste.Get_LFDNR() != n.Aktuell)
        n.Vorheriger = liste.Get_LFDNR();
    liste.FindLfdnr(n.Aktuell);
    liste.EnableControls();
    return n;
}
