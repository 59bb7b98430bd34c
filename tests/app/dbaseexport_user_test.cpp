// The export of the customer list as a dBase file, as a user starts it: a
// right click into the list, "Export", "dBase", the file's name typed,
// "Ausführen". The dBase file holds code page 850, which lacks "€", "„", "“"
// and "–": such a row is written with "?" in their place (as python's
// dbfread reads it back), the result says so and the protocol names it,
// and its field by the column's title in the list. The wizard's lists name
// the fields as the user reads them.

#include "common/dbftestsupport.h"
#include "usersupport/userdriver.h"

#include "base/germansort.h"
#include "common/testsupport.h"
#include "forms/logfrm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QListWidget>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <functional>

namespace {

// The customer list exported as a dBase file through the list's right-click
// menu: the columns chosen first (felder, on the wizard's first page), the
// end message answered as given, the wizard closed without saving its
// settings.
void ListeAlsDBase(TUserDriver &user, const std::function<void()> &oeffneListe, const QString &dbf, const QString &meldung,
                   const std::function<void(QDialog *)> &felder = {})
{
    oeffneListe();
    user.Tab(QStringLiteral("Liste"));
    QAbstractItemView *liste = MainGrid(user.ActiveWindow());
    ASSERT_TRUE(liste);
    user.WhenAnyDialog([&](QDialog *wizard) {
        if (felder)
            felder(wizard);
        user.Click(QStringLiteral("Weiter"));
        user.Click(QStringLiteral("dBase"));
        user.Click(QStringLiteral("Weiter"));
        user.TypeInto(QStringLiteral("Dateiname"), dbf);
        user.Answers().Answer(mrOk, meldung);
        user.Click(QStringLiteral("Ausführen"));
        user.Answers().Answer(mrNo, QStringLiteral("noch nicht gespeichert"));
        user.Click(QStringLiteral("Schließen"));
    });
    const QPoint zelle = liste->visualRect(liste->model()->index(0, 1)).center();
    QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, zelle, liste->viewport()->mapToGlobal(zelle));
    QApplication::sendEvent(liste->viewport(), &rechtsklick);
    user.Wait();
    user.Choose(QStringLiteral("Export"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_EQ(user.Answers().Remaining(), 0);
}

// One of the wizard's two field lists, by the title above it.
QTreeWidget *Feldliste(QDialog *wizard, const QString &titel)
{
    for (QGroupBox *box : wizard->findChildren<QGroupBox *>())
        if (box->title() == titel)
            return box->findChild<QTreeWidget *>();
    return nullptr;
}

// The names a field list shows, as the user reads them.
QStringList Feldnamen(QDialog *wizard, const QString &titel)
{
    QStringList namen;
    if (QTreeWidget *liste = Feldliste(wizard, titel))
        for (const QStringList &zeile : ShownRows(liste))
            namen << zeile.value(0);
    return namen;
}

// The field the user reads in the list of the others, clicked and moved to
// the exported ones with "<".
void FeldHinzu(TUserDriver &user, QDialog *wizard, const QString &name)
{
    QTreeWidget *andere = Feldliste(wizard, QStringLiteral("nicht zu exportierende Felder"));
    ASSERT_TRUE(andere);
    const QList<QTreeWidgetItem *> feld = andere->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(feld.size(), 1) << Feldnamen(wizard, QStringLiteral("nicht zu exportierende Felder")).join(u'|').toStdString();
    andere->scrollToItem(feld.first());
    QTest::mouseClick(andere->viewport(), Qt::LeftButton, {}, andere->visualItemRect(feld.first()).center());
    user.Click(QStringLiteral("<"));
}

void KundenAlsDBase(TUserDriver &user, const QString &dbf, const QString &meldung,
                    const std::function<void(QDialog *)> &felder = {})
{
    ListeAlsDBase(user, [&user] { user.SideBar(QStringLiteral("Kunden")); }, dbf, meldung, felder);
}

} // namespace

TEST(DBaseExport, CharactersOutsideItsCodePageAreNamedInTheProtocol)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (gen_id(GEN_LFDNR, 1), 'K', "
                             "'   70001', 'Müller & Söhne', 'Köln')"));
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (gen_id(GEN_LFDNR, 1), 'K', "
                             "'   70002', '„Preis“ – 20 €', 'Ulm')"));
    const auto dir = MakeTestDir();
    const QString dbf = dir->filePath(QStringLiteral("kunden.dbf"));
    KundenAlsDBase(user, dbf,
                   QStringLiteral("Datensätze exportiert.\r\n\r\n1 Datensätze enthalten Zeichen, die eine dBase-Datei "
                                  "nicht aufnehmen kann (etwa \"€\", \"„\", \"–\"); sie stehen dort als \"?\". Das "
                                  "Protokoll nennt sie."));

    ASSERT_TRUE(MasterLogForm());
    EXPECT_TRUE(MasterLogForm()->isVisible());
    const QString protokoll = MasterLogForm()->memLog->toPlainText();
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Feld Name: \"„\", \"“\", \"–\", \"€\" als \"?\" geschrieben "
                                                  "(\"„Preis“ – 20 €\")")))
        << protokoll.toStdString();
    EXPECT_FALSE(protokoll.contains(QStringLiteral("Müller"))) << protokoll.toStdString();
    const QStringList zeilen = DbfZeilen(dbf, QStringLiteral("cp850"));
    EXPECT_TRUE(zeilen.join(u'\n').contains(QStringLiteral("?Preis? ? 20 ?"))) << zeilen.join(u'\n').toStdString();
}

