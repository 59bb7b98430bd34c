// The accounting hand-over through the program's own start and registration:
// "Daten an Fibu/Datev übergeben" in "E&xtras" opens the bookings window,
// whose line leads to its invoice, whose "Buchungen ü&bergeben" runs the
// wizard's month to the accounting program's test library (the booking that
// goes over is archived, the other keeps its text), and whose "Archi&v"
// shows the archived line.

#include "programtest.h"

#include "finance/wqrxtestlibs.h"

#include "base/zdmsgboxscript.h"
#include "documents/auftrag.h"
#include "finance/fibuarchivfrm.h"
#include "finance/fibuexportfrm.h"
#include "finance/fibufrm.h"
#include "mainwindow/mainprogram.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shell/dialogdriver.h"

#include <QPushButton>
#include <QRadioButton>

using FibuProgram = TProgramTest;

TEST_F(FibuProgram, TheMenuOpensTheBookingsWhoseWizardAndArchiveWork)
{
    TLedranoInstallation ledrano;
    ledrano.LayOut(QStringLiteral("WQRX80"), QStringLiteral("8.0.0.0"), WqrxTestLibrary(true));
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("E"));
    SysSetup().WriteInteger(QStringLiteral("LedranoMandantNr"), 7);
    SysSetup().WriteInteger(QStringLiteral("LedranoStapelNr"), 3);

    // An invoice of a customer, its booking (the customer's account is made
    // in Ledrano), one on an account Ledrano lacks, and one of last year.
    const QString heute = ModelToday().date().toString(Qt::ISODate);
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (93001, '10001', 'K', 'Meier Bau')"));
    Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, RGDATUM, KUNDENLFDNR, "
                        "KUNDENNR, NAME, ZAHLWEISE, ZAHLUNGIN, SKONTOTAGE, SKONTO, ENDBETRAG) values (93002, 'A', 4, "
                        "'R-1', '%1', '%1', 93001, '10001', 'Meier Bau', 'Überweisung', 30, 10, 2, 119)")
             .arg(heute));
    const QString fibu = QStringLiteral("insert into FIBU (LFDNR, DATUM, BUCHART, BELEG, BUCHUNGSTEXT, SOLLKTO, "
                                        "SOLLKTOART, HABENKTO, HABENKTOART, BRUTTO, STEUERPROZENT, AUFTRAGLFDNR) "
                                        "values (%1, '%2', 'KD-RG', '%3', 'RG R-1', '10001', 'D', '%4', 'S', 119, "
                                        "19, 93002)");
    Exec(fibu.arg(93010).arg(heute, QStringLiteral("AR1"), QStringLiteral("8400")));
    Exec(fibu.arg(93011).arg(heute, QStringLiteral("AR2"), QStringLiteral("1200")));
    Exec(fibu.arg(93012).arg(ModelToday().date().addYears(-1).toString(Qt::ISODate), QStringLiteral("AR3"),
                             QStringLiteral("8400")));

    QAction *eintrag = nullptr;
    for (QAction *item : program.Main().MainMenuExtras->actions())
        if (item->text() == QStringLiteral("Daten an Fibu/Datev übergeben"))
            eintrag = item;
    ASSERT_TRUE(eintrag);
    EXPECT_TRUE(eintrag->isVisible());
    eintrag->trigger();
    TfrmFibu *fenster = Fenster<TfrmFibu>();
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->Fibu().GetCount(), 3);

    // The line's invoice in the sales window.
    ASSERT_TRUE(fenster->Fibu().FindLfdnr(93010));
    fenster->actTBGoto->trigger();
    TfrmAuftrag *auftrag = Fenster<TfrmAuftrag>();
    ASSERT_TRUE(auftrag);
    auftrag->close();
    Aufraeumen();

    OnDialog<TfrmFibuExport>([&answers](TfrmFibuExport *wizard) {
        EXPECT_TRUE(wizard->cbxLedrano->isChecked());
        wizard->rbMonat->setChecked(true);
        wizard->btnWeiter->click();
        answers.Answer(mrOk, QStringLiteral("1 von 2 Buchungen exportiert."));
        wizard->btnWeiter->click();
        EXPECT_EQ(wizard->btnWeiter->text(), QStringLiteral("Schließen"));
        wizard->btnWeiter->click();
    });
    fenster->actUebergeben->trigger();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Spalte(QStringLiteral("select BELEG || '|' || FIBUTRANSVON from FIBUARCHIV")),
              QStringList{QStringLiteral("AR1|") + PrgData().BenutzerKuerzel});
    EXPECT_EQ(Text(QStringLiteral("select FEHLERTEXT from FIBU where LFDNR = 93011")),
              QStringLiteral("Das Sachkonto \"1200\" existiert nicht!\r\nBitte legen Sie das Konto in der Ledrano an."));
    EXPECT_EQ(fenster->Fibu().GetCount(), 2);

    fenster->actArchiv->trigger();
    TfrmFibuarchiv *archiv = Fenster<TfrmFibuarchiv>();
    ASSERT_TRUE(archiv);
    EXPECT_EQ(archiv->Archiv().GetCount(), 1);
    archiv->close();
    fenster->close();
    Aufraeumen();
    program.Main().SetSessionEnding();
    program.Main().close();
}
