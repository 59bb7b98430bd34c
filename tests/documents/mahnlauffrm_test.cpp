// The dunning windows offscreen: the run's list and its marks, printing
// all or the marked letters (really printed, those items leave the list),
// the dunning parameters with their defaults and the order lock, and the
// letter of one item and undoing its last level from the sales window.

#include "opsupport.h"

#include "base/zdmsgboxscript.h"
#include "documents/druckenmahnung.h"
#include "documents/mahnlauffrm.h"
#include "documents/opatrfrm.h"
#include "documents/opmahnparafrm.h"
#include "forms/zndbedits.h"
#include "forms/znformrights.h"
#include "model/btobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

class MahnFenster : public OPTest {
protected:
    // Due for level 2 since 01.03.2026 (first letter 15.02.).
    static QString Stufe2() { return QStringLiteral("MAHNDATUM1='2026-02-15', MAHNSTUFE=1"); }

    TfrmMahnlauf *OeffneMahnlauf() { return GetMDIForm<TfrmMahnlauf>(nullptr, 0, 0, true); }
    static QString Feld(TfrmMahnlauf &lauf, int row, int spalte)
    {
        return lauf.cdsOffposMa->item(row, spalte)->text();
    }
    static QList<qint64> Liste(TfrmMahnlauf &lauf)
    {
        QList<qint64> lfdnrs;
        for (int row = 0; row < lauf.cdsOffposMa->rowCount(); ++row)
            lfdnrs << lauf.OffposLfdnr(row);
        return lfdnrs;
    }
    // Prints the print window's letters to a PDF file (really, not a preview).
    void DruckeFenster()
    {
        auto *drucken = Fenster<TfrmDrucken>();
        ASSERT_TRUE(drucken);
        ASSERT_TRUE(dynamic_cast<TDruckenMahnung *>(drucken->DruckenObj()));
        EXPECT_FALSE(Drucke(*drucken->DruckenObj(), QStringLiteral("Mahnung")).isEmpty());
        QCoreApplication::processEvents();
    }
};

} // namespace

// The list has the fields of the run; two items of 4.00 at level 2 are
// dunned together, the level's fee and interest shown.
TEST_F(MahnFenster, TheRunListsTheDueItemsWithTheirFields)
{
    const int a = Posten(Kunde, Stufe2() + QStringLiteral(", OFFENERBETRAG=4"));
    const int b = Posten(Kunde, Stufe2() + QStringLiteral(", OFFENERBETRAG=4"));
    TfrmMahnlauf *lauf = OeffneMahnlauf();
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->windowTitle(), QStringLiteral("Offene Posten: Fällige Mahnungen"));
    EXPECT_EQ(TfrmMahnlauf::Felder(),
              (QStringList{"OFFPOSLFDNR", "AUFTRAGLFDNR", "KUNDENLFDNR", "MARK", "KUNDENNR", "VORNAME", "NAME", "NAME2",
                           "AUFTRAGNR", "DATUM", "FAELLIGAM", "OFFENERBETRAG", "MAHNSTUFE", "MAHNGEBUEHR",
                           "MAHNZINSBETRAG", "MAHNZINSTAGE", "MAHNZINSEN"}));
    EXPECT_EQ(Liste(*lauf), (QList<qint64>{a, b}));
    EXPECT_TRUE(lauf->grdOffposMa->isColumnHidden(TfrmMahnlauf::colOFFPOSLFDNR));
    QStringList zeile;
    for (int spalte = TfrmMahnlauf::colMARK; spalte < TfrmMahnlauf::colAnzahl; ++spalte)
        zeile << Feld(*lauf, 0, spalte);
    EXPECT_EQ(zeile, (QStringList{"J", "10001", "", "Meier", "", "< keine >", "01.01.2026", "01.03.2026", "4,0000",
                                  "2", "2,5600", "0,0565", "43", "12,0000"}));
    EXPECT_EQ(lauf->cdsOffposMa->item(0, TfrmMahnlauf::colMAHNGEBUEHR)->data(Qt::UserRole).value<TBcd>(), Bcd("2.56"));
}

