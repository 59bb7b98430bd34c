#pragma once
// A document's positions tree as the editor holds it: the document object,
// its positions object and the root, bound and loaded.

#include "postingsupport/postingdb.h"

#include "base/decimalplaces.h"
#include "model/btobj.h"
#include "model/modelcontext.h"
#include "posting/atrpostree.h"
#include "posting/postingservices.h"

#include "schema/displaydata.h"

#include <QStringList>
#include <gtest/gtest.h>

struct TAtrposBaum {
    explicit TAtrposBaum(int beleg, IAtrposTreeView *tree = nullptr)
    {
        Beleg = TAtrBst::GetObjHandle();
        Beleg->OpenLfdnr(beleg);
        Positionen = TQAtrpos::GetObjHandle();
        Positionen->Set_FltAuftragLfdnr(beleg);
        Root.Bst = Beleg.get();
        Root.Atrpos = Positionen.get();
        Root.IsAuftrag = Beleg->isAuftrag();
        Root.Tree = tree;
        Root.LoadSetupData();
        Laden();
    }
    // Both objects read again, the tree rebuilt.
    void Laden()
    {
        Beleg->OpenLfdnr(Beleg->Get_LFDNR());
        Positionen->Open();
        Root.LoadFromDB();
    }
    // What the editor does on saving: the document row, then the lines.
    void Speichern()
    {
        Root.SummenCalc(true);
        Beleg->Post();
        Root.SaveToDB();
    }
    TAPNode *Zeile(int index) const { return Root.APChild(index); }
    // "POS ART ARTIKELNR MENGE" of every line in pre-order, children indented.
    QStringList Zeilen() const
    {
        QStringList zeilen;
        for (TAPNode *n = Root.FirstAPChild(); n; n = n->NextAP())
            zeilen << QString(2 * (n->Level() - 1), u' ') + QString::number(n->POS) + u' ' +
                          QStringList{"Pos", "ZS", "ZSB", "AP", "Text", "Bem"}.at(int(n->NodeKind)) + u' ' +
                          (n->ARTIKELNR.isEmpty() ? n->BEZEICHNUNG : n->ARTIKELNR) + u' ' + n->MENGE.ToString();
        return zeilen;
    }

    TZNObjHandle<TAtrBst> Beleg;
    TZNObjHandle<TQAtrpos> Positionen;
    TAPRootNode Root;
};

// The company's decimals (2 each) as the program's start reads them, and
// the tax-free key " 0" beside " 1" (19 %) and " 2" (7 %).
class TAtrposTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadDisplayData();
        Db.Exec(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                               "(gen_id(GEN_LFDNR, 1), ' 0', 0, 0, '1983-01-01')"));
        ReloadCompanyObjects();
    }
    void TearDown() override
    {
        PostingServices() = {};
        ResetDecimalPlaces();
    }

    TPostingDatabase Db;
};
