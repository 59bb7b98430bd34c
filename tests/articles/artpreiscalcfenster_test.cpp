// The dialog of the global price recalculation opened from the article
// window: its inputs (plus factors, tax keys, texts that are no number), the
// questions before and during a run, marks for the articles answered with No,
// an article another user holds (logged, the run goes on), the end messages
// and what the article windows are told.

#include "artikelfenstertest.h"

#include "articles/artpreiscalcglobalfrm.h"
#include "forms/logfrm.h"
#include "forms/moduleregistry.h"
#include "model/artikelobj.h"
#include "postingsupport/postingdb.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Each test starts from three articles with the same net sales price of 20, so VK1 afterwards
// tells which of them a run touched. Dialog() opens the article window and its calculation dialog;
// a test then sets the dialog's widgets, queues the replies it expects in Answers, clicks
// btnStarten and reads the prices back from the database. The replies have to be queued before the
// click, because the questions come up while it is being handled.
class ArtPreisCalcFenster : public ArtikelFenster {
protected:
    void SetUp() override
    {
        ArtikelFenster::SetUp();
        Vorlage = Db.Artikel(QStringLiteral("0"), QStringLiteral("EKPREIS=10, VK1=20, STEUERSATZ=' 1'"));
        A = Db.Artikel(QStringLiteral("A"), QStringLiteral("EKPREIS=10, VK1=20, VK1BRUTTO=23.80, STEUERSATZ=' 1'"));
        // The gross price of B does not fit its 7 % key (20 x 1.07 = 21.40), so recalculating
        // gross from net shows on B, while A's 23.80 is already 20 x 1.19.
        B = Db.Artikel(QStringLiteral("B"), QStringLiteral("EKPREIS=10, VK1=20, VK1BRUTTO=23.80, STEUERSATZ=' 2'"));
    }
    void TearDown() override
    {
        // The log form is reached through a global function and not held by the fixture; it is
        // null when there is no log.
        if (TfrmLog *log = MasterLogForm())
            log->close();
        ArtikelFenster::TearDown();
    }
    // The dialog of the article window's "Preiskalkulation".
    TfrmArtpreisCalcGlobal *Dialog()
    {
        // Kept in the member so that tests can set filters on the window this dialog belongs to.
        // Null comes back if either window fails to open, hence the ASSERT_TRUE after each call.
        Artikelfenster = Oeffne();
        if (!Artikelfenster)
            return nullptr;
        Artikelfenster->actPreiskalkulation->trigger();
        return Offen<TfrmArtpreisCalcGlobal>();
    }
    QString VK1(int lfdnr) { return Db.ArtikelDecimal(lfdnr, QStringLiteral("VK1")).ToString(2); }
    int Markiert(int lfdnr)
    {
        // A result of 0 covers both an article without a MARK row and one whose mark is not 'J'.
        return Db.Count(QStringLiteral("select count(*) from MARK where MARTIKELLFDNR=%1 and MARK='J'").arg(lfdnr));
    }

    int Vorlage = 0, A = 0, B = 0;
    TfrmArtikel *Artikelfenster = nullptr;
};

} // namespace

TEST_F(ArtPreisCalcFenster, TheDialogOpensUnderItsRightWithItsInputs)
{
    TfrmArtpreisCalcGlobal *d = Dialog();
    ASSERT_TRUE(d);
    EXPECT_TRUE(Rights.contains(20495));
    EXPECT_TRUE(d->rbGefiltert->isChecked());
    // A plus factor takes the four sales-price blocks away.
    d->cbxPlus[2]->setChecked(true);
    for (QGroupBox *vk : d->grpVK)
        EXPECT_FALSE(vk->isEnabled());
    d->cbxPlus[2]->setChecked(false);
    EXPECT_TRUE(d->grpVK[3]->isEnabled());
    EXPECT_EQ(d->comVKBasis[3]->count(), 5);
    // The fourth block (index 3) starts with its own price as the basis.
    EXPECT_EQ(d->comVKBasis[3]->currentText(), u"VK4");
    // One-character keys with today's rate, the key after the tab.
    QStringList schluessel;
    for (int i = 0; i < d->comSteuer->count(); ++i)
        schluessel << d->comSteuer->itemText(i);
    // The same rates carry the gross figures of the other tests: 20 x 1.19 = 23.80 and 20 x 1.07 =
    // 21.40.
    EXPECT_EQ(schluessel, QStringList({QStringLiteral("1 (19.00%)\t1"), QStringLiteral("2 (7.00%)\t2")}));

    // With the right refused the action must open nothing. The first dialog is closed beforehand,
    // or Offen could find that one.
    Refused << 20495;
    d->close();
    Artikelfenster->actPreiskalkulation->trigger();
    EXPECT_FALSE(Offen<TfrmArtpreisCalcGlobal>());
}

