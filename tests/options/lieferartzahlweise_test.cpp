// The options page "Allgemein" / "Lieferart / Zahlweise" on the company's
// tables: a payment method's dialog refuses an empty and a duplicate name
// and stays open, the footer texts follow the current payment method, a
// method added stays after Cancel of the options, deleting asks first; a
// delivery method cancelled, empty or a duplicate is not added, and a change
// emptied or to a duplicate name leaves the old name.

#include "einsttestsupport.h"

#include "forms/zndbedits.h"
#include "options/einstallgemein3.h"
#include "options/zahlweiseeditfrm.h"

#include <QAction>
#include <QPushButton>

using namespace Options;

namespace {

class LieferartZahlweise : public TEinstFixture {
protected:
    // The base class logs the user in first. Both tables are then emptied and refilled with fixed
    // LFDNR values, so that the tests can go to a row by number and compare complete name lists.
    void SetUp() override
    {
        TEinstFixture::SetUp();
        Db.Exec(QStringLiteral("delete from ZAHLWEISE; delete from LIEFERART;"
                               "insert into ZAHLWEISE (LFDNR, ZAHLWEISE, ATRFUSSTEXT, BSTFUSSTEXT) values "
                               "(1, 'Bar', 'Bar bezahlt', 'Bar an Lieferant');"
                               "insert into ZAHLWEISE (LFDNR, ZAHLWEISE, ATRFUSSTEXT, BSTFUSSTEXT) values "
                               "(2, 'Rechnung', 'Zahlbar in 14 Tagen', 'Zahlung nach Eingang');"
                               "insert into LIEFERART (LFDNR, LIEFERART) values (1, 'Post');"
                               "insert into LIEFERART (LFDNR, LIEFERART) values (2, 'Spedition')"));
    }
    TEinstAllgemein3 *Seite() { return Open<TEinstAllgemein3>(tsAllgemein3); }
    QStringList Namen(const char *table)
    {
        // In both tables the name column is called like the table, so one argument fills all three
        // places. Sorting makes the result independent of the order of insertion.
        return Db.Column(QStringLiteral("select %1 from %1 order by %1").arg(QLatin1String(table)));
    }
};

TEST_F(LieferartZahlweise, APaymentMethodNeedsANameOfItsOwnAndStaysAfterCancelOfTheOptions)
{
    TEinstAllgemein3 *seite = Seite();
    // Queued in the order of the loop below: the empty name is refused first, then "Bar", which
    // already exists.
    Answers.Answer(mrOk, QStringLiteral("Zahlweise darf nicht leer sein!"))
        .Answer(mrOk, QStringLiteral("Es existiert schon eine Zahlweise mit dem Namen!"));
    // Set up before the click further down, because that click opens the dialog and returns only
    // when it is closed.
    OnDialog<TfrmZahlweiseEdit>([](TfrmZahlweiseEdit *d) {
        for (const char *name : {"", "Bar"}) {
            Tippe(d->dbedtZahlweise, QLatin1String(name));
            // Moves the focus off the name, so that the check after OK proves the refusal put it
            // back there.
            d->dbmemBstFusstext->setFocus();
            d->actBtnOk->trigger();
            EXPECT_TRUE(d->isVisible()) << name;
            EXPECT_EQ(d->focusWidget(), d->dbedtZahlweise) << name;
        }
        Tippe(d->dbedtZahlweise, QStringLiteral("Vorkasse"));
        d->dbmemAtrFusstext->setFocus();
        QTest::keyClicks(d->dbmemAtrFusstext, QStringLiteral("Bitte im Voraus"));
        d->actBtnOk->trigger();
    });
    seite->btnZahlweiseNeuClick();
    EXPECT_EQ(Answers.Remaining(), 0);
    // The payment method was saved by its own dialog's OK, so cancelling the options afterwards
    // must not take it back.
    FDialog->btnCancelClick();
    FDialog.reset();
    EXPECT_EQ(Namen("ZAHLWEISE"), QStringList({"Bar", "Rechnung", "Vorkasse"}));
    EXPECT_EQ(Db.Value(QStringLiteral("select ATRFUSSTEXT from ZAHLWEISE where ZAHLWEISE = 'Vorkasse'")).toString(),
              "Bitte im Voraus");
}

TEST_F(LieferartZahlweise, TheFooterTextsFollowTheCurrentPaymentMethodAndDeletingAsks)
{
    TEinstAllgemein3 *seite = Seite();
    // Goes to row 2 first and ends on row 1. Both moves must refresh the memos without reloading
    // the page, and "Bar" is left as the current row for the deletion below.
    for (const auto &[lfdnr, auftrag, bestellung] :
         {std::tuple{2, "Zahlbar in 14 Tagen", "Zahlung nach Eingang"}, {1, "Bar bezahlt", "Bar an Lieferant"}}) {
        ASSERT_TRUE(seite->Zahlweise()->FindLfdnr(lfdnr));
        EXPECT_EQ(seite->dbmemAtrFusstext->toPlainText(), QLatin1String(auftrag));
        EXPECT_EQ(seite->dbmemBstFusstext->toPlainText(), QLatin1String(bestellung));
    }
    // The same question twice: after No the row is still there and current, so the second click
    // asks about "Bar" again, and only Yes removes it.
    Answers.Answer(mrNo, QStringLiteral("Möchten Sie die Zahlweise Bar wirklich löschen?"))
        .Answer(mrYes, QStringLiteral("Möchten Sie die Zahlweise Bar wirklich löschen?"));
    seite->btnZahlweiseLoeschen->click();
    EXPECT_EQ(Namen("ZAHLWEISE"), QStringList({"Bar", "Rechnung"}));
    seite->btnZahlweiseLoeschen->click();
    EXPECT_EQ(Namen("ZAHLWEISE"), QStringList{"Rechnung"});
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(LieferartZahlweise, ANewDeliveryMethodCancelledEmptyOrDuplicateAddsNothing)
{
    TEinstAllgemein3 *seite = Seite();
    Answers.CancelInput(QStringLiteral("Lieferart"));
    seite->btnLieferartNeu->click();
    // Blanks alone count as an empty name. Unlike the duplicate below, this ends without a
    // message, so no answer is queued for one.
    Answers.AnswerInput(QStringLiteral("  "), QStringLiteral("Lieferart"));
    seite->btnLieferartNeu->click();
    Answers.AnswerInput(QStringLiteral("Post"), QStringLiteral("Lieferart"))
        .Answer(mrOk, QStringLiteral("Es existiert schon eine Lieferart mit dem Namen!"));
    seite->btnLieferartNeu->click();
    // The refused duplicate must not leave a half-finished insert behind; back in browse state,
    // the dataset can take the valid name that follows.
    EXPECT_EQ(seite->Lieferart()->State(), TDataSetState::dsBrowse);
    Answers.AnswerInput(QStringLiteral("Abholung"), QStringLiteral("Lieferart"));
    seite->btnLieferartNeu->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    // Asked keeps the prompts in order, so the first is the cancelled input. Its caption names the
    // action, while the label "Lieferart" is the same for adding and changing.
    EXPECT_EQ(Answers.Asked().first().Caption, "Neue Lieferart");
    EXPECT_EQ(Namen("LIEFERART"), QStringList({"Abholung", "Post", "Spedition"}));
}

TEST_F(LieferartZahlweise, AChangedDeliveryMethodKeepsItsNameWhenEmptiedOrDuplicate)
{
    TEinstAllgemein3 *seite = Seite();
    // Makes "Post" the current row; all three changes below apply to it.
    ASSERT_TRUE(seite->Lieferart()->FindLfdnr(1));
    // An emptied name is dropped without a message and "Post" stays.
    Answers.AnswerInput(QString(), QStringLiteral("Lieferart"));
    seite->btnLieferartAendern->click();
    // The same message as for a new one, and the change is undone.
    Answers.AnswerInput(QStringLiteral("Spedition"), QStringLiteral("Lieferart"))
        .Answer(mrOk, QStringLiteral("Es existiert schon eine Lieferart mit dem Namen!"));
    seite->btnLieferartAendern->click();
    // After the duplicate the edit is cancelled, not left pending, so the table still holds "Post"
    // and the same row can be changed again.
    EXPECT_EQ(seite->Lieferart()->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Namen("LIEFERART"), QStringList({"Post", "Spedition"}));
    // A free name goes through and replaces "Post" in place: there are still two rows, and
    // "Spedition" is untouched.
    Answers.AnswerInput(QStringLiteral("Paket"), QStringLiteral("Lieferart"));
    seite->btnLieferartAendern->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Answers.Asked().first().Caption, "Lieferart ändern");
    EXPECT_EQ(Namen("LIEFERART"), QStringList({"Paket", "Spedition"}));
}

} // namespace
