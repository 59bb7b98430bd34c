// The main menu of the program started with its own registration, as the
// user reads it: every menu with its entries, submenus and separators in
// their places, each menu with its Alt letter; "Neuen Kunden anlegen" and
// its three siblings open their window with a new record; the Outlook
// entries say where the mail product imports; the Datanorm entry starts the
// Datanorm program or says that it is not installed.

#include "programtest.h"

#include "base/zdmsgboxscript.h"
#include "base/zdshellapi.h"
#include "forms/znbasemdifrm.h"
#include "mainwindow/mainprogram.h"
#include "tools/fremdimport.h"
#include "tools/maintenance.h"

#include <QFile>
#include <QMenuBar>
#include <QScopeGuard>

namespace {

using HauptmenueProgram = TProgramTest;

// The entries of the menu as it shows them: captions of the visible
// entries, "-" for a separator (none at the top or bottom, never two in a
// row), a submenu as its caption followed by its entries in brackets.
QStringList Gezeigt(const QMenu &menu)
{
    QStringList entries;
    for (QAction *action : menu.actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            if (!entries.isEmpty() && entries.last() != u"-")
                entries << QStringLiteral("-");
            continue;
        }
        entries << action->text();
        if (action->menu())
            entries << QStringLiteral("[") + Gezeigt(*action->menu()).join(QStringLiteral(" | ")) + u']';
    }
    if (!entries.isEmpty() && entries.last() == u"-")
        entries.removeLast();
    return entries;
}

QAction *Eintrag(TfrmMain &main, const QStringList &pfad)
{
    QList<QAction *> actions = main.menuBar()->actions();
    QAction *found = nullptr;
    for (const QString &caption : pfad) {
        found = nullptr;
        for (QAction *action : actions)
            if (action->isVisible() && action->text() == caption)
                found = action;
        if (!found)
            return nullptr;
        if (found->menu())
            actions = found->menu()->actions();
    }
    return found;
}

} // namespace

TEST_F(HauptmenueProgram, TheMenuTreeEntryByEntry)
{
    SetImportToolFile(QCoreApplication::applicationFilePath()); // the import tool is installed
    const auto restore = qScopeGuard([] { SetImportToolFile(QString()); });
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    TfrmMain &main = program.Main();

    const std::pair<const char *, QStringList> erwartet[] = {
        {"&Stammdaten",
         {"Kunden", "Artikel", "Lieferanten", "Vertreter/Mitarbeiter", "Dokumente", "-", "Mandant wechseln", "-",
          "Benutzer abmelden", "Beenden"}},
        {"A&ufträge",
         {"Aufträge", "Offene Posten", "Mahnlauf", "Umsatzstatistik",
          "[Artikel/Kunden/Gruppen | Rechnungen/Zahlungen]"}},
        {"Bes&tellungen", {"Bestellungen", "Offene Posten"}},
        {"A&ktionen",
         {"Neuen Kunden anlegen", "Neuen Lieferanten anlegen", "Neuen Vertreter anlegen", "Neuen Artikel anlegen",
          "Neuen Auftrag anlegen",
          "[&Angebot | Auftrags&bestätigung | &Lieferschein | &Rechnung | Barre&chnung | &Gutschrift]",
          "Neue Bestellung anlegen", "[&Bestellanfrage | Bestellung | &Wareneingang | Storno | Sonstige]"}},
        {"E&xtras",
         {"Datensicherung", "[erstellen | zurückholen]", "Datenbank-Diagnose", "Datenimport",
          "[Rizmont 7.0 | - | Kunden | Kunden aus Outlook | Kunden aus Outlook Express | Lieferanten | Mitarbeiter | "
          "- | Artikel | Artikel (Datanorm-Format) | Artikelimport (os-/xtCommerce-Shop) | - | "
          "Aufträge/Bestellungen (Internet) | Aufträge/Bestellungen (Datei) | Importierte Aufträge]",
          "Datenexport", "[Allgemeiner Datenexport | Artikelexport (os-/xtCommerce-Shop)]", "-",
          "Daten an Fibu/Datev übergeben", "-", "Taschenrechner"}},
        {"&Einstellungen", {"&Programmoptionen", "Druckformulare", "Benutzerverwaltung", "Systeminformationen"}},
        {"&Fenster", {"A&lle schließen", "Ü&berlappend", "&Symbole anordnen"}},
        {"&Hilfe",
         {"Hilfe", "Programm aktualisieren", "&Info...", "Handbücher", "[Brelvik Tessaro | Druckformular-Designer]",
          "FAQ-Seiten im Internet"}},
    };
    QStringList menus;
    for (QAction *top : main.menuBar()->actions())
        if (top->isVisible())
            menus << top->text();
    QStringList titles;
    for (const auto &[title, entries] : erwartet)
        titles << QString::fromUtf8(title);
    EXPECT_EQ(menus, titles);
    for (const auto &[title, entries] : erwartet) {
        QAction *menu = Eintrag(main, {QString::fromUtf8(title)});
        ASSERT_TRUE(menu && menu->menu()) << title;
        // The user administration shows once the menu opens, for an administrator.
        Q_EMIT menu->menu()->aboutToShow();
        EXPECT_EQ(Gezeigt(*menu->menu()), entries) << title;
    }
    // Every menu of the bar opens with its own Alt letter.
    QStringList letters;
    for (const QString &title : menus) {
        const qsizetype amp = title.indexOf(u'&');
        ASSERT_GE(amp, 0) << title.toStdString();
        letters << title.mid(amp + 1, 1).toLower();
    }
    EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size()) << letters.join(u',').toStdString();
    main.SetSessionEnding();
    main.close();
}

