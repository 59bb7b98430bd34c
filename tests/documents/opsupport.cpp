/*
 * Prepares and clears the world of the open-item tests. SetUp seeds the customer, the supplier and
 * the print forms; the item helpers then write rows directly by SQL, so they must run before a
 * window that is to show them is opened. Windows come from the list-window factory, and TearDown
 * drops pending edits before the base class cleans up, then empties the global services and
 * registry.
 */
#include "opsupport.h"

#include "documents/opatrfrm.h"
#include "documents/opbstfrm.h"
#include "forms/moduleregistry.h"
#include "posting/postingservices.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCoreApplication>

// The base class goes first because the database used here comes from it.
void OPTest::SetUp()
{
    AtrBstTest::SetUp();
    Kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
    Lieferant = Db.Adresse(QStringLiteral("70001"), QStringLiteral("L"));
    Db.Exec(QStringLiteral("update ADRESSEN set NAME='Meier', MAHNTAGE1=10, MAHNTAGE2=14, MAHNTAGE3=14, MAHNTAGE4=14"));
    // The firm's sender line, as the firm entered it: its letters go out without asking.
    SysSetup().WriteString(QStringLiteral("FensterAbsender"), QStringLiteral("Holzbau Berg GmbH   Lindenweg 3"));
    // A form of each module, so that the print window lists one.
    for (const char *modul : {"Mahnung", "Zahlungseingang", "Zahlungsausgang", "OpoLAtr", "OpoLBst"})
        Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG, SORTIERUNG) values "
                               "(%1, '%2', 'L', 'Test', '1')")
                    .arg(Db.NewLfdnr())
                    .arg(QLatin1String(modul)));
}

void OPTest::TearDown()
{
    // An item still being edited is cancelled, so that closing the windows in the base class does
    // not meet an unsaved record.
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *op = qobject_cast<TfrmOPAtrBst *>(form.data()); op && op->Offpos() && op->Offpos()->Get_Active()
                                                                 && op->Offpos()->State() != TDataSetState::dsBrowse)
            op->Offpos()->Cancel();
    AtrBstTest::TearDown();
    // Both are global and would carry a test's functions and window classes into the next one.
    PostingServices() = {};
    ModuleRegistry().Reset();
}

int OPTest::Posten(int adresse, const QString &weitere, const char *art)
{
    const int lfdnr = Db.NewLfdnr();
    Db.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, DATUM, RGDATUM, ZAHLBARBIS, ZAHLUNGIN, "
                           "AUFTRAGSWERT, GEZAHLT, GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, MAHNSTUFE, MAHNGEBUEHR, "
                           "UNEINBRINGLICH, LASTSCHRIFTRETOUR) values (%1, '%2', %3, '2026-01-01', '2026-01-01', "
                           "'2026-01-31', 30, 100, 0, 0, 0, 100, 0, 0, 'N', 'N')")
                .arg(lfdnr)
                .arg(QLatin1String(art))
                .arg(adresse == 0 ? QStringLiteral("null") : QString::number(adresse)));
    // Runs as a second statement, so weitere may override the defaults. It is pasted in as SQL
    // assignments, such as GEZAHLT=30.
    if (!weitere.isEmpty())
        Db.Exec(QStringLiteral("update OFFPOS set %1 where LFDNR=%2").arg(weitere).arg(lfdnr));
    return lfdnr;
}

int OPTest::Rechnungsposten(const QString &nummer, const QString &weitere)
{
    // The document has an end amount of 100 with 80 discountable, so tests can tell the two bases
    // apart.
    const int beleg = Db.Beleg("A", 4, nummer,
                               QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='10001', NAME='Meier', ENDBETRAG=100, "
                                              "ENDBETRAGSKONTIERBAR=80")
                                   .arg(Kunde));
    const int op = Posten(Kunde, QStringLiteral("AUFTRAGLFDNR=%1").arg(beleg));
    if (!weitere.isEmpty())
        Db.Exec(QStringLiteral("update OFFPOS set %1 where LFDNR=%2").arg(weitere).arg(op));
    return op;
}

TfrmOPAtr *OPTest::OeffneOPAtr(qint64 lfdnr)
{
    return GetMDIForm<TfrmOPAtr>(nullptr, 0, lfdnr, true);
}

TfrmOPBst *OPTest::OeffneOPBst(qint64 lfdnr)
{
    return GetMDIForm<TfrmOPBst>(nullptr, 0, lfdnr, true);
}

void OPTest::Schliesse(QWidget *fenster)
{
    // Closing may only schedule the deletion, so it is carried out at once.
    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