TEST_F(ArtPreisCalcFenster, ARunChangesTheFilteredArticlesAndEndsWithClose)
{
    TfrmArtpreisCalcGlobal *d = Dialog();
    ASSERT_TRUE(d);
    // The filter is set after the dialog opened and still counts, since the run takes the articles
    // filtered at its start.
    Artikelfenster->Artikel()->Set_FltArtikelnr(QStringLiteral("A"));
    d->edtVKProzent[0]->setText(QStringLiteral("10"));
    // Text that is no number counts as empty.
    d->edtVKBetrag[0]->setText(QStringLiteral("zehn"));
    // No ends the run before any price changes, and the button stays on "Starten" for another try.
    Answers.Answer(mrNo, QStringLiteral("Sollen jetzt wirklich alle gefilterten Artikelpreise neu kalkuliert werden?"));
    d->btnStarten->click();
    EXPECT_EQ(VK1(A), u"20.00");
    EXPECT_EQ(d->btnStarten->text(), u"&Starten");

    // Part of the question is enough for a match. The same inputs are used again, so only the
    // answer differs from the run before.
    Answers.Answer(mrYes, QStringLiteral("alle gefilterten Artikelpreise"))
        .Answer(mrOk, QStringLiteral("Artikelpreiskalkulation beendet.\r\n\r\nEs wurden 1 Artikel geändert."));
    d->btnStarten->click();
    // 20 plus 10 % is 22.00, and the gross follows with 22 x 1.19 = 26.18. B and Vorlage lie
    // outside the filter.
    EXPECT_EQ(VK1(A) + u' ' + VK1(B) + u' ' + VK1(Vorlage), u"22.00 20.00 20.00");
    EXPECT_EQ(Db.ArtikelDecimal(A, QStringLiteral("VK1BRUTTO")).ToString(2), u"26.18");
    EXPECT_EQ(d->btnStarten->text(), u"&Schließen");
    // The article window has read its list again.
    ASSERT_TRUE(Artikelfenster->Artikel()->FindLfdnr(A));
    EXPECT_EQ(Artikelfenster->Artikel()->Get_BCD_VK1(), TBcd(22));
    // The pointer turns null if closing deletes the dialog, so a deleted and a merely hidden
    // dialog both pass.
    QPointer<TfrmArtpreisCalcGlobal> offen(d);
    d->btnStarten->click();
    EXPECT_FALSE(offen && offen->isVisible());
}

TEST_F(ArtPreisCalcFenster, AskingAndMarkingPerArticle)
{
    const int c = Db.Artikel(QStringLiteral("C"), QStringLiteral("VK1=20"));
    TfrmArtpreisCalcGlobal *d = Dialog();
    ASSERT_TRUE(d);
    d->rbAlle->setChecked(true);
    d->cbxAbfrage->setChecked(true);
    d->cbxMarkieren->setChecked(true);
    d->edtVKBetrag[0]->setText(QStringLiteral("1"));
    const QString frage = QStringLiteral("Soll der Preis dieses Artikels neu kalkuliert werden?");
    // The three replies fall on A, B and C in that order; article 0 is not asked about although
    // the run covers all. Cancel stops the run, yet the end message still comes and counts the one
    // change made, A with 20 + 1 = 21.00.
    Answers.Answer(mrYes, QStringLiteral("ALLE Artikelpreise"))
        .Answer(mrYes, frage)
        .Answer(mrNo, frage)
        .Answer(mrCancel, frage)
        .Answer(mrOk, QStringLiteral("Es wurden 1 Artikel geändert."));
    d->btnStarten->click();
    EXPECT_EQ(VK1(A) + u' ' + VK1(B) + u' ' + VK1(c), u"21.00 20.00 20.00");
    // Only the No leaves a mark: neither the changed article nor the one where the run was
    // cancelled gets one.
    EXPECT_EQ(Markiert(A), 0);
    EXPECT_EQ(Markiert(B), 1);
    EXPECT_EQ(Markiert(c), 0);
    // The window that showed the articles is gone again.
    int artikelfenster = 0;
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (qobject_cast<TfrmArtikel *>(form.data()) && form->isVisible())
            ++artikelfenster;
    // The one left is the window Dialog() opened.
    EXPECT_EQ(artikelfenster, 1);
}

