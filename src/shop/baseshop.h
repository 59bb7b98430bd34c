#pragma once
// TBaseShop: the program's half of the exchange with a web shop, one HTTP or
// HTTPS request per action to the PHP script the program carries, answered
// with ISO-8859-1 XML. The operations are ToscScriptShop's (oscscriptshop.h);
// this base holds the lists, the settings, the requests and their failures.
//
//   ToscScriptShop shop;
//   shop.Set_URL(url); shop.User = user; shop.Password = password;
//   shop.ScriptKey = key;
//   if (!shop.InitShop(typ) || !shop.CheckVersion()) MsgError(shop.LastError);
//
// Requests go to URL, a "/" unless it ends in one, and ScriptName; a GET adds
// "?" and its query. Every request carries the script key and, for an
// xt:Commerce shop, the user and the MD5 digest of the password in headers,
// never in the address (ShopKeyHeader ... below), and Basic authentication
// with User and Password when one of them is set.
//
// An answer that begins with "<?xml" is read as the document; its root is
// the result. Anything else fails with LastError "Bei dem Scriptaufruf ist
// ein Fehler aufgetreten: ..." holding the answer. A failed request (no
// connection, HTTP status 400 and above, TLS, an XML document that cannot be
// read) sets LastError with the exception's class, text and the answer so
// far, writes "Shopinterface_Getdataerror" or "Shopinterface_Postdata_Error"
// to the diagnosis log and drops the HTTP client, so the next request starts
// a new one (without the old cookies). Nothing is shown but the script's
// diagnosis answer (root "DEBUG"), as a message box.

#include "base/bcd.h"
#include "base/exceptions.h"
#include "base/zdhttpget.h"
#include "shop/shopitems.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <pugixml.hpp>

// An answer that declares itself XML but cannot be read as such.
TESSARO_EXCEPTION(EShopXMLError, Exception)

// The request headers the carried script reads.
inline constexpr char ShopKeyHeader[] = "X-Shop-Key";           // the slot's script key
inline constexpr char ShopUserHeader[] = "X-Shop-User";         // xt:Commerce user, Windows-1252 percent-encoded
inline constexpr char ShopPasswordHeader[] = "X-Shop-Password"; // xt:Commerce: MD5 of the password, lowercase hex

// "Bei dem Scriptaufruf ist ein Fehler aufgetreten: ..." around a reason.
QString ShopScriptError(const QString &reason);

class TBaseShop {
public:
    TBaseShop();
    virtual ~TBaseShop();
    TBaseShop(const TBaseShop &) = delete;
    TBaseShop &operator=(const TBaseShop &) = delete;

    virtual int WriteArtikel(TShopArtikel &artikel, int exportModus) = 0;
    virtual bool WriteNewKategorie(TShopKategorie &kategorie) = 0;
    virtual bool ReadKategorieList() = 0;
    virtual bool ReadLanguageList() = 0;
    virtual bool ReadVersion() = 0;
    virtual bool InitShop(const QString &shopType) = 0;
    virtual bool ReadArtikelList(bool withImages) = 0;
    virtual bool ReadHerstellerList() = 0;
    virtual bool WriteNewHersteller(TShopHersteller &hersteller) = 0;

    // True when ReadVersion succeeded and the shop runs at least the
    // required script version.
    bool CheckVersion();

    TShopArtikelList ArtikelList;
    TShopKategorieList KategorieList;
    TShopHerstellerList HerstellerList;
    TShopLanguageList LanguageList;
    int LanguageID = 2;
    QString LastError;
    QString User;
    QString Password; // plain: the digest is made per request
    QString ScriptKey; // the slot's key the carried script was given
    // The authorities (PEM) an HTTPS shop is checked against in place of the system's.
    QByteArray CaCertificates;
    TShopVersion ShopVersion;
    QString ScriptText;
    QString ScriptName;
    int ScriptVersionMajor = 1;
    int ScriptVersionMinor = 0;

    const QString &URL() const { return FURL; }
    // Drops the HTTP client, so the next request makes one for the address.
    void Set_URL(const QString &url);
    // The request address of a GET with that query (none: of a POST).
    QUrl RequestUrl(const QString &query) const;

    // One GET with the query; the root of the XML answer, a null node on
    // failure (LastError set).
    pugi::xml_node GetData(const QString &query);
    // One POST of the form built since ClearPostData.
    pugi::xml_node PostData();
    void ClearPostData() { FPostData.clear(); }
    // A form field; the text goes as Windows-1252, as the shop reads it.
    void AddPostData(const QString &name, const QString &value);
    void AddPostFile(const QString &name, const QByteArray &data, const QString &fileName);
    // The raw answer of the last request as text; empty when none came.
    QString Get_XMLResult() const;

    // A decimal of the shop ("12.5"): empty is zero; anything that is not a
    // number raises EStBCDError.
    TBcd ConvertBcd(const QString &text) const;
    // Six decimals with ".", "0" for zero.
    QString ReConvertBcd(const TBcd &value) const;

    // Reads the version the script text requires: 1.0, changed by the lines
    // "$version_major = n;" and "$version_minor = n;".
    void ReadScriptVersion();

protected:
    // The xt:Commerce login goes with every request.
    bool FSendLogin = false;

private:
    TzdHttpClient &Http();
    void CloseHttp();
    pugi::xml_node AnswerRoot();
    // The answer as far as it is shown in a message; a huge one is cut.
    QString AnswerExcerpt() const;

    QString FURL;
    QList<THttpFormPart> FPostData;
    QByteArray FAnswer;
    pugi::xml_document FDocument;
    std::unique_ptr<TzdHttpClient> FHttp;
};

// Integer of an answer element: the default when it is empty or no number.
qint64 ShopInteger(const pugi::xml_node &item, const char *element, qint64 defaultValue);
// The text of an answer element; a missing element reads as empty.
QString ShopText(const pugi::xml_node &item, const char *element);
