// The check of a shop slot against the program's own script under PHP: the
// slot's type and address, a script that answers this slot's key, one keyed
// otherwise, an old one and none at all, each with the message the wizard
// shows.

#include "artshoptestsupport.h"

#include "base/zdmsgboxscript.h"
#include "schema/btsetupbinobj.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "shop/artshoppruefung.h"
#include "shop/oscscriptshop.h"
#include "shop/shopscriptkey.h"

#include <QFile>
#include <QTcpServer>
#include <functional>
#include <gtest/gtest.h>

namespace {

void ScriptAendern(TShopStub &shop, const std::function<QByteArray(QByteArray)> &aendern)
{
    QFile file(shop.Root() + QStringLiteral("/admin/bt_script.php"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray neu = aendern(file.readAll());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(neu);
}

// An address on loopback where nothing listens.
QString GeschlosseneAdresse()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1/admin").arg(server.serverPort());
}

} // namespace

TEST(ShopPruefung, TypeAddressKeyAndVersionDecideTheOutcomeAndItsMessage)
{
    TArtShopFirma firma;
    TScriptedAnswerer answers;
    const struct {
        const char *Fall;
        std::function<void()> Vorbereiten;
        TShopPruefErgebnis Ergebnis;
        const char *Meldung;
    } cases[] = {
        {"passt", [] {}, TShopPruefErgebnis::Ok, ""},
        {"typ", [] { SysSetup().WriteString(QStringLiteral("AtrXMLImpURLTyp1"), QStringLiteral("Magento")); },
         TShopPruefErgebnis::TypUnbekannt, "Der Shop-Typ wird in dieser Version nicht unterstützt.\r\n\r\nFalls Sie"},
        {"url", [] { SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURL1"), QStringLiteral("  ")); },
         TShopPruefErgebnis::KeineURL, "Es ist keine URL zum Shop vorhanden."},
        // The version is answered to anybody; the keyed read refuses a script of another slot.
        {"schluessel", [] { SysSetup().WriteString(ShopScriptKeySetting(1), NewShopScriptKey()); },
         TShopPruefErgebnis::Fehlgeschlagen, "Bei dem Scriptaufruf ist ein Fehler aufgetreten"},
        {"alt", [&] { ScriptAendern(firma.Shop, [](QByteArray s) { return s.replace("$version_minor = 14;", "$version_minor = 2;"); }); },
         TShopPruefErgebnis::Fehlgeschlagen, "Die Shop-Schnittstelle ist nicht mehr aktuell und muss nun aktualisiert werden."},
        {"unerreichbar", [&] { SysSetupBin().WriteString(QStringLiteral("AtrXMLImpURL1"), GeschlosseneAdresse()); },
         TShopPruefErgebnis::Fehlgeschlagen, "Bei dem Scriptaufruf ist ein Fehler aufgetreten"},
        {"fehlt", [&] { QFile::remove(firma.Shop.Root() + QStringLiteral("/admin/bt_script.php")); },
         TShopPruefErgebnis::Fehlgeschlagen, "Die Shop-Schnittstelle ist noch nicht vorhanden, bzw. die Shop-URL ist nicht korrekt.\r\n"},
    };
    for (const auto &c : cases) {
        firma.Slot(1);
        c.Vorbereiten();
        ToscScriptShop shop;
        const TShopPruefung pruefung = PruefeShop(shop, 1);
        EXPECT_EQ(pruefung.Ergebnis, c.Ergebnis) << c.Fall;
        const QString erwartet = QString::fromUtf8(c.Meldung);
        EXPECT_EQ(pruefung.Meldung.left(erwartet.size()), erwartet) << c.Fall;
    }
    EXPECT_EQ(answers.StatusBoxes().first().Text, QStringLiteral("Überprüfe den Shop"));
    EXPECT_FALSE(answers.StatusBoxShown());
}