TEST_F(ArtPreisCalcFenster, AnArticleAnotherUserHoldsIsLoggedAndTheRunGoesOn)
{
    TfrmArtpreisCalcGlobal *d = Dialog();
    ASSERT_TRUE(d);
    d->rbAlle->setChecked(true);
    d->edtEKProzent->setText(QStringLiteral("10"));
    // The update changes no value, but its open transaction holds A's row until the rollback
    // below.
    TAndererBenutzer andere(Db, QStringLiteral("update ARTIKEL set BEZEICHNUNG = BEZEICHNUNG where LFDNR = %1").arg(A));
    Answers.Answer(mrYes, QStringLiteral("ALLE Artikelpreise"))
        .Answer(mrOk, QStringLiteral("Es wurden 1 Artikel geändert."));
    d->btnStarten->click();
    andere.Rollback();
    EXPECT_EQ(Db.ArtikelDecimal(A, QStringLiteral("EKPREIS")).ToString(2), u"10.00");
    // 10 plus 10 % is 11.00. The count of 1 in the end message leaves out A, which failed, and
    // article 0, which the run skips.
    EXPECT_EQ(Db.ArtikelDecimal(B, QStringLiteral("EKPREIS")).ToString(2), u"11.00");
    ASSERT_TRUE(MasterLogForm());
    EXPECT_TRUE(MasterLogForm()->memLog->toPlainText().startsWith(QStringLiteral("Fehler bei Berechnung von Artikel \"A\":")))
        << MasterLogForm()->memLog->toPlainText().toStdString();
}

TEST_F(ArtPreisCalcFenster, TheTaxPageNeedsAKeyAndSaysWhenNothingChanged)
{
    TfrmArtpreisCalcGlobal *d = Dialog();
    ASSERT_TRUE(d);
    d->pgcMain->setCurrentWidget(d->tsSteuer);
    EXPECT_FALSE(d->grpRundung->isEnabled());
    d->rbAlle->setChecked(true);
    // Index -1 means no key is chosen; the hint then comes in place of the start question, so no
    // Yes is queued.
    d->comSteuer->setCurrentIndex(-1);
    Answers.Answer(mrOk, QStringLiteral("Bitte erst Steuerkürzel wählen."));
    d->btnStarten->click();
    EXPECT_EQ(d->btnStarten->text(), u"&Starten");

    // Gross-new for key 2: B's net 20.00 gives gross 21.40.
    d->comSteuer->setCurrentIndex(1);
    d->rbBruttoNeu->setChecked(true);
    // The key narrows even a run over all articles: A has key 1 and keeps its 23.80.
    Answers.Answer(mrYes, QStringLiteral("Sollen jetzt wirklich ALLE Artikelpreise mit Steuerkürzel 2 neu kalkuliert"))
        .Answer(mrOk, QStringLiteral("Es wurden 1 Artikel geändert."));
    d->btnStarten->click();
    EXPECT_EQ(Db.ArtikelDecimal(B, QStringLiteral("VK1BRUTTO")).ToString(2), u"21.40");
    EXPECT_EQ(Db.ArtikelDecimal(A, QStringLiteral("VK1BRUTTO")).ToString(2), u"23.80");
    d->close();

    // Filtered on an article of another key: nothing changes, and the hint says what to check.
    d = Dialog();
    ASSERT_TRUE(d);
    // Dialog() has replaced Artikelfenster, so this filter goes to the new window. A has key 1 and
    // the run asks for key 2, which leaves no article to change.
    Artikelfenster->Artikel()->Set_FltArtikelnr(QStringLiteral("A"));
    d->pgcMain->setCurrentWidget(d->tsSteuer);
    d->comSteuer->setCurrentIndex(1);
    Answers.Answer(mrYes, QStringLiteral("alle gefilterten Artikelpreise mit Steuerkürzel 2"))
        .Answer(mrOk, QStringLiteral("Es wurden 0 Artikel geändert.\r\nBitte prüfen Sie, ob Sie im Feld \"Artikel mit "
                                     "folgendem Steuersatz\" die korrekte Auswahl getroffen haben"));
    d->btnStarten->click();
    EXPECT_EQ(d->Geaendert(), 0);
}
