// In the started program with its own registration: "Druckformulare" opens
// the options on "Formulare"; "&Programmoptionen" reaches the company,
// general, master-data, printing, folder and repair pages, each showing
// its default on a fresh company; a change on each survives OK and the next
// opening; the side bar's reset and the letterhead picture survive Cancel;
// a print form copied and deleted in the options is so in the print
// dialog; a customer's document folder opens below the changed base folder.

#include "programtest.h"

#include "addresses/kundenfrm.h"
#include "base/codepage.h"
#include "base/zdmsgboxscript.h"
#include "controls/zdcheckbox.h"
#include "controls/zdcolorpicker.h"
#include "controls/zdsidebar.h"
#include "forms/dokumentansicht.h"
#include "forms/dokumentxplorerfrm.h"
#include "mainwindow/mainprogram.h"
#include "options/einstallgemein1.h"
#include "options/einstdokumente.h"
#include "options/einstdruckatrbst.h"
#include "options/einstdruckemail.h"
#include "options/einstdruckformular.h"
#include "options/einstellungenfrm.h"
#include "options/einstreparatur.h"
#include "printing/customdrucken.h"
#include "printwindows/druckenbearbeitenfrm.h"
#include "printwindows/druckenfrm.h"
#include "schema/btsetupbinobj.h"
#include "shell/dialogdriver.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QToolButton>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

using namespace Options;

namespace {

// Fixture for the one test below. Optionen opens the options dialog through a menu action and runs
// the given steps in it, while Seite brings a page to the front within those steps and hands it
// back typed.
class OptionenSeitenProgram : public TProgramTest {
protected:
    static QAction *Menu(TfrmMain &main, const QString &caption)
    {
        // The text is compared exactly, mnemonic included, so "&Programmoptionen" is found only
        // with its ampersand. The first match wins, and nullptr tells the caller that there is
        // none.
        for (QAction *action : main.findChildren<QAction *>())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
    // Runs the steps in the options dialog the action opens.
    static void Optionen(TfrmMain &main, const QString &caption, std::function<void(TfrmEinstellungen *)> steps)
    {
        QAction *action = Menu(main, caption);
        ASSERT_TRUE(action) << caption.toStdString();
        // Without this flag a dialog that never opens would pass unnoticed, since the checks
        // inside the steps would simply not run.
        bool gezeigt = false;
        // Registered before the trigger, because the dialog has to be met while trigger() is still
        // running. The handler holds references to locals of this function, and the flag is read
        // right after the trigger. The steps given below each end the dialog themselves with OK or
        // Cancel.
        OnDialog<TfrmEinstellungen>([&](TfrmEinstellungen *dialog) {
            gezeigt = true;
            steps(dialog);
        });
        action->trigger();
        EXPECT_TRUE(gezeigt) << caption.toStdString();
    }
    template <class T = QWidget>
    static T *Seite(TfrmEinstellungen *dialog, int page)
    {
        dialog->ShowSheet(page);
        // Confirms that the switch took place before the caller reads or changes controls. The
        // cast after it is unchecked, so T must be the class that belongs to the page constant.
        EXPECT_EQ(dialog->VisiblePage(), page);
        return static_cast<T *>(dialog->Page(page));
    }
};

// One control per page: its default on a fresh company and the change made.
struct TSeitenFeld {
    int Page;
    // Object name of the control, by which Zeigt and Setze look it up on the page.
    const char *Key;
    const char *Default; // "J"/"N" for a box
    // For a box this must be the opposite of Default, because Setze only toggles it.
    const char *Neu;
};

// Walked twice: the first opening expects Default and sets Neu, the second expects Neu.
// GFixIntervall, for example, must read "8", is set to "3", and must read "3" after OK.
const TSeitenFeld kFelder[] = {
    {tsFirma, "FirmaName", "", "Neue Firma GmbH"},
    {tsAllgemein1, "TaskbarHide", "N", "J"},
    {tsAllgemein2, "GFixIntervall", "8", "3"},
    {tsAdressen1, "AdrLetzterKontaktOnChange", "N", "J"},
    {tsAdressen2, "AdrDublettenCheckStdName2", "J", "N"},
    {tsKunden1, "KunFibuKtoSamKtoNr", "10000", "12000"},
    {tsKunden2, "KunFreifeld2", "Interessen", "Hobbys"},
    {tsLieferanten1, "LfrFibuKtoBis", "999999", "888888"},
    {tsLieferanten2, "LfrFreifeld1", "Branche", "Sparte"},
    {tsMitarbeiter, "MabFreifeld2", "Ledig", "Familienstand"},
    {tsArtikel1, "ArtText1", "Text 1", "Pflege"},
    {tsArtikel2, "ArtFreifeld7", "Hersteller", "Marke"},
};

// Reads a control as the text the table uses: a line edit by its content, a box as "J" or "N". A
// missing control, or one of another kind, gives a text such as "<kein Feld ArtText1>", so the
// comparison fails and names the key instead of crashing.
QString Zeigt(QWidget *page, const char *key)
{
    QObject *control = page->findChild<QObject *>(QLatin1String(key));
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *box = qobject_cast<TzdCheckBox *>(control))
        return box->Checked() ? QStringLiteral("J") : QStringLiteral("N");
    return QStringLiteral("<kein Feld %1>").arg(QLatin1String(key));
}

void Setze(QWidget *page, const char *key, const char *wert)
{
    QObject *control = page->findChild<QObject *>(QLatin1String(key));
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(QString::fromUtf8(wert));
        // setText clears the modified flag that typing would set, so it is raised by hand, and
        // only afterwards.
        edit->setModified(true);
    } else if (auto *box = qobject_cast<TzdCheckBox *>(control)) {
        // The wanted value is not looked at here: the click turns "N" into "J" or back, which is
        // right only while the box still shows its default.
        box->Click();
    }
}

