// In the started program with its own registration, in developer mode, a
// user records a contact from a customer's "Neuer Kontakt" with a contact
// person as partner and a sales document by its number, finds it under the
// customer's "K&ontakte" and in the company-wide list of "Stammdaten" under
// "Eigene Kontakte"; "/EditCont=<nr>" on the program's channel opens it.

#include "mainwindow/mainwindowfixture.h"

#include "addresses/ansprechfrm.h"
#include "addresses/kontakteeditfrm.h"
#include "addresses/kontaktefrm.h"
#include "addresses/kontaktlistefrm.h"
#include "addresses/kundenfrm.h"
#include "app/programmodules.h"
#include "base/zdmsgboxscript.h"
#include "controls/zndbdateedit.h"
#include "db/prgdata.h"
#include "forms/moduleregistry.h"
#include "forms/znfiltertree.h"
#include "mainwindow/mainprogram.h"
#include "model/btobj.h"
#include "schema/boundstatement.h"
#include "shell/btkvcommunicate.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QLineEdit>
#include <QTest>

namespace {

using KontakteProgram = TMainWindowFixture;

// Runs on the program's own database connection, so it can be used only once the program has
// started.
void KontaktSql(const QString &sql)
{
    TBoundStatement(*PrgData().Provider, sql).Exec();
}

// Finds the first visible open window of type T. Entries whose window is already deleted give null
// in the cast and are passed over, as are hidden windows. Returns null if there is none, so
// callers check before use.
template <class T>
T *OffenesFenster()
{
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *found = qobject_cast<T *>(form.data()); found && found->isVisible())
            return found;
    return nullptr;
}

