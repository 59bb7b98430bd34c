#pragma once
// Export items: one column of an export. An item has a name (unique in its
// pipe without regard to case; the element name in XML, the header in HTML
// and office documents, the key in the settings file), a value kind, a size,
// an alignment and the flags the user sets in the wizard (exported, lock
// column, XML attribute). It yields the current row's value as display text
// (formatted, thousands separators) or as plain text value.
//
// Each export attaches a data object of its own kind to every item when it
// starts (TZNExportTextData for the text export, TZNExportDBData for the
// database exports); the item owns it and frees it with itself.

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class TField;
class TZNDBObject;

enum class TZNExportAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// Value kinds; the wizard shows them by the names of ZNExportFieldKindName.
enum TZNExportFieldKind : quint8 {
    efkNone = 0, efkText = 1, efkMemo = 2, efkInteger = 3, efkNumeric = 4, efkBinary = 5, efkBoolean = 6,
    efkDateTime = 7
};
QString ZNExportFieldKindName(int kind);

// Per-format data of an item.
class TZNExportBaseData {
public:
    virtual ~TZNExportBaseData() = default;
};

class TZNExportTextData : public TZNExportBaseData {
public:
    int Width = 0; // padded width of the column; 0 = no padding
};

class TZNExportDBData : public TZNExportBaseData {
public:
    int DstField = -1; // the destination column's position, -1 while unbound
    QString DstName;
};

class TZNExportBaseItem {
public:
    TZNExportBaseItem(const QString &name, int kind);
    virtual ~TZNExportBaseItem() = default;
    TZNExportBaseItem(const TZNExportBaseItem &) = delete;
    TZNExportBaseItem &operator=(const TZNExportBaseItem &) = delete;

    TZNExportAlignment Alignment = TZNExportAlignment::taLeftJustify;
    bool IsMark = false;
    QString Name;
    int FieldKind = efkNone;
    int Size = 0;
    bool IsLock = false;
    QString DisplayLabel;
    // The column's title in the list the export was started from; empty
    // for a column the list does not show. The address's group text takes
    // the name of the group column it stands in for.
    QString ListCaption;
    bool Selected = true;
    bool IsXMLTag = false;

    TZNExportBaseData *ZNExportData() const { return FData.get(); }
    void SetZNExportData(std::unique_ptr<TZNExportBaseData> data) { FData = std::move(data); }
    void FreeZNExportData() { FData.reset(); }
    // The format's data object, none when another format attached its own.
    template <class T>
    T *DataAs() const { return dynamic_cast<T *>(FData.get()); }

    virtual QString Get_AsString() const { return Get_DisplayText(); }
    virtual QString Get_DisplayText() const = 0;
    virtual QVariant Get_Value() const { return Get_DisplayText(); }
    QString Get_DisplayLabel() const { return DisplayLabel.isEmpty() ? Name : DisplayLabel; }
    // The name a user reads for the column: its title in the list, else its
    // label; the column's own name where the model gives it no label (or
    // "-", its mark of a column no window shows).
    QString ShownCaption() const;
    // The text value with machineReadable, else the display text.
    QString ValueText(bool machineReadable) const { return machineReadable ? Get_AsString() : Get_DisplayText(); }

private:
    std::unique_ptr<TZNExportBaseData> FData;
};

// A column of a dataset. Binding a field while the kind is still unset takes
// kind, alignment, size and label from the field; a missing field leaves the
// item empty (kind "-", empty values).
class TZNExportFieldItem : public TZNExportBaseItem {
public:
    TZNExportFieldItem(const QString &name, int kind, TField *field);

    TField *Field() const { return FField; }
    void Set_Field(TField *field);

    QString Get_AsString() const override;
    QString Get_DisplayText() const override;
    QVariant Get_Value() const override;

private:
    TField *FField = nullptr;
};

// The group column of address lists ("GRUPPE"): the group text of the
// current address. The addresses module brings the look-up (record number ->
// group text) as the service ServiceAdressGruppen of the module registry;
// without it the column stays empty. The item asks again only when the row
// changes.
class TZNExportAdrGruppeItem : public TZNExportBaseItem {
public:
    TZNExportAdrGruppeItem(const QString &name, TZNDBObject *addresses);
    QString Get_DisplayText() const override;

private:
    TZNDBObject *FAddresses;
    mutable qint64 FLastLfdnr = -1;
    mutable QString FLastText;
};
