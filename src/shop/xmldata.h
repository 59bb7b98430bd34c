#pragma once
// TXMLData: a field bag of the XML order import. An order document is read
// into bags of named values (an order, its three addresses, its positions);
// each bag declares its fields with their kinds, converts what is written
// into it by the definition's formats, and counts and logs what went wrong
// instead of raising.
//
// Writing a text into a declared field keeps the text and reads a decimal
// or date field's value from it; a text that does not convert leaves the
// value zero and counts an error. Writing a name the bag does not declare
// adds a text field of that name (it comes last in the field list) and a
// warning, and does not count as the bag being written: the takeover only
// uses an address that the definition filled in at least one declared field.
// Names are compared in any case. Bags belong to their engine's order list
// and live as long as it keeps them.

#include "base/bcd.h"
#include "model/xmlimportfields.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <memory>
#include <vector>

class TStringList;
class TXMLAtrImport;

// One named value of a bag.
struct TFieldItem {
    QString Name;
    TXMLFieldKind Kind = TXMLFieldKind::Text;
    bool Declared = false;
    QString Text;   // as received; a decimal's text follows its number whenever the number is set
    TBcd Bcd;       // zero until set
    QDate Date;     // null until set; whole days only
    bool Written = false;
    // The text last written into a decimal field was no number (a number
    // computed from it later does not make it one).
    bool NotANumber = false;
};

class TXMLData {
public:
    explicit TXMLData(TXMLAtrImport &engine);
    virtual ~TXMLData();
    TXMLData(const TXMLData &) = delete;
    TXMLData &operator=(const TXMLData &) = delete;

    // The class name the traces show ("TXMLAuftrag").
    virtual QString ClassName() const = 0;
    TXMLAtrImport &Engine() const { return FEngine; }

    // The text value; empty for a name the bag does not have.
    virtual QString GetValue(const QString &name) const;
    // Replaces the value (see the class comment).
    virtual void SetValue(const QString &name, const QString &text);
    // Zero for a name the bag does not have.
    TBcd Get_Bcds(const QString &name) const;
    // The number, its text with up to six decimals and the definition's
    // separator ("0" for zero).
    void Set_Bcds(const QString &name, const TBcd &value);
    // Null for a name the bag does not have or a date that did not convert.
    QDate Get_DateTimes(const QString &name) const;
    bool Get_ValueWritten(const QString &name) const;
    int FieldCount() const;
    QString Get_Names(int index) const;
    // The decimal fields whose text was no number, in the order they were written.
    QStringList NotNumbers() const;

    // Calls the bag's function; a name it does not know adds a warning.
    void Execute(const QString &name, const QString &argument);
    // Normalises the bag after the walk (replacement lists, salutations,
    // currency rate); every change goes through SetValue or Set_Bcds.
    virtual void Arrange() {}

    // The log lines joined by CR LF.
    QString LogText() const { return FLog.join(QStringLiteral("\r\n")); }
    int ErrorCount() const { return FErrorCount; }
    int WarningCount() const { return FWarningCount; }
    // Whether a declared field was written.
    bool Written() const { return FWritten; }

protected:
    // True when the bag knows the function.
    virtual bool DoExecute(const QString &name, const QString &argument);
    void DeclareFields(const QList<TXMLFieldDecl> &fields);
    void AddError(const QString &line);
    void AddWarning(const QString &line);
    // A non-empty value that the name=value list names is replaced by the
    // list's value.
    void ConvertByList(const QString &name, const TStringList &list);
    // The order's currency rate to apply: false when it wrote none; a rate
    // of zero counts an error in this bag and gives false as well.
    bool CurrencyRate(const TXMLData &order, TBcd &rate);

private:
    struct TLayout;
    // The declared fields' layout of a list, made once and shared by every
    // bag that declares that list.
    static const TLayout &LayoutOf(const QList<TXMLFieldDecl> &fields);

    // The layout's place of a declared name; -1 for any other.
    int SlotOf(const QString &name) const;
    // The field to read: a written one, a declared one as it stands before
    // any write, or null for a name the bag does not have.
    const TFieldItem *Find(const QString &name) const;
    const TFieldItem *FindAt(int slot, const QString &name) const;
    TFieldItem &AddItem(int slot, const TFieldItem &item);
    TFieldItem &ItemToWrite(const QString &name, TXMLFieldKind kind);
    void ReadValue(TFieldItem &item);

    TXMLAtrImport &FEngine;
    QStringList FLog;
    int FErrorCount = 0;
    int FWarningCount = 0;
    bool FWritten = false;
    // The declared fields live in the shared layout until they are first
    // written: a bag holds only the fields it was given (an order document's
    // positions fill a few of their many fields), each with its layout
    // slot, or -1 for a name that was not declared (these come last in the
    // field list, in the order they were made).
    struct TOwnItem {
        int Slot;
        TFieldItem Item;
    };
    const TLayout *FLayout = nullptr;
    // A bag's few values in the bag itself; a pointer to one lasts until
    // the next is added.
    QVarLengthArray<TOwnItem, 6> FItems;
    int FOwnFields = 0;           // items of slot -1
};
