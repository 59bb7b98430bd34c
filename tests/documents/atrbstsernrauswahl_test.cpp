// The serial-number window of a position, offscreen: what it shows of the
// position, the generator it asks for new numbers, a posted document it
// closes, and the dialog the posting reaches through the module registry.

#include "postingsupport/postingdb.h"

#include "shell/dialogdriver.h"
#include "documents/atrbstsernrauswahlfrm.h"
#include "documents/documentsmodule.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/postingservicesinstall.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Every test gets a document for one customer with a single position of -3 pieces of a
// serial-numbered article. The window is created but not prepared, so a test can still change the
// data before Prepare runs.
class SernrAuswahlFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        Artikel = Db.Artikel(QStringLiteral("SN"), QStringLiteral("SERIENNRAKTIV='J'"));
        Kunde = Db.Adresse(QStringLiteral("10001"), QStringLiteral("K"));
        Beleg = Db.Beleg("A", 6, QStringLiteral("9000"), QStringLiteral("KUNDENLFDNR=%1").arg(Kunde));
        Zeile = Db.Position(Beleg, Artikel, QStringLiteral("-3"), QStringLiteral("10"));
        Fenster = CreateBaseForm<TfrmAtrBstSernrAuswahl>();
    }
    // The quantity is the caller's and need not match the -3 stored in the position; the keys
    // point at the records from SetUp.
    TSernrAuswahl Aufruf(const char *menge)
    {
        TSernrAuswahl auswahl;
        auswahl.Menge = TBcd::Parse(QLatin1String(menge));
        auswahl.AuftragLfdnr = Beleg;
        auswahl.ArtikelLfdnr = Artikel;
        auswahl.AdressenLfdnr = Kunde;
        auswahl.AtrposLfdnr = Zeile;
        auswahl.MengeAenderbar = true;
        return auswahl;
    }
    // A zeile of 0 writes null for both position and customer, which leaves the number free;
    // otherwise it belongs to that position and the fixture's customer.
    void Nummer(const QString &nr, int zeile)
    {
        Db.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR, ATRPOSLFDNR, KUNDENLFDNR) values "
                               "(gen_id(GEN_LFDNR, 1), %1, '%2', %3, %4)")
                    .arg(Artikel)
                    .arg(nr, zeile ? QString::number(zeile) : QStringLiteral("null"),
                         zeile ? QString::number(Kunde) : QStringLiteral("null")));
    }

    TPostingDatabase Db;
    int Artikel = 0, Kunde = 0, Beleg = 0, Zeile = 0;
    // Declared after Db, so it is destroyed while the database still exists.
    TFormPtr<TfrmAtrBstSernrAuswahl> Fenster;
};

