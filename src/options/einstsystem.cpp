/*
 * Binds the widgets of two system pages to the store returned by SysSetup(). Each page has one
 * method for both directions: with load true it fills the widgets from the keys, with false it
 * writes them back, so a key and its widget are paired in one place. Values that need more than a
 * plain binding are treated separately: the decimal places, the rounding box, the separators and
 * the connection type. The widget pointers have no initial value in the class, so each constructor
 * has to assign all of them before its load method runs.
 */
#include "options/einstsystem.h"

#include "base/formatsettings.h"
#include "controls/zdcheckbox.h"
#include "forms/setupcontrols.h"
#include "schema/btsetupobj.h"
#include "schema/setupobj.h"
#include "schema/setupstores.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace Options {

namespace {

// Codes in the order of the entries that TEinstSysEinst2 adds to cbxInternetConnect: the first
// entry, the LAN connection, belongs to "N" and the sixth to "SH". Both lists must keep the same
// length and order, otherwise a stored code would select the wrong entry.
const QStringList &InternetConnectCodes()
{
    static const QStringList codes = {"N", "NC", "P", "PH", "S", "SH"};
    return codes;
}

// A text whose key may be missing: then the edit shows the fallback.
void LSSDef(TSetup &setup, bool load, const QString &key, QLineEdit *edit, const QString &fallback)
{
    // The fallback plays a part in loading only; saving goes through the ordinary LSS.
    if (load)
        edit->setText(setup.ReadStringDef(key, fallback));
    else
        LSS(setup, false, key, edit);
}

} // namespace

void TestMaxValue(QLineEdit *edit)
{
    // The text is compared exactly, so "7", "03", " 3" and an empty edit all turn into "2".
    static const QStringList allowed = {"0", "1", "2", "3", "4", "5", "6"};
    if (!allowed.contains(edit->text()))
        edit->setText(QStringLiteral("2"));
}

// ---- "System" / "Einstellungen 1/2" ------------------------------------------------------------

TEinstSysEinst1::TEinstSysEinst1(TfrmEinstellungen &dialog)
    : TEinstSeite(dialog, QStringLiteral("System - Einstellungen 1/2"))
{
    QGridLayout *stellen = Gruppe(QStringLiteral("Nachkommastellen"));
    Label(stellen, QStringLiteral("Bildschirm"), 0, 1);
    Label(stellen, QStringLiteral("Ausdrucke"), 0, 2);
    // The table holds the addresses of the member pointers, so the loop below can create the edits
    // and assign the members in one go. Its first column is the screen, its second the printouts,
    // matching the two headings above.
    QLineEdit **cells[3][2] = {{&edtDezStMenge, &edtDezStMengeDruck},
                               {&edtDezStPreis, &edtDezStPreisDruck},
                               {&edtDezStGPreis, &edtDezStGPreisDruck}};
    const char *rows[] = {"Menge", "Preis", "Ges. Preis"};
    for (int row = 0; row < 3; ++row) {
        Label(stellen, QString::fromUtf8(rows[row]), row + 1, 0);
        // Grid row 0 and column 0 hold the captions, hence the offset of one: cells[2][1], the
        // printed total price, lands in grid row 3, column 2.
        for (int column = 0; column < 2; ++column)
            *cells[row][column] = EditAt(stellen, row + 1, column + 1);
    }
    QGridLayout *steuer = Gruppe(QStringLiteral("Steuer+Währung"));
    edtBezSteuer = Edit(steuer, QStringLiteral("Bezeichnung der Umsatzsteuer"));
    edtWaehrung = Edit(steuer, QStringLiteral("Währung"));
    edtEurokurs = Edit(Gruppe(QStringLiteral("Euro")), QStringLiteral("Eurokurs"));
    chkRoundRappen = Box(Gruppe(QStringLiteral("Rundung")), QStringLiteral("Schweizer Rundung auf 5 Rappen"));
    // textChanged is emitted for setText as well as for typing, so loading a currency also sets
    // the state of the rounding box. The connection comes last because the handler uses that box.
    connect(edtWaehrung, &QLineEdit::textChanged, this, [this] { WaehrungChanged(); });
}

