// In the started program with its own registration a user in "Kunden"
// puts a block of the group "Kunde/NAME" into the name field by Ctrl+B and
// its hot key, and another by Ctrl+Down and Enter; "Adresse in die
// Zwischenablage kopieren" copies the customer through the default
// template; two directory entries sent over the program's channel become
// one customer with phone and fax.

#include "programtest.h"

#include "addresses/kundenfrm.h"
#include "addresses/textbausfrm.h"
#include "addresses/textbauspopup.h"
#include "base/zdmsgboxscript.h"
#include "forms/zndbedits.h"
#include "mainwindow/mainprogram.h"
#include "model/adressen.h"
#include "model/btobj_documents.h"
#include "shell/btkvcommunicate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

using TextbausProgram = TProgramTest;

TfrmTextbausPopup *OffenesPopup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *popup = qobject_cast<TfrmTextbausPopup *>(w); popup && popup->isVisible())
            return popup;
    return nullptr;
}

} // namespace

TEST_F(TextbausProgram, BlocksIntoTheNameFieldTheClipboardAndADirectoryEntry)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    TfrmMain &main = program.Main();
    Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, ANREDE, VORNAME, NAME, STRASSE, PLZ, ORT) values "
                        "(9001, 'K', '    4711', 'Herrn', 'Hans', 'Meier', 'Hauptstr. 1', '12345', 'Berlin')"));
    Exec(QStringLiteral("insert into TBGRUP (LFDNR, GRUPPE) values (9010, 'Kunde')"));
    Exec(QStringLiteral("insert into TBGRUP (LFDNR, VATERLFDNR, GRUPPE) values (9011, 9010, 'NAME')"));
    Exec(QStringLiteral("insert into TEXTBAUS (LFDNR, TBGRUPLFDNR, HOTKEY, TEXTUNFORMATIERT) values "
                        "(9020, 9011, 'm', 'Meier & Söhne')"));
    Exec(QStringLiteral("insert into TEXTBAUS (LFDNR, TBGRUPLFDNR, HOTKEY, TEXTUNFORMATIERT) values "
                        "(9021, 9011, 'k', 'Meier KG')"));

    Seitenleiste(main, QStringLiteral("Kunden"));
    auto *kunden = Fenster<TfrmKunden>();
    ASSERT_TRUE(kunden);
    kunden->SearchNr(QStringLiteral("4711"));
    ASSERT_EQ(kunden->GetAdressenLfdnr(), 9001);
    kunden->pgcMain->setCurrentIndex(0);
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    kunden->dbedtName->setFocus();
    kunden->dbedtName->selectAll();

    // Ctrl+B, then the block's hot key.
    QTest::keyClick(kunden->dbedtName, Qt::Key_B, Qt::ControlModifier);
    auto *liste = Fenster<TfrmTextbaus>();
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->Texte().GetCount(), 2);
    QApplication::setActiveWindow(liste->window());
    liste->dbmemText->setFocus();
    QTest::keyClick(liste->dbmemText, Qt::Key_M, Qt::ControlModifier);
    Aufraeumen();
    EXPECT_FALSE(Fenster<TfrmTextbaus>());
    EXPECT_EQ(kunden->dbedtName->text(), u"Meier & Söhne");

    // Ctrl+Down, Enter on the second entry.
    QApplication::setActiveWindow(&main);
    kunden->dbedtName->setFocus();
    kunden->dbedtName->selectAll();
    QTest::keyClick(kunden->dbedtName, Qt::Key_Down, Qt::ControlModifier);
    TfrmTextbausPopup *popup = OffenesPopup();
    ASSERT_TRUE(popup);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(kunden->dbedtName->text(), u"Meier KG");
    kunden->DoPost();
    EXPECT_EQ(Text(QStringLiteral("select NAME from ADRESSEN where LFDNR=9001")), u"Meier KG");

    // The clipboard copy through the default template.
    Exec(QStringLiteral("update ADRESSEN set NAME='Meier' where LFDNR=9001"));
    kunden->SearchNr(QStringLiteral("4711"));
    ASSERT_TRUE(kunden->actTBClpbdCopy->isVisible());
    kunden->actTBClpbdCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Herrn\r\nHans Meier\r\nHauptstr. 1\r\n12345 Berlin\r\n");
    kunden->close();
    Aufraeumen();

    // Two entries of one person over the program's channel.
    const QByteArray befehl =
        "\"/NewCustByKlickTel=<KlickTel><E><Name>Schulz</Name><Vorname>Eva</Vorname><Strasse>Ring</Strasse>"
        "<Hausnummer>2</Hausnummer><Vorwahl>040</Vorwahl><Telefon>111</Telefon></E><E><Name>Schulz</Name>"
        "<Vorname>Eva</Vorname><Strasse>Ring</Strasse><Hausnummer>2</Hausnummer><Vorwahl>040</Vorwahl>"
        "<Telefon>222</Telefon><TelZusatz>Telefax</TelZusatz></E></KlickTel>\"";
    EXPECT_EQ(WMCDReceive(1036, befehl + '\0'), 1);
    for (int i = 0; i < 50 && Text(QStringLiteral("select count(*) from ADRESSEN where NAME='Schulz'")) != u"1"; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(Spalte(QStringLiteral("select SUCHBEGRIFF || '|' || STRASSE || '|' || TELEFON1 || '|' || FAX from "
                                    "ADRESSEN where NAME='Schulz'")),
              QStringList{QStringLiteral("Schulz, Eva|Ring 2|040-111|040-222")});
    EXPECT_EQ(answers.Remaining(), 0);
    main.SetSessionEnding();
}
