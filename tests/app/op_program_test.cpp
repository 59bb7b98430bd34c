// The open-item windows in the program started through its own start and
// its own module registration: the side bar's "OP (Kunden)" and "OP
// (Lieferanten)" and the menu entries "Offene Posten" and "Mahnlauf" are
// offered; "Mahnlauf" duns a customer's two due invoices, whose fee,
// interest, level and date are written when the letter really prints;
// "OP (Kunden)" pays one of them in full, and it leaves the list; the sums
// message agrees with the database.

#include "mainwindow/mainwindowfixture.h"

#include "app/programmodules.h"
#include "base/format.h"
#include "base/zdmsgboxscript.h"
#include "base/znbcd.h"
#include "common/dbtestsupport.h"
#include "db/znconnectionset.h"
#include "documents/druckenmahnung.h"
#include "documents/mahnlauffrm.h"
#include "documents/opatrfrm.h"
#include "documents/opbstfrm.h"
#include "documents/opdialoge.h"
#include "forms/moduleregistry.h"
#include "mainwindow/mainprogram.h"
#include "model/btobj.h"
#include "printing/llenginehooks.h"
#include "printwindows/druckenfrm.h"
#include "shell/dialogdriver.h"

#include <QAction>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolButton>

namespace {

// Fills the company's database with one customer, his two overdue invoices and a supplier's item
// before the program starts, and finds the program's windows, side bar buttons and menu entries by
// type or caption. The test then starts the program on that data and goes one way through it:
// dunning run, letter printed to a file, payment, sums, customer window. Each step builds on what
// the one before wrote, so the amounts expected late in the test depend on the rows inserted in
// SetUp.
class OPProgram : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        // A connection of SetUp's own: it goes out of scope with the method, before the test body
        // starts the program.
        TZNConnectionSet set;
        OpenDatabaseFile(set, File);
        const auto exec = [&set](const QString &sql) { set.Provider().GetZNDBQuery(sql, false)->ExecSQL(); };
        const QDate heute = QDate::currentDate();
        // Dates are counted from today, so the days overdue, and with them the interest expected
        // below, are the same whenever the test runs.
        const auto tag = [&heute](int tage) { return heute.addDays(tage).toString(Qt::ISODate); };
        exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, MAHNTAGE1, MAHNTAGE2, MAHNTAGE3, MAHNTAGE4, "
                            "AUFTRAGSSPERRE, MAHNSPERRE) values (92001, '10001', 'K', 'Meier Bau', 10, 14, 14, 14, "
                            "'N', 'N')"));
        // The firm's sender line, as the firm entered it: its letters go out without asking.
        exec(QStringLiteral("update or insert into SETUP (LFDNR, BENUTZERKUERZEL, SCHLUESSEL, WERT) values "
                            "(gen_id(GEN_LFDNR, 1), 'SYS', 'FensterAbsender', 'Holzbau Berg GmbH   Lindenweg 3') "
                            "matching (BENUTZERKUERZEL, SCHLUESSEL)"));
        exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (92002, '70001', 'L', 'Holz AG')"));
        // Two invoices of 100.00 whose first letter went out 30 days ago: the second is due.
        for (int i : {1, 2}) {
            // The documents get the keys 92011 and 92012. Their numbers are filled with blanks on
            // the left to 12 characters, so "R-1" is stored behind nine blanks.
            exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, RGDATUM, STEUERINKL, "
                                "GEBUCHT, RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME, ENDBETRAG, ZAHLUNGIN) "
                                "values (%1, 'A', 4, '%2', '%3', '%3', 'N', 'J', 'N', 'N', 92001, '10001', "
                                "'Meier Bau', 100, 30)")
                     .arg(92010 + i)
                     .arg(QStringLiteral("R-%1").arg(i).rightJustified(12))
                     .arg(tag(-90)));
            // The items 92021 and 92022 belong to the documents 92011 and 92012: invoiced 90 days
            // ago, payable until 60 days ago, at level 1 since 30 days ago. The 60 days are the
            // interest days expected after the run.
            exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGLFDNR, DATUM, RGDATUM, "
                                "ZAHLBARBIS, ZAHLUNGIN, AUFTRAGSWERT, GEZAHLT, GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, "
                                "MAHNSTUFE, MAHNGEBUEHR, MAHNDATUM1, UNEINBRINGLICH, LASTSCHRIFTRETOUR) values (%1, "
                                "'A', 92001, %2, '%3', '%3', '%4', 30, 100, 0, 0, 0, 100, 1, 0, '%5', 'N', 'N')")
                     .arg(92020 + i)
                     .arg(92010 + i)
                     .arg(tag(-90), tag(-60), tag(-30)));
        }
        // A supplier's item of 50.00, also overdue but of ART 'B'. It would show up in the row
        // count of the run if that took in more than the customers' items.
        exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, DATUM, RGDATUM, ZAHLBARBIS, AUFTRAGSWERT, "
                            "GEZAHLT, GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, MAHNSTUFE, UNEINBRINGLICH, "
                            "LASTSCHRIFTRETOUR) values (92030, 'B', 92002, '%1', '%1', '%1', 50, 0, 0, 0, 50, 0, "
                            "'N', 'N')")
                 .arg(tag(-5)));
    }
    QVariant Wert(const QString &sql) { return QueryValue(*PrgData().Provider, sql); }

    // The first open window of the type, or null. A form already deleted leaves a null pointer in
    // the list, which qobject_cast passes over.
    template <class T>
    static T *Offen()
    {
        for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
            if (auto *fenster = qobject_cast<T *>(form.data()))
                return fenster;
        return nullptr;
    }
    static QToolButton *SideBar(TMainProgram &program, const QString &caption)
    {
        for (QToolButton *item : program.Main().SideBarItems)
            if (item->text() == caption)
                return item;
        return nullptr;
    }
    // Hidden actions are passed over, so a result that is not null shows that the entry exists and
    // is offered; whether it is enabled is not looked at.
    static QAction *Menu(TMainProgram &program, const QString &caption)
    {
        for (QAction *action : program.Main().findChildren<QAction *>())
            if (action->text() == caption && action->isVisible())
                return action;
        return nullptr;
    }
};

} // namespace

