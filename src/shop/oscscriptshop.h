#pragma once
// ToscScriptShop: the client of the PHP script the program carries for
// osCommerce ("bt_script.php") and xt:Commerce ("bt_xtscript.php") shops.
// Five reads (GET) and three writes (multipart POST):
//
//   read_version      STATUS/STATUS_DATA: SCRIPT_VERSION_MAJOR, _MINOR
//   read_languages    each child of the root: ID, NAME, CODE
//   read_categories   each child: ID, PARENT_ID, NAME, BILD (Base64)
//   read_hersteller   each child: ID, NAME
//   read_artikel      each child: the article elements (ReadArtikelList)
//   write_artikel, write_new_categorie, write_hersteller
//                     STATUS_DATA: MESSAGE, MODE, ID
//
// Missing elements read as empty. "ID", "PARENT_ID" and "MENGE" that are
// empty or no number read as -1, the other integers as 0; a quantity beyond
// 999 999 999 either way is held at that bound. A decimal that is no number
// raises EStBCDError out of the read, a broken picture EzdCoderError; the
// list keeps the items read before it.

#include "shop/baseshop.h"

// The export modes of WriteArtikel.
enum TShopExportModus : int {
    semOverwrite = 0,
    semNoOverwrite = 1,
    semPriceOnly = 2,
    semQuantityOnly = 3,
    semPriceAndQuantityOnly = 4,
};
// "Overwrite", "NoOverwrite", "PriceOnly", "QuantityOnly", "PriceAndQuantityOnly".
QString ShopExportModusText(int exportModus);

// The results of WriteArtikel.
enum TShopWriteResult : int {
    swrNone = 0,     // the shop kept its article
    swrUpdated = 1,
    swrInserted = 2, // the article's ID is the shop's new key
    swrFailed = 3,   // LastError tells why when the request failed
};

// The file name a picture of the article goes to the shop under: "Art",
// the number and the picture's extension, made a valid file name, German
// umlauts and "ß" written out ("Müller" -> "ArtMueller.gif").
QString ShopArtikelBildName(const TShopArtikel &artikel);

class ToscScriptShop : public TBaseShop {
public:
    // Where InitShop takes the script text from: by default the program's
    // resource of that name and type "PHP".
    std::function<QByteArray(const QString &resourceName)> ScriptSource;

    ToscScriptShop();

    // Shop types "OCBE1", "OC" and "XTC" in any case; any other returns
    // false and changes nothing. Sets IsXTC, ScriptText and ScriptName and
    // the required version from the script text. Raises EResNotFound when
    // the program does not carry the script.
    bool InitShop(const QString &shopType) override;
    bool IsXTC() const { return FSendLogin; }

    bool ReadVersion() override;
    bool ReadLanguageList() override;
    bool ReadKategorieList() override;
    bool ReadHerstellerList() override;
    bool ReadArtikelList(bool withImages) override;

    // One of TShopWriteResult; the item's ID becomes the answer's "ID" when
    // its "MESSAGE" is "OK" (any case) and its mode is known.
    int WriteArtikel(TShopArtikel &artikel, int exportModus) override;
    // True when an XML answer came; the ID as with WriteArtikel.
    bool WriteNewKategorie(TShopKategorie &kategorie) override;
    bool WriteNewHersteller(TShopHersteller &hersteller) override;

private:
    void ReadArtikel(const pugi::xml_node &item, TShopArtikel &artikel) const;
    // The "STATUS_DATA" of a write answer when its "MESSAGE" is "OK".
    static pugi::xml_node AcceptedStatus(const pugi::xml_node &root);
};
