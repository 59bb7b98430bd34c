// A new firm's first prints, on a company of the program's own first start
// made on an account without a documents folder: the options page "Firma"
// holds no sample bank and the foot of a document prints the bank as it was
// entered; the first PDF is proposed, with its whole path in view, in the
// documents folder, which the program makes; a PDF of a name that exists is
// replaced only after the user's yes; the print window comes in front of
// the maximised window that asked for it and stays the only one; the list
// of open items says when each item falls due; a mail's attachment stays
// where the program says it lies.

#include "optionenseite.h"
#include "common/testsupport.h"
#include "usersupport/userdriver.h"

#include "../printing/printtestsupport.h"
#include "base/zdmsgboxrequest.h"
#include "db/diagnosismail.h"
#include "mainwindow/mainfrm.h"
#include "options/einstellungenfrm.h"
#include "printing/lloptionsdialog.h"
#include "printing/llpreviewwindow.h"
#include "printwindows/druckenfrm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Whether the field shows its whole text, none of it scrolled away.
bool ZeigtGanz(QLineEdit *feld)
{
    QStyleOptionFrame option;
    option.initFrom(feld);
    option.lineWidth = feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, feld);
    const QRect inhalt = feld->style()->subElementRect(QStyle::SE_LineEditContents, &option, feld);
    return feld->fontMetrics().horizontalAdvance(feld->text()) < inhalt.width();
}

// What a print says first while the firm has entered no details.
const QString OhneAbsender = QStringLiteral("Für Ihre Firma ist noch kein Absender eingetragen");

class ErsteDrucke : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(User.Started());
        // The desktop's own options dialog and preview; printers and progress box are the test's.
        TLLEngineHooks eigene = LLEngineHooks();
        eigene.Preview = {};
        eigene.OptionsDialog = {};
        FHooks = std::make_unique<TLLEngineHooksGuard>(eigene);
        User.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STRASSE, PLZ, ORT, STEUERINKL) values "
                                 "(9001, lpad('10001', 8), 'K', 'Meier Bau', 'Gartenweg 5', '54321', 'Beispielstadt', "
                                 "'N')"));
    }

    // A new invoice for the customer, its number.
    QString NeueRechnung()
    {
        User.SideBar(QStringLiteral("Aufträge"));
        User.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
        User.Click(QStringLiteral("Schließen"));
        User.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("10001"));
        return User.Text(QStringLiteral("Rechnung")).trimmed();
    }

    // "Datei", "Speichern" in the print window; the steps in the dialog of
    // the file (which end with "OK" or "Abbrechen").
    void AlsDatei(const std::function<void(TLLOptionsDialog *)> &imDialog)
    {
        User.WhenDialog<TLLOptionsDialog>(imDialog);
        User.Click(QStringLiteral("Datei"));
        User.Click(QStringLiteral("Speichern"));
        EXPECT_EQ(User.DialogsExpected(), 0);
    }

    // The invoice saved as the file named; the text of the PDF. Printed
    // again, the invoice's open item stays as it is.
    QString RechnungAlsPdf(const QString &datei)
    {
        User.SideBar(QStringLiteral("Aufträge"));
        if (FRechnungGedruckt)
            User.Answers().Answer(mrNo, QStringLiteral("Soll der offene Posten überschrieben werden?"));
        FRechnungGedruckt = true;
        User.Menu(QStringLiteral("Drucken > Rechnung"));
        AlsDatei([&](TLLOptionsDialog *) {
            User.TypeInto(QStringLiteral("Datei:"), datei);
            User.Click(QStringLiteral("OK"));
        });
        return PdfText(datei);
    }

    // The print windows the workspace holds and the window in its front.
    int Druckfenster() const
    {
        int anzahl = 0;
        for (QMdiSubWindow *frame : MdiArea()->subWindowList())
            anzahl += qobject_cast<TfrmDrucken *>(frame->widget()) != nullptr;
        return anzahl;
    }
    QWidget *Vorn() const
    {
        const QList<QMdiSubWindow *> stapel = MdiArea()->subWindowList(QMdiArea::StackingOrder);
        return stapel.isEmpty() ? nullptr : stapel.last()->widget();
    }
    QMdiArea *MdiArea() const { return User.Main().findChild<QMdiArea *>(); }
    // Whether the window shows whole: maximised over the whole workspace (its
    // title in the main window's), or with its frame wholly inside it.
    bool Ganz(QWidget *fenster) const
    {
        auto *frame = fenster ? qobject_cast<QMdiSubWindow *>(fenster->parentWidget()) : nullptr;
        const QRect bereich = MdiArea()->viewport()->rect();
        return frame && (frame->isMaximized() ? frame->geometry() == bereich : bereich.contains(frame->geometry()));
    }
    // The workspace's windows from back to front, for a failure's message.
    std::string Stapel() const
    {
        QStringList fenster;
        for (QMdiSubWindow *frame : MdiArea()->subWindowList(QMdiArea::StackingOrder))
            fenster << QStringLiteral("%1%2 %3,%4 %5x%6")
                           .arg(frame->windowTitle(), frame->isMaximized() ? QStringLiteral(" (maximiert)") : QString())
                           .arg(frame->x())
                           .arg(frame->y())
                           .arg(frame->width())
                           .arg(frame->height());
        return fenster.join(QStringLiteral(" | ")).toStdString();
    }

    // The one print window stands in front, whole, and the user works in it.
    void DruckfensterVorn(const char *schritt)
    {
        SCOPED_TRACE(schritt);
        User.Wait();
        EXPECT_TRUE(qobject_cast<TfrmDrucken *>(Vorn())) << Stapel();
        EXPECT_EQ(User.ActiveWindow(), Vorn());
        EXPECT_TRUE(Ganz(Vorn())) << Stapel();
        EXPECT_EQ(Druckfenster(), 1);
    }

    // The window the user works in, maximised with its frame's button.
    void Maximieren()
    {
        auto *frame = qobject_cast<QMdiSubWindow *>(User.ActiveWindow()->parentWidget());
        ASSERT_TRUE(frame);
        frame->showMaximized();
        User.Wait();
    }

    TUserDriver User{TUserDriver::THome::WithoutDocuments};
    TPrintTestHooks TestHooks;
    std::unique_ptr<TLLEngineHooksGuard> FHooks;
    QTemporaryDir Dir;
    bool FRechnungGedruckt = false;
};

} // namespace

