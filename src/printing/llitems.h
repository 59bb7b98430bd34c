#pragma once
// The report items of the print-data objects (TLLBaseItem, llbaseitem.h):
//   TLLFieldItem    the value of a dataset field; its type follows the
//                   field (numbers, yes/no, pictures of blobs, else text);
//                   decimal fields offer the second currency
//   TLLConstItem    a text the print-data class sets
//   TLLNumericItem  an exact decimal the print-data class sets
//   TLLGrafikItem   a picture from a blob or the bytes of a picture file

#include "base/bcd.h"
#include "printing/llbaseitem.h"

#include <QImage>

class TField;

class TLLFieldItem : public TLLBaseItem {
public:
    // A non-zero type replaces the one the field gives.
    TLLFieldItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name, TField *field,
                 qint32 type = 0);

    TField *Field() const { return FField; }
    // Binds the field and takes its type and offer flags.
    void Set_Field(TField *field);
    QImage Bitmap;
    // Not enabled: the value is the empty text (pictures excepted).
    bool Enabled = true;

    void Define() override;
    QString Get_TEXT() const override;

private:
    void DefinePicture();
    TField *FField = nullptr;
};

class TLLConstItem : public TLLBaseItem {
public:
    TLLConstItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name, const QString &value,
                 qint32 type = 0);
    QString Value;
    void Define() override { DefineValue(Value); }
    QString Get_TEXT() const override { return Value; }
};

class TLLNumericItem : public TLLBaseItem {
public:
    TLLNumericItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name, const TBcd &value,
                   qint32 type);
    TBcd Value;
    // Without a value the item defines the empty text.
    bool HasValue = true;
    void Define() override;
    QString Get_TEXT() const override;
};

class TLLGrafikItem : public TLLBaseItem {
public:
    // Loads the picture of the blob field when one is given.
    TLLGrafikItem(TCustomDrucken *owner, bool isVariable, bool isField, const QString &name, TField *blobField);
    QImage Bitmap;
    // Only blob fields; NULL or unreadable data clear the picture.
    void LoadFromField(TField *field);
    // The bytes of a picture file; empty or unreadable data clear it.
    void LoadFromString(const QByteArray &data);
    void Define() override;
};
