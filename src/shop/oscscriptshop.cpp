/*
 * Exchanges articles, categories, manufacturers and languages with a web shop through requests
 * answered in XML. A read empties its list, sends one query and turns each child element of the
 * answer into an item; a write empties the shared form, fills it, posts it and takes the shop's
 * key from the status block. InitShop chooses the script variant and its text. LanguageID goes
 * into the category and article requests, so it must be set before them. A null node stands for a
 * missing answer throughout, and reading from it gives empty values.
 */
#include "shop/oscscriptshop.h"

#include "base/codepage.h"
#include "base/zdcoder.h"
#include "base/zdfilectrl.h"
#include "base/zdstr.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <limits>

namespace {

// Below the 32-bit limit of 2147483647, so a clamped quantity also fits a 32-bit integer with
// either sign.
constexpr qint64 kShopMaxMenge = 999999999;

// A key or small number of an answer: the default also when it does not fit.
qint32 ShopKey(const pugi::xml_node &item, const char *element, qint32 defaultValue)
{
    // Read in 64 bits first so that the range can be tested: 3000000000 gives the default here,
    // where a plain cast would wrap it to -1294967296.
    const qint64 value = ShopInteger(item, element, defaultValue);
    return value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max()
               ? defaultValue
               : qint32(value);
}

qint64 ShopMenge(const pugi::xml_node &item)
{
    // A quantity out of range is held at the bound and not replaced by the default as in ShopKey:
    // 5000000000 becomes 999999999, since "very many" is still useful where a wrong key is not.
    return std::clamp(ShopInteger(item, "MENGE", -1), -kShopMaxMenge, kShopMaxMenge);
}

// The published Base64 of a picture; line breaks within it are allowed.
QByteArray ShopPicture(const QString &text)
{
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    // A broken text raises here; the exception passes through ShopReadItems and ends the whole
    // read.
    return B64Decode(compact);
}

// Pairs an element name with the member it fills, so that ReadArtikel can walk a table.
struct TShopTextElement {
    const char *Element;
    QString TShopArtikel::*Field;
};

// A new text element needs an entry here to be read and a line of its own in WriteArtikel to be
// sent.
constexpr TShopTextElement kShopArtikelTexts[] = {
    {"ARTIKELNR", &TShopArtikel::Artikelnr},   {"BEZEICHNUNG", &TShopArtikel::Bezeichnung},
    {"TEXT", &TShopArtikel::Text},             {"TEXT1", &TShopArtikel::Text1},
    {"TEXT2", &TShopArtikel::Text2},           {"TEXT3", &TShopArtikel::Text3},
    {"TEXT4", &TShopArtikel::Text4},           {"STEUERSATZ", &TShopArtikel::Steuersatz},
    {"Freifeld1", &TShopArtikel::Freifeld1},   {"Freifeld2", &TShopArtikel::Freifeld2},
    {"Freifeld3", &TShopArtikel::Freifeld3},   {"Freifeld4", &TShopArtikel::Freifeld4},
    {"Freifeld5", &TShopArtikel::Freifeld5},   {"Freifeld6", &TShopArtikel::Freifeld6},
    {"Freifeld7", &TShopArtikel::Freifeld7},   {"EAN", &TShopArtikel::EAN},
    {"BILDDATEI", &TShopArtikel::Bilddatei},
};

// Kept apart from the texts because these values go through ConvertBcd, which can raise.
struct TShopDecimalElement {
    const char *Element;
    TBcd TShopArtikel::*Field;
};

constexpr TShopDecimalElement kShopArtikelDecimals[] = {
    {"GEWICHT", &TShopArtikel::Gewicht}, {"PREIS", &TShopArtikel::Preis},   {"PREIS2", &TShopArtikel::Preis2},
    {"PREIS3", &TShopArtikel::Preis3},   {"PREIS4", &TShopArtikel::Preis4},
};

// Reads each child of the root into a new item of the list; an item that
// raises is not kept.
template <typename List, typename Read>
void ShopReadItems(const pugi::xml_node &root, List &list, Read read)
{
    // After a failed request the root is null and has no children, so the list just stays empty.
    for (const pugi::xml_node &child : root.children()) {
        // Comments and loose text between the elements are nodes too and must not become items.
        if (child.type() != pugi::node_element)
            continue;
        auto *item = list.Add();
        // The item is in the list before it is filled, so an exception has to take it out again.
        // The guard deletes the last entry, which is right only while read adds nothing to the
        // same list. When the third of five items raises, the first two stay and the last two are
        // never reached.
        auto drop = qScopeGuard([&list] { list.Delete(list.count() - 1); });
        read(child, *item);
        drop.dismiss();
    }
}

} // namespace

