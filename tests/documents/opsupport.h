#pragma once
// The open-item windows on the posting's company (today 15.03.2026): items
// put in by SQL, the windows opened through the list-window factory, every
// right granted and the questions scripted. A customer 10001 and a
// supplier 70001 with dunning intervals of 10 and 14 days.

#include "atrbstsupport.h"

#include "documents/opatrbstfrm.h"
#include "forms/znbasemdifrm.h"
#include "printwindows/druckenfrm.h"

class TfrmOPAtr;
class TfrmOPBst;

class OPTest : public AtrBstTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A hand-entered item of the address (side "A" or "B"), payable by
    // 31.01.2026, 100 of 100 open unless weitere says otherwise.
    int Posten(int adresse, const QString &weitere = QString(), const char *art = "A");
    // An invoice (kind 4) of the customer with its item.
    int Rechnungsposten(const QString &nummer, const QString &weitere = QString());
    QString Wert(const QString &sql) { return Db.Value(sql).toString(); }

    TfrmOPAtr *OeffneOPAtr(qint64 lfdnr = 0);
    TfrmOPBst *OeffneOPBst(qint64 lfdnr = 0);
    template <class T>
    static T *Fenster()
    {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *gefunden = qobject_cast<T *>(form.data()))
                return gefunden;
        return nullptr;
    }
    static void Schliesse(QWidget *fenster);

    int Kunde = 0, Lieferant = 0;
};
