/*
 * Prepares the shop client from the settings of a slot and tests whether the shop answers it.
 * PruefeShop first handles what can be decided locally, the type and the address, then queries the
 * shop and has ShopPruefMeldung turn a failure into text. ShopUploadInfo supplies the longer
 * explanation for the upload page.
 */
#include "shop/artshoppruefung.h"

#include "base/zdmsgbox.h"
#include "schema/setupstores.h"
#include "schema/btsetupobj.h"
#include "shop/atrxmlimpquelle.h"
#include "shop/oscscriptshop.h"
#include "shop/shopscriptkey.h"

#include <QScopeGuard>

namespace {

const QString kNotFound = QStringLiteral("404 Not Found");

TShopPruefung Fehlschlag(TShopPruefErgebnis ergebnis, const QString &meldung)
{
    return {ergebnis, meldung};
}

} // namespace

TShopPruefung PruefeShop(ToscScriptShop &shop, int slot)
{
    const TAtrXMLImpQuelle quelle = ReadAtrXMLImpQuelle(slot);
    if (!shop.InitShop(quelle.Typ))
        return Fehlschlag(TShopPruefErgebnis::TypUnbekannt,
                          QStringLiteral("Der Shop-Typ wird in dieser Version nicht unterstützt.\r\n\r\nFalls Sie einen "
                                         "osCommerce- oder xtCommerce-Shop verwenden, wählen Sie in den "
                                         "Programmoptionen bei Shop-Typ bitte den passenden Typ aus."));
    shop.Set_URL(quelle.URL);
    shop.User = quelle.User;
    shop.Password = quelle.Password;
    shop.ScriptKey = ShopSlotScriptKey(SysSetup(), slot);
    // Tested before the status box opens, as nothing has to be asked of the shop for this.
    if (quelle.URL.isEmpty())
        return Fehlschlag(TShopPruefErgebnis::KeineURL, QStringLiteral("Es ist keine URL zum Shop vorhanden."));

    ShowStatusBox(QStringLiteral("Überprüfe den Shop"));
    // Closes the box on every way out, also when a read throws.
    const auto schliessen = qScopeGuard([] { CloseStatusBox(); });
    // An error left from an earlier call would otherwise show up as the reason in
    // ShopPruefMeldung.
    shop.LastError.clear();
    // The manufacturers are read only after the version check has passed; the empty result stands
    // for Ok.
    if (shop.CheckVersion() && shop.ReadHerstellerList())
        return {};
    return Fehlschlag(TShopPruefErgebnis::Fehlgeschlagen, ShopPruefMeldung(shop));
}

// A 404 outranks a known version and means the script is missing; another error text is passed on
// as it is. Without an error, a reported Major of 2 leads to the update message and a Major of 0
// to the one about a missing script.
QString ShopPruefMeldung(const ToscScriptShop &shop)
{
    const bool nichtGefunden = shop.LastError.contains(kNotFound, Qt::CaseInsensitive);
    if (!shop.LastError.isEmpty() && !nichtGefunden)
        return shop.LastError;
    if (!nichtGefunden && shop.ShopVersion.Major != 0)
        return QStringLiteral("Die Shop-Schnittstelle ist nicht mehr aktuell und muss nun aktualisiert werden.");
    return QStringLiteral("Die Shop-Schnittstelle ist noch nicht vorhanden, bzw. die Shop-URL ist nicht korrekt.\r\n"
                          "Falls die Schnittstelle noch nicht installiert wurde, kann dies im nächsten Schritt "
                          "durchgeführt werden.");
}

QString ShopUploadInfo(const QString &scriptName)
{
    return QStringLiteral(
               "Die Schnittstelle zum Shop ist entweder noch nicht vorhanden, oder nicht mehr aktuell.\r\n\r\nÜber den "
               "Assistenten kann nun die Schnittstelle in den Administrationsbereich Ihres Shops hochgeladen werden. "
               "Dazu werden die FTP-Zugangsdaten für den Webserver und der Pfad zum Administrationsteil des Webshops "
               "benötigt. Bitte geben Sie diese in obige Felder ein und klicken dann auf \"Ausführen\", damit das "
               "Script hochgeladen wird.\r\n\r\nFalls diese Seite aufgrund eines fehlerhaften Internetzugangs oder "
               "falschen Zugangsdaten erschienen ist, können Sie diese per \"Zurück\"-Schalter verlassen.\r\n\r\n"
               "Alternativ kann das Script als \"%1\" in ein Verzeichnis gespeichert werden, damit es manuell, z.B. "
               "über scp oder WebFTP, hochgeladen werden kann. Der Scriptname darf dabei nicht verändert werden."
               "\r\n\r\nFür weitere Infos rufen Sie bitte die Hilfe auf.")
        .arg(scriptName);
}