// Closes every open window, the customer window included; pointers to windows fetched earlier must
// not be used afterwards.
void Schliessen()
{
    // Closing one window may delete another, so each pointer is tested before use.
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (form)
            form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(KontakteProgram, AContactFromTheCustomerFoundInTheListsAndOpenedByCommand)
{
    // Has to be in the settings before Start, as do the module registrations in the next line,
    // which the later search for the window class needs.
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    RegisterProgramModules();
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    PrgData().DebugMode = true;
    // The flag is global and would carry over into other tests. The guard also resets it when an
    // ASSERT leaves the test early, and being declared before the program, it runs after the
    // program is destroyed.
    const auto normal = qScopeGuard([] { PrgData().DebugMode = false; });
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    // Set a second time so that developer mode is on from here, whatever the start did to the
    // flag.
    PrgData().DebugMode = true;
    KontaktSql(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (7001, 'K', '    4711', 'Zeller')"));
    KontaktSql(QStringLiteral("insert into ANSPRECH (LFDNR, ART, ADRESSENLFDNR, ANREDE, NAME) values (7002, 'K', 7001, "
                        "'Frau', 'Zeller')"));
    // Document numbers are stored right-aligned in 12 characters, here nine blanks and "123". The
    // user later types only "123", and the dialog has to find this row.
    KontaktSql(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR) values (7003, 'A', 4, '%1')")
             .arg(QStringLiteral("123").rightJustified(12)));

    // "Neuer Kontakt" of the customer: partner and document.
    const TFormClass *kundenKlasse = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmKunden"));
    ASSERT_TRUE(kundenKlasse);
    // Opens the customer window directly on the record with LFDNR 7001; the cast gives null if
    // another kind of window comes back.
    auto *kunden = dynamic_cast<TfrmKunden *>(GetMDIForm(*kundenKlasse, nullptr, 0, 7001, false));
    ASSERT_TRUE(kunden);
    ASSERT_TRUE(kunden->actTBNeuerKontakt->isVisible());
    kunden->actTBNeuerKontakt->trigger();
    TfrmKontakteEdit *dialog = OffenesFenster<TfrmKontakteEdit>();
    ASSERT_TRUE(dialog);
    // The new contact belongs to the customer before anything is entered or saved.
    EXPECT_EQ(dialog->Kontakt()->Get_ADRESSENLFDNR(), 7001);
    // The selection window does not block, so the test carries on and makes the choice in it.
    dialog->AnsprechpartnerWaehlen();
    TfrmAnsprech *personen = OffenesFenster<TfrmAnsprech>();
    ASSERT_TRUE(personen);
    ASSERT_TRUE(personen->Ansprech()->FindLfdnr(7002));
    personen->ChooseSelection();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Put together from the person's ANREDE "Frau" and NAME "Zeller".
    EXPECT_EQ(dialog->Kontakt()->Get_KONTAKTMIT(), u"Frau Zeller");
    dialog->edtAuftragnr->setFocus();
    QTest::keyClicks(dialog->edtAuftragnr, QStringLiteral("123"));
    // QLineEdit sends editingFinished on Return or when it loses the focus, not on typing alone,
    // so the signal is sent by hand to have the number looked up.
    Q_EMIT dialog->edtAuftragnr->editingFinished();
    // The follow-up day from its picker; the link label turns red at once.
    dialog->dtpVorlageAm->setDate(QDate(2026, 4, 1));
    // Checks only that some style is set, not which colour.
    EXPECT_FALSE(dialog->lblVorlageAm->styleSheet().isEmpty());
    dialog->DoPost();
    // Read after posting and kept as a plain number, because the dialog is closed soon and the
    // lists and the command are checked against it.
    const qint64 kontakt = dialog->Kontakt()->Get_LFDNR();
    // Partner and follow-up date stand in the where clause, so one query checks three fields: if
    // either is wrong no row is found, and the result is not 7003.
    EXPECT_EQ(SelectValue(*PrgData().Provider,
                          QStringLiteral("select AUFTRAGLFDNR from KONTAKTE where LFDNR=%1 "
                                         "and KONTAKTMIT='Frau Zeller' and VORLAGEAM='2026-04-01'")
                              .arg(kontakt))
                  .toInt(),
              7003);
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // In the customer's "K&ontakte".
    ASSERT_TRUE(kunden->actTBKontakte->isVisible());
    kunden->actTBKontakte->trigger();
    TfrmKontakte *kontakte = OffenesFenster<TfrmKontakte>();
    ASSERT_TRUE(kontakte);
    ASSERT_EQ(kontakte->Kontakte()->GetCount(), 1);
    EXPECT_EQ(kontakte->Kontakte()->Get_LFDNR(), kontakt);
    Schliessen();

    // In developer mode "Kontakte" of "Stammdaten", under "Eigene Kontakte".
    TfrmMain &main = program.Main();
    // The menu action is found by its object name, which equals the class name of the window it
    // opens.
    QAction *liste = main.findChild<QAction *>(QStringLiteral("TfrmKontaktliste"));
    ASSERT_TRUE(liste);
    EXPECT_TRUE(liste->isVisible());
    liste->trigger();
    TfrmKontaktliste *alle = OffenesFenster<TfrmKontaktliste>();
    ASSERT_TRUE(alle);
    TZNFilterTreeNode *eigene = alle->ncftMain->FindNode(QStringLiteral("Eigene Kontakte"));
    ASSERT_TRUE(eigene);
    // "heute" is looked up with the "Eigene Kontakte" node as its start, so that the entry under
    // this branch is the one opened.
    alle->ncftMain->SetActiveNode(alle->ncftMain->FindNode(QStringLiteral("heute"), eigene));
    alle->ncftMain->Open();
    ASSERT_EQ(alle->Kontakte()->GetCount(), 1);
    EXPECT_EQ(alle->Kontakte()->Get_LFDNR(), kontakt);
    Schliessen();

    // "/EditCont=<nr>" on the program's channel.
    EXPECT_EQ(WMCDReceive(1036, QStringLiteral("\"/EditCont=%1\"").arg(kontakt).toLatin1() + '\0'), 1);
    // The dialog may open only after the call has returned. Events are processed until it is
    // visible, at most 20 times, so a missing dialog fails the next check instead of hanging the
    // test.
    for (int i = 0; i < 20 && !OffenesFenster<TfrmKontakteEdit>(); ++i)
        QCoreApplication::processEvents();
    TfrmKontakteEdit *offen = OffenesFenster<TfrmKontakteEdit>();
    ASSERT_TRUE(offen);
    EXPECT_EQ(offen->Kontakt()->Get_LFDNR(), kontakt);
    // The name comes from the customer's address, so the dialog has loaded the linked record as
    // well as the contact.
    EXPECT_EQ(offen->lblAdresse1->text(), u"Zeller");
    EXPECT_EQ(answers.Remaining(), 0);
    Schliessen();
    main.SetSessionEnding();
}
