// The options page "Steuersätze" on the company's STSATZ, through its
// buttons and the dialogs they open: a one-character code is stored with
// its blank and offered as no substitute, the tax-rate dialog checks in its
// order (code, percentage, date, old percentage), a duplicate code and a
// failing write keep it open with nothing written, the Halvex codes show only
// for that hand-over, the accounts dialog leaves the code alone, and deleting
// refuses the last rate and warns about rates in use.

#include "einsttestsupport.h"

#include "forms/zndbedits.h"
#include "model/modelcontext.h"
#include "options/einststeuersatz.h"
#include "options/stsatzeditfrm.h"
#include "options/stsatzktoeditfrm.h"
#include "controls/zndbdateedit.h"
#include "schema/btglobalsmod.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

using namespace Options;

namespace {

// Works the tax-rate page the way a user does: a test opens the page, registers a handler for the
// dialog it expects, queues replies for message boxes in Answers and then clicks the button. The
// handler fills in and closes the dialog, and the checks after the click rely on that having
// happened. Results are read back from STSATZ by SQL, not from the widgets alone. The company
// starts with two rates, " 1" at 19% and " 2" at 7%, and the counts and collisions in the tests
// build on them.
class Steuersatz : public TEinstFixture {
protected:
    // Call this after changing tables or settings behind the page's back, so that the page is
    // opened on the new state.
    TEinstSteuersatz *Seite() { return Open<TEinstSteuersatz>(tsSteuersatz); }
    QString Wert(const QString &sql) { return Db.Value(sql).toString(); }
    int Saetze() { return Db.Count(QStringLiteral("select count(*) from STSATZ")); }
    // A rate typed into the dialog, not yet confirmed.
    static void Fuelle(TfrmStSatzBaseEdit *d, const QString &code, const QString &steuer, const QString &alt,
                       const QDate &ab)
    {
        // A read-only code field is left alone, so the helper also suits a dialog that does not
        // let the code change.
        if (!d->dbedtSteuersatz->isReadOnly())
            Tippe(d->dbedtSteuersatz, code);
        // The label carries the code as typed, without a blank, so a test can find the row without
        // presuming how the code was stored.
        Tippe(d->dbedtBezeichnung, QStringLiteral("Satz ") + code);
        Tippe(d->dbedtSteuer, steuer);
        Tippe(d->dbedtSteuerAlt, alt);
        d->dtpGueltigAb->setDate(ab);
    }
    static QStringList Liste(const QComboBox *box)
    {
        // The empty entry is kept, so a comparison also pins the order and the number of entries.
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }
};

const QDate k2007(2007, 1, 1);

TEST_F(Steuersatz, OneCharacterCodesAreStoredWithTheirBlankAndOfferedAsNoSubstitute)
{
    TEinstSteuersatz *seite = Seite();
    // One code that needs padding and one that fills both places.
    for (const char *code : {"7", "21"}) {
        OnDialog<TfrmStSatzedit>([code](TfrmStSatzedit *d) {
            // With an old percentage given, the dialog has nothing to ask, so no answer is queued.
            Fuelle(d, QLatin1String(code), QStringLiteral("7"), QStringLiteral("7"), k2007);
            d->actBtnOk->trigger();
        });
        seite->btnStSatzNeu->click();
    }
    // The brackets make the leading blank visible in the comparison.
    EXPECT_EQ(Wert(QStringLiteral("select '[' || STEUERSATZ || ']' from STSATZ where BEZEICHNUNG = 'Satz 7'")), "[ 7]");
    EXPECT_EQ(Wert(QStringLiteral("select '[' || STEUERSATZ || ']' from STSATZ where BEZEICHNUNG = 'Satz 21'")),
              "[21]");
    // Written at once, and the shared rates know the new one.
    EXPECT_TRUE(DefaultStSatz().FindSteuerSatz(QStringLiteral(" 7")));

    OnDialog<TfrmStSatzedit>([](TfrmStSatzedit *d) {
        // Only the two-character code is offered: the new " 7" is missing, and so are " 1" and "
        // 2" from the start.
        EXPECT_EQ(Liste(d->cbxSteuersatzEG), QStringList({QString(), "21"}));
        EXPECT_EQ(Liste(d->cbxSteuersatzSonst), QStringList({QString(), "21"}));
        d->actBtnCancel->trigger();
    });
    seite->btnStSatzNeu->click();
    // Two rates from the start plus the two stored here; the cancelled third dialog adds none.
    EXPECT_EQ(Saetze(), 4);
}

TEST_F(Steuersatz, TheRateDialogChecksCodePercentageDateAndOldPercentageInThisOrder)
{
    TEinstSteuersatz *seite = Seite();
    // The replies are listed in the order the checks fire. The date message is expected twice,
    // once for the empty field and once for a date that is too early.
    Answers.Answer(mrOk, QStringLiteral("Bitte geben Sie ein Steuerkürzel ein!"))
        .Answer(mrOk, QStringLiteral("Bitte geben Sie die Steuerprozente ein!"))
        .Answer(mrOk, QStringLiteral("Bitte geben Sie das Datum ein, ab dem die Steuer gültig ist!"))
        .Answer(mrOk, QStringLiteral("Bitte geben Sie das Datum ein, ab dem die Steuer gültig ist!"))
        .Answer(mrYes, QStringLiteral("Möchten Sie den alten Steuersatz jetzt nachträglich eingeben?"))
        .Answer(mrNo, QStringLiteral("Sie haben im Feld \"Steuer alt\" keine Steuerprozente eingetragen."));
    OnDialog<TfrmStSatzedit>([](TfrmStSatzedit *d) {
        // Presses OK and expects a refusal that leads the user to the field at fault.
        // focusWidget() is asked of the dialog, so the check does not depend on the window being
        // active.
        const auto okBleibtOffen = [d](QWidget *fokus) {
            d->actBtnOk->trigger();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->focusWidget(), fokus);
        };
        okBleibtOffen(d->dbedtSteuersatz);
        Tippe(d->dbedtSteuersatz, QStringLiteral("9"));
        okBleibtOffen(d->dbedtSteuer);
        Tippe(d->dbedtSteuer, QStringLiteral("19"));
        okBleibtOffen(d->dtpGueltigAb); // no date
        // The last day of 1899 is refused with the same message as an empty date.
        d->dtpGueltigAb->setDate(QDate(1899, 12, 31));
        okBleibtOffen(d->dtpGueltigAb);
        d->dtpGueltigAb->setDate(k2007);
        okBleibtOffen(d->dbedtSteuerAlt); // Yes: the old percentage is entered now
        d->actBtnOk->trigger();             // No: stored without it
    });
    seite->btnStSatzNeu->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    // Had the missing old percentage been stored as null, the whole concatenation would be null;
    // it is stored as 0.
    EXPECT_EQ(Wert(QStringLiteral("select STEUER || '/' || STEUERALT from STSATZ where STEUERSATZ = ' 9'")),
              "19.000000/0.000000");
}