TEST_F(HauptmenueProgram, NewMasterDataOpensItsWindowWithANewRecord)
{
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    TfrmMain &main = program.Main();
    const std::pair<const char *, const char *> neu[] = {{"Neuen Kunden anlegen", "TfrmKunden"},
                                                         {"Neuen Lieferanten anlegen", "TfrmLieferanten"},
                                                         {"Neuen Vertreter anlegen", "TfrmMitarbeiter"},
                                                         {"Neuen Artikel anlegen", "TfrmArtikel"}};
    for (const auto &[caption, fensterklasse] : neu) {
        SCOPED_TRACE(caption);
        QAction *entry = Eintrag(main, {QStringLiteral("A&ktionen"), QString::fromUtf8(caption)});
        ASSERT_TRUE(entry);
        entry->trigger();
        TfrmZNBaseMDI *fenster = nullptr;
        for (const auto &form : OpenBaseForms())
            if (form && form->isVisible() && QLatin1String(form->metaObject()->className()) == fensterklasse)
                fenster = qobject_cast<TfrmZNBaseMDI *>(form.data());
        ASSERT_TRUE(fenster);
        ASSERT_TRUE(fenster->ActiveZNDBObj);
        EXPECT_EQ(fenster->ActiveZNDBObj->State(), TDataSetState::dsInsert);
        fenster->DoCancel();
        fenster->close();
        Aufraeumen();
    }
    EXPECT_EQ(answers.Remaining(), 0);
    main.SetSessionEnding();
    main.close();
}

TEST_F(HauptmenueProgram, TheOutlookAndDatanormImportsHandOverToTheirPrograms)
{
    const QString datanorm = Prog() + QStringLiteral("datanorm");
    const QString before = SetDatanormFile(datanorm);
    QStringList started;
    SetShellLauncher({[](const QUrl &) { return false; },
                      [&started](const QString &file, const QStringList &, const QString &) {
                          started << file;
                          return true;
                      }});
    const auto restore = qScopeGuard([before] {
        SetDatanormFile(before);
        SetShellLauncher({});
    });
    TScriptedAnswerer answers;
    answers.Answer(mrNo, QStringLiteral("Es wurde noch keine Datenbanküberprüfung durchgeführt."));
    TMainProgram program;
    ASSERT_TRUE(program.Start({}));
    TfrmMain &main = program.Main();
    const QStringList import{QStringLiteral("E&xtras"), QStringLiteral("Datenimport")};

    for (const char *outlook : {"Kunden aus Outlook", "Kunden aus Outlook Express"}) {
        answers.Answer(mrOk, QStringLiteral("Um Kunden aus Outlook bzw. Outlook Express zu importieren"));
        QAction *entry = Eintrag(main, import + QStringList{QString::fromUtf8(outlook)});
        ASSERT_TRUE(entry) << outlook;
        entry->trigger();
        EXPECT_EQ(answers.Remaining(), 0) << outlook;
    }
    EXPECT_TRUE(Spalte(QStringLiteral("select NAME from ADRESSEN")).isEmpty()) << "nothing was imported";

    QAction *datanormEntry = Eintrag(main, import + QStringList{QStringLiteral("Artikel (Datanorm-Format)")});
    ASSERT_TRUE(datanormEntry);
    answers.Answer(mrOk, QStringLiteral("Datanorm ist nicht installiert!"));
    datanormEntry->trigger();
    EXPECT_EQ(answers.Remaining(), 0);
    EXPECT_TRUE(started.isEmpty());
    QFile file(datanorm);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    datanormEntry->trigger();
    EXPECT_EQ(started, QStringList{datanorm});
    main.SetSessionEnding();
    main.close();
}
