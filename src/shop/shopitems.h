#pragma once
// The items a web shop exchanges with the program: articles, categories,
// manufacturers and languages, each in a list that owns them, and the
// pictures of articles and categories.
//
//   TShopKategorieList kategorien;
//   TShopKategorie *k = kategorien.Add();
//   k->ID = 7; k->Name = "Kabel"; k->ParentID = 3;
//   kategorien.FindName("KABEL", 3) == k;
//
// A picture is held as its bytes; its kind comes from the first two bytes
// (ImageDataType below) once there are at least three of them.

#include "base/bcd.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TField;

// Picture kinds (ImageDataType).
enum TShopImageType : int {
    sitNone = 0,   // no data, or fewer than 3 bytes
    sitGif = 1,    // "GI"
    sitJpeg = 2,   // FF D8
    sitIcon = 3,   // 00 00
    sitBitmap = 4, // "BM" or 01 00
    sitOther = 5,
    sitPng = 6,    // 89 "P"
};

int ShopImageType(const QByteArray &bytes);
// ".gif", ".jpg", ".ico", ".bmp", ".png"; "" for none and other.
QString ShopImageExtension(int imageType);
// Whether the shop's script takes pictures of the kind: GIF, JPEG, PNG and
// bitmaps; icons and other kinds it refuses, so they are not sent.
bool ShopImageSendable(int imageType);

class TShopItem {
public:
    virtual ~TShopItem() = default;
    qint32 ID = 0; // the shop's own key
};

// An item with a picture.
class TShopImageItem : public TShopItem {
public:
    QByteArray ImageData;
    int ImageDataType = sitNone;

    // Drops the old picture; takes the field's bytes when it is a binary
    // blob field (not a memo) that is not NULL.
    void ImageFromBlob(const TField *field);
    // Drops the old picture; takes the bytes (none for empty bytes).
    void ImageFromString(const QByteArray &bytes);
    QString Get_ImageDataExtension() const { return ShopImageExtension(ImageDataType); }
};

// What became of an article's picture in its last write to the shop.
enum TShopBildErgebnis : int {
    sbeOhne = 0,          // the article has no picture, or the write did not touch it
    sbeGesendet = 1,      // sent and stored
    sbeNichtGesendet = 2, // of a kind the shop cannot take: not sent
    sbeAbgelehnt = 3,     // sent, but the shop did not store it
};

class TShopArtikel : public TShopImageItem {
public:
    qint64 LfdNr = 0; // the program's article; the wizard's, not the shop's
    QString Artikelnr, Bezeichnung, Bilddatei, EAN;
    QString Freifeld1, Freifeld2, Freifeld3, Freifeld4, Freifeld5, Freifeld6, Freifeld7;
    TBcd Gewicht, Preis, Preis2, Preis3, Preis4;
    qint32 HerstellerID = 0;
    qint32 KategorieID = 0;
    qint64 Menge = 0;
    int Status = 0;
    QString Steuersatz;
    QString Text, Text1, Text2, Text3, Text4;
    int BildErgebnis = sbeOhne; // TShopBildErgebnis, set by WriteArtikel

    // The elements the shop's answer carried for this article ("EAN",
    // "TEXT1", ...): a field whose element did not come holds no value of
    // the shop, and an import leaves the program's value alone.
    QStringList Elements;
    bool Carried(const QString &element) const { return Elements.contains(element); }
};

class TShopKategorie : public TShopImageItem {
public:
    QString Name;
    qint32 ParentID = 0; // 0: top level
};

class TShopHersteller : public TShopItem {
public:
    QString Name;
};

class TShopLanguage : public TShopItem {
public:
    QString Code;
    QString Name;
};

struct TShopVersion {
    int Major = 0;
    int Minor = 0;
};

// A list that owns its items.
class TShopItems {
public:
    virtual ~TShopItems() = default;
    void Clear() { FItems.clear(); }
    int count() const { return int(FItems.size()); }
    void Delete(int index);
    int IndexOf(const TShopItem *item) const;

protected:
    TShopItem *Append(std::unique_ptr<TShopItem> item);
    TShopItem *Item(int index) const { return FItems.at(size_t(index)).get(); }
    TShopItem *FindIdItem(qint32 id) const;

private:
    std::vector<std::unique_ptr<TShopItem>> FItems;
};

template <typename T>
class TShopItemList : public TShopItems {
public:
    T *Add() { return static_cast<T *>(Append(std::make_unique<T>())); }
    T *Get_Items(int index) const { return static_cast<T *>(Item(index)); }
    // The first item with that key; nullptr when there is none.
    T *FindId(qint32 id) const { return static_cast<T *>(FindIdItem(id)); }
};

class TShopArtikelList : public TShopItemList<TShopArtikel> {};

class TShopKategorieList : public TShopItemList<TShopKategorie> {
public:
    // The first category below that parent whose name equals the text in any case.
    TShopKategorie *FindName(const QString &name, qint32 parentId) const;
};

class TShopHerstellerList : public TShopItemList<TShopHersteller> {
public:
    // The first manufacturer whose name equals the text in any case.
    TShopHersteller *FindName(const QString &name) const;
};

class TShopLanguageList : public TShopItemList<TShopLanguage> {};
