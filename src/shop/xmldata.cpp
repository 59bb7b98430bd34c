#include "shop/xmldata.h"

#include "base/stringlist.h"
#include "shop/xmlatrimportmod.h"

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

TFieldItem *TXMLData::Find(const QString &name) const
{
    return FByName.value(name.toUpper(), nullptr);
}

TFieldItem &TXMLData::Add(const QString &name, TXMLFieldKind kind, bool declared)
{
    auto item = std::make_unique<TFieldItem>();
    item->Name = name;
    item->Kind = kind;
    item->Declared = declared;
    TFieldItem &added = *item;
    FFields.push_back(std::move(item));
    FByName.insert(name.toUpper(), &added);
    return added;
}

void TXMLData::DeclareFields(const QList<TXMLFieldDecl> &fields)
{
    FFields.reserve(FFields.size() + size_t(fields.size()));
    for (const TXMLFieldDecl &field : fields)
        Add(field.Name, field.Kind, true);
}

QString TXMLData::Get_Names(int index) const
{
    return index >= 0 && index < FieldCount() ? FFields[size_t(index)]->Name : QString();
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
    TFieldItem *item = Find(name);
    if (!item)
        item = &Add(name, kind, false);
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
    if (!item.Declared)
        AddWarning(DynamicFieldWarning(name, text));
    else
        ReadValue(item);
}

void TXMLData::ReadValue(TFieldItem &item)
{
    QString converted;
    switch (item.Kind) {
    case TXMLFieldKind::Text:
        break;
    case TXMLFieldKind::Decimal:
        if (!FEngine.TextToBcd(item.Text, item.Bcd, converted)) {
            item.Bcd = TBcd();
            AddError(QStringLiteral("Fehler: Nummernkonvertierung von %1 nicht möglich").arg(converted));
        }
        break;
    case TXMLFieldKind::Date:
        // An empty date of a shop database ("0000-00-00 00:00:00") is no error.
        if (!FEngine.TextToDate(item.Text, item.Date, converted) && HasDigitOneToNine(converted))
            AddError(QStringLiteral("Fehler: Datumkonvertierung von %1 nicht möglich").arg(converted));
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
