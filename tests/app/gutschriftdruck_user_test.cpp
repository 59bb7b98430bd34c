// A credit note printed with the standard form, on a company of the
// program's own first start, as a user prints it from the sales window:
// it says what a credit note says (the amount credited, no request to pay,
// no terms of payment or cash discount), and an invoice is not printed as a
// credit note, where each amount would stand with its sign turned.

#include "usersupport/userdriver.h"

#include "../printing/printtestsupport.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GutschriftDruck : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(User.Started());
        // The firm's sender line, as the firm entered it: its letters go out without asking.
        SysSetup().WriteString(QStringLiteral("FensterAbsender"), QStringLiteral("Holzbau Berg GmbH   Lindenweg 3"));
        // A customer paying by transfer, with 2 % cash discount in 10 days
        // and terms of his own, which each document takes into its foot text.
        User.Exec(QStringLiteral("insert into ZAHLWEISE (LFDNR, ZAHLWEISE, ATRFUSSTEXT) values (gen_id(GEN_LFDNR, 1), "
                                 "'Überweisung', 'Bitte überweisen Sie den Betrag unter Angabe der Rechnungsnummer.')"));
        User.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, ANREDE, NAME, STRASSE, PLZ, ORT, STEUERINKL, "
                                 "ZAHLUNGIN, SKONTO, SKONTOTAGE, ZAHLWEISE, ZAHLBEDINGUNGEN) values "
                                 "(gen_id(GEN_LFDNR, 1), lpad('10001', 8), 'K', 'Firma', 'Meier Bau', 'Gartenweg 5', "
                                 "'54321', 'Beispielstadt', 'N', 30, 2, 10, 'Überweisung', "
                                 "'Zahlbar in 30 Tagen, in 10 Tagen mit 2 % Skonto')"));
        User.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, STEUERSATZ, VK1, "
                                 "BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values "
                                 "(gen_id(GEN_LFDNR, 1), 'KANNE', 'KANNE', 'Kaffeekanne', ' 1', 79.90, 'N', 'J', 0, 0, "
                                 "0, 'N')"));
    }

    // The shown document printed as the kind from the "Drucken" menu into a
    // file from the print window: its text.
    QString Drucke(const QString &art)
    {
        static int nummer = 0;
        Hooks.ExportFile = Dir.filePath(QStringLiteral("beleg-%1.pdf").arg(++nummer));
        if (User.Value(QStringLiteral("select count(*) from DRUCKFORMULAR")).toInt() == 0)
            User.Answers().Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
        User.Menu(QStringLiteral("Drucken > ") + art);
        User.Click(QStringLiteral("Datei"));
        User.Click(QStringLiteral("Speichern"));
        User.Wait();
        User.Key(Qt::Key_Escape);
        User.SideBar(QStringLiteral("Aufträge"));
        return PdfText(Hooks.ExportFile);
    }

    TUserDriver User;
    QTemporaryDir Dir;
    TPrintTestHooks Hooks;
};

} // namespace

TEST_F(GutschriftDruck, ACreditNoteCreditsAndAnInvoiceIsNoCreditNote)
{
    if (!PdfToTextInstalled())
        GTEST_SKIP() << "pdftotext fehlt";
    User.SideBar(QStringLiteral("Aufträge"));
    User.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    User.Click(QStringLiteral("Schließen"));
    User.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("10001"));
    User.ClickCell(0, QStringLiteral("Artikelnr."));
    User.Type(QStringLiteral("KANNE"));
    User.Key(Qt::Key_Return);
    const QString rg = User.Text(QStringLiteral("Rechnung")).trimmed();
    // The invoice asks for the money, with its terms.
    const QString rechnung = Drucke(QStringLiteral("Rechnung"));
    ASSERT_TRUE(rechnung.contains(QStringLiteral("Rechnung ") + rg)) << rechnung.toStdString();
    EXPECT_TRUE(rechnung.contains(QStringLiteral("Bitte überweisen Sie den Betrag")));
    EXPECT_TRUE(rechnung.contains(QStringLiteral("Skonto")));

    // Its credit note credits the amount and asks for nothing.
    User.Menu(QStringLiteral("Aktionen > Fortführen als > Gutschrift"));
    const QString gs = User.Text(QStringLiteral("Gutschrift")).trimmed();
    const QString gutschrift = Drucke(QStringLiteral("Gutschrift"));
    ASSERT_TRUE(gutschrift.contains(QStringLiteral("Gutschrift ") + gs)) << gutschrift.toStdString();
    // 79,90 and 19 % tax, credited: the amount without its stored minus.
    EXPECT_TRUE(gutschrift.contains(QRegularExpression(QStringLiteral("Gutschriftsbetrag[^\n-]* 95,08\\n"))))
        << gutschrift.toStdString();
    EXPECT_TRUE(gutschrift.contains(QStringLiteral("Diesen Betrag schreiben wir Ihnen gut.")))
        << gutschrift.toStdString();
    for (const char *fremd : {"überweisen", "Skonto", "Zahlbar"})
        EXPECT_FALSE(gutschrift.contains(QString::fromUtf8(fremd))) << fremd << "\n" << gutschrift.toStdString();

    // The invoice printed with the credit note's form: refused, with the reason and the way.
    User.Tab(QStringLiteral("Liste"));
    for (int i = 0; i < User.GridRows().size(); ++i)
        if (User.Cell(i, QStringLiteral("Auftragnr.")).trimmed() == rg)
            User.ClickCell(i, QStringLiteral("Auftragnr."));
    User.Answers().Answer(mrOk, QStringLiteral("Rechnung %1").arg(rg));
    User.Menu(QStringLiteral("Drucken > Gutschrift"));
    EXPECT_EQ(User.Answers().Remaining(), 0);
    ASSERT_FALSE(User.Answers().Asked().isEmpty());
    EXPECT_TRUE(User.Answers().Asked().back().Text.contains(QStringLiteral("keine Gutschrift")))
        << User.Answers().Asked().back().Text.toStdString();
    EXPECT_EQ(User.ActiveWindow()->windowTitle(), u"Aufträge") << "no print window";
    EXPECT_EQ(User.Value(QStringLiteral("select ATRTYP6 from AUFTRAG where AUFTRAGART=4")).toString(), u"N");
}