// The page "Firma" of a new company shows no bank; entered without one, the
// invoice names no sample bank. The foot prints the bank as entered: BLZ
// and account number, or, once entered, IBAN and BIC.
TEST_F(ErsteDrucke, ANewCompanyHasNoSampleBankAndTheFootPrintsTheBankAsEntered)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    QStringList bank;
    User.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *) {
        OptionenSeite(User, QStringLiteral("Firma"));
        for (const char *feld : {"Bank 1", "BLZ", "Kto.Nr.", "Bank 2", "Bank 3"})
            bank << User.Text(QString::fromUtf8(feld));
        User.TypeInto(QStringLiteral("Firmenname"), QStringLiteral("Holzbau Berg GmbH"));
        User.TypeInto(QStringLiteral("Straße"), QStringLiteral("Lindenweg 3"));
        User.Click(QStringLiteral("OK"));
    });
    User.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(bank, QStringList(5, QString()));

    NeueRechnung();
    const QString ohneBank = RechnungAlsPdf(Dir.filePath(QStringLiteral("ohne-bank.pdf")));
    ASSERT_TRUE(ohneBank.contains(QStringLiteral("Holzbau Berg GmbH"))) << ohneBank.toStdString();
    for (const char *muster : {"Musterhausen", "12345678901", "123456789012", "Rabenstein", "Postbank"})
        EXPECT_FALSE(ohneBank.contains(QString::fromUtf8(muster))) << muster << "\n" << ohneBank.toStdString();

    const auto bankEintragen = [&](const std::vector<std::pair<const char *, const char *>> &felder) {
        User.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *) {
            OptionenSeite(User, QStringLiteral("Firma"));
            for (const auto &[feld, wert] : felder)
                User.TypeInto(QString::fromUtf8(feld), QString::fromUtf8(wert));
            User.Click(QStringLiteral("OK"));
        });
        User.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    };
    bankEintragen({{"Bank 1", "Sparkasse Freiburg"}, {"BLZ", "68050101"}, {"Kto.Nr.", "4711"}});
    const QString blz = RechnungAlsPdf(Dir.filePath(QStringLiteral("blz.pdf")));
    for (const char *zeile : {"Sparkasse Freiburg", "BLZ: 68050101", "Konto: 4711"})
        EXPECT_TRUE(blz.contains(QString::fromUtf8(zeile))) << zeile << "\n" << blz.toStdString();

    bankEintragen({{"IBAN", "DE02680501010000004711"}, {"BIC.", "FRSPDE66XXX"}});
    const QString iban = RechnungAlsPdf(Dir.filePath(QStringLiteral("iban.pdf")));
    for (const char *zeile : {"Sparkasse Freiburg", "IBAN: DE02680501010000004711", "BIC: FRSPDE66XXX"})
        EXPECT_TRUE(iban.contains(QString::fromUtf8(zeile))) << zeile << "\n" << iban.toStdString();
    EXPECT_FALSE(iban.contains(QStringLiteral("BLZ:"))) << iban.toStdString();
}