TEST_F(Steuersatz, ADuplicateCodeOrAFailingWriteKeepsTheDialogOpenWithNothingWritten)
{
    // The constraint lets 150 pass the dialog's own checks and fail only when the database writes
    // it.
    Db.Exec(QStringLiteral("alter table STSATZ add constraint CHK_STEUER_TEST check (STEUER < 100)"));
    TEinstSteuersatz *seite = Seite();
    // The second reply is recognised by the constraint's name, which the database error quotes.
    Answers.Answer(mrOk, QStringLiteral("Es ist schon ein solcher Datensatz vorhanden!"))
        .Answer(mrOk, QStringLiteral("CHK_STEUER_TEST"));
    OnDialog<TfrmStSatzedit>([](TfrmStSatzedit *d) {
        // The typed "1" collides with the existing " 1", because it is compared with its blank.
        Fuelle(d, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("5"), k2007);
        d->actBtnOk->trigger();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), d->dbedtSteuersatz);
        // The code changes to a free one, so that the percentage is now the sole reason to fail.
        Fuelle(d, QStringLiteral("3"), QStringLiteral("150"), QStringLiteral("5"), k2007);
        d->actBtnOk->trigger();
        EXPECT_TRUE(d->isVisible());
        d->actBtnCancel->trigger();
    });
    seite->btnStSatzNeu->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Saetze(), 2);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from STSATZ where STEUER = 5 or STEUER = 150")), 0);
    // After the cancel no half-entered record may stay pending in the page's dataset.
    EXPECT_EQ(seite->StSatz()->State(), TDataSetState::dsBrowse);
}

TEST_F(Steuersatz, TheHalvexCodesShowOnlyForThatHandOver)
{
    for (const auto &[fibu, sichtbar] : {std::pair{"HX", true}, {"E", false}, {"", false}}) {
        // The setting has to be written before the page and its dialog open, since it decides
        // which fields are shown.
        SysSetup().WriteString(QStringLiteral("FibuAktiv"), QLatin1String(fibu));
        OnDialog<TfrmStSatzedit>([sichtbar](TfrmStSatzedit *d) {
            // isHidden() tells the field's own state, whereas isVisible() would also depend on its
            // parents being shown.
            EXPECT_EQ(!d->dbedtHalvex->isHidden(), sichtbar);
            EXPECT_EQ(!d->dbedtHalvexAlt->isHidden(), sichtbar);
            d->actBtnCancel->trigger();
        });
        Seite()->btnStSatzAendern->click();
    }
}