QString ShopExportModusText(int exportModus)
{
    // These words are part of the protocol with the script and must not be translated. An unknown
    // mode gives an empty text, which WriteArtikel sends as it is.
    switch (exportModus) {
    case semOverwrite: return QStringLiteral("Overwrite");
    case semNoOverwrite: return QStringLiteral("NoOverwrite");
    case semPriceOnly: return QStringLiteral("PriceOnly");
    case semQuantityOnly: return QStringLiteral("QuantityOnly");
    case semPriceAndQuantityOnly: return QStringLiteral("PriceAndQuantityOnly");
    default: return QString();
    }
}

QString ShopArtikelBildName(const TShopArtikel &artikel)
{
    QString name = GetValidFilename(QStringLiteral("Art") + artikel.Artikelnr + artikel.Get_ImageDataExtension());
    static const std::pair<QString, QString> umlauts[] = {
        {QStringLiteral("ö"), QStringLiteral("oe")}, {QStringLiteral("ä"), QStringLiteral("ae")},
        {QStringLiteral("ü"), QStringLiteral("ue")}, {QStringLiteral("Ö"), QStringLiteral("Oe")},
        {QStringLiteral("Ä"), QStringLiteral("Ae")}, {QStringLiteral("Ü"), QStringLiteral("Ue")},
        {QStringLiteral("ß"), QStringLiteral("ss")}};
    // The order of the pairs does not matter, because no replacement contains a letter that
    // another pair looks for. The result must be the same for the same article, as WriteArtikel
    // compares it with the name the shop returns.
    for (const auto &[umlaut, spelled] : umlauts)
        name.replace(umlaut, spelled);
    return name;
}

// InitShop calls ScriptSource, so a different source has to be set before that.
ToscScriptShop::ToscScriptShop()
    : ScriptSource([](const QString &name) { return LoadResourceString(name, QStringLiteral("PHP")); })
{
}

bool ToscScriptShop::InitShop(const QString &shopType)
{
    const QString typ = shopType.toUpper();
    if (typ != QLatin1String("OCBE1") && typ != QLatin1String("OC") && typ != QLatin1String("XTC"))
        return false;
    // Set first, because the resource and the file name below are chosen by it; "OCBE1" and "OC"
    // share one script.
    FSendLogin = typ == QLatin1String("XTC");
    ScriptText = FromAnsi(ScriptSource(FSendLogin ? QStringLiteral("SHOP_BTXTSCRIPT") : QStringLiteral("SHOP_BTSCRIPT")));
    ScriptName = FSendLogin ? QStringLiteral("bt_xtscript.php") : QStringLiteral("bt_script.php");
    // Works on ScriptText and so has to follow its assignment.
    ReadScriptVersion();
    return true;
}

bool ToscScriptShop::ReadVersion()
{
    // Cleared before the request, so that a failure does not leave the version of an earlier
    // answer.
    ShopVersion = TShopVersion();
    const pugi::xml_node root = GetData(QStringLiteral("action=read_version"));
    if (!root)
        return false;
    // An answer without this block still counts as read: the null node gives version 0.0 and the
    // result is true.
    const pugi::xml_node status = root.child("STATUS_DATA");
    ShopVersion.Major = ShopKey(status, "SCRIPT_VERSION_MAJOR", 0);
    ShopVersion.Minor = ShopKey(status, "SCRIPT_VERSION_MINOR", 0);
    return true;
}

bool ToscScriptShop::ReadLanguageList()
{
    LanguageList.Clear();
    const pugi::xml_node root = GetData(QStringLiteral("action=read_languages"));
    ShopReadItems(root, LanguageList, [](const pugi::xml_node &item, TShopLanguage &language) {
        language.ID = ShopKey(item, "ID", -1);
        language.Name = ShopText(item, "NAME");
        language.Code = ShopText(item, "CODE");
    });
    // True means that an answer came, even one without a single language; false leaves the list
    // empty.
    return bool(root);
}

bool ToscScriptShop::ReadKategorieList()
{
    KategorieList.Clear();
    const pugi::xml_node root = GetData(QStringLiteral("action=read_categories&Language_ID=%1").arg(LanguageID));
    ShopReadItems(root, KategorieList, [](const pugi::xml_node &item, TShopKategorie &kategorie) {
        kategorie.ID = ShopKey(item, "ID", -1);
        kategorie.ParentID = ShopKey(item, "PARENT_ID", -1);
        kategorie.Name = ShopText(item, "NAME");
        const QString bild = ShopText(item, "BILD");
        // Without this test a category without a picture would have an empty image decoded and
        // assigned.
        if (!bild.isEmpty())
            kategorie.ImageFromString(ShopPicture(bild));
    });
    return bool(root);
}

