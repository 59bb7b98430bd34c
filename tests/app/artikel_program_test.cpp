// In the started program with its own registration a user opens "Artikel"
// from the side bar, makes an article with "Neu" from the template, gives it
// prices on the card and a stock figure (an inventory booking), chooses it
// into an invoice in selection mode, and sees its stock fall in the article
// window when the invoice is posted; each step read back by SQL.

#include "programtest.h"

#include "articles/artikelfrm.h"
#include "articles/lagerbestandfrm.h"
#include "base/zdmsgboxscript.h"
#include "documents/auftrag.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "mainwindow/mainprogram.h"
#include "db/sqlgenerator.h"
#include "model/artikelobj.h"
#include "model/artnrgenerator.h"
#include "model/atrbstobj.h"
#include "model/btobj.h"
#include "schema/boundstatement.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>


namespace {

class ArtikelProgram : public TProgramTest {};

} // namespace

TEST_F(ArtikelProgram, AnArticleFromTheSideBarIntoAnInvoice)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    ExecBound(Provider(), QStringLiteral("insert into LAGER (LFDNR, LAGER) values (gen_id(GEN_LFDNR, 1), 'Hauptlager')"));
    ExecBound(Provider(), QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values "
                                         "(gen_id(GEN_LFDNR, 1), 'K1', 'K', 'Meier', 'N')"));
    ExecBound(Provider(), QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, MENGENEINHEIT, STEUERSATZ, "
                                         "BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) "
                                         "values (gen_id(GEN_LFDNR, 1), '0', 'Vorlage', 'Stk', ' 1', 'N', 'J', 0, 0, 0, "
                                         "'N')"));
    ArtnrGenerator()->PrepareGenerator();
    ExecBound(Provider(), QStringLiteral("set generator GEN_ARTNR to 4710"));
    const qint64 kunde = Text(QStringLiteral("select LFDNR from ADRESSEN where NR='K1'")).toLongLong();

    // "Artikel" is lit in the side bar and the master-data menu, and so are the groups.
    TfrmMain &main = program.Main();
    QToolButton *artikel = SideBar(main, QStringLiteral("Artikel"));
    ASSERT_TRUE(artikel);
    EXPECT_TRUE(artikel->isEnabled());
    QToolButton *gruppen = SideBar(main, QStringLiteral("Artikelgruppen"));
    EXPECT_TRUE(gruppen && gruppen->isEnabled());
    artikel->click();
    TfrmArtikel *w = Fenster<TfrmArtikel>();
    ASSERT_TRUE(w);

    // "Neu": the next number, the template's values; prices on the card.
    w->actTBNew->trigger();
    const qint64 neu = w->GetArtikelLfdnr();
    ASSERT_NE(neu, 0);
    EXPECT_EQ(w->Artikel()->Get_ARTIKELNR().trimmed(), u"4711");
    Tippe(w->dbedtBezeichnung, QStringLiteral("Kabeltrommel"));
    Tippe(w->edtEKPreis, QStringLiteral("10,00"));
    Tippe(w->edtVK[0], QStringLiteral("15,00"));
    w->DoPost();
    EXPECT_EQ(Text(QStringLiteral("select BEZEICHNUNG || '/' || MENGENEINHEIT || '/' || cast(EKPREIS as numeric(9,2)) "
                                  "|| '/' || cast(VK1 as numeric(9,2)) || '/' || cast(VK1BRUTTO as numeric(9,2)) from "
                                  "ARTIKEL where LFDNR=%1")
                       .arg(neu)),
              u"Kabeltrommel/Stk/10.00/15.00/17.85");

    // Stock keeping on, then a stock of 5 booked as inventory in the main store.
    w->pgcKartei->setCurrentWidget(w->tsBestand);
    w->cbxBestandFuehren->click();
    Tippe(w->edtBestand, QStringLiteral("5"));
    w->DoPost();
    EXPECT_EQ(Text(QStringLiteral("select trim(B.BUCHUNGSART) || ' ' || L.LAGER || ' ' || cast(B.BEWEGUNG as integer) "
                                  "|| ' ' || A.BESTANDFUEHREN || cast(A.BESTAND as integer) from ARTBUCH B join ARTIKEL "
                                  "A on A.LFDNR=B.ARTIKELLFDNR join LAGER L on L.LFDNR=B.LAGERLFDNR where "
                                  "B.ARTIKELLFDNR=%1")
                       .arg(neu)),
              u"Inv Hauptlager 5 J5");

    // "Info &Lagerbestand" on the card: the stock window of the program on this article's store stock.
    w->btnLagerbestand->click();
    auto *lagerbestand = Fenster<TfrmLagerBestand>();
    ASSERT_TRUE(lagerbestand);
    EXPECT_EQ(lagerbestand->edtArtikelnr->text(), u"4711");
    TZNDBObject &bestand = lagerbestand->Bestand();
    QStringList zeilen;
    for (bestand.First(); !bestand.Eof(); bestand.Next())
        zeilen << bestand.FieldByName(QStringLiteral("BESTAND")).AsBcd().ToString(0);
    EXPECT_EQ(zeilen, QStringList{"5"});
    lagerbestand->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // An invoice for the customer; the article chosen for it in selection mode.
    QToolButton *auftraege = SideBar(main, QStringLiteral("Aufträge"));
    ASSERT_TRUE(auftraege);
    auftraege->click();
    auto *rechnung = Fenster<TfrmAuftrag>();
    ASSERT_TRUE(rechnung);
    const qint64 rg = rechnung->NeuerAuftrag(4, kunde);
    ASSERT_TRUE(ModuleRegistry()
                    .CallService(ServiceArtikelSuchen, {{ArgCaller, QVariant::fromValue<QObject *>(rechnung)},
                                                        {ArgNummer, QStringLiteral("4711")}})
                    .toBool());
    w = Fenster<TfrmArtikel>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->SelectionCaller(), rechnung);
    EXPECT_EQ(w->GetArtikelLfdnr(), neu);
    w->UpdateActions();
    w->actTBAuswahl->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Text(QStringLiteral("select trim(ARTIKELNR) || ' ' || BEZEICHNUNG || ' ' || cast(EPREIS as numeric(9,2)) "
                                  "from ATRPOS where AUFTRAGLFDNR=%1 and ARTIKELLFDNR=%2")
                       .arg(rg)
                       .arg(neu)),
              u"4711 Kabeltrommel 15.00");

    // Posting the invoice tells the open article window, which reads its stock again.
    artikel->click();
    w = Fenster<TfrmArtikel>();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->GetArtikelLfdnr(), neu);
    rechnung->BringToFront();
    answers.Answer(mrYes, QStringLiteral("Soll der Auftrag jetzt gebucht werden?"));
    rechnung->findChild<QAction *>(QStringLiteral("actMenAtrBuchen"))->trigger();
    EXPECT_EQ(Text(QStringLiteral("select cast(BESTAND as integer) from ARTIKEL where LFDNR=%1").arg(neu)), u"4");
    EXPECT_EQ(w->Artikel()->Get_BESTAND(), TBcd(4));

    // Ordered at its supplier: a new purchase order for the supplier holds it.
    ExecBound(Provider(), QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values "
                                         "(gen_id(GEN_LFDNR, 1), 'L1', 'L', 'Lieferant', 'N')"));
    ExecBound(Provider(), QStringLiteral("update ARTIKEL set LIEFERANTLFDNR=(select LFDNR from ADRESSEN where NR='L1') "
                                         "where LFDNR=%1")
                              .arg(neu));
    w->Artikel()->Refresh(true);
    w->actBestellen->trigger();
    EXPECT_EQ(Text(QStringLiteral("select A.ART || A.AUFTRAGART || ' ' || trim(P.ARTIKELNR) from AUFTRAG A join ADRESSEN L "
                                  "on L.LFDNR=A.KUNDENLFDNR join ATRPOS P on P.AUFTRAGLFDNR=A.LFDNR where L.NR='L1'")),
              u"B2 4711");

    EXPECT_EQ(answers.Remaining(), 0);
    for (const auto &form : OpenBaseForms())
        if (form)
            form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.SetSessionEnding();
    main.close();
}
