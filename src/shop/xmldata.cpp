#include "shop/xmldata.h"

#include "base/stringlist.h"
#include "shop/xmlatrimportmod.h"

#include <QHash>
#include <QMutex>
#include <map>

namespace {

bool HasDigitOneToNine(const QString &text)
{
    for (const QChar c : text)
        if (c >= u'1' && c <= u'9')
            return true;
    return false;
}

QString DynamicFieldWarning(const QString &name, const QString &text)
{
    return QStringLiteral("Warnung: Dynamisches Feld zum Schreiben von %1=%2 verwendet").arg(name, text);
}

} // namespace

TXMLData::TXMLData(TXMLAtrImport &engine) : FEngine(engine) {}

TXMLData::~TXMLData() = default;

struct TXMLData::TLayout {
    std::vector<TFieldItem> Items; // every field declared, unwritten
    QHash<QString, int> Index;     // upper-cased name to its item
};

const TXMLData::TLayout &TXMLData::LayoutOf(const QList<TXMLFieldDecl> &fields)
{
    // The declaration lists are built once and live as long as the program.
    static QMutex guard;
    static std::map<const QList<TXMLFieldDecl> *, std::unique_ptr<TLayout>> layouts;
    const QMutexLocker lock(&guard);
    std::unique_ptr<TLayout> &layout = layouts[&fields];
    if (!layout) {
        layout = std::make_unique<TLayout>();
        for (const TXMLFieldDecl &field : fields) {
            const QString upper = field.Name.toUpper();
            if (layout->Index.contains(upper))
                continue; // the first declaration of a name counts
            layout->Index.insert(upper, int(layout->Items.size()));
            TFieldItem item;
            item.Name = field.Name;
            item.Kind = field.Kind;
            item.Declared = true;
            layout->Items.push_back(item);
        }
    }
    return *layout;
}

int TXMLData::SlotOf(const QString &name) const
{
    if (!FLayout)
        return -1;
    // Definitions mostly write the names as declared: upper case, found
    // without making an upper-cased copy first.
    auto found = FLayout->Index.constFind(name);
    if (found == FLayout->Index.cend())
        found = FLayout->Index.constFind(name.toUpper());
    return found == FLayout->Index.cend() ? -1 : *found;
}

const TFieldItem *TXMLData::Find(const QString &name) const
{
    return FindAt(SlotOf(name), name);
}

