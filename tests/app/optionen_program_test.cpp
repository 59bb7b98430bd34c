// In the started program with its own registration: "Mandant erstellen"
// ends in the country assistant, which gives the new company the four
// German tax rates; "&Programmoptionen" shows the tax rates, the delivery
// and payment methods and the salutations, where a new rate, payment method
// and delivery method are written at once and survive Cancel of the
// options, and the bulk update rewrites only the addresses whose letter
// salutation changed.

#include "mainwindow/mainwindowfixture.h"

#include "app/programmodules.h"
#include "base/zdmsgboxscript.h"
#include "common/dbtestsupport.h"
#include "forms/zndbedits.h"
#include "mainwindow/mainprogram.h"
#include "mainwindow/mandantauswahlfrm.h"
#include "options/assilandfrm.h"
#include "options/einstallgemein3.h"
#include "options/einstbranreden.h"
#include "options/einstellungenfrm.h"
#include "options/einststeuersatz.h"
#include "options/stsatzeditfrm.h"
#include "options/zahlweiseeditfrm.h"
#include "controls/zndbdateedit.h"
#include "schema/boundstatement.h"
#include "shell/dialogdriver.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Held as UTF-8 bytes, so it goes through QString::fromUtf8 before it is matched against the
// question.
const char *const kFirmendaten = "Möchten Sie jetzt Ihre Firmendaten eingeben (Name, Bankverbindung etc.)?";

