// The sales window's print menu on the posting's company, offscreen: labels
// by the print selection, article labels of the current document only, the
// list dialogs, the order export behind its right and the bank files that
// show only with the banking window.

#include "atrbstsupport.h"

#include "documents/atrexportfrm.h"
#include "documents/atrlistedruckfrm.h"
#include "documents/auftrag.h"
#include "documents/druckenlisten.h"
#include "forms/btpoolmod.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/atrbstobj.h"
#include "printwindows/druckenfrm.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCoreApplication>

namespace {

class AuftragDruckMenue : public AtrBstTest {
protected:
    void SetUp() override
    {
        AtrBstTest::SetUp();
        ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAuftrag>());
        ModuleRegistry().RegisterWindowClass(TFormClass::Of<TfrmAtrExport>());
        RegisterAtrListeDruck();
    }
    void TearDown() override
    {
        FensterSchliessen();
        FreeBTPool();
        AtrBstTest::TearDown();
    }
    TfrmAuftrag *Oeffne(int lfdnr) { return GetMDIForm<TfrmAuftrag>(nullptr, 0, lfdnr, false); }
    template <class T>
    static T *Offen()
    {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *f = qobject_cast<T *>(form.data()))
                return f;
        return nullptr;
    }
    void Formular(const char *modul, const char *typ)
    {
        Db.Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG, SORTIERUNG) values "
                               "(%1, '%2', '%3', 'Test', '1')")
                    .arg(Db.NewLfdnr())
                    .arg(QLatin1String(modul), QLatin1String(typ)));
    }
    static void Schliesse(QWidget *w)
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

// Address and other labels cover the current, the marked or all listed
// documents by the selection.
TEST_F(AuftragDruckMenue, LabelsFollowThePrintSelection)
{
    const int r1 = Db.Beleg("A", 4, QStringLiteral("R1"));
    const int r2 = Db.Beleg("A", 4, QStringLiteral("R2"));
    Db.Beleg("A", 4, QStringLiteral("R3"));
    Db.Exec(QStringLiteral("insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MATRBSTLFDNR) values (%1, 'TST', 'J', %2)")
                .arg(Db.NewLfdnr())
                .arg(r2));
    Formular("AtrEAdr", "E");
    Formular("AtrESon", "E");
    TfrmAuftrag *w = Oeffne(r1);
    ASSERT_TRUE(w);
    w->actFltSuche->trigger();
    ASSERT_TRUE(w->AtrBst()->FindLfdnr(r1));
    const struct {
        int Selektion;
        bool Sonstige;
        QStringList Nummern;
    } faelle[] = {{0, false, {"R1"}}, {1, true, {"R2"}}, {2, false, {"R1", "R2", "R3"}}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Selektion);
        w->SetPrintSelektion(f.Selektion);
        ASSERT_TRUE(w->AtrBst()->FindLfdnr(r1));
        if (f.Sonstige)
            w->actMenDruckeEtikettSonstigesExecute();
        else
            w->actMenDruckeEtikettAdrExecute();
        TfrmDrucken *drucken = Offen<TfrmDrucken>();
        ASSERT_TRUE(drucken);
        auto *etikett = dynamic_cast<TCustomDruckenBelegEtikett *>(drucken->DruckenObj());
        ASSERT_TRUE(etikett);
        EXPECT_EQ(bool(dynamic_cast<TDruckenAtrEtikettSonstiges *>(etikett)), f.Sonstige);
        QStringList nummern;
        for (etikett->MasterObj->First(); !etikett->MasterObj->Eof(); etikett->MasterObj->Next())
            nummern << etikett->MasterObj->FieldByName(QStringLiteral("AUFTRAGNR")).AsString().trimmed();
        nummern.sort();
        EXPECT_EQ(nummern, f.Nummern);
        Schliesse(drucken);
    }

    // Article labels: the note for a list selection, then the current document.
    Formular("AtrEArt", "E");
    Answers.Answer(mrOk, QStringLiteral("nicht für alle Aufträge, wie von Ihnen"));
    w->actMenDruckeEtikettArtExecute();
    EXPECT_EQ(Answers.Remaining(), 0);
    ASSERT_TRUE(Offen<TfrmDrucken>());
    EXPECT_TRUE(dynamic_cast<TDruckenAtrEtikettArt *>(Offen<TfrmDrucken>()->DruckenObj()));
}

// The document list and the commission statement open the list dialog
// with their module; the export needs its right; the bank files show only
// while the banking window is part of the program and open it in modes 0 and 2.
TEST_F(AuftragDruckMenue, ListsExportAndBankFiles)
{
    const int r1 = Db.Beleg("A", 4, QStringLiteral("R1"));
    TfrmAuftrag *w = Oeffne(r1);
    ASSERT_TRUE(w);
    const struct {
        void (TfrmAuftrag::*Aktion)();
        int Hilfe;
    } listen[] = {{&TfrmAuftrag::actMenDruckeListeExecute, 2115}, {&TfrmAuftrag::actMenDruckeProvAbrExecute, 2120}};
    for (const auto &l : listen) {
        (w->*l.Aktion)();
        auto *dialog = Offen<TfrmAtrListeDruck>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->HelpContext(), l.Hilfe);
        Schliesse(dialog);
    }

    Refused = {49167};
    w->actMenExportAktuellExecute();
    EXPECT_FALSE(Offen<TfrmAtrExport>());
    EXPECT_TRUE(Rights.contains(49167));
    Refused.clear();
    w->actMenExportAktuellExecute();
    EXPECT_TRUE(Offen<TfrmAtrExport>());

    EXPECT_FALSE(w->actMenLastschriften->isVisible());
    QList<int> modi;
    ModuleRegistry().RegisterService(ServiceBanking, [&modi](const QVariantMap &map) -> QVariant {
        modi << map.value(ArgModus).toInt();
        return true;
    });
    Schliesse(w);
    w = Oeffne(r1);
    EXPECT_TRUE(w->actMenLastschriften->isVisible() && w->actMenUeberweisungen->isVisible());
    w->actMenLastschriften->trigger();
    w->actMenUeberweisungen->trigger();
    EXPECT_EQ(modi, (QList<int>{0, 2}));
}