// A firm that left its details empty at the first start: the invoice says
// before it goes to a file that it names no sender. Enter prints nothing;
// "Ja" prints it without a sender, never the sample firm's. Once the firm's
// name and address are entered it prints them without asking.
TEST_F(ErsteDrucke, AnInvoiceWithoutSenderSaysSoBeforeItPrints)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    NeueRechnung();
    User.Menu(QStringLiteral("Drucken > Rechnung"));
    User.Answers().AnswerDefault(OhneAbsender);
    User.Click(QStringLiteral("Datei"));
    User.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(User.Answers().Remaining(), 0);
    ASSERT_FALSE(User.Answers().Asked().isEmpty());
    EXPECT_EQ(User.Answers().Asked().last().Caption, QStringLiteral("Kein Absender"));
    EXPECT_FALSE(QFileInfo::exists(User.DocumentsFolder())) << "nothing printed";

    const QString ohne = Dir.filePath(QStringLiteral("ohne-absender.pdf"));
    User.Answers().Answer(mrYes, OhneAbsender);
    AlsDatei([&](TLLOptionsDialog *) {
        User.TypeInto(QStringLiteral("Datei:"), ohne);
        User.Click(QStringLiteral("OK"));
    });
    User.Key(Qt::Key_Escape);
    const QString ohneText = PdfText(ohne);
    ASSERT_FALSE(ohneText.isEmpty());
    // Nor the separator of a street and town the firm has not entered.
    for (const char *muster : {"Musterfirma", "Musterweg", "Musterhausen", "·"})
        EXPECT_FALSE(ohneText.contains(QString::fromUtf8(muster))) << muster << "\n" << ohneText.toStdString();

    User.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *) {
        OptionenSeite(User, QStringLiteral("Firma"));
        User.TypeInto(QStringLiteral("Firmenname"), QStringLiteral("Holzbau Berg GmbH"));
        User.TypeInto(QStringLiteral("Straße"), QStringLiteral("Lindenweg 3"));
        User.Click(QStringLiteral("OK"));
    });
    User.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    FRechnungGedruckt = true;
    const QString mit = RechnungAlsPdf(Dir.filePath(QStringLiteral("mit-absender.pdf")));
    EXPECT_TRUE(mit.contains(QStringLiteral("Holzbau Berg GmbH"))) << mit.toStdString();
}

