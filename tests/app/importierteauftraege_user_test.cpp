// "Importierte Aufträge" with many staged orders, on a company of the
// program's first start: the list that is open while a fetch from the shop
// or a file run stages more orders counts them all once the run has
// refreshed it (it said "1 Datensätze gefunden" beside 304 rows until it
// was opened again); taking all over shows how far it came, "Abbrechen"
// stops it between two orders, and what was taken over stays and is
// counted; the window does not close under the run.

#include "usersupport/userdriver.h"
#include "xmldateilauf.h"

#include "base/zdmsgbox.h"
#include "common/testsupport.h"
#include "httpsupport/httpstub.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/atrxmlimpauftragfrm.h"
#include "shop/atrxmlimportfrm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Orders `erste` to `erste + anzahl - 1`, each of one customer of its own and one cup.
QString ImpBestellungen(int erste, int anzahl)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORDERS>\n");
    for (int id = erste; id < erste + anzahl; ++id)
        text += QStringLiteral("<ORDER><HEAD><ID>%1</ID><SHIP>0</SHIP></HEAD><CUSTOMER nr=\"7%1\"><NAME>Kunde %1</NAME>"
                               "<CITY>Ulm</CITY></CUSTOMER><ITEM><SKU>K-100</SKU><QTY>1</QTY><PRICE>11.90</PRICE>"
                               "<TAX>19</TAX></ITEM></ORDER>\n")
                    .arg(id);
    return text + QStringLiteral("</ORDERS>");
}

// Orders `erste` to `erste + anzahl - 1` staged by a file run (the file
// goes), which brings "Importierte Aufträge" up.
void ImpStaging(TUserDriver &user, int erste, int anzahl)
{
    auto ordner = MakeTestDir();
    auto ablage = MakeTestDir();
    WriteAll(ablage->filePath(QStringLiteral("definition.xml")), XmlDefinition().toUtf8());
    WriteAll(ordner->filePath(QStringLiteral("auftraege.xml")), ImpBestellungen(erste, anzahl).toUtf8());
    XmlDateiLauf(user, ordner->path(), ablage->filePath(QStringLiteral("definition.xml")), QStringLiteral("0"), true);
}

// The count "Importierte Aufträge" shows above its list.
QString ImpAnzahl(TUserDriver &user)
{
    auto *liste = user.Active<TfrmAtrXMLImpAuftrag>();
    return liste ? liste->lblAnzahl->text() : QStringLiteral("kein Fenster");
}

// The window of the program with this title, as the user sees it on the screen.
QWidget *ImpFensterMitTitel(const QString &titel)
{
    for (QWidget *fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible() && fenster->windowTitle() == titel)
            return fenster;
    return nullptr;
}

// The button of the window that reads `caption`.
QAbstractButton *ImpKnopf(QWidget *fenster, const QString &caption)
{
    for (QAbstractButton *knopf : fenster->findChildren<QAbstractButton *>())
        if (knopf->isVisible() && QString(knopf->text()).remove(u'&') == caption)
            return knopf;
    return nullptr;
}

} // namespace

