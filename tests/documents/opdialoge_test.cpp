// The payment and delete dialogs of the open items, offscreen and through
// the module registry as the posting reaches them.

#include "postingsupport/postingdb.h"

#include "base/decimalplaces.h"
#include "base/formatsettings.h"
#include "base/zdmsgboxscript.h"
#include "documents/documentsmodule.h"
#include "documents/opdialoge.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/postingservicesinstall.h"
#include "schema/btsetupobj.h"
#include "schema/displaydata.h"
#include "schema/setupstores.h"
#include "shell/dialogdriver.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

// The dialogs are modal, so each test first leaves a handler with OnDialog and then calls the Show
// function. The handler works the open dialog and closes it; afterwards the test checks the return
// value and what was written back into the data structure.
class OPDialoge : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadDisplayData();
        RegisterDocumentsModule();
        // Installing returns the services that were in place before; they are kept so that
        // TearDown can put them back and other tests do not run with these.
        FVorher = InstallPostingServices();
    }
    void TearDown() override
    {
        PostingServices() = FVorher;
        ResetDecimalPlaces();
    }

    // A single item with its discount still open: 1190 less 23.80 (2 %) leaves 1166.20, which is
    // both the open amount and the proposed payment. The booking date, 5 March, lies before the
    // discount deadline of 11 March.
    static TOPZahlE Einzeln()
    {
        TOPZahlE d;
        d.OffenerBetrag = d.Zahlbetrag = Bcd("1166.2");
        d.OffenOhneSkonto = Bcd("1190");
        d.SkontoBetrag = Bcd("23.8");
        d.SkontoBis = QDateTime(QDate(2026, 3, 11), QTime());
        d.Datum = QDateTime(QDate(2026, 3, 5), QTime());
        return d;
    }

    TPostingDatabase Db;

private:
    TPostingServices FVorher;
};

TEST_F(OPDialoge, AnOverpaymentIsAskedForAndNoPutsTheOpenAmountBack)
{
    TOPZahlE d = Einzeln();
    // Runs while ShowOPZahlE below is waiting, so it has to be set up before that call.
    OnDialog<TfrmOPZahlE>([](TfrmOPZahlE *fenster) {
        EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Zahlungseingang buchen"));
        EXPECT_EQ(fenster->edtZahlBetrag->text(), QStringLiteral("1.166,20"));
        EXPECT_EQ(fenster->lblSkonto->text(), QStringLiteral("Skonto: 23,80 %1 bis ").arg(FormatSettings().CurrencyString));
        EXPECT_EQ(fenster->lblSkontoBis->text(), QStringLiteral("11.03.2026"));
        EXPECT_TRUE(fenster->lblZahltext->isHidden());
        // 1200 is more than the open 1166.20 and brings up the question.
        fenster->edtZahlBetrag->setText(QStringLiteral("1200"));
        {
            // The answerer lives just for this click; the later payment of 500 must pass without a
            // question.
            TScriptedAnswerer answers;
            answers.Answer(mrNo, QStringLiteral("Der Zahlbetrag ist höher als der offene Betrag!"));
            fenster->btnOk->click();
        }
        EXPECT_TRUE(fenster->isVisible()) << "the dialog stays open";
        EXPECT_EQ(fenster->edtZahlBetrag->text(), QStringLiteral("1.166,20"));
        // A part payment below the open amount is accepted and closes the dialog, and its value
        // comes back in d.
        fenster->edtZahlBetrag->setText(QStringLiteral("500"));
        fenster->btnOk->click();
    });
    EXPECT_TRUE(ShowOPZahlE(d));
    EXPECT_EQ(d.Zahlbetrag, Bcd("500"));
    EXPECT_EQ(d.Datum.date(), QDate(2026, 3, 5));
}

TEST_F(OPDialoge, AnEmptyDateIsRefusedAndALateOneShowsTheDeadlineRed)
{
    TOPZahlE d = Einzeln();
    d.Datum = QDateTime();
    OnDialog<TfrmOPZahlE>([](TfrmOPZahlE *fenster) {
        {
            TScriptedAnswerer answers;
            answers.Answer(mrOk, QStringLiteral("Bitte geben Sie das Buchungsdatum ein!"));
            // Called directly instead of through a click, because the return value shows the
            // refusal.
            EXPECT_FALSE(fenster->btnOkClick());
        }
        // The usual colour is read before a date is set, as the value to compare with once the
        // deadline is kept again.
        const QColor normal = fenster->lblSkontoBis->palette().color(QPalette::WindowText);
        // One day after the deadline turns it red, while the deadline day itself, set next, still
        // counts as in time.
        fenster->SetDatum(QDateTime(QDate(2026, 3, 12), QTime()));
        EXPECT_EQ(fenster->lblSkontoBis->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        fenster->SetDatum(QDateTime(QDate(2026, 3, 11), QTime()));
        EXPECT_EQ(fenster->lblSkontoBis->palette().color(QPalette::WindowText), normal);
        fenster->actBtnCancel->trigger();
    });
    EXPECT_FALSE(ShowOPZahlE(d));
}

TEST_F(OPDialoge, MarkedModeAndNoAccountingShowOnlyWhatCanBeEntered)
{
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("N"));
    TOPZahlE d;
    // A count of marked items switches the dialog to marked mode: the amount is not entered but
    // shown as the sum for all three.
    d.AnzahlMarkierte = 3;
    d.SummeMarkierte = Bcd("900");
    OnDialog<TfrmOPZahlE>([](TfrmOPZahlE *fenster) {
        EXPECT_TRUE(fenster->edtZahlBetrag->isHidden());
        EXPECT_TRUE(fenster->lblSkonto->isHidden());
        EXPECT_TRUE(fenster->edtZahlBeleg->isHidden());
        EXPECT_TRUE(fenster->edtZahlGeldKto->isHidden());
        EXPECT_EQ(fenster->lblZahlBuchtxt->text(),
                  QStringLiteral("Markierte offene Posten: 3. Summe der Zahlungen: 900,00 %1").arg(FormatSettings().CurrencyString));
        EXPECT_EQ(fenster->lblSchnittstelle->text(), QStringLiteral("Schnittstelle zur Buchhaltung ist nicht aktiv."));
        fenster->actBtnCancel->trigger();
    });
    EXPECT_FALSE(ShowOPZahlE(d));
}

