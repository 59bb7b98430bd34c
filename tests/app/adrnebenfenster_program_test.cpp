// In the started program with its own registration the side windows of an
// address are reached from their address windows: a customer's delivery
// addresses (the one picked lands on the customer), his serial numbers, a
// supplier's programme and serial numbers, a representative's customers
// and commission; from a sales document "Lieferadresse wählen" puts the
// picked delivery address on the document.

#include "programtest.h"

#include "addresses/adrsernrfrm.h"
#include "addresses/kundenfrm.h"
#include "addresses/kunlieffrm.h"
#include "addresses/lieferantenfrm.h"
#include "addresses/lieferprogrammfrm.h"
#include "addresses/mabkunfrm.h"
#include "addresses/mitarbeiterfrm.h"
#include "base/zdmsgboxscript.h"
#include "documents/auftrag.h"
#include "forms/moduleregistry.h"
#include "mainwindow/mainprogram.h"
#include "model/btobj.h"
#include "schema/boundstatement.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolButton>


namespace {

class AdrNebenfensterProgram : public TProgramTest {
protected:
    static qint64 Wert(const QString &sql) { return SelectValue(Provider(), sql).toLongLong(); }
    // The address window from the side bar, on the address.
    template <class T> static T *AdressenFenster(TMainProgram &program, const QString &eintrag, qint64 adresse)
    {
        Seitenleiste(program.Main(), eintrag);
        T *w = Fenster<T>();
        EXPECT_TRUE(w) << eintrag.toStdString();
        if (w) {
            EXPECT_TRUE(w->Adresse()->FindLfdnr(adresse));
        }
        return w;
    }
    template <class T> static T *Befehl(QAction *action)
    {
        EXPECT_TRUE(action->isVisible()) << action->objectName().toStdString();
        action->trigger();
        return Fenster<T>();
    }
};

} // namespace

TEST_F(AdrNebenfensterProgram, EachSideWindowFromItsAddressWindow)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, STEUERINKL) values (9001, 'K', '       1', 'Meier', 'N')"));
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT, STEUERINKL) values (9002, 'K', '       2', "
                        "'Lager Nord', 'Kiel', 'N')"));
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, STEUERINKL) values (9003, 'L', '       3', 'Zulieferer', 'N')"));
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9004, 'M', '       4', 'Vertreter')"));
    Exec(QStringLiteral("update ADRESSEN set VERTRETERLFDNR = 9004 where LFDNR = 9001"));
    Exec(QStringLiteral("insert into KUNLIEF (LFDNR, KUNDENLFDNR, LFDNRZWEITADRESSE) values (9010, 9001, 9002)"));
    Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, LIEFERANTLFDNR) values (9020, 'S-1', "
                        "'Säge', 9003)"));
    Exec(QStringLiteral("insert into ARTSERNR (LFDNR, SERIENNR, ARTIKELLFDNR, KUNDENLFDNR, LIEFERANTENLFDNR) values "
                        "(9030, 'SN-1', 9020, 9001, 9003)"));

    // "Kunden": the delivery address picked in his delivery-address window; his serial numbers.
    auto *kunden = AdressenFenster<TfrmKunden>(program, QStringLiteral("Kunden"), 9001);
    ASSERT_TRUE(kunden);
    auto *lieferadressen = Befehl<TfrmKunlief>(kunden->actLieferadresseWaehlen);
    ASSERT_TRUE(lieferadressen);
    EXPECT_EQ(lieferadressen->SelectionCaller(), kunden);
    ASSERT_TRUE(lieferadressen->Lieferadressen()->FindLfdnr(9010));
    lieferadressen->ChooseSelection();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kunden->DoPost();
    EXPECT_EQ(Wert(QStringLiteral("select LFDNRZWEITADRESSE from ADRESSEN where LFDNR = 9001")), 9002);
    auto *serien = Befehl<TfrmAdrSernr>(kunden->actTBSeriennummern);
    ASSERT_TRUE(serien);
    EXPECT_EQ(serien->windowTitle(), u"Seriennummern eines Kunden");
    EXPECT_EQ(serien->Seriennummern()->GetCount(), 1);
    serien->close();

    // "Lieferanten": his programme and his serial numbers.
    auto *lieferanten = AdressenFenster<TfrmLieferanten>(program, QStringLiteral("Lieferanten"), 9003);
    ASSERT_TRUE(lieferanten);
    auto *programm = Befehl<TfrmLieferprogramm>(lieferanten->actTBLieferprogramm);
    ASSERT_TRUE(programm);
    EXPECT_EQ(programm->Artikel()->GetCount(), 1);
    serien = Befehl<TfrmAdrSernr>(lieferanten->actTBSeriennummern);
    ASSERT_TRUE(serien);
    EXPECT_EQ(serien->windowTitle(), u"Seriennummern eines Lieferanten");
    EXPECT_EQ(serien->Seriennummern()->GetCount(), 1);

    // "Mitarbeiter": the representative's customers and commission.
    auto *mitarbeiter = AdressenFenster<TfrmMitarbeiter>(program, QStringLiteral("Mitarbeiter"), 9004);
    ASSERT_TRUE(mitarbeiter);
    auto *mabKunden = Befehl<TfrmMabKun>(mitarbeiter->actTBKunden);
    ASSERT_TRUE(mabKunden);
    EXPECT_EQ(mabKunden->Kunden()->GetCount(), 1);
    EXPECT_TRUE(Befehl<TfrmMabProvision>(mitarbeiter->actTBProvision));

    // A sales document: "Lieferadresse wählen" puts the picked address on it.
    const TFormClass *auftrag = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAuftrag"));
    ASSERT_TRUE(auftrag);
    auto *verkauf = qobject_cast<TfrmAuftrag *>(GetMDIForm(*auftrag, nullptr, 0, 0, false));
    ASSERT_TRUE(verkauf);
    const qint64 rechnung = verkauf->NeuerAuftrag(4, 9001);
    ASSERT_NE(rechnung, 0);
    verkauf->btnLieferadresse->click();
    lieferadressen = Fenster<TfrmKunlief>();
    ASSERT_TRUE(lieferadressen);
    EXPECT_EQ(lieferadressen->SelectionCaller(), verkauf);
    ASSERT_TRUE(lieferadressen->Lieferadressen()->FindLfdnr(9010));
    lieferadressen->ChooseSelection();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Wert(QStringLiteral("select LFDNRZWEITADRESSE from AUFTRAG where LFDNR = %1").arg(rechnung)), 9002);
    EXPECT_EQ(verkauf->edtLieferadresse->text().trimmed(), u"2");
    verkauf->actKeineLieferadresse->trigger();
    verkauf->DoPost();
    EXPECT_EQ(Wert(QStringLiteral("select coalesce(LFDNRZWEITADRESSE, 0) from AUFTRAG where LFDNR = %1").arg(rechnung)),
              0);

    EXPECT_EQ(answers.Remaining(), 0);
    // The invoice, left with its customer and nothing else, is not kept.
    answers.Answer(mrNo, QStringLiteral("Der Auftrag 4000 hat keine Positionen."));
    for (const auto &form : OpenBaseForms())
        if (form)
            form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(answers.Remaining(), 0);
    program.Main().SetSessionEnding();
}