TEST_F(OptionenSeitenProgram, ThePagesOfTheOptionsInTheRunningProgram)
{
    TScriptedAnswerer answers;
    // Scripted before Start, so that the answer is ready when the starting program asks.
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    TfrmMain &main = program.Main();
    // The number is right-aligned to eight characters, four blanks and "4711". The search term
    // starts with Z, which is why the customer is looked for under the tab "Z" further down.
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, SUCHBEGRIFF) values (gen_id(GEN_LFDNR, 1), 'K', "
                        "'    4711', 'Zeller', 'ZELLER')"));
    // The invoice's standard form, which the company has from its start.
    const qint64 rechnung = Text(QStringLiteral("select LFDNR from DRUCKFORMULAR where MODUL = 'AtrLRG'")).toLongLong();
    // An empty result converts to 0, so this also catches a company without the form.
    ASSERT_GT(rechnung, 0);
    QTemporaryDir ordner;
    const QString basis = ordner.filePath(QStringLiteral("Ablage"));
    QImage bild(6, 3, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    const QString logo = ordner.filePath(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(bild.save(logo, "BMP"));

    // "Druckformulare": the list of the forms, where one is copied and the original deleted.
    Optionen(main, QStringLiteral("Druckformulare"), [&](TfrmEinstellungen *dialog) {
        EXPECT_EQ(dialog->VisiblePage(), tsDruckFormular);
        auto *formulare = static_cast<TEinstDruckformular *>(dialog->Page(tsDruckFormular));
        ASSERT_TRUE(formulare->Formulare()->FindLfdnr(rechnung));
        // Copying opens the edit dialog, which is rejected at once; the copy is still expected in
        // the print dialog afterwards.
        OnDialog<TfrmDruckenBearbeiten>([](TfrmDruckenBearbeiten *bearbeiten) { bearbeiten->reject(); });
        formulare->btnDruckformularCopy->click();
        // The original is selected again, so that the deletion hits it and not the copy just made.
        ASSERT_TRUE(formulare->Formulare()->FindLfdnr(rechnung));
        answers.Answer(mrYes, QStringLiteral("Soll das Formular wirklich gelöscht werden?"));
        formulare->btnDruckFormularDel->click();
        dialog->btnCancelClick();
    });
    {
        // The print dialog for the same module must list exactly one form, the copy. That shows
        // both that the original is gone and that the Cancel above took neither step back.
        TfrmDrucken *drucken = ShowDrucken(nullptr, QStringLiteral("AtrLRG"),
                                           std::make_unique<TCustomDrucken>(QStringLiteral("L")), false);
        ASSERT_TRUE(drucken);
        QStringList namen;
        for (drucken->Formulare().First(); !drucken->Formulare().Eof(); drucken->Formulare().Next())
            namen << drucken->Formulare().Get_BEZEICHNUNG();
        EXPECT_EQ(namen, QStringList{"Kopie von Rechnung"});
        drucken->close();
        Aufraeumen();
    }

    // Every page: its default, then a change; the folder of the customers moves.
    Optionen(main, QStringLiteral("&Programmoptionen"), [&](TfrmEinstellungen *dialog) {
        // All pages are changed within one opening of the dialog, so a single OK has to save the
        // changes of pages that are no longer in front.
        for (const TSeitenFeld &feld : kFelder) {
            QWidget *page = Seite(dialog, feld.Page);
            EXPECT_EQ(Zeigt(page, feld.Key), QString::fromUtf8(feld.Default)) << feld.Key;
            Setze(page, feld.Key, feld.Neu);
        }
        auto *druck = Seite<TEinstDruckAtrBst>(dialog, tsDruckAtrBst);
        EXPECT_EQ(druck->KopfFuss.value(QStringLiteral("AtrGSKopf"))->toPlainText(),
                  "Sie erhalten hiermit folgendes gutgeschrieben:");
        druck->edtFensterAbsender->setText(QStringLiteral("Neue Firma GmbH, Ulm"));
        druck->edtFensterAbsender->setModified(true);
        auto *mail = Seite<TEinstDruckEMail>(dialog, tsDruckEMail);
        EXPECT_EQ(mail->edtEMailAnlagenPfad->text(), "");
        // The click toggles: the next opening expects the box unchecked, so it counts on a box
        // that is checked at first.
        mail->chkDruckenSMPTText->Click();
        auto *dokumente = Seite<TEinstDokumente>(dialog, tsDokumentenverwaltung);
        EXPECT_EQ(dokumente->Pfade[0]->text(), "");
        answers.AnswerDir(basis);
        // The folder button has no name used here; it is taken as the first tool button under the
        // field's parent. The folder answer must be queued before the click.
        dokumente->Pfade[0]->parentWidget()->findChildren<QToolButton *>()[0]->click();
        auto *allgemein = Seite<TEinstAllgemein1>(dialog, tsAllgemein1);
        EXPECT_EQ(allgemein->btnSideBarBeginColor->PaintColor(), TColor(159));
        allgemein->comSideBarFillStyle->setCurrentIndex(0);
        auto *reparatur = Seite<TEinstReparatur>(dialog, tsReparatur);
        answers.Answer(mrOk, QStringLiteral("Alle Artikel sind im Suchindex enthalten."));
        reparatur->btnCheckSuchartikelnr->click();
        dialog->btnOkClick();
    });
    // OK must reach the side bar of the running main window, without a restart.
    EXPECT_EQ(main.dxsbMain->Look().FillStyle, 0);

    // Shown again; the reset and a letterhead picture, then Cancel.
    Optionen(main, QStringLiteral("&Programmoptionen"), [&](TfrmEinstellungen *dialog) {
        for (const TSeitenFeld &feld : kFelder)
            EXPECT_EQ(Zeigt(Seite(dialog, feld.Page), feld.Key), QString::fromUtf8(feld.Neu)) << feld.Key;
        EXPECT_EQ(Seite<TEinstDruckAtrBst>(dialog, tsDruckAtrBst)->edtFensterAbsender->text(), "Neue Firma GmbH, Ulm");
        EXPECT_FALSE(Seite<TEinstDruckEMail>(dialog, tsDruckEMail)->chkDruckenSMPTText->Checked());
        EXPECT_EQ(Seite<TEinstDokumente>(dialog, tsDokumentenverwaltung)->Pfade[0]->text(), basis);
        auto *allgemein = Seite<TEinstAllgemein1>(dialog, tsAllgemein1);
        EXPECT_EQ(allgemein->comSideBarFillStyle->currentIndex(), 0);
        // The fill style stands at 0 from the first round. The reset must write at the click
        // itself, because the dialog is left with Cancel.
        allgemein->btnResetMenueleisteColor->click();
        auto *druck = Seite<TEinstDruckAtrBst>(dialog, tsDruckAtrBst);
        answers.AnswerFile(logo);
        druck->btnPicAdd->click();
        dialog->btnCancelClick();
    });
    // Read straight from the table, leaving out the row of 'SYS'. A value of "0" would mean that
    // only the earlier OK was stored and the reset was lost with Cancel.
    EXPECT_EQ(Text(QStringLiteral("select WERT from SETUP where SCHLUESSEL = 'SidebarFillStyleBT8' and "
                                  "BENUTZERKUERZEL <> 'SYS'")),
              "2");
    QFile bytes(logo);
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    // The stored text, turned back into bytes, must equal the file byte for byte: the picture is
    // kept as it was chosen, not encoded anew.
    EXPECT_EQ(ToAnsi(SysSetupBin().ReadString(QStringLiteral("AtrFirmenlogoGrafik"))), bytes.readAll());

    // The customer's documents below the new base folder.
    Seitenleiste(main, QStringLiteral("Kunden"));
    TfrmKunden *kunden = Fenster<TfrmKunden>();
    ASSERT_TRUE(kunden);
    // Finds the letter tab by its caption, since its index is not fixed here. The assertion after
    // the loop makes sure that a customer is loaded before the documents action is triggered.
    for (int i = 0; i < kunden->tcFlt->count(); ++i)
        if (kunden->tcFlt->tabText(i) == u"Z")
            kunden->LetterTab(i);
    ASSERT_TRUE(kunden->ActiveZNDBObj && kunden->ActiveZNDBObj->ExistsDS());
    kunden->actTBDokumente->trigger();
    TfrmDokumentXplorer *explorer = Fenster<TfrmDokumentXplorer>();
    ASSERT_TRUE(explorer);
    // The path joins the new base folder, the fixed part and the number without its padding. Only
    // the beginning is compared, so more text may follow the number.
    EXPECT_TRUE(explorer->jsMain->RootPath().startsWith(basis + QStringLiteral("/Dokumente/Kunden/KdNr 4711")))
        << explorer->jsMain->RootPath().toStdString();
    // An answer left over would mean that a question expected above was never asked.
    EXPECT_EQ(answers.Remaining(), 0);
    main.SetSessionEnding();
    main.close();
}

} // namespace
