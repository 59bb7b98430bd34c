// In the started program "Kunden" from the side bar: a customer copied with
// its group, the group given by its "..." window, the listed customers
// assigned a second group, the wizard marking by it, the address copied to
// the clipboard and the copy moved to the suppliers; the group list opens
// from its menu entry in developer mode.

#include "programtest.h"

#include "addresses/adrgruppenfrm.h"
#include "addresses/adrgruppenzuordnungfrm.h"
#include "addresses/gruppenadrassifrm.h"
#include "addresses/gruppenfrm.h"
#include "addresses/kundenfrm.h"
#include "base/diagnosissink.h"
#include "base/zdmsgboxscript.h"
#include "forms/moduleregistry.h"
#include "mainwindow/mainprogram.h"
#include "schema/markobj.h"

#include <QClipboard>
#include <QLabel>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScopeGuard>

using AdrGruppenProgram = TProgramTest;

TEST_F(AdrGruppenProgram, GroupsCopyWizardAndClipboardInTheCustomerWindow)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    // Developer mode, in which "Stammdaten" offers "Gruppen".
    PrgData().DebugMode = true;
    const auto normal = qScopeGuard([] { PrgData().DebugMode = false; });
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    PrgData().DebugMode = true;
    Exec(QStringLiteral("insert into GRUPPEN (LFDNR, KURZBEZ) values (9001, 'GA')"));
    Exec(QStringLiteral("insert into GRUPPEN (LFDNR, KURZBEZ) values (9002, 'GB')"));
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT, PLZ) values (9101, 'K', '     100', 'Zeller', "
                        "'Ulm', '89073')"));
    Exec(QStringLiteral("set generator GEN_KUNNR to 500"));
    Seitenleiste(program.Main(), QStringLiteral("Kunden"));
    auto *w = Fenster<TfrmKunden>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Adresse()->FindLfdnr(9101) || (w->SearchNr(QStringLiteral("100")), w->GetAdressenLfdnr() == 9101));

    // The group "..." window: GA ticked.
    ASSERT_TRUE(w->btnGruppe);
    w->btnGruppe->click();
    auto *gruppen = Fenster<TfrmAdrGruppen>();
    ASSERT_TRUE(gruppen);
    ASSERT_TRUE(gruppen->Gruppen()->FindLfdnr(9001));
    gruppen->Umschalten();
    gruppen->close();
    Aufraeumen();
    EXPECT_EQ(Text(QStringLiteral("select trim(GRUPPE) from ADRESSEN where LFDNR=9101")), u"GA");

    // Copied with its group under a new number.
    answers.Answer(mrYes, QStringLiteral("Soll die Adresse 100 wirklich kopiert werden?"));
    w->actKopieren->trigger();
    const qint64 kopie = w->GetAdressenLfdnr();
    EXPECT_EQ(Text(QStringLiteral("select trim(NR) || '/' || trim(GRUPPE) from ADRESSEN where LFDNR=%1").arg(kopie)),
              u"501/GA");

    // Ctrl+K: the default template, empty lines dropped.
    w->actTBClpbdCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Zeller\r\n89073 Ulm\r\n"));

    // GB for every listed customer.
    w->SearchNr(QString());
    // The company's test user lacks "Gruppenzuordnung für alle Kunden": refused, then opened as the command would.
    answers.Answer(mrOk, QStringLiteral("gesperrt"));
    w->actGruppenzuordnung->trigger();
    EXPECT_FALSE(Fenster<TfrmAdrGruppenzuordnung>());
    GetMDIDialog(*ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAdrGruppenzuordnung")), w, w->Adresse(), 0,
                 nullptr, nullptr, nullptr, 0);
    auto *zuordnung = Fenster<TfrmAdrGruppenzuordnung>();
    ASSERT_TRUE(zuordnung);
    ASSERT_TRUE(zuordnung->Ankreuzen(QStringLiteral("GB")));
    const QString anzahl = Text(QStringLiteral("select count(*) from ADRESSEN where ART='K'"));
    answers.Answer(mrYes, QStringLiteral("Es sind %1 Adressen aufgelistet. Möchten Sie wirklich diese Gruppen zuordnen?")
                              .arg(anzahl));
    zuordnung->Ausfuehren();
    zuordnung->close();
    EXPECT_EQ(Text(QStringLiteral("select trim(GRUPPE) from ADRESSEN where LFDNR=%1").arg(kopie)), u"GA;GB");

    // The wizard marks the addresses in GA and GB.
    w->actGruppenMarkieren->trigger();
    auto *assistent = Fenster<TfrmGruppenAdrAssi>();
    ASSERT_TRUE(assistent);
    EXPECT_TRUE(assistent->rbtFilterAdressen->isEnabled());
    assistent->MarkIncl()->SetMark(true, 9001);
    assistent->MarkIncl()->SetMark(true, 9002);
    assistent->rbtMarkInclAll->setChecked(true);
    for (int i = 0; i < 4; ++i)
        assistent->Weiter();
    QStringList diagnose;
    const TDiagnosisSink vorher =
        SetDiagnosisSink([&diagnose](const QString &tag, const QString &text) { diagnose << tag + u':' + text; });
    assistent->Ausfuehren();
    SetDiagnosisSink(vorher);
    EXPECT_TRUE(assistent->lblErgebnis->text().startsWith(u"Es wurden 2 Adressen markiert."));
    // The run's duration in the diagnosis log.
    EXPECT_EQ(diagnose.filter(QStringLiteral("Profiler:")).size(), 1) << diagnose.join(u'\n').toStdString();
    EXPECT_EQ(Spalte(QStringLiteral("select MADRESSENLFDNR from MARK where MADRESSENLFDNR in (9101, %1) order by 1")
                         .arg(kopie)),
              (QStringList{QString::number(kopie), QStringLiteral("9101")}));
    assistent->close();

    // The copy moved to the suppliers.
    ASSERT_TRUE(w->Adresse()->FindLfdnr(kopie));
    answers.Answer(mrYes, QStringLiteral("Soll die Adresse in die Lieferantenverwaltung verschoben werden?"));
    w->actVerschieben[1]->trigger();
    EXPECT_EQ(Text(QStringLiteral("select ART from ADRESSEN where LFDNR=%1").arg(kopie)), u"L");

    // "Gruppen" of "Stammdaten" in developer mode.
    QAction *gruppenEintrag = program.Main().findChild<QAction *>(QStringLiteral("TfrmGruppen"));
    ASSERT_TRUE(gruppenEintrag);
    EXPECT_TRUE(gruppenEintrag->isVisible());
    gruppenEintrag->trigger();
    EXPECT_TRUE(Fenster<TfrmGruppen>());
    for (const auto &form : OpenBaseForms())
        if (form)
            form->close();
    Aufraeumen();
}
