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

#include <QCoreApplication>
#include <QTabWidget>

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

// An article list as the article subject will offer it: it counts the
// refresh messages it gets and records what the editors ask of it.
class TfrmStandInArtikel : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    int Aktualisiert = 0;
    // "Neu <number>", "Suche <number>", "Datensatz <key>" in the order asked.
    QStringList Aufrufe;
    Q_INVOKABLE void NewArtikel(const QString &artikelnr) { Aufrufe << QStringLiteral("Neu ") + artikelnr; }
    Q_INVOKABLE void SearchArtikel(const QString &artikelnr, const QString &)
    {
        Aufrufe << QStringLiteral("Suche ") + artikelnr;
    }
    void OpenMDIForm(qint64 lfdnr) override
    {
        if (lfdnr != 0)
            Aufrufe << QStringLiteral("Datensatz %1").arg(lfdnr);
    }
    void RcvFormMessage(TfrmZNBase *sender, int code, qint64 wert, const QString &text) override
    {
        if (code == 103)
            ++Aktualisiert;
        TfrmZNBaseMDI::RcvFormMessage(sender, code, wert, text);
    }
};

// The customer list as the address subject offers it: its rows, choosable.
class TfrmStandInKunden : public TfrmZNBaseMDI {
    Q_OBJECT
protected:
    void StartCreate() override
    {
        TfrmZNBaseMDI::StartCreate();
        ActiveZNDBObj = TKunde::GetObj();
        OwnsObjects = true;
        ActiveZNDBObj->Open();
    }
};

// The heights of the position footer, the header and footer texts and the
// remark below the card, each as laid out with its page shown.
template <class Fenster> QList<int> PanelHoehen(Fenster *fenster)
{
    fenster->show();
    fenster->pgcMain->setCurrentWidget(fenster->tsKartei);
    fenster->pgcPos->setCurrentWidget(fenster->tsPositionen);
    QCoreApplication::processEvents();
    const int fuss = fenster->panPositionFuss->height();
    fenster->pgcPos->setCurrentWidget(fenster->tsKopfdaten);
    QCoreApplication::processEvents();
    return {fuss, fenster->panKopftext->height(), fenster->panFusstext->height(), fenster->panBemerkung->height()};
}

class AtrBstTest : public TDruckenTest {
protected:
    void TearDown() override;
    // Closes every open window, a pending edit of an editor cancelled.
    void FensterSchliessen();

    // The sales (purchase) test window on the document.
    TfrmTestAuftrag *OeffneAuftrag(int lfdnr);
    TfrmTestBestellung *OeffneBestellung(int lfdnr);
    QString Text(const QString &sql) { return Db.Value(sql).toString(); }
    // An open article list registered as the article window.
    TfrmStandInArtikel *ArtikelFenster();

    TScriptedAnswerer Answers;
};