// With the hand-over to Ledrano ("E") both account edits offer their lookup:
// the money account asks for kind 1, the counter account for kind 4 as the
// customer's account and kind 2 as the supplier's; nothing chosen keeps the
// account typed before. Other hand-overs show no lookup.
TEST_F(OPDialoge, TheAccountLookupsAskLedranoForTheAccountKindOfTheirField)
{
    QList<int> gefragt;
    // Stands in for the lookup and notes each account kind it is asked for. Kind 2 returns an
    // invalid QVariant, as if the user had chosen nothing; kind 1 gives 1200 and any other kind
    // 10000.
    ModuleRegistry().RegisterService(ServiceLedrano, [&gefragt](const QVariantMap &arguments) -> QVariant {
        const int art = arguments.value(ArgKontoArt).toInt();
        gefragt << art;
        if (art == 2)
            return QVariant(); // nothing chosen
        return art == 1 ? QStringLiteral("1200") : QStringLiteral("10000");
    });
    struct TFall {
        const char *FibuAktiv;
        bool Verkauf, Sichtbar;
        const char *Gegenkonto;
    };
    // All three start with counter account 70000. The sale replaces it by 10000, the purchase
    // keeps it because its lookup returns nothing, and "J" keeps it because no lookup is offered.
    for (const TFall &fall : {TFall{"E", true, true, "10000"}, TFall{"E", false, true, "70000"},
                              TFall{"J", true, false, "70000"}}) {
        SCOPED_TRACE(fall.FibuAktiv + std::string(fall.Verkauf ? " Verkauf" : " Einkauf"));
        SysSetup().WriteString(QStringLiteral("FibuAktiv"), QLatin1String(fall.FibuAktiv));
        TOPZahlE d = Einzeln();
        d.Verkauf = fall.Verkauf;
        d.ErloesKto = QStringLiteral("70000");
        // Emptied for each case, since the list is compared as a whole below.
        gefragt.clear();
        OnDialog<TfrmOPZahlE>([&fall](TfrmOPZahlE *fenster) {
            EXPECT_EQ(fenster->actZahlErlKtoDlg->isVisible(), fall.Sichtbar);
            EXPECT_EQ(fenster->actZahlGeldKtoDlg->isVisible(), fall.Sichtbar);
            if (fall.Sichtbar) {
                // The counter account is asked for first, then the money account; the expected
                // list further down, for example 4, 1 for a sale, depends on this order.
                fenster->actZahlErlKtoDlg->trigger();
                fenster->actZahlGeldKtoDlg->trigger();
            }
            fenster->btnOk->click();
        });
        ASSERT_TRUE(ShowOPZahlE(d));
        EXPECT_EQ(d.ErloesKto, QLatin1String(fall.Gegenkonto));
        // Einzeln sets no money account, so it stays empty where no lookup can fill it.
        EXPECT_EQ(d.GeldKto, fall.Sichtbar ? QStringLiteral("1200") : QString());
        const QList<int> erwartet = fall.Sichtbar ? QList<int>{fall.Verkauf ? 4 : 2, 1} : QList<int>{};
        EXPECT_EQ(gefragt, erwartet);
    }
}

TEST_F(OPDialoge, TheDeleteDialogOfAnItemWithoutDocumentOffersNoWriteOff)
{
    // Accounting is switched on and an account given, so the disabled fields below are not due to
    // missing accounting.
    TOPLoesch d;
    d.FibuAktiv = true;
    d.Konto = QStringLiteral("2400");
    OnDialog<TfrmOPLoesch>([](TfrmOPLoesch *fenster) {
        EXPECT_EQ(fenster->pgcMain->currentWidget(), fenster->tsErweitert);
        EXPECT_FALSE(fenster->cbxDelOPFibu->isEnabled());
        EXPECT_FALSE(fenster->cbxAusbuchen->isEnabled());
        EXPECT_FALSE(fenster->edtKonto->isEnabled());
        EXPECT_FALSE(fenster->cbxDelZahl2->isEnabled());
        EXPECT_TRUE(fenster->cbxDelOP2->isChecked());
        // A disabled edit refuses only the user's input, not setText. The new account coming back
        // in d shows that the field is read even while disabled.
        fenster->edtKonto->setText(QStringLiteral("2450"));
        fenster->actBtnOk->trigger();
    });
    EXPECT_TRUE(ShowOPLoesch(d));
    // The delete box was already checked when the dialog opened, so OK alone is enough to order
    // the deletion.
    EXPECT_TRUE(d.DelOP);
    EXPECT_FALSE(d.Ausbuchen);
    EXPECT_EQ(d.Konto, QStringLiteral("2450"));
}

} // namespace