void TEinstSysEinst1::WaehrungChanged()
{
    const QString waehrung = edtWaehrung->text().trimmed();
    // "€", "EUR" and "euro" count as the euro, and surrounding spaces do not matter; "CHF" or an
    // empty text leaves the box enabled. Only the enabled state changes here, a tick stays, and
    // LSSysEinst1 takes care of that when saving.
    const bool euro = waehrung == QStringLiteral("€") || waehrung.startsWith(QLatin1String("EUR"), Qt::CaseInsensitive);
    chkRoundRappen->setEnabled(!euro);
}

void TEinstSysEinst1::LSSysEinst1(bool load)
{
    TBTSetup &setup = SysSetup();
    LSI(setup, load, QStringLiteral("DezStMenge"), edtDezStMenge);
    LSI(setup, load, QStringLiteral("DezStPreis"), edtDezStPreis);
    LSI(setup, load, QStringLiteral("DezStGPreis"), edtDezStGPreis);
    LSI(setup, load, QStringLiteral("DezStMengeDruck"), edtDezStMengeDruck);
    LSI(setup, load, QStringLiteral("DezStPreisDruck"), edtDezStPreisDruck);
    LSI(setup, load, QStringLiteral("DezStGPreisDruck"), edtDezStGPreisDruck);
    LSS(setup, load, QStringLiteral("BezSteuer"), edtBezSteuer);
    LSS(setup, load, QStringLiteral("Waehrung"), edtWaehrung);
    LSF(setup, load, QStringLiteral("Eurokurs"), edtEurokurs);
    // Loading and saving part here because the rounding flag is not stored as the box shows it,
    // and because the decimal places are checked once their edits are filled.
    if (load) {
        LSB(setup, true, QStringLiteral("RoundRappen"), chkRoundRappen);
        // A stored value outside 0 to 6 is shown as 2; a stored 9, for example, appears as "2".
        for (QLineEdit *edit : {edtDezStMenge, edtDezStPreis, edtDezStGPreis, edtDezStMengeDruck,
                                edtDezStPreisDruck, edtDezStGPreisDruck})
            TestMaxValue(edit);
    } else {
        // A disabled box can still carry its tick. If the user ticks it for "CHF" and then enters
        // "EUR", the tick remains but false is written. In Qt, isEnabled() is also false while a
        // parent widget is disabled, so the page has to be enabled when it saves.
        setup.WriteBool(QStringLiteral("RoundRappen"), chkRoundRappen->isEnabled() && chkRoundRappen->Checked());
    }
}

// ---- "System" / "Einstellungen 2/2" ------------------------------------------------------------

