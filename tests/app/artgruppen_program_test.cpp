// In the started program with its own registration a user opens
// "Artikelgruppen" from the side bar, then from the article window builds a
// part list with "&Stückliste" (components chosen in the article window,
// a component whose own part list holds the main article refused) and
// opens the article's special prices with "&Preise", and a customer's
// "&Preise" opens them for the customer; the main article keeps what the
// part-list window showed, read back by SQL.

#include "programtest.h"

#include "articles/artgrupfrm.h"
#include "articles/artikelfrm.h"
#include "articles/artikelpreisefrm.h"
#include "articles/artstlstfrm.h"
#include "base/zdmsgboxscript.h"
#include "forms/moduleregistry.h"
#include "forms/zndbtree.h"
#include "mainwindow/mainprogram.h"
#include "model/artikelpreiseobj.h"
#include "model/btobj.h"
#include "printwindows/druckenfrm.h"
#include "model/druckformularobj.h"
#include "schema/boundstatement.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>


namespace {

class ArtgruppenProgram : public TProgramTest {
protected:
    static qint64 Artikel(const char *nummer, const char *werte)
    {
        ExecBound(Provider(), QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, STEUERSATZ, "
                                             "BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, "
                                             "SERIENNRAKTIV, EKPREIS, VK1, GEWICHT, PREISEINHEIT) values "
                                             "(gen_id(GEN_LFDNR, 1), '%1', 'Artikel %1', ' 1', 'N', 'J', 0, 0, 0, "
                                             "'N', %2)")
                                  .arg(QLatin1String(nummer), QLatin1String(werte)));
        return Text(QStringLiteral("select LFDNR from ARTIKEL where ARTIKELNR='%1'").arg(QLatin1String(nummer)))
            .toLongLong();
    }
    // The article window chooses the article of the number for the window that asked.
    static void Waehle(const QString &nummer)
    {
        TfrmArtikel *artikel = nullptr;
        for (const auto &form : OpenBaseForms())
            if (auto *w = qobject_cast<TfrmArtikel *>(form.data()); w && w->SelectionCaller())
                artikel = w;
        ASSERT_TRUE(artikel);
        artikel->SearchArtikel(nummer, QString());
        artikel->UpdateActions();
        artikel->actTBAuswahl->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The pick a refusal left open ended with "Auswahl abbrechen".
    static void AuswahlAbbrechen()
    {
        for (const auto &form : OpenBaseForms())
            if (auto *w = qobject_cast<TfrmArtikel *>(form.data()); w && w->SelectionCaller()) {
                w->actTBAuswahlCancel->trigger();
                break;
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(ArtgruppenProgram, GroupsPartListAndPricesFromTheSideBarAndTheArticleWindow)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    ExecBound(Provider(), QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE) values (gen_id(GEN_LFDNR, 1), 'Werkzeug')"));
    const qint64 haupt = Artikel("H", "1, 2, 0, 1");
    Artikel("K1", "3, 5, 0.5, 1");
    Artikel("K2", "10, 0, 1, 100");
    // Z's part list holds M, whose part list holds H: Z in H would close a circle.
    const qint64 z = Artikel("Z", "0, 0, 0, 1"), m = Artikel("M", "0, 0, 0, 1");
    ExecBound(Provider(), QStringLiteral("insert into ARTSTLST (LFDNR, OARTIKELLFDNR, ARTIKELLFDNR, MENGE) values "
                                         "(gen_id(GEN_LFDNR, 1), %1, %2, 1)")
                              .arg(z)
                              .arg(m));
    ExecBound(Provider(), QStringLiteral("insert into ARTSTLST (LFDNR, OARTIKELLFDNR, ARTIKELLFDNR, MENGE) values "
                                         "(gen_id(GEN_LFDNR, 1), %1, %2, 1)")
                              .arg(m)
                              .arg(haupt));

    // "Artikelgruppen" from the side bar.
    TfrmMain &main = program.Main();
    QToolButton *gruppen = SideBar(main, QStringLiteral("Artikelgruppen"));
    ASSERT_TRUE(gruppen);
    EXPECT_TRUE(gruppen->isEnabled());
    gruppen->click();
    auto *gruppenFenster = Fenster<TfrmArtgrup>();
    ASSERT_TRUE(gruppenFenster);
    EXPECT_EQ(gruppenFenster->tvGruppen->model()->rowCount(), 1);

    // The article window on H, its "Stückliste" (Alt+S belongs to the main menu).
    QToolButton *artikel = SideBar(main, QStringLiteral("Artikel"));
    ASSERT_TRUE(artikel);
    artikel->click();
    auto *w = Fenster<TfrmArtikel>();
    ASSERT_TRUE(w);
    w->SearchArtikel(QStringLiteral("H"), QString());
    ASSERT_EQ(w->GetArtikelLfdnr(), haupt);
    EXPECT_EQ(w->actTBStueckliste->text(), u"St&ückliste");
    w->actTBStueckliste->trigger();
    QPointer<TfrmArtstlst> stueckliste = Fenster<TfrmArtstlst>();
    ASSERT_TRUE(stueckliste);
    const QPointer<TfrmArtikel> karte = w;
    w = nullptr;

    // H has no components yet but is part of M: the where-used page first.
    EXPECT_EQ(stueckliste->pgcMain->currentWidget(), stueckliste->tsEnthalten);
    stueckliste->pgcMain->setCurrentWidget(stueckliste->tsStueckliste);
    stueckliste->UpdateActions();
    // Components chosen in the article window; Z is refused.
    for (const char *nummer : {"K1", "K2"}) {
        stueckliste->actTBNew->trigger();
        Waehle(QLatin1String(nummer));
    }
    ASSERT_TRUE(stueckliste);
    answers.Answer(mrOk, QStringLiteral("Rekursion"));
    stueckliste->actTBNew->trigger();
    Waehle(QStringLiteral("Z"));
    AuswahlAbbrechen();
    EXPECT_EQ(Text(QStringLiteral("select count(*) from ARTSTLST where OARTIKELLFDNR=%1").arg(haupt)), u"2");

    // The purchase price from the part list, the sales price typed, then closed.
    ASSERT_TRUE(stueckliste);
    EXPECT_FALSE(karte) << "the article window closed with its choice";
    stueckliste->cbxEKUebern->click();
    stueckliste->cbxHauptartikelUebernehmen->click();
    Tippe(stueckliste->edtVKPreis, QStringLiteral("12,50"));
    EXPECT_EQ(stueckliste->cbxEKUebern->text(), u"3,10 Euro von Stückliste übernehmen");
    stueckliste->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // K1: 1 × 3.00; K2: 1 × 10.00 / 100.
    EXPECT_EQ(Text(QStringLiteral("select cast(EKPREIS as numeric(9,2)) || '/' || cast(VK1 as numeric(9,2)) || '/' || "
                                  "cast(GEWICHT as numeric(9,2)) || '/' || STUECKLISTE || STUECKLISTEEKUEBERN || "
                                  "HAUPTARTIKELUEBERNEHMEN from ARTIKEL where LFDNR=%1")
                       .arg(haupt)),
              u"3.10/12.50/0.00/JJJ");

    // "&Preise" of H in the article window: its special prices.
    artikel->click();
    w = Fenster<TfrmArtikel>();
    ASSERT_TRUE(w);
    w->SearchArtikel(QStringLiteral("H"), QString());
    ASSERT_EQ(w->GetArtikelLfdnr(), haupt);
    EXPECT_EQ(w->Artikel()->Get_EKPREIS(), TBcd::Parse(QStringLiteral("3.1")));
    w->actTBPreise->trigger();
    auto *preise = Fenster<TfrmArtikelpreise>();
    ASSERT_TRUE(preise);
    EXPECT_FALSE(preise->Adressmodus());
    EXPECT_EQ(preise->Artikel().Get_LFDNR(), haupt);
    preise->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A customer's "&Preise": the same window in its address mode, printed as "KunPreis".
    ExecBound(Provider(), QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (gen_id(GEN_LFDNR, 1), "
                                         "'K1', 'K', 'Meier')"));
    const qint64 kunde = Text(QStringLiteral("select LFDNR from ADRESSEN where NR='K1'")).toLongLong();
    ExecBound(Provider(), QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS) "
                                         "values (gen_id(GEN_LFDNR, 1), %1, %2, 0, 11)")
                              .arg(kunde)
                              .arg(haupt));
    TfrmZNBaseMDI *kunden =
        GetMDIForm(*ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKunden")), nullptr, 0, kunde, false);
    ASSERT_TRUE(kunden);
    kunden->actTBPreise->trigger();
    preise = Fenster<TfrmArtikelpreise>();
    ASSERT_TRUE(preise);
    EXPECT_TRUE(preise->Adressmodus());
    EXPECT_EQ(preise->P1().GetCount(), 1);
    // The company has the module's standard form from its start: nothing is asked.
    preise->actTBDrucken->trigger();
    TfrmDrucken *drucken = Fenster<TfrmDrucken>();
    ASSERT_TRUE(drucken);
    EXPECT_EQ(drucken->Formulare().Get_FltModul(), u"KunPreis");
    EXPECT_TRUE(drucken->HasForm());

    EXPECT_EQ(answers.Remaining(), 0);
    for (const auto &form : OpenBaseForms())
        if (form)
            form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.SetSessionEnding();
    main.close();
}
