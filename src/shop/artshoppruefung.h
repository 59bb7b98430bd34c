#pragma once
// The check of a shop slot before the exchange wizard talks to it: the slot's
// shop type, address and login go into the shop client, then the script's
// version is read and one keyed read (the manufacturers) is made. A shop
// that runs the current script with the slot's key passes; every other
// answer fails with the message the wizard shows beside its upload page.
//
//   const TShopPruefung pruefung = PruefeShop(shop, slot);
//   if (pruefung.Ergebnis == TShopPruefErgebnis::Fehlgeschlagen) ... upload page, pruefung.Meldung
//
// The keyed read is what tells a copy of the script installed for another
// company or slot (its key differs) from one that answers this slot: the
// version alone is answered to anybody.

#include <QString>

class ToscScriptShop;

enum class TShopPruefErgebnis {
    Ok,
    TypUnbekannt,  // the slot's shop type is none of the script's
    KeineURL,      // the slot has no address
    Fehlgeschlagen // the script is missing, old, keyed otherwise or the shop unreachable
};

struct TShopPruefung {
    TShopPruefErgebnis Ergebnis = TShopPruefErgebnis::Ok;
    QString Meldung; // empty for Ok
};

// Sets up the client for slot 1 to 5 (type, address, user, password, the
// slot's script key) and checks the shop under the status box "Überprüfe den
// Shop". Raises EResNotFound when the program does not carry the script.
TShopPruefung PruefeShop(ToscScriptShop &shop, int slot);

// The message of a failed check, from the client's last error and the
// version the shop reported.
QString ShopPruefMeldung(const ToscScriptShop &shop);

// The info text of the upload page for the script's file name.
QString ShopUploadInfo(const QString &scriptName);
