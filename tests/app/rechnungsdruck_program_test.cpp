// An invoice of a company of the program's own first start, printed as a
// user prints it from the sales window with the standard form: the terms
// as its open item holds them (the cash discount with its date and amount,
// the due date), the foot texts of its payment method and of the document,
// the tax-free part named by its tax key, and each position's description
// once. The print window and the preview open inside the workspace, and a
// PDF is proposed as the document ("Rechnung 4000.pdf") in the user's
// documents folder, then in the folder saved into last.

#include "usersupport/userdriver.h"

#include "../printing/printtestsupport.h"
#include "forms/znbasemdifrm.h"
#include "forms/znmainrefs.h"
#include "mainwindow/mainfrm.h"
#include "printing/llfstr.h"
#include "printing/lloptionsdialog.h"
#include "printing/llpreviewwindow.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Betrag(const QVariant &wert)
{
    return LLFormatNumber(TBcd::Parse(wert.toString()), QStringLiteral("--,---,--&.##"));
}

// A date the database gives as text ("2026-12-26 00:00:00.0000"), as the forms print it.
QString Datum(const QString &wert)
{
    return QDate::fromString(wert.left(10), Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"));
}

class Rechnungsdruck : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(User.Started());
        // The firm's sender line, as the firm entered it: its letters go out without asking.
        SysSetup().WriteString(QStringLiteral("FensterAbsender"), QStringLiteral("Holzbau Berg GmbH   Lindenweg 3"));
        // A customer with 2 % for 10 days, 30 days net, paying by transfer,
        // with terms of his own; a kettle whose text 1 is its name (as the
        // article window writes it), a book at the tax-free key whose text
        // goes on after its name.
        User.Exec(QStringLiteral("insert into ZAHLWEISE (LFDNR, ZAHLWEISE, ATRFUSSTEXT) values (gen_id(GEN_LFDNR, 1), "
                                 "'Überweisung', 'Bitte überweisen Sie unter Angabe der Rechnungsnummer.')"));
        User.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, ANREDE, NAME, STRASSE, PLZ, ORT, STEUERINKL, "
                                 "ZAHLUNGIN, SKONTO, SKONTOTAGE, ZAHLWEISE, ZAHLBEDINGUNGEN) values "
                                 "(gen_id(GEN_LFDNR, 1), lpad('10001', 8), 'K', 'Firma', 'Meier Bau', 'Gartenweg 5', "
                                 "'54321', 'Beispielstadt', 'N', 30, 2, 10, 'Überweisung', "
                                 "'Zahlbar innerhalb 30 Tagen')"));
        for (const char *artikel : {"'KANNE', 'KANNE', 'Kaffeekanne', 'Kaffeekanne', ' 1', 79.90",
                                    "'BUCH', 'BUCH', 'Fachbuch', 'Fachbuch¶2. Auflage, gebunden', ' 0', 40"})
            User.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, TEXT, STEUERSATZ, "
                                     "VK1, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) "
                                     "values (gen_id(GEN_LFDNR, 1), %1, 'N', 'J', 0, 0, 0, 'N')")
                          .arg(QString::fromUtf8(artikel)));
    }

    // Into the focused cell of the positions: the text key by key, then Enter.
    void Eingabe(const QString &text)
    {
        User.Type(text);
        User.Key(Qt::Key_Return);
    }

    // A new invoice of the customer with the kettle and two books; its number.
    QString NeueRechnung()
    {
        User.SideBar(QStringLiteral("Aufträge"));
        User.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
        User.Click(QStringLiteral("Schließen"));
        User.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("10001"));
        User.ClickCell(0, QStringLiteral("Artikelnr."));
        Eingabe(QStringLiteral("KANNE"));
        Eingabe(QStringLiteral("1"));
        Eingabe(QStringLiteral("BUCH"));
        Eingabe(QStringLiteral("2"));
        return User.Text(QStringLiteral("Rechnung")).trimmed();
    }

    QString Offen(const QString &spalten, const QString &nr)
    {
        return User
            .Value(QStringLiteral("select %1 from OFFPOS o join AUFTRAG a on a.LFDNR = o.AUFTRAGLFDNR where "
                                  "a.AUFTRAGART = 4 and trim(a.AUFTRAGNR) = '%2'")
                       .arg(spalten, nr))
            .toString();
    }

    TUserDriver User;
    QTemporaryDir Dir;
};