// The preview's own "Drucken" says the same before it prints: Enter prints
// nothing and leaves the preview open; after "Ja" it prints, and neither the
// preview nor the print window asks again.
TEST_F(ErsteDrucke, ThePreviewsPrintSaysTooThatTheSenderIsMissing)
{
    NeueRechnung();
    User.Menu(QStringLiteral("Drucken > Rechnung"));
    const auto &gedruckt = TestHooks.Printers->Jobs;
    User.WhenDialog<TLLPreviewWindow>([&](TLLPreviewWindow *vorschau) {
        User.Answers().AnswerDefault(OhneAbsender);
        User.Click(QStringLiteral("Drucken"));
        EXPECT_EQ(User.Answers().Remaining(), 0);
        EXPECT_TRUE(gedruckt.empty());
        EXPECT_TRUE(vorschau->isVisible());

        User.Answers().Answer(mrYes, OhneAbsender);
        User.Key(Qt::Key_D, Qt::AltModifier);
        // The button shows itself pressed a moment, then prints.
        User.Wait(200);
        EXPECT_EQ(User.Answers().Remaining(), 0);
        EXPECT_EQ(gedruckt.size(), 1u);
        User.Click(QStringLiteral("Drucken"));
        EXPECT_EQ(gedruckt.size(), 2u);
        User.Click(QStringLiteral("Schließen"));
    });
    User.Click(QStringLiteral("Vorschau"));
    EXPECT_EQ(User.DialogsExpected(), 0);
    const auto gefragt = std::count_if(User.Answers().Asked().cbegin(), User.Answers().Asked().cend(),
                                       [](const TAskedQuestion &frage) { return frage.Caption == "Kein Absender"; });
    EXPECT_EQ(gefragt, 2);

    const QString datei = Dir.filePath(QStringLiteral("nach-vorschau.pdf"));
    AlsDatei([&](TLLOptionsDialog *) {
        User.TypeInto(QStringLiteral("Datei:"), datei);
        User.Click(QStringLiteral("OK"));
    });
    EXPECT_TRUE(ReadAll(datei).startsWith("%PDF"));
}

// On an account without a documents folder the first PDF is proposed there,
// the folder made for it; the dialog shows the whole path, and "..." opens
// in that folder.
TEST_F(ErsteDrucke, TheFirstPdfGoesIntoTheDocumentsFolderTheProgramMakes)
{
    ASSERT_FALSE(QFileInfo::exists(User.DocumentsFolder()));
    const QString nr = NeueRechnung();
    const QString vorschlag = QDir(User.DocumentsFolder()).filePath(QStringLiteral("Rechnung %1.pdf").arg(nr));
    User.Menu(QStringLiteral("Drucken > Rechnung"));
    User.Answers().Answer(mrYes, OhneAbsender);
    AlsDatei([&](TLLOptionsDialog *dialog) {
        EXPECT_EQ(User.Text(QStringLiteral("Datei:")), vorschlag);
        EXPECT_TRUE(ZeigtGanz(dialog->FileEdit())) << dialog->FileEdit()->width();
        User.Answers().CancelFile();
        User.Click(QStringLiteral("..."));
        ASSERT_FALSE(User.Answers().Asked().isEmpty());
        EXPECT_EQ(User.Answers().Asked().last().Proposed, vorschlag);
        User.Click(QStringLiteral("OK"));
    });
    EXPECT_TRUE(QFileInfo(User.DocumentsFolder()).isDir());
    EXPECT_TRUE(ReadAll(vorschlag).startsWith("%PDF")) << vorschlag.toStdString();
}