// The sign does not count towards the need: -5 needs 5 numbers. Two are assigned and one is free,
// so 5 - 2 - 1 = 2 have to be generated.
TEST_F(SernrAuswahlFenster, ACreditNoteOfMinusThreeNeedsThreeAndTheNewActionProposesWhatIsMissing)
{
    Nummer(QStringLiteral("S1"), Zeile);
    Nummer(QStringLiteral("S2"), Zeile);
    Nummer(QStringLiteral("FREI"), 0);
    TSernrAuswahl auswahl = Aufruf("-5");
    ASSERT_TRUE(Fenster->Prepare(auswahl));
    EXPECT_EQ(Fenster->lblBenoetigt->text(), QStringLiteral("5"));
    EXPECT_EQ(Fenster->lblZugeordnet->text(), QStringLiteral("2"));
    EXPECT_EQ(Fenster->edtMenge->text(), QStringLiteral("-5"));
    EXPECT_EQ(Fenster->lblNummer->text(), QStringLiteral("9000"));
    EXPECT_TRUE(Fenster->lblStatus->text().startsWith(
        QStringLiteral("Die Seriennummern reichen nicht aus. Bitte erzeugen Sie 2 neue Seriennummern.")));
    ASSERT_TRUE(Fenster->fraGridAtr);
    EXPECT_FALSE(Fenster->fraGridBst);

    TArtsernrgenAuftrag gefragt;
    ModuleRegistry().RegisterService(ServiceArtsernrgen, [&gefragt](const QVariantMap &arguments) -> QVariant {
        gefragt = TArtsernrgenAuftrag::FromMap(arguments);
        return QStringList{QStringLiteral("N1"), QStringLiteral("N2")};
    });
    Fenster->actNew->trigger();
    EXPECT_EQ(gefragt.Anzahl, 2);
    EXPECT_FALSE(gefragt.Speichern);
    EXPECT_EQ(gefragt.AtrposLfdnr, Zeile);
    EXPECT_EQ(gefragt.KundenLfdnr, Kunde);
    EXPECT_EQ(Fenster->lblZugeordnet->text(), QStringLiteral("4"));

    // Setting the text is enough to recompute: 4 assigned against 3 needed leaves 1 to remove.
    Fenster->edtMenge->setText(QStringLiteral("-3"));
    EXPECT_EQ(Fenster->lblBenoetigt->text(), QStringLiteral("3"));
    EXPECT_TRUE(Fenster->lblStatus->text().startsWith(QStringLiteral("Bitte entfernen Sie 1 Zuordnungen.")));
    // Finish reports the 4 numbers assigned, not the 3 needed, and returns the quantity with its
    // sign.
    Fenster->Finish(auswahl);
    EXPECT_EQ(auswahl.Anzahl, 4);
    EXPECT_EQ(auswahl.Menge, TBcd(-3));
}

TEST_F(SernrAuswahlFenster, APostedDocumentWithoutPermissionAllowsNoChange)
{
    Db.Exec(QStringLiteral("update AUFTRAG set GEBUCHT = 'J' where LFDNR = %1").arg(Beleg));
    // Prepare still succeeds, so the window can show a posted document. The posted state outweighs
    // MengeAenderbar, which Aufruf sets to true.
    ASSERT_TRUE(Fenster->Prepare(Aufruf("-3")));
    EXPECT_EQ(Fenster->lblStatus->text(),
              QStringLiteral("Auftrag bereits gebucht, es sind keine weiteren Änderungen mehr möglich."));
    EXPECT_TRUE(Fenster->edtMenge->isReadOnly());
    for (QAction *action : {Fenster->actZuordnen, Fenster->actAufheben, Fenster->actNew, Fenster->actDelete})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
}

TEST_F(SernrAuswahlFenster, ThePostingReachesTheWindowThroughTheRegistryAndTakesTheWholeQuantityBack)
{
    RegisterDocumentsModule();
    // The services are shared state, so the previous set is kept and put back at the end.
    const TPostingServices vorher = InstallPostingServices();
    EXPECT_TRUE(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAtrBstSernrAuswahl")));
    Nummer(QStringLiteral("S1"), Zeile);
    TSernrAuswahl auswahl = Aufruf("2.5");
    // The handler has to be in place before ShowSernrAuswahl opens the dialog. A quantity of 2.5
    // needs 2 numbers, the fraction being dropped.
    OnDialog<TfrmAtrBstSernrAuswahl>([](TfrmAtrBstSernrAuswahl *fenster) {
        EXPECT_EQ(fenster->lblBenoetigt->text(), QStringLiteral("2"));
        fenster->actBtnOk->trigger();
    });
    EXPECT_TRUE(ShowSernrAuswahl(auswahl));
    // The whole 2 replaces the requested 2.5. Only S1 is assigned, so OK goes through with fewer
    // numbers than needed.
    EXPECT_EQ(auswahl.Menge, TBcd(2));
    EXPECT_EQ(auswahl.Anzahl, 1);

    auswahl.AuftragLfdnr = Db.NewLfdnr(); // gone: nothing shown
    EXPECT_FALSE(ShowSernrAuswahl(auswahl));
    PostingServices() = vorher;
}

} // namespace