class OptionenProgram : public TMainWindowFixture {
protected:
    // These three helpers fetch the provider anew on each call, so they work on the company open
    // at that moment. After "Neu" is made, the same calls read and write the new company.
    static QVariant Wert(const QString &sql) { return QueryValue(*PrgData().Provider, sql); }
    static QStringList Spalte(const QString &sql) { return QueryColumn(*PrgData().Provider, sql); }
    static void Exec(const QString &sql) { TBoundStatement(*PrgData().Provider, sql).Exec(); }
    static QAction *Menu(TMainProgram &program, const QString &caption)
    {
        // The caption must match exactly, including the "&" of the shortcut. Hidden actions are
        // passed over, and without a match the result is null, which the caller has to check.
        for (QAction *action : program.Main().findChildren<QAction *>())
            if (action->text() == caption && action->isVisible())
                return action;
        return nullptr;
    }
    static QStringList Eintraege(const QTreeWidget *tree)
    {
        QStringList entries;
        // The iterator walks nested entries too, so a page below a group is found like a top-level
        // one. It takes only a non-const tree, hence the cast; nothing is changed.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
            entries << (*it)->text(0);
        return entries;
    }
    template <class T>
    static T *Seite(TfrmEinstellungen *optionen, int page)
    {
        optionen->ShowSheet(page);
        EXPECT_EQ(optionen->VisiblePage(), page);
        // The cast is unchecked: T must be the class that belongs to the page number. A failed
        // expectation above does not stop the test before it.
        return static_cast<T *>(optionen->Page(page));
    }
    static void Tippe(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        // With the old content selected, the typed keys replace it instead of being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

// The assistant once the new company is open, whatever its making took.
void ImAssistenten(TScriptedAnswerer &answers, int attemptsLeft = 3000)
{
    // Looks again every 10 ms, with 3000 repeats by default, so it waits at least 30 seconds
    // before it fails. The timer fires inside the event loop of whatever dialog is open. The
    // answerer is captured by reference and must outlive the last attempt.
    QTimer::singleShot(10, qApp, [&answers, attemptsLeft] {
        auto *assistent = qobject_cast<TfrmAssiLand *>(QApplication::activeModalWidget());
        // Null both when no modal window is open and when another one is, such as the company
        // selection; either way it tries again.
        if (!assistent) {
            if (attemptsLeft > 0)
                ImAssistenten(answers, attemptsLeft - 1);
            else
                ADD_FAILURE() << "the country assistant did not show";
            return;
        }
        EXPECT_TRUE(assistent->rbDeutschland->isChecked());
        // Queued before the click, since the question may come up while the click is still being
        // handled.
        answers.Answer(mrNo, QString::fromUtf8(kFirmendaten));
        assistent->btnOk->click();
    });
}

TEST_F(OptionenProgram, ANewCompanyGetsItsCountryAndTheOptionsWriteTheirTablesAtOnce)
{
    // The template: an up-to-date empty company in the program folder.
    ASSERT_TRUE(QFile::copy(File, Prog() + QStringLiteral("leer.fdb")));
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    RegisterProgramModules();
    TScriptedAnswerer answers;
    // Scripted before Start, which can ask while it runs. The count of remaining answers further
    // down shows that it was used.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));

    answers.AnswerInput(QStringLiteral("Neu"), QStringLiteral("Name des neuen Mandanten"));
    OnDialog<TfrmMandantauswahl>([&answers](TfrmMandantauswahl *dialog) {
        // The polling is armed before the click, so it is already running whenever the assistant
        // opens.
        ImAssistenten(answers);
        dialog->btnNeu->click();
    });
    program.Main().actStammMandant->trigger();
    EXPECT_EQ(answers.Remaining(), 0);
    // Asserted rather than expected, because the statements below write into whichever company is
    // open.
    ASSERT_EQ(PrgData().Mandant, "Neu");
    QStringList saetze = Spalte(QStringLiteral("select '[' || STEUERSATZ || '] ' || cast(STEUER as numeric(9,2)) || "
                                               "'/' || cast(STEUERALT as numeric(9,2)) from STSATZ where STEUERSATZ "
                                               "in (' 1', ' 2', '11', '12')"));
    // The query gives no order. Sorted as text, the blank in "[ 1]" comes before the digit in
    // "[11]".
    saetze.sort();
    EXPECT_EQ(saetze, QStringList({"[ 1] 19.00/16.00", "[ 2] 7.00/6.50", "[11] 19.00/16.00", "[12] 7.00/7.00"}));

    // Two addresses: one letter salutation changes, one holds already.
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, ANREDE, NAME, BRIEFANREDE, GEAENDERTAM) values "
                        "(97001, '97001', 'K', 'Herr', 'Alt', 'Hallo', '2020-01-01')"));
    // The old date in GEAENDERTAM is the marker: it stays 2020-01-01 only if the update leaves
    // this row alone.
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, ANREDE, NAME, BRIEFANREDE, GEAENDERTAM) values "
                        "(97002, '97002', 'K', 'Herr', 'Gleich', 'Sehr geehrter Herr Gleich', '2020-01-01')"));

    QAction *optionen = Menu(program, QStringLiteral("&Programmoptionen"));
    ASSERT_TRUE(optionen);
    // Without this flag, a dialog that never opened would skip the checks inside the handler
    // unnoticed.
    bool gezeigt = false;
    OnDialog<TfrmEinstellungen>([&answers, &gezeigt](TfrmEinstellungen *dialog) {
        gezeigt = true;
        const QStringList eintraege = Eintraege(dialog->tvwEinstellungen);
        for (const char *eintrag : {"Steuersätze", "Lieferart / Zahlweise", "Einstellungen 1/2"})
            EXPECT_TRUE(eintraege.contains(QString::fromUtf8(eintrag))) << eintrag;

        auto *steuer = Seite<Options::TEinstSteuersatz>(dialog, Options::tsSteuersatz);
        // Each nested dialog gets its handler before the click that opens it.
        OnDialog<TfrmStSatzedit>([](TfrmStSatzedit *d) {
            Tippe(d->dbedtSteuersatz, QStringLiteral("5"));
            Tippe(d->dbedtSteuer, QStringLiteral("5"));
            Tippe(d->dbedtSteuerAlt, QStringLiteral("5"));
            d->dtpGueltigAb->setDate(QDate(2020, 7, 1));
            d->actBtnOk->trigger();
        });
        steuer->btnStSatzNeu->click();

        auto *allgemein = Seite<Options::TEinstAllgemein3>(dialog, Options::tsAllgemein3);
        OnDialog<TfrmZahlweiseEdit>([](TfrmZahlweiseEdit *d) {
            Tippe(d->dbedtZahlweise, QStringLiteral("Vorkasse"));
            d->actBtnOk->trigger();
        });
        allgemein->btnZahlweiseNeu->click();
        answers.AnswerInput(QStringLiteral("Abholung"), QStringLiteral("Lieferart"));
        allgemein->btnLieferartNeu->click();

        auto *adressen = Seite<Options::TEinstAdressen1>(dialog, Options::tsAdressen1);
        answers.Answer(mrYes, QStringLiteral("Möchten Sie wirklich die Briefanrede aller Adressen aktualisieren?"));
        adressen->fraBrAnreden->btnAllBrAnrede->click();
        dialog->btnCancelClick();
    });
    optionen->trigger();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(answers.Remaining(), 0);

    // The key typed as "5" is looked up as ' 5', right-aligned to two characters. Appending ''
    // makes the database turn the number into text, so its six decimals are compared as well.
    EXPECT_EQ(Wert(QStringLiteral("select STEUER || '' from STSATZ where STEUERSATZ = ' 5'")).toString(), "5.000000");
    EXPECT_EQ(Wert(QStringLiteral("select count(*) from ZAHLWEISE where ZAHLWEISE = 'Vorkasse'")).toInt(), 1);
    EXPECT_EQ(Wert(QStringLiteral("select count(*) from LIEFERART where LIEFERART = 'Abholung'")).toInt(), 1);
    // The cast drops any time of day. Address 97001 went from "Hallo" to the new salutation and
    // carries today's date, while 97002 keeps both its values.
    EXPECT_EQ(Spalte(QStringLiteral("select BRIEFANREDE || ' ' || cast(GEAENDERTAM as date) from ADRESSEN where "
                                    "LFDNR in (97001, 97002) order by LFDNR")),
              QStringList({"Sehr geehrter Herr Alt " + QDate::currentDate().toString(Qt::ISODate),
                           "Sehr geehrter Herr Gleich 2020-01-01"}));
    // Set before close, so that closing already runs as part of an ending session; no scripted
    // answer is left by now.
    program.Main().SetSessionEnding();
    program.Main().close();
}

} // namespace
