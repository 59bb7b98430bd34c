// The part-list window: sums, captions and margin by the components, the
// refused components (passive, the main article, twice, a cycle through
// another part list), the main article written as the window shows it
// after every change and at the close, the box rules, the where-used page
// and the print, and a window for an article that is not there.

#include "lagerfenster.h"

#include "articles/artikelfrm.h"
#include "articles/artstlsteditfrm.h"
#include "articles/artstlstfrm.h"
#include "base/znbcd.h"
#include "forms/zndbedits.h"
#include "model/artstlstobj.h"
#include "model/btobj.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

namespace {

class ArtstlstFenster : public TLagerFensterTest {
protected:
    void SetUp() override
    {
        TLagerFensterTest::SetUp();
        Standins({"TfrmArtikel"});
        // An open article window hears of every write of a main article.
        GetMDIForm(*ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")), nullptr, 0, 0, false);
    }
    // The defaults 1, 2 and 3 differ from the prices and weights that
    // TheMainArticleTakesWhatTheWindowShows expects later, so an article that was not written
    // shows up there.
    int Haupt(const QString &extra = QStringLiteral("EKPREIS=1, VK1=2, GEWICHT=3"))
    {
        return Db.Artikel(QStringLiteral("H"), extra);
    }
    TfrmArtstlst *ListenFenster(int artikel)
    {
        auto *w = Oeffne<TfrmArtstlst>(artikel);
        EXPECT_TRUE(w);
        return w;
    }
    // The text goes into the select as it stands, so an SQL expression works as well as a column
    // name. Tests join several columns with || to compare them at once; a single null among them
    // makes the whole result null.
    QString Haupt(int lfdnr, const char *spalten)
    {
        return Db.Value(QStringLiteral("select %1 from ARTIKEL where LFDNR=%2").arg(QLatin1String(spalten)).arg(lfdnr))
            .toString();
    }
    // Has to be called before the action that opens the dialog: the modal dialog blocks the
    // caller, and the queued timer then fires inside the dialog's own event loop. The step is
    // captured by value because this function has returned by then, and it must close the dialog
    // or the action never comes back.
    static void ImDialog(const std::function<void(TfrmArtStLstEdit &)> &schritt)
    {
        QTimer::singleShot(0, [schritt] {
            if (auto *dialog = qobject_cast<TfrmArtStLstEdit *>(QApplication::activeModalWidget()))
                schritt(*dialog);
            else
                ADD_FAILURE() << "no dialog";
        });
    }
};

TEST_F(ArtstlstFenster, TheSumsShowInTheCaptionsAndTheMargin)
{
    // Each sum is quantity times price divided by the price unit, and the percentage is the margin
    // over the purchase sum. Row one gives 2 × 3 = 6 and 2 × 5 = 10, so 4 / 6 = 66,67%; row two
    // gives 50 × 10 / 100 = 5 against 0. In row three a price unit of 0 counts as 1, and a
    // purchase sum of 0 shows 0,00% instead of dividing by it.
    const struct {
        const char *Komponente, *Menge, *EK, *VK, *Ertrag;
        bool Rot;
    } faelle[] = {
        {"EKPREIS=3, VK1=5, PREISEINHEIT=1", "2", "6,00", "10,00", "4,00 (66,67%)", false},
        {"EKPREIS=10, VK1=0, PREISEINHEIT=100", "50", "5,00", "0,00", "-5,00 (-100,00%)", true},
        {"EKPREIS=0, VK1=4, PREISEINHEIT=0", "1", "0,00", "4,00", "4,00 (0,00%)", false},
    };
    int n = 0;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Komponente);
        const int haupt = Db.Artikel(QStringLiteral("H%1").arg(n));
        // The counter moves on only here, so both articles of a case share a number and no article
        // number repeats between cases.
        const int teil = Db.Artikel(QStringLiteral("K%1").arg(n++), QLatin1String(fall.Komponente));
        Db.Stuecklistenzeile(haupt, teil, QLatin1String(fall.Menge));
        auto *w = ListenFenster(haupt);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->pgcMain->currentWidget(), w->tsStueckliste);
        EXPECT_EQ(w->cbxEKUebern->text(), QStringLiteral("%1 EUR von Stückliste übernehmen").arg(QLatin1String(fall.EK)));
        EXPECT_EQ(w->cbxVKUebern->text(), QStringLiteral("%1 EUR von Stückliste übernehmen").arg(QLatin1String(fall.VK)));
        EXPECT_EQ(w->lblErtrag->text(), QLatin1String(fall.Ertrag));
        EXPECT_EQ(w->lblErtrag->palette().color(QPalette::WindowText) == Qt::red, fall.Rot);
        w->close();
        // Carries out the deferred deletion left by close(), so the next case starts without the
        // old window.
        Aufraeumen();
    }
}