TEST_F(Steuersatz, TheAccountsDialogWritesTheAccountsAndLeavesTheCodeAlone)
{
    TEinstSteuersatz *seite = Seite();
    // The buttons act on the page's current rate, so the test moves there first.
    ASSERT_TRUE(seite->StSatz()->FindSteuerSatz(QStringLiteral(" 2")));
    EXPECT_EQ(seite->dbedtSteuersatz->text(), " 2"); // the page's fields follow the current rate
    OnDialog<TfrmStsatzKtoEdit>([](TfrmStsatzKtoEdit *d) {
        EXPECT_TRUE(d->dbedtSteuersatz->isReadOnly());
        // The account fields are looked up by object name, so renaming them in the dialog breaks
        // this test.
        Tippe(d->findChild<QLineEdit *>(QStringLiteral("dbedtERLOESKTO")), QStringLiteral("8300"));
        Tippe(d->findChild<QLineEdit *>(QStringLiteral("dbedtERLOESKTOALT")), QStringLiteral("8310"));
        d->actBtnOk->trigger();
    });
    seite->btnFibuKonten->click();
    // " 2", "8300" and "8310" in one string. The row is found by its percentage, so the code is
    // itself checked and not presumed.
    EXPECT_EQ(Wert(QStringLiteral("select STEUERSATZ || ERLOESKTO || ERLOESKTOALT from STSATZ where STEUER = 7")),
              " 283008310");
}

TEST_F(Steuersatz, WithoutARateChangingAsksForANewOneFirst)
{
    Db.Exec(QStringLiteral("delete from STSATZ"));
    TEinstSteuersatz *seite = Seite();
    for (QPushButton *knopf : {seite->btnStSatzAendern, seite->btnFibuKonten}) {
        // One message for each button, and no dialog handler, because neither dialog may open.
        Answers.Answer(mrOk, QStringLiteral("Bitte erst einen Steuersatz über den Neu-Schalter anlegen!"));
        knopf->click();
    }
    EXPECT_EQ(Answers.Remaining(), 0);
}

TEST_F(Steuersatz, DeletingRefusesTheLastRateAndWarnsAboutRatesInUse)
{
    const int beleg = Db.Beleg("A", 4, QStringLiteral("R-1"));
    for (const char *nr : {"A1", "A2", "A3"})
        Db.Artikel(QLatin1String(nr)); // of rate " 1"
    Db.Exec(QStringLiteral("insert into STSATZ (LFDNR, STEUERSATZ, STEUER, STEUERALT, GUELTIGAB) values "
                           "(gen_id(GEN_LFDNR, 1), '11', 19, 16, '2007-01-01')"));
    Db.Exec(QStringLiteral("update ARTIKEL set STEUERSATZ = '11' where ARTIKELNR = 'A3'"));
    // A4 and its position both use "11", so that rate is in use when it is deleted below.
    Db.Position(beleg, Db.Artikel(QStringLiteral("A4"), QStringLiteral("STEUERSATZ='11'")), QStringLiteral("1"),
                QStringLiteral("10"), QStringLiteral("STEUERSATZ='11'"));
    // With A3 back on " 1", that rate has the three articles A1 to A3.
    Db.Exec(QStringLiteral("update ARTIKEL set STEUERSATZ = ' 1' where ARTIKELNR = 'A3'"));
    TEinstSteuersatz *seite = Seite();

    // " 1": 3 articles, no position; No keeps it.
    ASSERT_TRUE(seite->StSatz()->FindSteuerSatz(QStringLiteral(" 1")));
    // The two blanks before the 1 are right: the message shows the code with its own blank.
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie den Steuersatz  1 (19%) wirklich löschen?"))
        .Answer(mrNo, QStringLiteral("(Er ist in 3 Artikel und 0 Auftragspositionen vorhanden.)"));
    seite->btnStSatzLoeschen->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Saetze(), 3);
    EXPECT_EQ(Answers.Asked().last().Caption, "Warnung");

    // "11" is a substitute: no counting, even with a position using it.
    ASSERT_TRUE(seite->StSatz()->FindSteuerSatz(QStringLiteral("11")));
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie den Steuersatz 11 (19%) wirklich löschen?"));
    seite->btnStSatzLoeschen->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from STSATZ where STEUERSATZ = '11'")), 0);

    // The last rate stays, without a question.
    Db.Exec(QStringLiteral("delete from STSATZ where STEUERSATZ = ' 2'"));
    seite = Seite();
    // Comparing the number of boxes before and after proves that the refusal comes alone, with no
    // confirmation ahead of it.
    const qsizetype gefragt = Answers.Asked().size();
    Answers.Answer(mrOk, QStringLiteral("Der Steuersatz kann nicht gelöscht werden,\r\n"
                                        "da mindestens ein Steuersatz vorhanden sein muss!"));
    seite->btnStSatzLoeschen->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Answers.Asked().size(), gefragt + 1);
    // Of the three rates, "11" went through the page and " 2" by SQL, so " 1" is left.
    EXPECT_EQ(Saetze(), 1);
}

} // namespace
