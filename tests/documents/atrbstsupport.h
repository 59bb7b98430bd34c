#pragma once
// The document editor as its windows use it: a sales and a purchase test
// window derived from TfrmAtrBst, each on its own document object, opened
// through the list-window factory on the posting's company (tax " 1" 19 %
// from 2007, 16 % before; " 2" 7 %), with every right granted and the
// questions scripted. Documents and lines are written by SQL (Db.Beleg,
// Zeile).

#include "druckensupport/druckensupport.h"

#include "base/zdmsgboxscript.h"
#include "db/znpoolobject.h"
#include "documents/atrbst.h"
#include "model/btobj.h"

#include <gtest/gtest.h>

class TfrmTestAuftrag : public TfrmAtrBst {
    Q_OBJECT
public:
    TBcd GezeigtNetto;
    int SummenGezeigt = 0;

protected:
    void StartCreate() override;
    void DoPrintSumme(const TBcd &nettobetrag) override;

private:
    TZNObjHandle<TAuftrag> FAuftrag;
};

class TfrmTestBestellung : public TfrmAtrBst {
    Q_OBJECT
protected:
    void StartCreate() override;
    void DoPrintSumme(const TBcd &) override {}

private:
    TZNObjHandle<TBestellung> FBestellung;
};

class AtrBstTest : public TDruckenTest {
protected:
    void TearDown() override;
    // Closes every open window, a pending edit of an editor cancelled.
    void FensterSchliessen();

    // The sales (purchase) test window on the document.
    TfrmTestAuftrag *OeffneAuftrag(int lfdnr);
    TfrmTestBestellung *OeffneBestellung(int lfdnr);
    QString Text(const QString &sql) { return Db.Value(sql).toString(); }

    TScriptedAnswerer Answers;
};