// A remark goes into the memo file; python's dbfread reads it back as it was
// typed, without anything after its last letter (it read the block's zero
// padding as 8 more letters).
TEST(DBaseExport, MemoTextsReadBackExactly)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT, BEMERKUNG) values (gen_id(GEN_LFDNR, 1), "
                             "'K', '   70003', 'Weber', 'Ulm', 'Zahlt pünktlich' || ascii_char(13) || ascii_char(10) "
                             "|| 'Lieferung nur vormittags')"));
    const auto dir = MakeTestDir();
    const QString dbf = dir->filePath(QStringLiteral("kunden.dbf"));
    // The remark is not among the list's columns: picked from the others.
    KundenAlsDBase(user, dbf, QStringLiteral("Datensätze exportiert."),
                   [&](QDialog *wizard) { FeldHinzu(user, wizard, QStringLiteral("Bemerkung")); });

    const QString gelesen = DbfZeilen(dbf, QStringLiteral("cp850")).join(u'\n');
    EXPECT_TRUE(gelesen.contains(QStringLiteral("|Zahlt pünktlich\r\nLieferung nur vormittags"))) << gelesen.toStdString();
    EXPECT_FALSE(gelesen.contains(QChar(0))) << gelesen.toStdString();
}

// The open items' first name is a column the list computes: the protocol
// names it "Vorname", as the list's title reads, not by its inner name.
TEST(DBaseExport, TheProtocolNamesAComputedColumnByItsTitle)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, VORNAME) values (9001, 'K', '   70001', "
                             "'Weber', 'Jörg €')"));
    user.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, KUNDENLFDNR, AUFTRAGSWERT, GEZAHLT, GUTSCHRIFT, "
                             "SKONTOBETRAG, OFFENERBETRAG, DATUM, RGDATUM) values (gen_id(GEN_LFDNR, 1), 'A', 9001, 119, "
                             "0, 0, 0, 119, '2026-12-01', '2026-12-01')"));
    const auto dir = MakeTestDir();
    ListeAlsDBase(user, [&user] { user.Menu(QStringLiteral("Aufträge > Offene Posten")); },
                  dir->filePath(QStringLiteral("posten.dbf")),
                  QStringLiteral("Datensätze exportiert.\r\n\r\n1 Datensätze enthalten Zeichen, die eine dBase-Datei "
                                 "nicht aufnehmen kann (etwa \"€\", \"„\", \"–\"); sie stehen dort als \"?\". Das "
                                 "Protokoll nennt sie."));
    ASSERT_TRUE(MasterLogForm());
    const QString protokoll = MasterLogForm()->memLog->toPlainText();
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Feld Vorname: \"€\" als \"?\" geschrieben (\"Jörg €\")")))
        << protokoll.toStdString();
    EXPECT_FALSE(protokoll.contains(QStringLiteral("clc"), Qt::CaseInsensitive)) << protokoll.toStdString();
}

// The wizard names the fields as the user reads them: the list's columns
// by their titles ("Gruppe" too), the others and the locks by their labels
// ("Bemerkung", "Auftragssperre"), never by inner names ("BEMERKUNG") or
// "-", sorted as they read; the field picked by that name is exported.
TEST(DBaseExport, TheWizardNamesTheFieldsAsTheUserReadsThem)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT, BEMERKUNG) values (gen_id(GEN_LFDNR, 1), "
                             "'K', '   70004', 'Weber', 'Ulm', 'Zahlt bar')"));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    const QStringList spalten = ShownColumns(MainGrid(user.ActiveWindow()));
    const auto dir = MakeTestDir();
    const QString dbf = dir->filePath(QStringLiteral("kunden.dbf"));
    QStringList gewaehlt, andere, sperren;
    KundenAlsDBase(user, dbf, QStringLiteral("Datensätze exportiert."), [&](QDialog *wizard) {
        gewaehlt = Feldnamen(wizard, QStringLiteral("zu exportierende Felder"));
        andere = Feldnamen(wizard, QStringLiteral("nicht zu exportierende Felder"));
        FeldHinzu(user, wizard, QStringLiteral("Bemerkung"));
        user.Click(QStringLiteral("Weiter"));
        for (QGroupBox *box : wizard->findChildren<QGroupBox *>())
            if (box->title() == QStringLiteral("Kein Export, wenn folgende Sperren aktiv sind:"))
                for (QListWidget *liste : box->findChildren<QListWidget *>())
                    for (int zeile = 0; zeile < liste->count(); ++zeile)
                        sperren << DrawnCellText(liste, liste->model()->index(zeile, 0));
        user.Click(QStringLiteral("Zurück"));
    });
    ASSERT_FALSE(gewaehlt.isEmpty());
    for (const QString &name : gewaehlt)
        EXPECT_TRUE(spalten.contains(name)) << name.toStdString() << " | " << spalten.join(u'|').toStdString();
    const std::string alle = (gewaehlt + andere).join(u'|').toStdString();
    EXPECT_TRUE(andere.contains(QStringLiteral("Bemerkung"))) << alle;
    for (const char *intern : {"BEMERKUNG", "AUFTRAGSSPERRE", "GRUPPE", "STRASSE", "-"})
        EXPECT_FALSE((gewaehlt + andere).contains(QLatin1String(intern))) << intern << " | " << alle;
    QStringList sortiert = andere;
    std::sort(sortiert.begin(), sortiert.end(), [](const QString &a, const QString &b) { return CompareGerman(a, b) < 0; });
    EXPECT_EQ(andere, sortiert);
    EXPECT_TRUE(sperren.contains(QStringLiteral("Auftragssperre"))) << sperren.join(u'|').toStdString();
    EXPECT_TRUE(DbfZeilen(dbf, QStringLiteral("cp850")).join(u'\n').contains(QStringLiteral("|Zahlt bar")));
}