TEST_F(ArtstlstFenster, AComponentIsRefusedWhenPassiveTheMainArticleTwiceOrOnACycle)
{
    const int haupt = Haupt();
    const int teil = Db.Artikel(QStringLiteral("K"), QStringLiteral("EKPREIS=3, VK1=5"));
    const int passiv = Db.Artikel(QStringLiteral("P"), QStringLiteral("PASSIVERARTIKEL='J'"));
    // A second part list that holds, two levels down, the main article.
    const int zweite = Db.Artikel(QStringLiteral("Z")), mitte = Db.Artikel(QStringLiteral("M"));
    // Z holds M and M holds H, so taking Z into the list of H would close the circle H, Z, M, H.
    // Neither row names H and Z together, which means a check of direct components alone would
    // miss it.
    Db.Stuecklistenzeile(zweite, mitte, QStringLiteral("1"));
    Db.Stuecklistenzeile(mitte, haupt, QStringLiteral("1"));
    auto *w = ListenFenster(haupt);
    ASSERT_TRUE(w);
    StandinJournal().clear();
    const struct {
        int Artikel;
        bool Passiv;
        const char *Meldung;
    } abgelehnt[] = {
        {passiv, true, "Ein passiver Artikel kann nicht übernommen werden."},
        {haupt, false, "Ein Hauptartikel kann nicht in der eigenen Stückliste aufgenommen werden."},
        {zweite, false, "Rekursion"},
    };
    for (const auto &fall : abgelehnt) {
        // The answer must be queued before the call that shows the message. One that is never
        // asked for is caught in TearDown, which expects none to remain.
        Answers.Answer(mrOk, QString::fromUtf8(fall.Meldung));
        w->Aufnehmen(fall.Artikel, fall.Passiv);
    }
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSTLST where OARTIKELLFDNR=%1").arg(haupt)), 0);
    EXPECT_TRUE(StandinJournal().isEmpty()) << "nothing written, nobody told";

    w->Aufnehmen(teil, false);
    // A component is taken in with quantity 1, as Aufnehmen is given no quantity.
    EXPECT_EQ(Db.Value(QStringLiteral("select cast(MENGE as integer) from ARTSTLST where OARTIKELLFDNR=%1 and "
                                      "ARTIKELLFDNR=%2")
                           .arg(haupt)
                           .arg(teil))
                  .toInt(),
              1);
    EXPECT_EQ(Haupt(haupt, "STUECKLISTE"), u"J");
    // Comparing the whole journal also proves that the article window is told exactly once.
    EXPECT_EQ(StandinJournal(), QStringList{QStringLiteral("TfrmArtikel Nachricht 102 %1").arg(haupt)});
    // No unique key on the pair: the window keeps the rule.
    Answers.Answer(mrOk, QStringLiteral("Ein Artikel darf nur einmal in die Stückliste aufgenommen werden."));
    w->Aufnehmen(teil, false);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSTLST where OARTIKELLFDNR=%1").arg(haupt)), 1);
}