const TFieldItem *TXMLData::FindAt(int slot, const QString &name) const
{
    for (const TOwnItem &own : FItems)
        if (slot >= 0 ? own.Slot == slot : own.Slot < 0 && own.Item.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &own.Item;
    return slot >= 0 ? &FLayout->Items[size_t(slot)] : nullptr;
}

TFieldItem &TXMLData::AddItem(int slot, const TFieldItem &item)
{
    FItems.push_back({slot, item});
    if (slot < 0)
        ++FOwnFields;
    return FItems.back().Item;
}

void TXMLData::DeclareFields(const QList<TXMLFieldDecl> &fields)
{
    if (!FLayout && FItems.empty()) {
        // The usual case: a bag declares its one list in its constructor.
        FLayout = &LayoutOf(fields);
        return;
    }
    for (const TXMLFieldDecl &field : fields)
        if (!Find(field.Name)) {
            TFieldItem item;
            item.Name = field.Name;
            item.Kind = field.Kind;
            item.Declared = true;
            AddItem(-1, item);
        }
}

int TXMLData::FieldCount() const
{
    return (FLayout ? int(FLayout->Items.size()) : 0) + FOwnFields;
}

QString TXMLData::Get_Names(int index) const
{
    if (index < 0 || index >= FieldCount())
        return {};
    const int declared = FLayout ? int(FLayout->Items.size()) : 0;
    if (index < declared)
        return FLayout->Items[size_t(index)].Name;
    int own = index - declared;
    for (const TOwnItem &item : FItems)
        if (item.Slot < 0 && own-- == 0)
            return item.Item.Name;
    return {};
}

QStringList TXMLData::NotNumbers() const
{
    QStringList names;
    for (const TOwnItem &own : FItems)
        if (own.Item.NotANumber)
            names << own.Item.Name;
    return names;
}

QString TXMLData::GetValue(const QString &name) const
{
    const TFieldItem *item = Find(name);
    return item ? item->Text : QString();
}

TBcd TXMLData::Get_Bcds(const QString &name) const
{
    const TFieldItem *item = Find(name);
    return item ? item->Bcd : TBcd();
}

QDate TXMLData::Get_DateTimes(const QString &name) const
{
    const TFieldItem *item = Find(name);
    return item ? item->Date : QDate();
}

bool TXMLData::Get_ValueWritten(const QString &name) const
{
    const TFieldItem *item = Find(name);
    return item && item->Written;
}

// The field that a write goes to, emptied and marked written: a declared
// one marks the bag as written, any other name becomes (or stays) a field
// of its own and is warned about by the caller.
TFieldItem &TXMLData::ItemToWrite(const QString &name, TXMLFieldKind kind)
{
    const int slot = SlotOf(name);
    TFieldItem *item = const_cast<TFieldItem *>(FindAt(slot, name));
    if (slot >= 0 && item == &FLayout->Items[size_t(slot)]) {
        item = &AddItem(slot, *item); // the field's first write
    } else if (!item) {
        TFieldItem added;
        added.Name = name;
        added.Kind = kind;
        item = &AddItem(-1, added);
    }
    if (item->Declared)
        FWritten = true;
    item->Bcd = TBcd();
    item->Date = QDate();
    item->Written = true;
    return *item;
}

void TXMLData::SetValue(const QString &name, const QString &text)
{
    TFieldItem &item = ItemToWrite(name, TXMLFieldKind::Text);
    item.Text = text;
    item.NotANumber = false;
    if (!item.Declared)
        AddWarning(DynamicFieldWarning(name, text));
    else
        ReadValue(item);
}

// A value that does not convert is quoted as the document holds it: the
// text the conversion made of it (another separator put in, letters
// blanked) is not what the user finds in his file.
void TXMLData::ReadValue(TFieldItem &item)
{
    QString converted;
    switch (item.Kind) {
    case TXMLFieldKind::Text:
        break;
    case TXMLFieldKind::Decimal:
        if (!FEngine.TextToBcd(item.Text, item.Bcd, converted)) {
            item.Bcd = TBcd();
            item.NotANumber = true;
            AddError(QStringLiteral("Fehler: Nummernkonvertierung von %1 nicht möglich").arg(item.Text));
        }
        break;
    case TXMLFieldKind::Date:
        // An empty date of a shop database ("0000-00-00 00:00:00") is no error.
        if (!FEngine.TextToDate(item.Text, item.Date, converted) && HasDigitOneToNine(converted))
            AddError(QStringLiteral("Fehler: Datumkonvertierung von %1 nicht möglich").arg(item.Text));
        break;
    }
}

void TXMLData::Set_Bcds(const QString &name, const TBcd &value)
{
    TFieldItem &item = ItemToWrite(name, TXMLFieldKind::Decimal);
    item.Bcd = value;
    item.Text = FEngine.BcdToText(value);
    if (!item.Declared)
        AddWarning(DynamicFieldWarning(name, item.Text));
}

void TXMLData::Execute(const QString &name, const QString &argument)
{
    if (!DoExecute(name, argument))
        AddWarning(QStringLiteral("Warnung: Funktion %1(%2) nicht vorhanden").arg(name, argument));
}

bool TXMLData::DoExecute(const QString &, const QString &)
{
    return false;
}

void TXMLData::AddError(const QString &line)
{
    ++FErrorCount;
    FLog.append(line);
}

void TXMLData::AddWarning(const QString &line)
{
    ++FWarningCount;
    FLog.append(line);
}

void TXMLData::ConvertByList(const QString &name, const TStringList &list)
{
    const QString value = GetValue(name);
    if (value.isEmpty())
        return;
    const int index = list.IndexOfName(value);
    if (index >= 0)
        SetValue(name, list.ValueFromIndex(index));
}

bool TXMLData::CurrencyRate(const TXMLData &order, TBcd &rate)
{
    if (!order.Get_ValueWritten(QStringLiteral("UMRECHNUNGSKURS")))
        return false;
    rate = order.Get_Bcds(QStringLiteral("UMRECHNUNGSKURS"));
    if (!rate.IsZero())
        return true;
    AddError(QStringLiteral("Fehler: Beim Umrechnungskurs wurde 0 übergeben"));
    return false;
}