// A second PDF of the invoice meets the first: "Nein" keeps the first and
// the dialog, "Ja" replaces it. The preview's "Als PDF speichern" asks too.
TEST_F(ErsteDrucke, APdfOfANameThatExistsIsReplacedOnlyAfterYes)
{
    const QString nr = NeueRechnung();
    const QString datei = QDir(User.DocumentsFolder()).filePath(QStringLiteral("Rechnung %1.pdf").arg(nr));
    QDir().mkpath(User.DocumentsFolder());
    {
        QFile frueher(datei);
        ASSERT_TRUE(frueher.open(QIODevice::WriteOnly));
        frueher.write("die erste Rechnung");
    }
    const QString frage = QStringLiteral("ist bereits vorhanden");
    User.Menu(QStringLiteral("Drucken > Rechnung"));
    // Asked once for the print window's document.
    User.Answers().Answer(mrYes, OhneAbsender);
    AlsDatei([&](TLLOptionsDialog *dialog) {
        ASSERT_EQ(User.Text(QStringLiteral("Datei:")), datei);
        User.Answers().Answer(mrNo, frage);
        User.Click(QStringLiteral("OK"));
        EXPECT_EQ(User.Answers().Remaining(), 0);
        EXPECT_TRUE(dialog->isVisible());
        // Enter on the question keeps the file: "Nein" is its default button.
        ASSERT_FALSE(User.Answers().Asked().isEmpty());
        EXPECT_TRUE(User.Answers().Asked().last().Flags & MB_DEFBUTTON2);
        EXPECT_EQ(ReadAll(datei), "die erste Rechnung");
        User.Click(QStringLiteral("Abbrechen"));
    });
    EXPECT_EQ(ReadAll(datei), "die erste Rechnung");

    User.WhenDialog<TLLPreviewWindow>([&](TLLPreviewWindow *) {
        User.Answers().AnswerFile(datei);
        User.Answers().Answer(mrNo, frage);
        User.Click(QStringLiteral("Als PDF speichern"));
        EXPECT_EQ(User.Answers().Remaining(), 0);
        User.Click(QStringLiteral("Schließen"));
    });
    User.Click(QStringLiteral("Vorschau"));
    EXPECT_EQ(ReadAll(datei), "die erste Rechnung");

    AlsDatei([&](TLLOptionsDialog *) {
        User.Answers().Answer(mrYes, frage);
        User.Click(QStringLiteral("OK"));
    });
    EXPECT_TRUE(ReadAll(datei).startsWith("%PDF"));
}

// The list of open items and the payments received, printed from the
// maximised window of the open items, and the customers' labels from the
// maximised customer window, then the article list from the maximised
// article window: each time the one print window stands in front, whole,
// also where the user had left it before and closed it with its
// "Schließen", and where it was still open and is used again.
TEST_F(ErsteDrucke, ThePrintWindowComesInFrontOfItsMaximisedCallerAndStaysTheOnlyOne)
{
    User.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGSWERT, GEZAHLT, GUTSCHRIFT, "
                             "SKONTOBETRAG, OFFENERBETRAG, DATUM, RGDATUM, ZAHLBARBIS) values (9301, 'A', 9001, 11.9, "
                             "0, 0, 0, 11.9, '2026-12-01', '2026-12-01', '2026-12-31')"));
    User.SideBar(QStringLiteral("OP (Kunden)"));
    User.Menu(QStringLiteral("Aktionen > Offene Posten-Liste"));
    ASSERT_TRUE(qobject_cast<TfrmDrucken *>(User.ActiveWindow()));
    User.ActiveWindow()->parentWidget()->move(150, 120);
    User.Click(QStringLiteral("Schließen"));
    User.Wait();
    ASSERT_EQ(Druckfenster(), 0);

    User.SideBar(QStringLiteral("OP (Kunden)"));
    Maximieren();
    User.Menu(QStringLiteral("Aktionen > Offene Posten-Liste"));
    DruckfensterVorn("Offene Posten-Liste");

    User.SideBar(QStringLiteral("OP (Kunden)"));
    User.Menu(QStringLiteral("Aktionen > Zahlungseingänge drucken > sortiert nach Rechnungsnummer"));
    User.Click(QStringLiteral("Drucken"));
    DruckfensterVorn("Zahlungseingänge");

    User.SideBar(QStringLiteral("Kunden"));
    Maximieren();
    User.Menu(QStringLiteral("Drucken > Etikett alle Kunden"));
    DruckfensterVorn("Etikett alle Kunden");

    // The print window, open from the customers' labels, serves the
    // maximised article window next.
    User.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (9020, 'A-1', 'Schraube')"));
    User.SideBar(QStringLiteral("Artikel"));
    Maximieren();
    User.Menu(QStringLiteral("Drucken > Liste"));
    DruckfensterVorn("Artikelliste");
}

