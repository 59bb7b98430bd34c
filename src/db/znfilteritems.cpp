#include "db/znfilteritems.h"

#include "base/codepage.h"
#include "base/savefile.h"
#include "base/stringlist.h"
#include "db/rawcondition.h"
#include "db/znfiltererror.h"

#include <QFile>
#include <optional>

namespace {

// A filter file is a few lines per condition; anything far larger is not one.
constexpr qint64 kMaxFilterFileSize = 4 * 1024 * 1024;

} // namespace

TFilterItem &TFilterItems::Add()
{
    FItems.push_back(std::make_unique<TFilterItem>());
    FItems.back()->FCollection = this;
    return *FItems.back();
}

TFilterItem &TFilterItems::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw ERangeError(QStringLiteral("Filterbedingung %1 gibt es nicht (Anzahl %2).").arg(index).arg(Count()));
    return *FItems[size_t(index)];
}

int TFilterItems::IndexOf(const TFilterItem *item) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == item)
            return int(i);
    return -1;
}

void TFilterItems::Delete(int index)
{
    Items(index); // range check
    FItems.erase(FItems.begin() + index);
}

void TFilterItems::Move(int fromIndex, int toIndex)
{
    Items(fromIndex);
    Items(toIndex);
    std::unique_ptr<TFilterItem> item = std::move(FItems[size_t(fromIndex)]);
    FItems.erase(FItems.begin() + fromIndex);
    FItems.insert(FItems.begin() + toIndex, std::move(item));
}

void TFilterItems::Assign(const TFilterItems &source)
{
    if (&source == this)
        return;
    std::vector<std::unique_ptr<TFilterItem>> items;
    for (const auto &item : source.FItems) {
        items.push_back(std::make_unique<TFilterItem>(*item));
        items.back()->FCollection = this;
    }
    FItems = std::move(items);
    FActive = source.FActive;
}

// Brackets follow the levels: deeper levels open brackets, shallower ones
// close them. A condition without SQL is left out with its link; when it
// would have opened a bracket, its link joins the bracket to what went
// before ("a or (<incomplete> and c)" becomes "a or (c)").
QString TFilterItems::SQL() const
{
    if (FItems.empty() || !FActive)
        return QString();
    QString text;
    int depth = 0;
    bool anyCondition = false;
    std::optional<TFilterLink> bracketLink;
    for (const auto &item : FItems) {
        const QString condition = item->SQL();
        const int level = qMax(item->Level, 0);
        if (condition.isEmpty()) {
            if (!bracketLink && level > depth)
                bracketLink = item->Link;
            continue;
        }
        for (; depth > level; --depth)
            text += u')';
        const TFilterLink link = bracketLink && level > depth ? *bracketLink : item->Link;
        bracketLink.reset();
        if (anyCondition)
            text += u' ' + FilterLinkSQL(link) + u' ';
        for (; depth < level; ++depth)
            text += u'(';
        // SQL a user wrote stays in its own brackets: an open quote or comment
        // cannot reach the next condition, nor a "--" comment swallow it.
        text += item->IsRawSQL() ? RawConditionInBrackets(condition) : condition;
        anyCondition = true;
    }
    for (; depth > 0; --depth)
        text += u')';
    return text;
}

void TFilterItems::SetParams(TParams &params) const
{
    if (FItems.empty() || !FActive)
        return;
    for (const auto &item : FItems)
        item->SetParam(params);
}

bool TFilterItems::HasRawSQL() const
{
    return !RawSQL().isEmpty();
}

QStringList TFilterItems::RawSQL() const
{
    QStringList conditions;
    if (!FActive)
        return conditions;
    for (const auto &item : FItems)
        if (item->IsRawSQL())
            conditions << item->SQL();
    return conditions;
}

QString TFilterItems::DataLine() const
{
    TStringList lines;
    lines.SetText(Data());
    return lines.CommaText();
}

void TFilterItems::SetDataLine(const QString &line)
{
    if (line.contains(u'\n') || line.contains(u'\r')) {
        SetData(line);
        return;
    }
    TStringList lines;
    lines.SetCommaText(line);
    SetData(lines.Text());
}

void TFilterItems::LoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Datei %1 kann nicht geöffnet werden. %2").arg(fileName, file.errorString()));
    if (file.size() > kMaxFilterFileSize)
        throw EFilterError(QStringLiteral("Die Datei %1 ist keine Filterdatei: Sie ist zu groß.").arg(fileName));
    const QString text = FromAnsi(file.readAll());
    try {
        SetData(text);
    } catch (const EFilterError &e) {
        throw EFilterError(QStringLiteral("Die Filterdatei %1 kann nicht gelesen werden. %2").arg(fileName, e.Message()));
    }
}

void TFilterItems::SaveToFile(const QString &fileName) const
{
    WriteSaveFile(fileName, ToAnsiFileText(Data()));
}