// Alt+M toggles and moves on; "Markierungen entfernen" counts; printing the
// marked ones then finds none and prints nothing.
TEST_F(MahnFenster, MarksDecideWhatIsPrinted)
{
    Posten(Kunde, Stufe2());
    Posten(Kunde, Stufe2());
    Posten(Kunde, Stufe2());
    TfrmMahnlauf *lauf = OeffneMahnlauf();
    ASSERT_TRUE(lauf);
    lauf->grdOffposMa->setCurrentIndex(lauf->cdsOffposMa->index(0, TfrmMahnlauf::colNAME));
    QTest::keyClick(lauf->grdOffposMa, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(lauf->Mark(0), QStringLiteral("N"));
    EXPECT_EQ(lauf->grdOffposMa->currentIndex().row(), 1);
    QTest::keyClick(lauf->grdOffposMa, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(lauf->Mark(1), QStringLiteral("N"));
    lauf->grdOffposMa->setCurrentIndex(lauf->cdsOffposMa->index(0, TfrmMahnlauf::colNAME));
    QTest::keyClick(lauf->grdOffposMa, Qt::Key_Space);
    EXPECT_EQ(lauf->Mark(0), QStringLiteral("J"));

    Answers.Answer(mrYes, QStringLiteral("Möchten Sie jetzt alle Markierungen entfernen?"));
    Answers.Answer(mrOk, QStringLiteral("Es wurden 2 Markierungen entfernt!"));
    lauf->actMarkierungenEntfernen->trigger();
    EXPECT_EQ(lauf->grdOffposMa->currentIndex().row(), 0);
    Answers.Answer(mrOk, QStringLiteral("Es sind keine Mahnungen markiert!"));
    lauf->actMarkierteDrucken->trigger();
    EXPECT_FALSE(Fenster<TfrmDrucken>());
}

// Nothing due is said; the items of a list printed for real leave it, so
// the printed levels are not offered twice, and nothing is computed again:
// the run does not say anew that nothing is due.
TEST_F(MahnFenster, ARealPrintStampsTheItemsAndTheyLeaveTheList)
{
    Answers.Answer(mrOk, QStringLiteral("Es sind keine offenen Posten zur Mahnung fällig!"));
    TfrmMahnlauf *lauf = OeffneMahnlauf();
    ASSERT_TRUE(lauf);
    EXPECT_EQ(Answers.Asked().back().Caption, QStringLiteral("Mahnlauf"));
    Schliesse(lauf);

    const int op = Posten(Kunde, Stufe2());
    lauf = OeffneMahnlauf();
    ASSERT_EQ(lauf->cdsOffposMa->rowCount(), 1);
    lauf->actAlleDrucken->trigger();
    auto *drucken = Fenster<TfrmDrucken>();
    ASSERT_TRUE(drucken);
    auto *mahnung = dynamic_cast<TDruckenMahnung *>(drucken->DruckenObj());
    ASSERT_TRUE(mahnung);
    ASSERT_EQ(mahnung->Briefe().size(), 1u);
    const TOffposMaDetail &detail = *mahnung->Briefe()[0]->Details[0];
    EXPECT_EQ(detail.Mahnstufe, 2);
    EXPECT_EQ(detail.Mahnzinstage, 43);
    EXPECT_EQ(detail.Mahnzinsen, Bcd("12"));
    EXPECT_EQ(detail.Mahnzinsbetrag, Bcd("1.4137"));
    EXPECT_EQ(detail.FaelligAm, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    DruckeFenster();
    EXPECT_EQ(Wert(QStringLiteral("select MAHNSTUFE || ' ' || cast(MAHNGEBUEHR as numeric(15,2)) || ' ' || "
                                  "cast(MAHNZINSBETRAG as numeric(15,4)) || ' ' || MAHNZINSTAGE || ' ' || "
                                  "cast(MAHNDATUM2 as date) from OFFPOS where LFDNR=%1")
                       .arg(op)),
              QStringLiteral("2 2.56 1.4137 43 2026-03-15"));
    EXPECT_EQ(lauf->cdsOffposMa->rowCount(), 0);
    EXPECT_EQ(Answers.Remaining(), 0);
}

// The marked letters printed for real: their items leave the list, the
// unmarked one stays for a later print.
TEST_F(MahnFenster, TheUnmarkedItemsStayAfterAPrintOfTheMarked)
{
    Posten(Kunde, Stufe2());
    const int bleibt = Posten(Kunde, Stufe2());
    TfrmMahnlauf *lauf = OeffneMahnlauf();
    ASSERT_TRUE(lauf);
    ASSERT_EQ(lauf->cdsOffposMa->rowCount(), 2);
    lauf->grdOffposMa->setCurrentIndex(lauf->cdsOffposMa->index(1, TfrmMahnlauf::colNAME));
    QTest::keyClick(lauf->grdOffposMa, Qt::Key_M, Qt::AltModifier);
    lauf->actMarkierteDrucken->trigger();
    DruckeFenster();
    EXPECT_EQ(Liste(*lauf), QList<qint64>{bleibt});
}

// A database without parameter rows shows the five default levels; a level
// deleted with Shift+Alt+D comes back with its defaults; the lock list
// writes AtrAutomSperre.
TEST_F(MahnFenster, TheParametersStartWithTheirDefaults)
{
    Db.Exec(QStringLiteral("delete from MAHNPARA"));
    auto *para = GetMDIForm<TfrmOPMahnPara>(nullptr);
    ASSERT_TRUE(para);
    EXPECT_EQ(para->windowTitle(), QStringLiteral("Mahnvorgaben"));
    EXPECT_EQ(Wert(QStringLiteral("select list(NR || ':' || MAHNTITEL || ':' || cast(coalesce(MAHNGEBUEHR, 0) as "
                                  "numeric(15,2)) || ':' || coalesce(cast(MAHNZINSEN as integer), 0) || ':' || "
                                  "coalesce(ZAHLFRIST, 0) || ':' || cast(coalesce(MINDESTBETRAG, 0) as numeric(15,2)), "
                                  "'|') from (select * from MAHNPARA order by NR)")),
              QStringLiteral("1:1. Mahnung:0.00:0:8:0.00|2:2. Mahnung:2.56:12:8:6.01|3:3. Mahnung:3.07:0:8:0.00|"
                             "4:4. Mahnung:6.14:0:8:0.00|5:Schreiben an Rechtsanwalt.:0.00:0:8:0.00"));
    EXPECT_EQ(para->lblStufe->text(), QStringLiteral("Mahnstufe 1"));
    para->actTBNext->trigger();
    EXPECT_EQ(para->lblStufe->text(), QStringLiteral("Mahnstufe 2"));
    EXPECT_EQ(para->dbedtMahntitel->text(), QStringLiteral("2. Mahnung"));
    QTest::keyClick(para, Qt::Key_D, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from MAHNPARA where NR=2")), 0);
    para->comAutomSperre->setCurrentIndex(3);
    Q_EMIT para->comAutomSperre->activated(3);
    Schliesse(para);
    EXPECT_EQ(SysSetup().ReadIntegerDef(QStringLiteral("AtrAutomSperre"), 0), 3);
    para = GetMDIForm<TfrmOPMahnPara>(nullptr);
    EXPECT_EQ(Wert(QStringLiteral("select MAHNTITEL || ':' || cast(MAHNGEBUEHR as numeric(15,2)) from MAHNPARA where "
                                  "NR=2")),
              QStringLiteral("2. Mahnung:2.56"));
    EXPECT_EQ(para->comAutomSperre->currentIndex(), 3);
}

// The letter of one item: the refusals in their order, level 0 asks for
// help, the minimum decides; a letter reaches the print dialog with its
// values. With AtrAutomSperre 3 a real third-level print locks the
// customer's orders, a preview does not.
TEST_F(MahnFenster, TheLetterOfOneItem)
{
    const int gesperrt = Db.Adresse(QStringLiteral("10009"), QStringLiteral("K"));
    Db.Exec(QStringLiteral("update ADRESSEN set MAHNSPERRE='J' where LFDNR=%1").arg(gesperrt));
    const QString fuenf = QStringLiteral("MAHNDATUM5='2025-05-01'");
    const struct {
        int Adresse;
        QString Weitere;
        const char *Meldung;
    } refusals[] = {
        {0, fuenf, "da kein Kunde eingetragen wurde!"},
        {gesperrt, fuenf, "da beim Kunden eine Mahnsperre eingetragen wurde!"},
        {Kunde, fuenf, "da bereits die 5. Mahnung erstellt wurde!"},
        {Kunde, Stufe2() + QStringLiteral(", OFFENERBETRAG=6"), "Der offene Betrag liegt unter dem Mindestbetrag."},
    };
    for (const auto &f : refusals) {
        TfrmOPAtr *fenster = OeffneOPAtr(Posten(f.Adresse, f.Weitere));
        ASSERT_TRUE(fenster);
        Answers.Answer(mrOk, QString::fromUtf8(f.Meldung));
        fenster->actMahnungDrucken->trigger();
        EXPECT_FALSE(Fenster<TfrmDrucken>());
        Schliesse(fenster);
    }
    EXPECT_EQ(Answers.Asked().back().Caption, QStringLiteral("2. Mahnung"));
    TfrmOPAtr *fenster = OeffneOPAtr(Posten(Kunde, QStringLiteral("ZAHLBARBIS='2026-03-10'")));
    Answers.Answer(mrNo, QStringLiteral("noch keine Mahnung fällig!\r\nWünschen Sie Hilfe?"));
    fenster->actMahnungDrucken->trigger();
    EXPECT_FALSE(Fenster<TfrmDrucken>());
    Schliesse(fenster);

    SysSetup().WriteInteger(QStringLiteral("AtrAutomSperre"), 3);
    const int op = Posten(Kunde, QStringLiteral("MAHNDATUM1='2026-01-15', MAHNDATUM2='2026-02-01', MAHNSTUFE=2, "
                                                "OFFENERBETRAG=6.01"));
    fenster = OeffneOPAtr(op);
    fenster->actMahnungDrucken->trigger();
    EXPECT_FALSE(fenster->isEnabled());
    auto *drucken = Fenster<TfrmDrucken>();
    ASSERT_TRUE(drucken);
    auto *mahnung = dynamic_cast<TDruckenMahnung *>(drucken->DruckenObj());
    ASSERT_TRUE(mahnung);
    EXPECT_EQ(mahnung->Briefe()[0]->Details[0]->Mahnstufe, 3);
    Drucke(*mahnung, QStringLiteral("Mahnung"), 2);
    EXPECT_EQ(Wert(QStringLiteral("select coalesce(AUFTRAGSSPERRE, 'N') from ADRESSEN where LFDNR=%1").arg(Kunde)),
              QStringLiteral("N"));
    Drucke(*mahnung, QStringLiteral("Mahnung"));
    EXPECT_EQ(Wert(QStringLiteral("select AUFTRAGSSPERRE || ' ' || MAHNSTUFE from ADRESSEN, OFFPOS where "
                                  "ADRESSEN.LFDNR=%1 and OFFPOS.LFDNR=%2")
                       .arg(Kunde)
                       .arg(op)),
              QStringLiteral("J 3"));
    Schliesse(drucken);
    EXPECT_TRUE(fenster->isEnabled());
}

// Undoing level 1 from the window clears fee and interest; without any
// dunning date there is nothing to undo.
TEST_F(MahnFenster, UndoingTheLastLevelFromTheWindow)
{
    const int op = Posten(Kunde, QStringLiteral("MAHNDATUM1='2026-02-15', MAHNSTUFE=1, MAHNGEBUEHR=5, "
                                                "MAHNZINSBETRAG=1, MAHNZINSTAGE=10, MAHNZINSEN=12"));
    TfrmOPAtr *fenster = OeffneOPAtr(op);
    ASSERT_TRUE(fenster);
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie die letzte Mahnstufe rückgängig machen?"));
    fenster->actMahnungLoeschen->trigger();
    EXPECT_EQ(fenster->Offpos()->State(), TDataSetState::dsEdit);
    fenster->DoPost();
    EXPECT_EQ(Wert(QStringLiteral("select MAHNSTUFE || ' ' || cast(MAHNGEBUEHR as integer) || ' ' || "
                                  "coalesce(cast(MAHNZINSBETRAG as integer), -1) || coalesce(cast(MAHNDATUM1 as date), 'leer') from "
                                  "OFFPOS where LFDNR=%1")
                       .arg(op)),
              QStringLiteral("0 0 -1leer"));
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie die letzte Mahnstufe rückgängig machen?"));
    Answers.Answer(mrOk, QStringLiteral("(Mahndatum leer)"));
    fenster->actMahnungLoeschen->trigger();
}