TEST(ImportierteAuftraege, TheOpenListCountsTheOrdersARunAddedToIt)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    XmlArtikel(user);
    THttpStub shop;
    SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURL1"), shop.Url(QStringLiteral("/shop/admin")));
    SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURLDefData1"), XmlDefinition());
    SysSetup().WriteString(QStringLiteral("AtrXMLImpURLTyp1"), QStringLiteral("OC"));
    SysSetup().WriteString(QStringLiteral("AtrXMLImpURLToFile"), QStringLiteral("N"));
    ImpStaging(user, 1, 1);
    ASSERT_EQ(user.GridRows(QStringLiteral("Auftragnr.")).size(), 1);
    EXPECT_EQ(ImpAnzahl(user), u"1 Datensätze gefunden");

    // The list stays open while a fetch from the shop stages 303 orders more.
    shop.Queue({"200 OK", ImpBestellungen(101, 303).toUtf8()});
    user.Menu(QStringLiteral("Extras > Datenimport > Aufträge/Bestellungen (Internet)"));
    user.Click(QStringLiteral("Weiter"));
    ASSERT_EQ(shop.Requests.size(), 1);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from IMPAUFTRAG")).toInt(), 304);
    EXPECT_EQ(user.GridRows(QStringLiteral("Auftragnr.")).size(), 304);
    EXPECT_EQ(ImpAnzahl(user), u"304 Datensätze gefunden");

    // And while a file run stages two.
    ImpStaging(user, 501, 2);
    EXPECT_EQ(ImpAnzahl(user), u"306 Datensätze gefunden");
    user.Click(QStringLiteral("Aktualisieren"));
    EXPECT_EQ(ImpAnzahl(user), u"306 Datensätze gefunden");
}

TEST(ImportierteAuftraege, TakingAllOverShowsHowFarItCameAndStopsOnAbbrechen)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    XmlArtikel(user);
    ImpStaging(user, 1, 40);
    ASSERT_EQ(user.GridRows(QStringLiteral("Auftragnr.")).size(), 40);
    auto *liste = user.Active<TfrmAtrXMLImpAuftrag>();
    ASSERT_NE(liste, nullptr);

    // The user watches the run and, at the sixth order, tries to close the
    // list, then presses "Abbrechen".
    QStringList gelesen;
    bool geschlossen = false;
    QTimer zuschauen;
    QObject::connect(&zuschauen, &QTimer::timeout, [&] {
        QWidget *fortschritt = ImpFensterMitTitel(QStringLiteral("Aufträge übernehmen"));
        if (!fortschritt)
            return;
        for (QLabel *zeile : fortschritt->findChildren<QLabel *>())
            if (!zeile->text().isEmpty() && !gelesen.contains(zeile->text()))
                gelesen << zeile->text();
        if (!gelesen.contains(QStringLiteral("Auftrag 6 von 40")))
            return;
        zuschauen.stop();
        if (QPointer<TfrmAtrXMLImpAuftrag> offen = liste) {
            offen->close();
            geschlossen = !offen || !offen->isVisible();
        }
        QAbstractButton *abbrechen = ImpKnopf(fortschritt, QStringLiteral("Abbrechen"));
        ASSERT_NE(abbrechen, nullptr);
        QTest::mouseClick(abbrechen, Qt::LeftButton);
    });
    zuschauen.start(5);
    user.Click(QStringLiteral("alle markieren"));
    user.Answers().Answer(mrYes, QStringLiteral("Möchten Sie jetzt 40 selektierte Aufträge aus der Importtabelle übernehmen?"));
    user.Click(QStringLiteral("Aufträge übernehmen"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_TRUE(gelesen.contains(QStringLiteral("Auftrag 2 von 40"))) << gelesen.join(u'|').toStdString();
    EXPECT_FALSE(geschlossen);
    ASSERT_EQ(user.Active<TfrmAtrXMLImpAuftrag>(), liste);
    EXPECT_EQ(ImpFensterMitTitel(QStringLiteral("Aufträge übernehmen")), nullptr);

    // The orders before the stop are taken over, and the log counts them.
    const int uebernommen = user.Value(QStringLiteral("select count(*) from IMPAUFTRAG where UEBERNOMMEN = 'J'")).toInt();
    EXPECT_GE(uebernommen, 5);
    EXPECT_LE(uebernommen, 6);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from AUFTRAG A join IMPAUFTRAG I on I.AUFTRAGLFDNR = A.LFDNR"))
                  .toInt(),
              uebernommen);
    const QString log = liste->memLog->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Abgebrochen nach %1 von 40 Aufträgen").arg(uebernommen))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("%1 Aufträge übernommen").arg(uebernommen))) << log.toStdString();
    EXPECT_TRUE(liste->isEnabled());
}
