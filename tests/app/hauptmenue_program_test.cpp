// The main menu as a user meets it on the company of the program's own
// first start: every menu with its entries, submenus and separators in
// their places, each menu opened by its own Alt letter ("Einstellungen" by
// Alt+G); "Neuen Kunden anlegen" and its three siblings make a new record in
// their window; the Outlook entries say where the mail product imports and
// import nothing; the Datanorm entry says that Datanorm is not installed,
// or starts it from the program folder.

#include "usersupport/userdriver.h"

#include "base/zdshellapi.h"
#include "mainwindow/mainfrm.h"
#include "tools/fremdimport.h"
#include "tools/maintenance.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

// The entries as the menu draws them: no separator at the top or bottom,
// never two in a row.
QStringList Gezeigt(const QStringList &entries)
{
    // A separator that would come first or follow another is skipped, and the step after the loop
    // takes off the one that may be left at the end: { -, Kunden, -, -, Artikel, - } becomes {
    // Kunden, -, Artikel }. An empty list stays empty, since last() is asked only when something
    // is there.
    QStringList shown;
    for (const QString &entry : entries)
        if (entry != u"-" || (!shown.isEmpty() && shown.last() != u"-"))
            shown << entry;
    if (!shown.isEmpty() && shown.last() == u"-")
        shown.removeLast();
    return shown;
}

} // namespace

// Compares each menu in full and in order, so an entry added, renamed or moved in one of them
// fails here until the table is changed with it. The failure names the menu by its path.
TEST(Hauptmenue, TheMenuTreeEntryByEntryWithItsAltLetters)
{
    // The import tool is installed beside the program.
    SetImportToolFile(QCoreApplication::applicationFilePath());
    // Declared before the driver and so run after it is gone; it also runs when the ASSERT below
    // returns early, so that the path set above does not reach later tests in the same process.
    const auto restore = qScopeGuard([] { SetImportToolFile(QString()); });
    TUserDriver user;
    ASSERT_TRUE(user.Started());

    const std::pair<const char *, QStringList> erwartet[] = {
        {"Stammdaten",
         {"Kunden", "Artikel", "Lieferanten", "Vertreter/Mitarbeiter", "Dokumente", "-", "Mandant wechseln", "-",
          "Benutzer abmelden", "Beenden"}},
        {"Aufträge", {"Aufträge", "Offene Posten", "Mahnlauf", "Umsatzstatistik"}},
        {"Aufträge > Umsatzstatistik", {"Artikel/Kunden/Gruppen", "Rechnungen/Zahlungen"}},
        {"Bestellungen", {"Bestellungen", "Offene Posten"}},
        {"Aktionen",
         {"Neuen Kunden anlegen", "Neuen Lieferanten anlegen", "Neuen Vertreter anlegen", "Neuen Artikel anlegen",
          "Neuen Auftrag anlegen", "Neue Bestellung anlegen"}},
        {"Aktionen > Neuen Auftrag anlegen",
         {"Angebot", "Auftragsbestätigung", "Lieferschein", "Rechnung", "Barrechnung", "Gutschrift"}},
        {"Aktionen > Neue Bestellung anlegen", {"Bestellanfrage", "Bestellung", "Wareneingang", "Storno", "Sonstige"}},
        {"Extras",
         {"Datensicherung", "Datenbank-Diagnose", "Datenimport", "Datenexport", "-", "Daten an Fibu/Datev übergeben",
          "-", "Taschenrechner"}},
        {"Extras > Datensicherung", {"erstellen", "zurückholen"}},
        {"Extras > Datenimport",
         {"Rizmont 7.0", "-", "Kunden", "Kunden aus Outlook", "Kunden aus Outlook Express", "Lieferanten",
          "Mitarbeiter", "-", "Artikel", "Artikel (Datanorm-Format)", "Artikelimport (os-/xtCommerce-Shop)", "-",
          "Aufträge/Bestellungen (Internet)", "Aufträge/Bestellungen (Datei)", "Importierte Aufträge"}},
        {"Extras > Datenexport", {"Allgemeiner Datenexport", "Artikelexport (os-/xtCommerce-Shop)"}},
        {"Einstellungen", {"Programmoptionen", "Druckformulare", "Benutzerverwaltung", "Systeminformationen"}},
        {"Fenster", {"Alle schließen", "Überlappend", "Symbole anordnen"}},
        {"Hilfe", {"Hilfe", "Programm aktualisieren", "Info...", "Handbücher", "FAQ-Seiten im Internet"}},
        {"Hilfe > Handbücher", {"Brelvik Tessaro", "Druckformular-Designer"}},
    };
    for (const auto &[pfad, eintraege] : erwartet)
        EXPECT_EQ(Gezeigt(user.MenuEntries(QString::fromUtf8(pfad))), eintraege) << pfad;

    // Each menu of the bar has its own Alt letter, and the letter opens it.
    const std::pair<Qt::Key, const char *> buchstaben[] = {
        {Qt::Key_S, "&Stammdaten"}, {Qt::Key_U, "A&ufträge"}, {Qt::Key_T, "Bes&tellungen"},
        {Qt::Key_K, "A&ktionen"},   {Qt::Key_X, "E&xtras"},   {Qt::Key_G, "Einstellun&gen"},
        {Qt::Key_F, "&Fenster"},    {Qt::Key_H, "&Hilfe"}};
    // The titles keep their ampersands, so one comparison covers both the order of the bar and the
    // Alt letters. Hidden menus are left out; a visible one that is missing in the table makes the
    // lists differ.
    QStringList titel;
    for (QAction *menu : user.Main().menuBar()->actions())
        if (menu->isVisible())
            titel << menu->text();
    QStringList erwarteteTitel;
    for (const auto &[key, caption] : buchstaben)
        erwarteteTitel << QString::fromUtf8(caption);
    EXPECT_EQ(titel, erwarteteTitel);
    for (const auto &[key, caption] : buchstaben) {
        user.Key(key, Qt::AltModifier);
        auto *offen = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        EXPECT_TRUE(offen && offen->title() == QString::fromUtf8(caption)) << caption;
        // An open popup takes the keyboard, so it has to be gone before the next Alt letter is
        // pressed. Escape closes one level at a time, hence the loop.
        while (QApplication::activePopupWidget())
            user.Key(Qt::Key_Escape);
    }
}

