// In the started program with its own registration a user opens "Kunden"
// from the side bar, makes a customer by "Neu" from the template, finds it
// by its letter tab, gives it a representative and an accounting account,
// prints its label on the recording printer and hands it to a new invoice
// of the sales window in selection mode; a remote "OpenCust" opens it
// again.

#include "mainwindow/mainwindowfixture.h"

#include "../printing/printtestsupport.h"
#include "addresses/kundenfrm.h"
#include "documents/auftrag.h"
#include "app/programmodules.h"
#include "base/zdmsgboxscript.h"
#include "forms/moduleregistry.h"
#include "forms/zndbedits.h"
#include "mainwindow/mainprogram.h"
#include "model/druckformularobj.h"
#include "model/btobj.h"
#include "printing/llprojectfile.h"
#include "printwindows/druckenfrm.h"
#include "schema/boundstatement.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using AdressenProgram = TMainWindowFixture;

void Exec(const QString &sql)
{
    TBoundStatement(*PrgData().Provider, sql).Exec();
}

QVariant Value(const QString &sql)
{
    return SelectValue(*PrgData().Provider, sql);
}

template <class T>
T *Fenster()
{
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (auto *found = qobject_cast<T *>(form.data()))
            return found;
    return nullptr;
}

void Tippe(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    Q_EMIT edit->editingFinished();
}

} // namespace

