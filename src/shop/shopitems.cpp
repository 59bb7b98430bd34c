/*
 * Recognises a picture's format from its leading bytes and implements the owning item lists of the
 * shop exchange. Picture items take their bytes from a database field or a byte array, and both
 * ways end in ImageFromString, which sets the data and its kind together. The lists hand out plain
 * pointers but keep ownership, so a pointer lasts until its item is deleted or the list is cleared
 * or destroyed.
 */
#include "shop/shopitems.h"

#include "base/exceptions.h"
#include "db/field.h"

int ShopImageType(const QByteArray &bytes)
{
    if (bytes.size() < 3)
        return sitNone;
    // The first byte becomes the low half, so the case values read backwards: "GI" is 47 49 and
    // gives 0x4947. The casts to quint8 keep bytes above 7F from being sign-extended.
    const quint16 word = quint16(quint8(bytes[0]) | (quint8(bytes[1]) << 8));
    switch (word) {
    case 0x4947: return sitGif;
    case 0xD8FF: return sitJpeg;
    case 0x0000: return sitIcon;
    case 0x4D42:
    case 0x0001: return sitBitmap;
    case 0x5089: return sitPng;
    default: return sitOther;
    }
}

QString ShopImageExtension(int imageType)
{
    switch (imageType) {
    case sitGif: return QStringLiteral(".gif");
    case sitJpeg: return QStringLiteral(".jpg");
    case sitIcon: return QStringLiteral(".ico");
    case sitBitmap: return QStringLiteral(".bmp");
    case sitPng: return QStringLiteral(".png");
    default: return QString();
    }
}

bool ShopImageSendable(int imageType)
{
    return imageType == sitGif || imageType == sitJpeg || imageType == sitBitmap || imageType == sitPng;
}

void TShopImageItem::ImageFromBlob(const TField *field)
{
    ImageFromString(field && field->DataType() == TFieldType::ftBlob && !field->IsNull() ? field->AsBytes()
                                                                                        : QByteArray());
}

void TShopImageItem::ImageFromString(const QByteArray &bytes)
{
    ImageData = bytes;
    ImageDataType = ShopImageType(bytes);
}

void TShopItems::Delete(int index)
{
    if (index < 0 || index >= count())
        throw ERangeError(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(index));
    FItems.erase(FItems.begin() + index);
}

int TShopItems::IndexOf(const TShopItem *item) const
{
    // Compares addresses, so another item with the same ID is not a match.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == item)
            return int(i);
    return -1;
}

TShopItem *TShopItems::Append(std::unique_ptr<TShopItem> item)
{
    // Each item has its own allocation, so growth of the vector moves the unique_ptrs and leaves
    // pointers returned earlier valid.
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

TShopItem *TShopItems::FindIdItem(qint32 id) const
{
    for (const auto &item : FItems)
        if (item->ID == id)
            return item.get();
    return nullptr;
}

TShopKategorie *TShopKategorieList::FindName(const QString &name, qint32 parentId) const
{
    for (int i = 0; i < count(); ++i) {
        TShopKategorie *kategorie = Get_Items(i);
        if (kategorie->ParentID == parentId && kategorie->Name.compare(name, Qt::CaseInsensitive) == 0)
            return kategorie;
    }
    return nullptr;
}

TShopHersteller *TShopHerstellerList::FindName(const QString &name) const
{
    for (int i = 0; i < count(); ++i)
        if (Get_Items(i)->Name.compare(name, Qt::CaseInsensitive) == 0)
            return Get_Items(i);
    return nullptr;
}