// An item not dunned yet falls due on its terms' date; a dunned one on the
// date its dunning set.
TEST_F(ErsteDrucke, TheListOfOpenItemsSaysWhenEachFallsDue)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    User.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGSWERT, GEZAHLT, GUTSCHRIFT, "
                             "SKONTOBETRAG, OFFENERBETRAG, DATUM, RGDATUM, ZAHLBARBIS, FAELLIGAM, MAHNSTUFE) values "
                             "(9301, 'A', 9001, 11.9, 0, 0, 0, 11.9, '2026-12-01', '2026-12-01', '2026-12-31', null, "
                             "0)"));
    User.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGSWERT, GEZAHLT, GUTSCHRIFT, "
                             "SKONTOBETRAG, OFFENERBETRAG, DATUM, RGDATUM, ZAHLBARBIS, FAELLIGAM, MAHNSTUFE) values "
                             "(9302, 'A', 9001, 23.8, 0, 0, 0, 23.8, '2026-10-01', '2026-10-01', '2026-10-31', "
                             "'2026-11-14', 1)"));
    User.SideBar(QStringLiteral("OP (Kunden)"));
    User.Menu(QStringLiteral("Aktionen > Offene Posten-Liste"));
    const QString datei = Dir.filePath(QStringLiteral("op.pdf"));
    AlsDatei([&](TLLOptionsDialog *) {
        User.TypeInto(QStringLiteral("Datei:"), datei);
        User.Click(QStringLiteral("OK"));
    });
    const QString text = PdfText(datei);
    QString offen, gemahnt;
    for (const QString &zeile : text.split(u'\n')) {
        if (zeile.contains(QStringLiteral("11,90")))
            offen = zeile.simplified();
        if (zeile.contains(QStringLiteral("23,80")))
            gemahnt = zeile.simplified();
    }
    EXPECT_TRUE(offen.contains(QStringLiteral("01.12.2026 31.12.2026"))) << text.toStdString();
    EXPECT_TRUE(gemahnt.contains(QStringLiteral("01.10.2026 14.11.2026"))) << text.toStdString();
}

// An invoice sent by e-mail where no mail program is set up: the message
// names the folder of its attachment among the user's documents, and the
// attachment is still there after the program has ended (the user attaches
// it by hand, maybe later).
TEST_F(ErsteDrucke, AMailsAttachmentOutlastsTheProgram)
{
    const QString vorher = SetMailProgram(QStringLiteral("/kein/mailprogramm"));
    const auto zurueck = qScopeGuard([vorher] { SetMailProgram(vorher); });
    NeueRechnung();
    User.Menu(QStringLiteral("Drucken > Rechnung"));
    User.Answers().Answer(mrYes, OhneAbsender);
    User.Click(QStringLiteral("E-Mail"));
    User.Answers().Answer(mrOk, QStringLiteral("Die Dateien für die E-Mail liegen hier:"));
    User.Click(QStringLiteral("Senden"));
    ASSERT_EQ(User.Answers().Remaining(), 0);
    const QString meldung = User.Answers().Asked().last().Text;
    const QString ordner = meldung.section(QStringLiteral("liegen hier:"), 1).trimmed();
    ASSERT_FALSE(ordner.isEmpty()) << meldung.toStdString();
    // Among the user's documents, not in a folder of the run (the system
    // removes such a folder with the program's process, which a test
    // inside that process cannot end).
    EXPECT_TRUE(QDir::cleanPath(ordner).startsWith(QDir::cleanPath(User.DocumentsFolder()) + u'/'))
        << ordner.toStdString();
    User.Quit();
    EXPECT_FALSE(QDir(ordner).entryList({QStringLiteral("*.pdf"), QStringLiteral("*.PDF")}, QDir::Files).isEmpty())
        << ordner.toStdString();
}