bool ToscScriptShop::ReadHerstellerList()
{
    HerstellerList.Clear();
    const pugi::xml_node root = GetData(QStringLiteral("action=read_hersteller"));
    ShopReadItems(root, HerstellerList, [](const pugi::xml_node &item, TShopHersteller &hersteller) {
        hersteller.ID = ShopKey(item, "ID", -1);
        hersteller.Name = ShopText(item, "NAME");
    });
    return bool(root);
}

bool ToscScriptShop::ReadArtikelList(bool withImages)
{
    ArtikelList.Clear();
    QString query = QStringLiteral("action=read_artikel&Language_ID=%1").arg(LanguageID);
    // Pictures are the default of the request. ReadArtikel needs no switch for it, since an absent
    // BILD is simply no picture.
    if (!withImages)
        query += QStringLiteral("&SkipImages=1");
    const pugi::xml_node root = GetData(query);
    ShopReadItems(root, ArtikelList,
                  [this](const pugi::xml_node &item, TShopArtikel &artikel) { ReadArtikel(item, artikel); });
    return bool(root);
}

void ToscScriptShop::ReadArtikel(const pugi::xml_node &item, TShopArtikel &artikel) const
{
    // The names are recorded because an absent element and an empty one read alike below; only
    // this list tells them apart.
    for (const pugi::xml_node &child : item.children())
        if (child.type() == pugi::node_element)
            artikel.Elements.append(QString::fromUtf8(child.name()));
    artikel.ID = ShopKey(item, "ID", -1);
    for (const TShopTextElement &text : kShopArtikelTexts)
        artikel.*text.Field = ShopText(item, text.Element);
    // One unreadable decimal raises, and the whole article is dropped with the fields already
    // filled.
    for (const TShopDecimalElement &decimal : kShopArtikelDecimals)
        artikel.*decimal.Field = ConvertBcd(ShopText(item, decimal.Element));
    artikel.Menge = ShopMenge(item);
    artikel.Status = ShopKey(item, "STATUS", 0);
    artikel.HerstellerID = ShopKey(item, "HERSTELLER_ID", 0);
    artikel.KategorieID = ShopKey(item, "KATEGORIE", 0);
    const QString bild = ShopText(item, "BILD");
    if (!bild.isEmpty())
        artikel.ImageFromString(ShopPicture(bild));
}

// An empty result covers both a refusal and a missing answer, as a null root has no status and its
// message is not "OK". The node is a handle into the parsed answer and no copy, so it is valid
// only as long as that document.
pugi::xml_node ToscScriptShop::AcceptedStatus(const pugi::xml_node &root)
{
    const pugi::xml_node status = root.child("STATUS_DATA");
    if (ShopText(status, "MESSAGE").compare(QLatin1String("OK"), Qt::CaseInsensitive) != 0)
        return {};
    return status;
}