TEST_F(AdressenProgram, ACustomerFromTheSideBarToTheSalesWindow)
{
    IniWriteString(PrgIni(), PrgComputerName(), QStringLiteral("NoSplash"), QStringLiteral("1"));
    RegisterProgramModules();
    TPrintTestHooks hooks;
    TScriptedAnswerer answers;
    // The test company was never checked: the start's reminder is declined.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));

    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (gen_id(GEN_LFDNR, 1), 'K', "
                        "'       0', 'Vorlage', 'Ulm')"));
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (gen_id(GEN_LFDNR, 1), 'M', '       7', "
                        "'Vogt')"));
    Exec(QStringLiteral("set generator GEN_KUNNR to 4710"));
    // A label form of the customers: the name on each label.
    Exec(QStringLiteral("insert into DRUCKFORMULAR (LFDNR, MODUL, TYP, BEZEICHNUNG) values (880, 'Kun', 'E', 'Etikett')"));
    {
        TLLProject etikett = LabelForm(1, 8);
        etikett.Objects.front().Paragraphs.front() = {QStringLiteral("NAME")};
        TZNObjHandle<TDruckformular> formular = TDruckformular::GetObjHandle();
        ASSERT_TRUE(formular->OpenLfdnr(880));
        formular->Edit();
        formular->Set_LLDATA(LLProjectBytes(etikett));
        formular->Post();
    }

    // "Kunden" from the side bar.
    TfrmMain &main = program.Main();
    int kunden = -1;
    for (int i = 0; i < main.SideBarItems.size(); ++i)
        if (main.SideBarItems[i]->text() == u"Kunden")
            kunden = i;
    ASSERT_GE(kunden, 0);
    ASSERT_TRUE(main.SideBarItems[kunden]->isEnabled());
    main.SideBarClick(kunden);
    TfrmKunden *w = Fenster<TfrmKunden>();
    ASSERT_TRUE(w);

    // "Neu" from the template, a name, a representative and an account.
    w->actTBNew->trigger();
    const qint64 neu = w->GetAdressenLfdnr();
    ASSERT_NE(neu, 0);
    EXPECT_EQ(w->Adresse()->Get_NR(), u"    4711");
    EXPECT_EQ(w->Adresse()->Get_ORT(), u"Ulm");
    Tippe(w->dbedtName, QStringLiteral("Zeller"));
    Tippe(w->dbedtVertreterNr, QStringLiteral("7"));
    Tippe(w->dbedtNrKto, QStringLiteral("20000"));
    w->DoPost();
    EXPECT_EQ(Value(QStringLiteral("select SUCHBEGRIFF from ADRESSEN where LFDNR=%1").arg(neu)).toString(), u"Zeller");
    EXPECT_EQ(Value(QStringLiteral("select NRKTO from ADRESSEN where LFDNR=%1").arg(neu)).toString(), u"20000");
    EXPECT_EQ(Value(QStringLiteral("select V.NAME from ADRESSEN K join ADRESSEN V on V.LFDNR=K.VERTRETERLFDNR "
                                   "where K.LFDNR=%1")
                        .arg(neu))
                  .toString(),
              u"Vogt");

    // Found by its letter tab.
    for (int i = 0; i < w->tcFlt->count(); ++i)
        if (w->tcFlt->tabText(i) == u"Z")
            w->LetterTab(i);
    EXPECT_EQ(w->Adresse()->GetCount(), 1);
    EXPECT_EQ(w->GetAdressenLfdnr(), neu);

    // Its label on the recording printer.
    w->actPrtEtikett->trigger();
    TfrmDrucken *drucken = Fenster<TfrmDrucken>();
    ASSERT_TRUE(drucken);
    drucken->Print(false);
    ASSERT_FALSE(hooks.Printers->Jobs.empty());
    const std::vector<QStringList> seiten = PageTexts(hooks.Printers->Jobs.back().Pages);
    ASSERT_FALSE(seiten.empty());
    EXPECT_TRUE(seiten.front().contains(QStringLiteral("Zeller"))) << seiten.front().join(u'|').toStdString();
    drucken->close();

    // Handed to a new invoice of the sales window in selection mode.
    const TFormClass *auftrag = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAuftrag"));
    ASSERT_TRUE(auftrag);
    auto *verkauf = qobject_cast<TfrmAuftrag *>(GetMDIForm(*auftrag, nullptr, 0, 0, false));
    ASSERT_TRUE(verkauf);
    QAction *neueRechnung = verkauf->findChild<QAction *>(QStringLiteral("actAtrNeu4"));
    ASSERT_TRUE(neueRechnung);
    neueRechnung->trigger();
    const qint64 rechnung = verkauf->AtrBst()->Get_LFDNR();
    ASSERT_NE(rechnung, 0);
    verkauf->actKundenwahlExecute();
    w = nullptr;
    for (const auto &form : OpenBaseForms())
        if (auto *liste = qobject_cast<TfrmKunden *>(form.data()); liste && liste->SelectionCaller() == verkauf)
            w = liste;
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->ActiveZNDBObj->FindLfdnr(neu));
    w->UpdateActions();
    // The new customer has no tax mode: the invoice takes "ohne" and says so.
    answers.Answer(mrOk, QStringLiteral("Beim Kunden wurde die Einstellung"));
    w->actTBAuswahl->trigger();
    verkauf->DoPost();
    EXPECT_EQ(Value(QStringLiteral("select KUNDENLFDNR from AUFTRAG where LFDNR = %1").arg(rechnung)).toLongLong(),
              neu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A remote "OpenCust" opens it.
    if (TfrmKunden *offen = Fenster<TfrmKunden>())
        offen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program.Remote().ExecuteBrelvikCmd(bcOpenCust, QString::number(neu), neu);
    w = Fenster<TfrmKunden>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->GetAdressenLfdnr(), neu);
    EXPECT_EQ(w->pgcMain->currentWidget(), w->tsKartei);
    EXPECT_EQ(answers.Remaining(), 0);
    // The invoice, left with its customer and nothing else, is not kept.
    answers.Answer(mrNo, QStringLiteral("Der Auftrag 4000 hat keine Positionen."));
    for (const QPointer<TfrmZNBase> &form : OpenBaseForms())
        if (form)
            form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from AUFTRAG where LFDNR = %1").arg(rechnung)).toInt(), 0);
    main.SetSessionEnding();
}