TEST_F(OPProgram, TheRunDunsAndTheOpenItemsWindowPaysAndSums)
{
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    RegisterProgramModules();
    TScriptedAnswerer answers;
    // Scripted before Start, because the question comes while the program is starting.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    for (const char *caption : {"OP (Kunden)", "OP (Lieferanten)"}) {
        QToolButton *item = SideBar(program, QString::fromUtf8(caption));
        ASSERT_TRUE(item) << caption;
        EXPECT_TRUE(item->isEnabled()) << caption;
    }
    EXPECT_TRUE(Menu(program, QStringLiteral("Offene Posten")));
    QAction *mahnlauf = Menu(program, QStringLiteral("Mahnlauf"));
    ASSERT_TRUE(mahnlauf);

    // The run lists both invoices at level 2; printed for real to a file.
    mahnlauf->trigger();
    auto *lauf = Offen<TfrmMahnlauf>();
    ASSERT_TRUE(lauf);
    ASSERT_EQ(lauf->cdsOffposMa->rowCount(), 2);
    lauf->actAlleDrucken->trigger();
    auto *drucken = Offen<TfrmDrucken>();
    ASSERT_TRUE(drucken && drucken->HasForm());
    const auto dir = MakeTestDir();
    const QString pdf = dir->filePath(QStringLiteral("mahnung.pdf"));
    TLLEngineHooks hooks;
    // Stands in for the print options dialog and names the file and format. It holds pdf by
    // reference, so pdf has to be declared before the guard and outlive it.
    hooks.OptionsDialog = [&pdf](TLLOptionsRequest &request) {
        request.ExportFile = pdf;
        request.ExportFormat = QStringLiteral("PDF");
        return 0;
    };
    const TLLEngineHooksGuard guard(hooks);
    drucken->rbtDatei->click();
    drucken->btnDrucken->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString heute = QDate::currentDate().toString(Qt::ISODate);
    // 100.00 × 12 % / 365 × 60 days, to the company's two total-price
    // decimals; the fee on the letter's last item.
    EXPECT_EQ(Wert(QStringLiteral("select list(LFDNR || ':' || MAHNSTUFE || ':' || cast(MAHNDATUM2 as date) || ':' || "
                                  "cast(coalesce(MAHNGEBUEHR, 0) as numeric(15,2)) || ':' || "
                                  "cast(MAHNZINSBETRAG as numeric(15,4)) || ':' || MAHNZINSTAGE, ' ') from (select * "
                                  "from OFFPOS where ART='A' order by LFDNR)"))
                  .toString(),
              QStringLiteral("92021:2:%1:0.00:1.9700:60 92022:2:%1:2.56:1.9700:60").arg(heute));
    EXPECT_EQ(lauf->cdsOffposMa->rowCount(), 0);
    drucken->close();
    lauf->close();
    // Carries out deletions put off when the windows closed, so that a later Offen doesn't come
    // upon a closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "OP (Kunden)": the first invoice paid in full leaves the list.
    SideBar(program, QStringLiteral("OP (Kunden)"))->click();
    auto *op = Offen<TfrmOPAtr>();
    ASSERT_TRUE(op);
    // Makes 92021 the current item, which is the one actZahlAktuell pays.
    ASSERT_TRUE(op->Offpos()->FindLfdnr(92021));
    // Registered before the action is triggered, since the dialog has to be answered while the
    // trigger is still running.
    OnDialog<TfrmOPZahlE>([](TfrmOPZahlE *dialog) {
        // The dialog offers the whole amount: open amount, fee and interest.
        EXPECT_EQ(dialog->edtZahlBetrag->text(), QStringLiteral("101,97"));
        dialog->SetDatum(QDate::currentDate().startOfDay());
        dialog->btnOk->click();
    });
    op->actZahlAktuell->trigger();
    EXPECT_EQ(Wert(QStringLiteral("select count(*) from OFFPOS where LFDNR=92021")).toInt(), 0);
    EXPECT_EQ(Wert(QStringLiteral("select count(*) from UMSATZ where AUFTRAGLFDNR=92011")).toInt(), 1);
    ASSERT_TRUE(op->HatPosten());
    // With the paid item gone, the list stands on the one that remains.
    EXPECT_EQ(op->Offpos()->Get_LFDNR(), 92022);
    EXPECT_FALSE(op->Offpos()->FindLfdnr(92021));

    // The sums agree with the database.
    const int anzahl = Wert(QStringLiteral("select count(*) from OFFPOS where ART='A'")).toInt();
    // Appending '' makes the sum a text, so TBcd parses the exact decimals.
    const TBcd summe = TBcd::Parse(
        Wert(QStringLiteral("select cast(sum(OFFENERBETRAG) as numeric(15,2)) || '' from OFFPOS where ART='A'"))
            .toString());
    answers.Answer(mrOk, QStringLiteral("Anzahl vorhandener Posten : %1 ").arg(anzahl));
    op->actTBSumme->trigger();
    ASSERT_FALSE(answers.Asked().isEmpty());
    EXPECT_TRUE(answers.Asked().back().Text.contains(
        QStringLiteral("Summe der offenen Posten : %1 ").arg(Format(QStringLiteral("%15.2n"), summe))));
    // The one customer item left is at level 2, so the line for that level has to show the same
    // count and sum as the whole list.
    EXPECT_TRUE(answers.Asked().back().Text.contains(
        QStringLiteral("%1 OP in Mahnstufe 2 : %2 ").arg(Format(QStringLiteral("%15.0n"), double(anzahl)),
                                                        Format(QStringLiteral("%15.2n"), summe))));

    // The customer window's "OP" button shows the customer's open items.
    const TFormClass *kunden = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKunden"));
    ASSERT_TRUE(kunden);
    TfrmZNBaseMDI *kunde = GetMDIForm(*kunden, nullptr, 0, 92001, false);
    ASSERT_TRUE(kunde);
    auto *opKnopf = kunde->findChild<QWidget *>(QStringLiteral("btnactTBOP"));
    ASSERT_TRUE(opKnopf);
    // isVisibleTo asks about the button within its window, whether or not the window itself is on
    // the screen.
    EXPECT_TRUE(opKnopf->isVisibleTo(kunde));
    // Emptied first, so that the number found afterwards can only have come from the customer
    // window's action.
    op->edtFltKundennr->clear();
    kunde->actTBOP->trigger();
    EXPECT_EQ(op->edtFltKundennr->text(), QStringLiteral("10001"));
    EXPECT_EQ(answers.Remaining(), 0);
    // Closing one form may delete another, hence the check of each pointer before it is used.
    for (const auto &form : OpenBaseForms())
        if (form)
            form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program.Main().SetSessionEnding();
    program.Main().close();
}