int ToscScriptShop::WriteArtikel(TShopArtikel &artikel, int exportModus)
{
    ClearPostData();
    AddPostData(QStringLiteral("action"), QStringLiteral("write_artikel"));
    AddPostData(QStringLiteral("Language_ID"), QString::number(LanguageID));
    AddPostData(QStringLiteral("ExportModus"), ShopExportModusText(exportModus));
    AddPostData(QStringLiteral("Artikel_ID"), QString::number(artikel.ID));
    AddPostData(QStringLiteral("Artikel_Artikelnr"), artikel.Artikelnr);
    // A blank description is replaced by the article number in the request only; the article
    // itself keeps its text.
    AddPostData(QStringLiteral("Artikel_Bezeichnung"),
                Trim(artikel.Bezeichnung).isEmpty() ? artikel.Artikelnr : artikel.Bezeichnung);
    AddPostData(QStringLiteral("Artikel_Text"), artikel.Text);
    AddPostData(QStringLiteral("Artikel_Text1"), artikel.Text1);
    AddPostData(QStringLiteral("Artikel_Text2"), artikel.Text2);
    AddPostData(QStringLiteral("Artikel_Text3"), artikel.Text3);
    AddPostData(QStringLiteral("Artikel_Text4"), artikel.Text4);
    AddPostData(QStringLiteral("Artikel_Gewicht"), ReConvertBcd(artikel.Gewicht));
    AddPostData(QStringLiteral("Artikel_Preis"), ReConvertBcd(artikel.Preis));
    AddPostData(QStringLiteral("Artikel_Preis2"), ReConvertBcd(artikel.Preis2));
    AddPostData(QStringLiteral("Artikel_Preis3"), ReConvertBcd(artikel.Preis3));
    AddPostData(QStringLiteral("Artikel_Preis4"), ReConvertBcd(artikel.Preis4));
    AddPostData(QStringLiteral("Artikel_Menge"), QString::number(artikel.Menge));
    AddPostData(QStringLiteral("Artikel_Steuersatz"), artikel.Steuersatz);
    AddPostData(QStringLiteral("Artikel_Status"), QString::number(artikel.Status));
    AddPostData(QStringLiteral("Artikel_Kategorie_ID"), QString::number(artikel.KategorieID));
    AddPostData(QStringLiteral("Hersteller_ID"), QString::number(artikel.HerstellerID));
    const QString *freifelder[] = {&artikel.Freifeld1, &artikel.Freifeld2, &artikel.Freifeld3, &artikel.Freifeld4,
                                   &artikel.Freifeld5, &artikel.Freifeld6, &artikel.Freifeld7};
    // The field names count from 1 and the array from 0, so Freifeld1 is sent as
    // Artikel_Freifeld1. The bound must match the array's length.
    for (int i = 0; i < 7; ++i)
        AddPostData(QStringLiteral("Artikel_Freifeld%1").arg(i + 1), *freifelder[i]);
    AddPostData(QStringLiteral("Artikel_EAN"), artikel.EAN);
    const bool mitBild = ShopImageSendable(artikel.ImageDataType);
    // Kept in a variable because the same name is sent as a field, used for the file and compared
    // with the answer.
    const QString bildName = mitBild ? ShopArtikelBildName(artikel) : QString();
    if (mitBild) {
        AddPostData(QStringLiteral("Artikel_Bilddatei"), bildName);
        AddPostFile(QStringLiteral("artikel_image"), artikel.ImageData, bildName);
    }

    // Reset before the request, so that the early returns below do not leave the result of an
    // earlier write.
    artikel.BildErgebnis = sbeOhne;
    const pugi::xml_node status = AcceptedStatus(PostData());
    if (!status)
        return swrFailed;
    const QString mode = ShopText(status, "MODE").toUpper();
    // An unknown or missing mode counts as failed even when the message was "OK".
    const int result = mode == QLatin1String("NONE")      ? swrNone
                     : mode == QLatin1String("UPDATED")  ? swrUpdated
                     : mode == QLatin1String("INSERTED") ? swrInserted
                                                         : swrFailed;
    // Returns before the ID is assigned, so a failed write leaves the article's key as it was.
    if (result == swrFailed)
        return result;
    // Taken for swrNone as well: the article then learns the key of the one the shop kept.
    artikel.ID = ShopKey(status, "ID", 0);
    // The shop names the picture in its product only when it wrote the
    // product whole: a new one, or one overwritten.
    const bool bildGeschrieben = result == swrInserted || (result == swrUpdated && exportModus == semOverwrite);
    // An update with semPriceOnly stays at sbeOhne, because its answer says nothing about the
    // picture. For an inserted article, a format that cannot be sent gives sbeNichtGesendet, the
    // returned name "ArtA1.gif" for a sent "ArtA1.gif" gives sbeGesendet, and an empty or
    // different name gives sbeAbgelehnt.
    if (artikel.ImageDataType != sitNone && bildGeschrieben)
        artikel.BildErgebnis = !mitBild                                   ? sbeNichtGesendet
                               : ShopText(status, "BILDDATEI") == bildName ? sbeGesendet
                                                                          : sbeAbgelehnt;
    return result;
}

bool ToscScriptShop::WriteNewKategorie(TShopKategorie &kategorie)
{
    ClearPostData();
    AddPostData(QStringLiteral("action"), QStringLiteral("write_new_categorie"));
    AddPostData(QStringLiteral("Language_ID"), QString::number(LanguageID));
    AddPostData(QStringLiteral("Kategorie_Vater_ID"), QString::number(kategorie.ParentID));
    AddPostData(QStringLiteral("Kategorie_Name"), kategorie.Name);
    if (ShopImageSendable(kategorie.ImageDataType)) {
        // The script names the file itself, after the new key.
        AddPostFile(QStringLiteral("Kategorie_image"), kategorie.ImageData, QStringLiteral("dummy"));
        // The uploaded name "dummy" has no extension, so the script gets it as a separate field.
        AddPostData(QStringLiteral("Kategorie_Bildextension"), kategorie.Get_ImageDataExtension());
    }
    const pugi::xml_node root = PostData();
    // A refusal leaves the ID untouched while the method still returns true, so the result alone
    // does not show that the category was made.
    if (const pugi::xml_node status = AcceptedStatus(root))
        kategorie.ID = ShopKey(status, "ID", -1);
    return bool(root);
}

bool ToscScriptShop::WriteNewHersteller(TShopHersteller &hersteller)
{
    ClearPostData();
    AddPostData(QStringLiteral("action"), QStringLiteral("write_hersteller"));
    AddPostData(QStringLiteral("Hersteller_Name"), hersteller.Name);
    const pugi::xml_node root = PostData();
    // As with a category, the key changes only on acceptance; an accepted answer without a
    // readable ID sets it to -1.
    if (const pugi::xml_node status = AcceptedStatus(root))
        hersteller.ID = ShopKey(status, "ID", -1);
    return bool(root);
}
