// The first direct debits of a new firm, on a company of the program's own
// first start made on an account without a documents folder and without an
// output folder for bank files: the window says that it uses the documents
// folder, and the run writes its file there, never into the program's folder.

#include "optionenseite.h"
#include "usersupport/userdriver.h"

#include "options/einstellungenfrm.h"
#include "options/zahlweiseeditfrm.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

TEST(Lastschriften, WithoutAnOutputFolderTheFileGoesIntoTheDocumentsFolder)
{
    TUserDriver user(TUserDriver::THome::WithoutDocuments);
    user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *) {
        OptionenSeite(user, QStringLiteral("Allgemein > Lieferart / Zahlweise"));
        user.WhenDialog<TfrmZahlweiseEdit>([&](TfrmZahlweiseEdit *) {
            user.TypeInto(QStringLiteral("Zahlweise"), QStringLiteral("Lastschrift"));
            user.Click(QStringLiteral("Ok"));
        });
        user.Click(QStringLiteral("Neu"));
        // The direct debits' ordering party: the first "Name", "Kto.Nr." and "BLZ" of the page.
        OptionenSeite(user, QStringLiteral("Schnittstelle > Banking"));
        user.TypeInto(QStringLiteral("Name"), QStringLiteral("Holzbau Berg GmbH"));
        user.TypeInto(QStringLiteral("Kto.Nr."), QStringLiteral("532013000"));
        user.TypeInto(QStringLiteral("BLZ"), QStringLiteral("37040044"));
        user.Click(QStringLiteral("OK"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    ASSERT_EQ(user.DialogsExpected(), 0);
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, BLZ, BANKKTONR) values (9001, lpad('10001', "
                             "8), 'K', 'Meier Bau', '10020030', '1000')"));
    user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, KUNDENLFDNR, NAME, DATUM, "
                             "ENDBETRAG, ZAHLWEISE, GEBUCHT) values (9101, 'A', 4, '4000', 9001, 'Meier Bau', "
                             "current_date, 119, 'Lastschrift', 'J')"));
    user.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, DATUM, ZAHLBARBIS, "
                             "AUFTRAGSWERT, GEZAHLT, OFFENERBETRAG, MAHNSTUFE) values (9201, 'A', 9101, 9001, "
                             "current_date, current_date + 30, 119, 0, 119, 0)"));

    const QString ordner = QDir::toNativeSeparators(QDir::cleanPath(user.DocumentsFolder()));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Answers().Answer(mrOk, QStringLiteral("Dokumentenordner %1 wird verwendet").arg(ordner));
    user.Menu(QStringLiteral("Aktionen > Lastschriften erstellen"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    QString hinweis;
    for (QLabel *label : ShownWidgets<QLabel>(user.ActiveWindow()))
        if (label->text().startsWith(QString::fromUtf8("Übergabedatei")))
            hinweis = label->text();
    const QString heute = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString datei = QStringLiteral("dtausLA%1.DTA").arg(heute);
    EXPECT_TRUE(hinweis.contains(QStringLiteral("%1 wird im Ordner %2 erstellt").arg(datei, ordner)))
        << hinweis.toStdString();

    user.Answers().Answer(mrOk, QStringLiteral("Es wurden 1 Lastschriften erstellt."));
    user.Click(QStringLiteral("Lastschriften erstellen"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_TRUE(QFileInfo(QDir(ordner).filePath(datei)).isFile());
    EXPECT_FALSE(QFileInfo::exists(QDir(user.ProgramFolder()).filePath(datei)));
    EXPECT_FALSE(QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(datei)));
}