TEST_F(ArtstlstFenster, TheMainArticleTakesWhatTheWindowShows)
{
    const int haupt = Haupt();
    const int teil = Db.Artikel(QStringLiteral("K"), QStringLiteral("EKPREIS=3, VK1=5, GEWICHT=0.5, PREISEINHEIT=1"));
    Db.Stuecklistenzeile(haupt, teil, QStringLiteral("2"));
    auto *w = ListenFenster(haupt);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->edtVKPreis->isEnabled());
    EXPECT_FALSE(w->cbxBestandFuehren->isEnabled()) << "main article not taken into documents";
    // The sales price from the part list (the typed one is ignored), the
    // purchase price typed unreadably (0), the weight typed.
    w->cbxVKUebern->click();
    EXPECT_FALSE(w->edtVKPreis->isEnabled());
    Tippe(w->edtVKPreis, QStringLiteral("99"));
    Tippe(w->edtEKPreis, QStringLiteral("abc"));
    Tippe(w->edtGewicht, QStringLiteral("7,5"));
    // Has to be clicked before the stock box is set, because that box stays disabled until the
    // main article is taken into documents.
    w->cbxHauptartikelUebernehmen->click();
    EXPECT_TRUE(w->cbxBestandFuehren->isEnabled());
    w->cbxBestandFuehren->setChecked(false);
    w->cbxStuecklisteBuchen->click();
    // A changed quantity writes the main article.
    StandinJournal().clear();
    ImDialog([](TfrmArtStLstEdit &d) {
        // The quantity is rounded to two places on entry, so 3,456 becomes 3.46. The sales price
        // expected below builds on the rounded value: 3.46 × 5 = 17.30.
        Tippe(d.dbedtMenge, QStringLiteral("3,456"));
        EXPECT_EQ(d.Zeile().Get_MENGE(), Bcd("3.46"));
        d.actBtnOk->trigger();
    });
    w->actTBChange->trigger();
    EXPECT_EQ(Haupt(haupt, "cast(EKPREIS as numeric(9,2)) || '/' || cast(VK1 as numeric(9,2)) || '/' || "
                           "cast(GEWICHT as numeric(9,2))"),
              u"0.00/17.30/7.50");
    // The seven flags are expected to alternate between J and N, so a box written to its
    // neighbour's column changes the text.
    EXPECT_EQ(Haupt(haupt, "STUECKLISTE || STUECKLISTEEKUEBERN || STUECKLISTEVKUEBERN || STUECKLISTEGEWICHTUEBERN || "
                           "HAUPTARTIKELUEBERNEHMEN || BESTANDFUEHREN || STUECKLISTEBUCHEN"),
              u"JNJNJNJ");
    EXPECT_EQ(StandinJournal(), QStringList{QStringLiteral("TfrmArtikel Nachricht 102 %1").arg(haupt)});
    EXPECT_EQ(w->edtVKPreis->text(), w->Artikel().FieldByName(QStringLiteral("VK1")).DisplayText());

    // Escape puts the article's value back into the field.
    Tippe(w->edtGewicht, QStringLiteral("1"));
    // Tippe has already signalled the end of editing, yet Escape still finds 7.5: typing alone
    // does not change the article. The numbers are compared, not the texts, so the display format
    // does not matter.
    QTest::keyClick(w->edtGewicht, Qt::Key_Escape);
    EXPECT_EQ(FmtStrToBcdDef(w->edtGewicht->text(), TBcd()), Bcd("7.5"));

    // Closing writes what was typed since.
    Tippe(w->edtGewicht, QStringLiteral("2"));
    w->close();
    Aufraeumen();
    EXPECT_EQ(Haupt(haupt, "cast(GEWICHT as numeric(9,2)) || ''"), u"2.00");

    // Deleting the last component: no part list any more.
    w = ListenFenster(haupt);
    ASSERT_TRUE(w);
    Answers.Answer(mrYes, QStringLiteral("Artikel wirklich aus der Stückliste löschen?"));
    // The list has one row, so this removes the last component and the main article loses its
    // part-list mark.
    w->actTBDelete->trigger();
    EXPECT_EQ(Haupt(haupt, "STUECKLISTE"), u"N");
    Answers.Answer(mrOk, QStringLiteral("Es sind keine zu ändernden Artikel in der Stückliste vorhanden."));
    // With no row to edit only the message appears, so no dialog step is queued here.
    w->DoEdit();
}

TEST_F(ArtstlstFenster, TheWhereUsedPagePrintAndAMissingArticle)
{
    const int teil = Db.Artikel(QStringLiteral("K"));
    const int eins = Db.Artikel(QStringLiteral("H1")), zwei = Db.Artikel(QStringLiteral("H2"));
    Db.Stuecklistenzeile(eins, teil, QStringLiteral("2"));
    Db.Stuecklistenzeile(zwei, teil, QStringLiteral("3"));
    auto *w = ListenFenster(teil);
    ASSERT_TRUE(w);
    // No components, but part of two lists: the where-used page.
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsEnthalten);
    // The active object follows the page shown, and new rows are allowed only on the part-list
    // page.
    EXPECT_EQ(w->ActiveZNDBObj, &w->Enthalten());
    EXPECT_EQ(w->Enthalten().GetCount(), 2);
    EXPECT_FALSE(w->AllowNew);
    w->pgcMain->setCurrentWidget(w->tsStueckliste);
    EXPECT_TRUE(w->AllowNew);
    Answers.Answer(mrNo, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."))
        .Answer(mrOk, QStringLiteral("Es wurden keine passenden Druckformulare gefunden."));
    w->actTBDrucken->trigger();
    EXPECT_EQ(Gedruckt(), u"Artstlst/L");
    w->close();
    Aufraeumen();

    // Opening still returns a window for a missing article; it closes only once events are
    // processed, and Aufraeumen then deletes it.
    EXPECT_TRUE(Oeffne<TfrmArtstlst>(999999));
    QCoreApplication::processEvents();
    Aufraeumen();
    EXPECT_FALSE(Fenster<TfrmArtstlst>()) << "the window for an article that is not there closes";
}

} // namespace