// The records are made one after another in the same company. Each is counted straight in the
// database, which shows that "Speichern" stored it and that the window does not merely display it.
TEST(Hauptmenue, NewMasterDataIsMadeInItsWindow)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    // Customers, suppliers and representatives share the table ADRESSEN and differ by ART (K, L,
    // M), so these queries check the kind as well as the name: a supplier stored as a customer
    // would count 0.
    const struct {
        const char *Eintrag;
        const char *Feld;
        const char *Wert;
        const char *Gespeichert;
    } neu[] = {
        {"Neuen Kunden anlegen", "Name", "Meier", "select count(*) from ADRESSEN where ART = 'K' and NAME = 'Meier'"},
        {"Neuen Lieferanten anlegen", "Name", "Holz AG",
         "select count(*) from ADRESSEN where ART = 'L' and NAME = 'Holz AG'"},
        {"Neuen Vertreter anlegen", "Name", "Vogt", "select count(*) from ADRESSEN where ART = 'M' and NAME = 'Vogt'"},
        {"Neuen Artikel anlegen", "Bezeichnung", "Kabeltrommel",
         "select count(*) from ARTIKEL where BEZEICHNUNG = 'Kabeltrommel'"},
    };
    for (const auto &eintrag : neu) {
        SCOPED_TRACE(eintrag.Eintrag);
        user.Menu(QStringLiteral("Aktionen > ") + QString::fromUtf8(eintrag.Eintrag));
        user.TypeInto(QString::fromUtf8(eintrag.Feld), QString::fromUtf8(eintrag.Wert));
        user.Click(QStringLiteral("Speichern"));
        EXPECT_EQ(user.Value(QString::fromUtf8(eintrag.Gespeichert)).toInt(), 1);
    }
}

TEST(Hauptmenue, TheOutlookAndDatanormImportsHandOverToTheirPrograms)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    const QString datanorm = user.ProgramFolder() + QStringLiteral("datanorm");
    const QString before = SetDatanormFile(datanorm);
    QStringList started;
    // The function for addresses reports failure; the one for programs notes the file and reports
    // success without starting anything. It holds a reference to the list started, so it must not
    // stay installed after this test.
    SetShellLauncher({[](const QUrl &) { return false; },
                      [&started](const QString &file, const QStringList &, const QString &) {
                          started << file;
                          return true;
                      }});
    // Declared after the list started and so destroyed before it: the launcher that refers to the
    // list is replaced while the list still exists.
    const auto restore = qScopeGuard([before] {
        SetDatanormFile(before);
        SetShellLauncher({});
    });
    const qint64 adressen = user.Value(QStringLiteral("select count(*) from ADRESSEN")).toLongLong();
    for (const char *outlook : {"Kunden aus Outlook", "Kunden aus Outlook Express"}) {
        // The answer has to be ready before the menu entry is chosen, because the message comes up
        // while Menu() runs. Remaining() at 0 afterwards shows that it did come.
        user.Answers().Answer(mrOk, QStringLiteral("Um Kunden aus Outlook bzw. Outlook Express zu importieren rufen "
                                                   "Sie in Brelvik-Kuvara bitte das Menü \"Extras > Synchronisation "
                                                   "mit MS-Outlook\" bzw. \"Outlook Express Adressimport\" auf."));
        user.Menu(QStringLiteral("Extras > Datenimport > ") + QString::fromUtf8(outlook));
        EXPECT_EQ(user.Answers().Remaining(), 0) << outlook;
    }
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from ADRESSEN")).toLongLong(), adressen);

    user.Answers().Answer(mrOk, QStringLiteral("Datanorm ist nicht installiert!"));
    user.Menu(QStringLiteral("Extras > Datenimport > Artikel (Datanorm-Format)"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_TRUE(started.isEmpty());
    QFile file(datanorm);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // The execute right of the owner is added to the rights the file already has. The script
    // itself is not run, as the launcher above only notes its path.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    user.Menu(QStringLiteral("Extras > Datenimport > Artikel (Datanorm-Format)"));
    // The list was still empty after the first choice, so this one path comes from the second,
    // made once the file was there.
    EXPECT_EQ(started, QStringList{datanorm});
}