TEinstSysEinst2::TEinstSysEinst2(TfrmEinstellungen &dialog)
    : TEinstSeite(dialog, QStringLiteral("System - Einstellungen 2/2"))
{
    QGridLayout *sonstiges = Gruppe(QStringLiteral("Sonstiges"));
    // Check box, edit and label share row 0 and read as one sentence, so they are placed by
    // explicit coordinates.
    chkCheckBLZ = Box(sonstiges, QStringLiteral("BLZ-Länge Prüfen auf"), 0, 0);
    edtBLZStellen = EditAt(sonstiges, 0, 1);
    Label(sonstiges, QStringLiteral("Stellen"), 0, 2);
    edtTausenderpunkt = Edit(sonstiges, QStringLiteral("Tausenderpunkt"));
    edtDezimalpunkt = Edit(sonstiges, QStringLiteral("Dezimalpunkt"));

    QGridLayout *land = Gruppe(QStringLiteral("Automatischen Ausland/EG-Zuordnung"));
    Label(land, QStringLiteral("Inland:"), 0, 0);
    Label(land, QStringLiteral("Wenn Land leer ist oder ="), 0, 1);
    edtLandInland = EditAt(land, 0, 2);
    Label(land, QStringLiteral("Europ. Währungs-Union:"), 1, 0);
    Label(land, QStringLiteral("Wenn Land ="), 1, 1);
    edtLandEUAusland = EditAt(land, 1, 2);
    Label(land, QStringLiteral("(Länder mit \",\" trennen)"), 2, 2);
    Label(land, QStringLiteral("sonstiges Ausland:"), 3, 0);
    Label(land, QStringLiteral("Wenn keiner der obigen Fälle zutrifft"), 3, 1);

    QGridLayout *internet = Gruppe(QStringLiteral("Internet"));
    Label(internet, QStringLiteral("Verbindung zum Internet (nur Webupdate)"), 0, 0);
    cbxInternetConnect = new QComboBox(internet->parentWidget());
    cbxInternetConnect->addItems({QStringLiteral("Über LAN verbunden"),
                                  QStringLiteral("Verbindung wird manuell hergestellt"),
                                  QStringLiteral("Nach Nachfrage herstellen"),
                                  QStringLiteral("Nach Nachfrage herstellen und automatisch beenden"),
                                  QStringLiteral("Ohne Nachfrage herstellen"),
                                  QStringLiteral("Ohne Nachfrage herstellen und automatisch beenden")});
    // A column span of -1 reaches to the last column of the grid, so the combo box also covers the
    // columns that the proxy fields add further down.
    internet->addWidget(cbxInternetConnect, 0, 1, 1, -1);
    chkFTPPassive = Box(internet, QStringLiteral("Passiver FTP-Modus (wird häufig bei einer Firewall oder einem "
                                                 "Router benötigt)"));
    // As on the first page, the table lets the loop assign the members; the captions below must
    // keep the same order.
    QLineEdit **proxies[2][4] = {{&edtFTPProxyHost, &edtFTPProxyPort, &edtFTPProxyUser, &edtFTPProxyPassword},
                                 {&edtHTTPProxyHost, &edtHTTPProxyPort, &edtHTTPProxyUser, &edtHTTPProxyPassword}};
    const char *captions[2][4] = {{"FTP Proxy-Host", "Port", "Benutzername", "Passwort"},
                                  {"HTTP Proxy-Host", "Port", "Benutzername", "Passwort"}};
    for (int proxy = 0; proxy < 2; ++proxy) {
        // Read once for each proxy, before its fields raise the count. A proxy takes two grid rows
        // with two label and edit pairs in each: field 1, the port, goes to row + 0 in columns 2
        // and 3, and field 3, the password, to row + 1 in the same columns.
        const int row = internet->rowCount();
        for (int field = 0; field < 4; ++field) {
            Label(internet, QString::fromUtf8(captions[proxy][field]), row + field / 2, (field % 2) * 2);
            *proxies[proxy][field] = EditAt(internet, row + field / 2, (field % 2) * 2 + 1);
        }
    }
    // Possible only after the loop, which creates these edits.
    PasswortEdit(edtFTPProxyPassword);
    PasswortEdit(edtHTTPProxyPassword);
}

void TEinstSysEinst2::LSSysEinst2(bool load)
{
    TBTSetup &setup = SysSetup();
    // Without a stored separator the fields show the ones the program
    // writes numbers with (German), not those of the system's language.
    const TFormatSettings &format = FormatSettings();
    LSB(setup, load, QStringLiteral("CheckBLZ"), chkCheckBLZ);
    LSI(setup, load, QStringLiteral("BLZStellen"), edtBLZStellen);
    LSSDef(setup, load, QStringLiteral("Tausenderpunkt"), edtTausenderpunkt, QString(format.ThousandSeparator));
    LSSDef(setup, load, QStringLiteral("Dezimalpunkt"), edtDezimalpunkt, QString(format.DecimalSeparator));
    LSS(setup, load, QStringLiteral("LandInland"), edtLandInland);
    LSS(setup, load, QStringLiteral("LandEUAusland"), edtLandEUAusland);
    // What is stored is a code from the list, not the index or the caption, so a caption can be
    // reworded without touching stored settings.
    LSWerteCombo(setup, load, QStringLiteral("skInternetConnect"), cbxInternetConnect, InternetConnectCodes());
    LSB(setup, load, QStringLiteral("FTPPassive"), chkFTPPassive);
    LSS(setup, load, QStringLiteral("FTPProxyHost"), edtFTPProxyHost);
    // The ports are bound as plain text, like the host names.
    LSS(setup, load, QStringLiteral("FTPProxyPort"), edtFTPProxyPort);
    LSS(setup, load, QStringLiteral("FTPProxyUser"), edtFTPProxyUser);
    LSS(setup, load, QStringLiteral("FTPProxyPassword"), edtFTPProxyPassword);
    LSS(setup, load, QStringLiteral("HTTPProxyHost"), edtHTTPProxyHost);
    LSS(setup, load, QStringLiteral("HTTPProxyPort"), edtHTTPProxyPort);
    LSS(setup, load, QStringLiteral("HTTPProxyUser"), edtHTTPProxyUser);
    LSS(setup, load, QStringLiteral("HTTPProxyPassword"), edtHTTPProxyPassword);
}

} // namespace Options
