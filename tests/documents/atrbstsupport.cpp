/*
 * Opens editor test windows through the MDI form factory, each given its own document object
 * before the base class starts, and clears away windows after a test.
 */
#include "atrbstsupport.h"

#include "forms/moduleregistry.h"
#include "model/atrbstobj.h"

#include <QCoreApplication>

void TfrmTestAuftrag::StartCreate()
{
    FIsAuftrag = true;
    FAuftrag = TAuftrag::GetObjHandle();
    // Set before the base StartCreate, which then finds the document in place.
    SetAtrBst(FAuftrag.get());
    TfrmAtrBst::StartCreate();
}

void TfrmTestAuftrag::DoPrintSumme(const TBcd &nettobetrag)
{
    GezeigtNetto = nettobetrag;
    ++SummenGezeigt;
}

void TfrmTestBestellung::StartCreate()
{
    FIsAuftrag = false;
    FBestellung = TBestellung::GetObjHandle();
    SetAtrBst(FBestellung.get());
    TfrmAtrBst::StartCreate();
}

void AtrBstTest::TearDown()
{
    // Closing comes before the check, so questions asked on closing still use up scripted answers.
    FensterSchliessen();
    EXPECT_EQ(Answers.Remaining(), 0);
    TDruckenTest::TearDown();
}

void AtrBstTest::FensterSchliessen()
{
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms()) {
        auto *editor = qobject_cast<TfrmAtrBst *>(form.data());
        if (editor && editor->AtrBst() && editor->AtrBst()->Get_Active())
            editor->AtrBst()->Cancel();
        if (form)
            form->close();
    }
    // Windows marked for deferred deletion are destroyed now instead of waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TfrmTestAuftrag *AtrBstTest::OeffneAuftrag(int lfdnr)
{
    return GetMDIForm<TfrmTestAuftrag>(nullptr, 0, lfdnr, true);
}

TfrmTestBestellung *AtrBstTest::OeffneBestellung(int lfdnr)
{
    return GetMDIForm<TfrmTestBestellung>(nullptr, 0, lfdnr, true);
}

TfrmStandInArtikel *AtrBstTest::ArtikelFenster()
{
    TFormClass artikel = TFormClass::Of<TfrmStandInArtikel>();
    artikel.Name = QStringLiteral("TfrmArtikel");
    ModuleRegistry().RegisterWindowClass(artikel);
    return static_cast<TfrmStandInArtikel *>(GetMDIForm(artikel, nullptr, 0, 0, false));
}