// The frame of the window in the main window's workspace lies wholly inside it.
void ImArbeitsbereich(QWidget *fenster)
{
    auto *rahmen = qobject_cast<QMdiSubWindow *>(fenster->parentWidget());
    ASSERT_TRUE(rahmen);
    const QRect sichtbar = rahmen->mdiArea()->viewport()->rect();
    EXPECT_TRUE(sichtbar.contains(rahmen->geometry()))
        << rahmen->geometry().x() << "," << rahmen->geometry().y() << " " << rahmen->width() << "x" << rahmen->height()
        << " in " << sichtbar.width() << "x" << sichtbar.height();
}

} // namespace

TEST_F(Rechnungsdruck, StatesTheTermsTheTaxFreePartAndEachDescriptionOnce)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    TPrintTestHooks hooks;
    hooks.ExportFile = Dir.filePath(QStringLiteral("rechnung.pdf"));
    const QString nr = NeueRechnung();
    User.Menu(QStringLiteral("Drucken > Rechnung"));
    User.Click(QStringLiteral("Datei"));
    User.Click(QStringLiteral("Speichern"));
    const QString text = PdfText(hooks.ExportFile);
    ASSERT_TRUE(text.contains(QStringLiteral("Rechnung ") + nr)) << text.toStdString();

    // Each description once: the kettle's text is its name, the book's text
    // goes on after it.
    EXPECT_EQ(text.count(QStringLiteral("Kaffeekanne")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Fachbuch")), 1) << text.toStdString();
    EXPECT_EQ(Zeile(text, QStringLiteral("Auflage")), QStringLiteral("2. Auflage, gebunden"));

    // The book's 80,00 carry no tax: their line names the key's text.
    const QString steuerfrei = Zeile(text, QStringLiteral("0 % MwSt. auf"));
    EXPECT_EQ(steuerfrei, QStringLiteral("Steuerfrei, 0 % MwSt. auf 80,00 0,00")) << text.toStdString();

    // The terms as the open item holds them: 2 % of the total until the
    // 10th day, the total until the 30th.
    const QString ende = Offen(QStringLiteral("cast(a.ENDBETRAG as varchar(24))"), nr);
    const QString skonto = Offen(QStringLiteral("cast(o.SKONTOBETRAG as varchar(24))"), nr);
    ASSERT_FALSE(skonto.isEmpty());
    EXPECT_EQ(Betrag(skonto), QStringLiteral("3,50")); // 2 % of 79,90 + 15,18 + 80,00
    EXPECT_EQ(Zeile(text, QStringLiteral("Skonto")),
              QStringLiteral("Bei Zahlung bis %1 abzüglich 2,00 % Skonto (%2 €): %3 €.")
                  .arg(Datum(Offen(QStringLiteral("cast(o.SKONTOBIS as varchar(30))"), nr)),
                       Betrag(skonto), Betrag((TBcd::Parse(ende) - TBcd::Parse(skonto)).ToString())))
        << text.toStdString();
    const QString faellig = Datum(Offen(QStringLiteral("cast(o.ZAHLBARBIS as varchar(30))"), nr));
    EXPECT_EQ(Zeile(text, QStringLiteral("ohne Abzug")), QStringLiteral("Zahlbar bis %1 ohne Abzug.").arg(faellig));
    const QDate datum = QDate::fromString(Offen(QStringLiteral("cast(a.DATUM as varchar(30))"), nr).left(10), Qt::ISODate);
    EXPECT_EQ(faellig, datum.addDays(30).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(Datum(Offen(QStringLiteral("cast(o.SKONTOBIS as varchar(30))"), nr)),
              datum.addDays(10).toString(QStringLiteral("dd.MM.yyyy")));
    // The payment method's foot text and the customer's terms, which the document took over.
    EXPECT_TRUE(text.contains(QStringLiteral("Bitte überweisen Sie unter Angabe der Rechnungsnummer.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zahlbar innerhalb 30 Tagen")));
    EXPECT_EQ(User.Answers().Remaining(), 0);
}

TEST_F(Rechnungsdruck, PreviewAndPrintWindowInsideTheWorkspaceAndThePdfNamedAsTheDocument)
{
    // The desktop's own preview and options dialog; printers and progress box are the test's.
    TPrintTestHooks testhooks;
    TLLEngineHooks eigene = LLEngineHooks();
    eigene.Preview = {};
    eigene.OptionsDialog = {};
    TLLEngineHooksGuard hooks(eigene);
    const QString nr = NeueRechnung();
    User.Menu(QStringLiteral("Drucken > Rechnung"));
    QWidget *druckfenster = User.ActiveWindow();
    ASSERT_EQ(druckfenster->windowTitle(), QStringLiteral("Drucken"));
    ImArbeitsbereich(druckfenster);

    // The preview fits the work area of the screen; its PDF is proposed as
    // the invoice in the documents folder.
    const QString dokumente = QDir::cleanPath(User.DataFolder() + QStringLiteral("/../personal"));
    const QString vorschlag = QDir(dokumente).filePath(QStringLiteral("Rechnung %1.pdf").arg(nr));
    User.WhenDialog<TLLPreviewWindow>([&](TLLPreviewWindow *vorschau) {
        const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(bereich.contains(vorschau->frameGeometry()))
            << vorschau->width() << "x" << vorschau->height() << " in " << bereich.width() << "x" << bereich.height();
        User.Answers().AnswerFileAsProposed();
        User.Click(QStringLiteral("Als PDF speichern"));
        ASSERT_FALSE(User.Answers().Asked().isEmpty());
        EXPECT_EQ(User.Answers().Asked().last().Proposed, vorschlag);
        User.Click(QStringLiteral("Schließen"));
    });
    User.Click(QStringLiteral("Vorschau"));
    EXPECT_TRUE(QFileInfo::exists(vorschlag));

    // Printed to a file: the same name proposed; saved elsewhere, that
    // folder is proposed next time.
    const QString anderswo = Dir.filePath(QStringLiteral("Ablage"));
    QDir().mkpath(anderswo);
    User.WhenDialog<TLLOptionsDialog>([&](TLLOptionsDialog *) {
        EXPECT_EQ(User.Text(QStringLiteral("Datei:")), vorschlag);
        User.Answers().AnswerFile(QDir(anderswo).filePath(QStringLiteral("Meier.pdf")));
        User.Click(QStringLiteral("..."));
        User.Click(QStringLiteral("OK"));
    });
    User.Click(QStringLiteral("Datei"));
    User.Click(QStringLiteral("Speichern"));
    EXPECT_TRUE(QFileInfo::exists(QDir(anderswo).filePath(QStringLiteral("Meier.pdf"))));
    User.WhenDialog<TLLOptionsDialog>([&](TLLOptionsDialog *) {
        EXPECT_EQ(User.Text(QStringLiteral("Datei:")), QDir(anderswo).filePath(QStringLiteral("Rechnung %1.pdf").arg(nr)));
        User.Click(QStringLiteral("Abbrechen"));
    });
    User.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(User.DialogsExpected(), 0);

    // The main window made smaller while the print window stays open beside
    // the invoice: printing again raises it inside the workspace.
    User.SideBar(QStringLiteral("Aufträge"));
    User.Main().showNormal();
    User.Main().setGeometry(QRect(QPoint(0, 0), QSize(1000, 700)));
    User.Wait();
    User.Answers().Answer(mrNo, QStringLiteral("Soll der offene Posten überschrieben werden?"));
    User.Menu(QStringLiteral("Drucken > Rechnung"));
    ASSERT_EQ(User.ActiveWindow(), druckfenster);
    ImArbeitsbereich(druckfenster);
}
