// The text form of a free filter (TFilterItems::Data): "Count" and "Active",
// then per condition n the keys below with n appended, each written only when
// it differs from the default. Reading is strict: a text that is not exactly
// such lines raises EFilterError before the filter changes.

#include "db/znfilteritems.h"

#include "base/stringlist.h"
#include "base/zdstr.h"
#include "db/znfiltererror.h"
#include "db/znfiltervalues.h"

#include <QRegularExpression>
#include <map>
#include <optional>

namespace {

// The keys of one condition, in the order they are written.
const char *const kItemKeys[] = {"Level",     "Link",    "AsSQL",  "Not",    "Fieldname", "Tablename",
                                 "ValueType", "UpperField", "TrimField", "Op", "SValue",    "DValue",
                                 "BValue",    "NValue",  "IValue", "UpperValue", "SQLText", "MaxLength"};

// Bounds what ReadCount takes as a count at all; SetData then refuses a count above
// kFilterMaxConditions with a message of its own. Count=500 is therefore answered with the text
// about too many conditions, Count=10000 with the one about an invalid value.
constexpr int kMaxCount = 9999;
constexpr int kMaxTextLength = 32765; // the longest varchar

// False becomes an empty text, which AddLine leaves out; reading a missing flag gives false again.
QString Flag(bool value) { return value ? QStringLiteral("1") : QString(); }

// Appends the zero-based number of the condition to the key: "Op", 3 and "2" become "Op3=2". An
// empty value writes no line, and this is how defaults stay out of the text.
void AddLine(TStringList &lines, const QString &key, int index, const QString &value)
{
    if (!value.isEmpty())
        lines.Add(key + QString::number(index) + u'=' + value);
}

QString NonZero(qint64 value) { return value != 0 ? QString::number(value) : QString(); }

// A line break would split the line; a search value never needs one.
QString SingleLine(QString text)
{
    // The pairs go first, so that a CR LF becomes one blank and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

[[noreturn]] void Fail(const QString &detail)
{
    throw EFilterError(QStringLiteral("Der Filter kann nicht gelesen werden: %1").arg(detail));
}

// Being noreturn, it can stand as the last statement of functions with a result, such as
// ReadActive and TItemReader::Flag.
[[noreturn]] void BadValue(const QString &key, const QString &value, const QString &expected)
{
    Fail(QStringLiteral("Der Wert in %1=%2 ist ungültig, erwartet wird %3.").arg(key, value, expected));
}

// The lines of one condition: lower-case key name -> (key as written, value).
struct TItemLines {
    std::map<QString, std::pair<QString, QString>> Values;

    // Null means the text does not have the key, and the reader then uses the default. The pointer
    // leads into Values and must not outlive it.
    const std::pair<QString, QString> *Find(const char *name) const
    {
        const auto it = Values.find(QString::fromLatin1(name).toLower());
        return it == Values.end() ? nullptr : &it->second;
    }
};

// The sorted result of SplitLines, with values still unchecked. Count and Active are optional so
// that a missing line can be told from an empty value. Items is ordered by condition number;
// SetData relies on this to find the highest one.
struct TParsedText {
    std::optional<std::pair<QString, QString>> Count;
    std::optional<std::pair<QString, QString>> Active;
    std::map<int, TItemLines> Items;
};

bool IsItemKey(const QString &name)
{
    for (const char *key : kItemKeys)
        if (name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Sorts one line into its slot and refuses unknown and repeated keys. Count and Active carry no
// number, so they are tested before the numbered pattern, which would not match them.
void StoreLine(TParsedText &parsed, const QString &key, const QString &value)
{
    auto storeOnce = [&](std::optional<std::pair<QString, QString>> &slot) {
        if (slot)
            Fail(QStringLiteral("Die Angabe %1 kommt mehrfach vor.").arg(key));
        slot = std::make_pair(key, value);
    };
    if (key.compare(QLatin1String("Count"), Qt::CaseInsensitive) == 0)
        return storeOnce(parsed.Count);
    if (key.compare(QLatin1String("Active"), Qt::CaseInsensitive) == 0)
        return storeOnce(parsed.Active);

    // Splits "Level12" into "Level" and "12". Leading zeros are refused, so "Level01" is unknown
    // and cannot stand beside "Level1" as a second spelling of the same key. With at most four
    // digits the number always fits an int.
    static const QRegularExpression numbered(QStringLiteral("^([A-Za-z]+)(0|[1-9][0-9]{0,3})$"));
    const QRegularExpressionMatch m = numbered.match(key);
    if (!m.hasMatch() || !IsItemKey(m.captured(1)))
        Fail(QStringLiteral("Die Angabe %1 ist unbekannt.").arg(key));
    // The first key of a condition creates its entry, so the lines may come in any order and
    // conditions may be missing.
    TItemLines &item = parsed.Items[m.captured(2).toInt()];
    // emplace keeps an existing entry and reports the repetition. The map key is lower-case, so
    // "Op0" and "op0" count as the same key, while the message shows the spelling in the text.
    if (!item.Values.emplace(m.captured(1).toLower(), std::make_pair(key, value)).second)
        Fail(QStringLiteral("Die Angabe %1 kommt mehrfach vor.").arg(key));
}

TParsedText SplitLines(const QString &text)
{
    TStringList lines;
    lines.SetText(text);
    TParsedText parsed;
    for (int i = 0; i < lines.Count(); ++i) {
        const QString &line = lines[i];
        // Blank lines are skipped but still counted, so the line number in the message below
        // matches the text.
        if (line.trimmed().isEmpty())
            continue;
        // The first "=" separates, so a value may itself contain "=": "SValue0=a=b" gives the
        // value "a=b". A line without "=" or starting with it is refused.
        const qsizetype separator = line.indexOf(u'=');
        if (separator <= 0)
            Fail(QStringLiteral("Zeile %1 (%2) ist keine Angabe der Form Name=Wert.").arg(i + 1).arg(line.left(80)));
        // Blanks around the key are dropped, but the value is kept as written, because blanks can
        // belong to a search text. Readers for which blanks mean nothing trim for themselves.
        StoreLine(parsed, line.left(separator).trimmed(), line.mid(separator + 1));
    }
    return parsed;
}

// Count is required in a text that is not blank. The range is tested on the 64-bit value, before
// it is narrowed to int.
int ReadCount(const TParsedText &parsed)
{
    if (!parsed.Count)
        Fail(QStringLiteral("Die Anzahl der Bedingungen (Count) fehlt."));
    qint64 count = 0;
    if (!FilterTextToInt64(parsed.Count->second, count) || count < 0 || count > kMaxCount)
        BadValue(parsed.Count->first, parsed.Count->second, QStringLiteral("eine Anzahl von 0 bis %1").arg(kMaxCount));
    return int(count);
}

// A text without an Active line gives an active filter. J and N are taken in either case and with
// blanks around them; other values, the empty one included, are refused.
bool ReadActive(const TParsedText &parsed)
{
    if (!parsed.Active)
        return true;
    const QString value = parsed.Active->second.trimmed();
    if (value.compare(QLatin1String("J"), Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0)
        return false;
    BadValue(parsed.Active->first, parsed.Active->second, QStringLiteral("J oder N"));
}

// Reads the values of one condition's keys, each checked.
class TItemReader {
public:
    // Keeps a reference, so the lines must outlive the reader.
    explicit TItemReader(const TItemLines &lines) : FLines(lines) {}

    // A missing key gives 0. ReadItem passes the highest enum value as maxValue, so its casts to
    // the enum types cannot leave their range; the test comes before the narrowing to int.
    int Number(const char *name, int maxValue) const
    {
        const auto *line = FLines.Find(name);
        if (!line)
            return 0;
        qint64 value = 0;
        if (!FilterTextToInt64(line->second, value) || value < 0 || value > maxValue)
            BadValue(line->first, line->second, QStringLiteral("eine Zahl von 0 bis %1").arg(maxValue));
        return int(value);
    }

    // A missing key is false, but a key with an empty value, as in "Not0=", is an error.
    bool Flag(const char *name) const
    {
        const auto *line = FLines.Find(name);
        if (!line || line->second.trimmed() == QLatin1String("0"))
            return false;
        if (line->second.trimmed() == QLatin1String("1"))
            return true;
        BadValue(line->first, line->second, QStringLiteral("1 oder 0"));
    }

    QString Text(const char *name) const
    {
        const auto *line = FLines.Find(name);
        return line ? line->second : QString();
    }

    // A missing or empty name gives an empty text. Any other is checked untrimmed against
    // IsFilterIdentifier, so what is returned is exactly what was checked.
    QString Name(const char *name) const
    {
        const auto *line = FLines.Find(name);
        if (!line || line->second.isEmpty())
            return QString();
        if (!IsFilterIdentifier(line->second))
            BadValue(line->first, line->second, QStringLiteral("ein Tabellen- oder Feldname"));
        return line->second;
    }

    // A missing key gives an invalid date-time, which counts as no date. A key that is present
    // must hold a readable date: an empty value is refused, and Data does not write one.
    QDateTime DateTime(const char *name) const
    {
        const auto *line = FLines.Find(name);
        QDateTime value;
        if (line && !FilterTextToDateTime(line->second, value))
            BadValue(line->first, line->second, QStringLiteral("ein Datum wie 2026-12-13T14:05:09"));
        return value;
    }

    // The message shows the form with a point, but FilterTextToNumber also takes the German form
    // with a comma.
    TBcd Decimal(const char *name) const
    {
        const auto *line = FLines.Find(name);
        TBcd value;
        if (line && !FilterTextToNumber(line->second, value))
            BadValue(line->first, line->second, QStringLiteral("eine Zahl wie 1234.5"));
        return value;
    }

    qint64 Integer(const char *name) const
    {
        const auto *line = FLines.Find(name);
        qint64 value = 0;
        if (line && !FilterTextToInt64(line->second, value))
            BadValue(line->first, line->second, QStringLiteral("eine ganze Zahl"));
        return value;
    }

    // Undoes the comma text in which Data packs the lines of SQLText into one value.
    QStringList Lines(const char *name) const
    {
        const auto *line = FLines.Find(name);
        if (!line)
            return {};
        TStringList lines;
        lines.SetCommaText(line->second);
        return lines.ToQStringList();
    }

private:
    const TItemLines &FLines;
};

// Sets the fields of one condition; a key missing from the lines gives its default. An error in
// any value throws and leaves the item half filled, so SetData passes items of a temporary
// collection.
void ReadItem(const TItemLines &lines, TFilterItem &item)
{
    const TItemReader reader(lines);
    item.Level = reader.Number("Level", kFilterMaxLevel);
    // The range still includes the negated links, which are turned into plain ones below.
    const int link = reader.Number("Link", kFilterLinkCount - 1);
    item.NotOp = reader.Flag("Not");
    // The old negated links are a negated condition with a plain link.
    if (link == flAndNot || link == flOrNot)
        item.NotOp = true;
    // Together with the step above, flOrNot becomes flOr with NotOp set. A negated link and "Not"
    // set to 1 give a single negation; they do not cancel each other.
    item.Link = link == flOr || link == flOrNot ? flOr : flAnd;
    item.AsSQL = reader.Flag("AsSQL");
    item.FieldName = reader.Name("Fieldname");
    item.TableName = reader.Name("Tablename");
    item.ValueType = TFilterValueType(reader.Number("ValueType", kFilterValueTypeCount - 1));
    item.UpperField = reader.Flag("UpperField");
    item.TrimField = reader.Flag("TrimField");
    item.Op = TFilterOP(reader.Number("Op", kFilterOPCount - 1));
    item.SValue = reader.Text("SValue");
    item.DValue = reader.DateTime("DValue");
    item.BValue = reader.Flag("BValue");
    item.NValue = reader.Decimal("NValue");
    item.IValue = reader.Integer("IValue");
    item.UpperValue = reader.Flag("UpperValue");
    item.SQLText = reader.Lines("SQLText");
    item.MaxLength = reader.Number("MaxLength", kMaxTextLength);
}

} // namespace

QString FilterTooManyConditionsText(int count)
{
    return QStringLiteral("Der Filter hat %1 Bedingungen; ein Filter nimmt höchstens %2 auf.")
        .arg(FormatInt(count), FormatInt(kFilterMaxConditions));
}

// An empty filter gives an empty text, so its Active state is not in the text. Otherwise Count and
// Active come first, followed by the keys of each condition, numbered from 0: the first condition
// has "Level0", not "Level1".
QString TFilterItems::Data() const
{
    if (FItems.empty())
        return QString();
    TStringList lines;
    lines.Add(QStringLiteral("Count=%1").arg(Count()));
    lines.Add(FActive ? QStringLiteral("Active=J") : QStringLiteral("Active=N"));
    for (int n = 0; n < Count(); ++n) {
        const TFilterItem &item = *FItems[size_t(n)];
        AddLine(lines, QStringLiteral("Level"), n, NonZero(item.Level));
        AddLine(lines, QStringLiteral("Link"), n, NonZero(item.Link));
        AddLine(lines, QStringLiteral("AsSQL"), n, Flag(item.AsSQL));
        AddLine(lines, QStringLiteral("Not"), n, Flag(item.NotOp));
        AddLine(lines, QStringLiteral("Fieldname"), n, item.FieldName);
        AddLine(lines, QStringLiteral("Tablename"), n, item.TableName);
        AddLine(lines, QStringLiteral("ValueType"), n, NonZero(item.ValueType));
        AddLine(lines, QStringLiteral("UpperField"), n, Flag(item.UpperField));
        AddLine(lines, QStringLiteral("TrimField"), n, Flag(item.TrimField));
        AddLine(lines, QStringLiteral("Op"), n, NonZero(item.Op));
        // A line break in the search value is stored as a blank, so such a value does not read
        // back unchanged.
        AddLine(lines, QStringLiteral("SValue"), n, SingleLine(item.SValue));
        AddLine(lines, QStringLiteral("DValue"), n, FilterDateTimeToText(item.DValue));
        AddLine(lines, QStringLiteral("BValue"), n, Flag(item.BValue));
        // AddLine leaves out empty texts only, so a zero must be turned into one here.
        AddLine(lines, QStringLiteral("NValue"), n, item.NValue.IsZero() ? QString() : FilterNumberToText(item.NValue));
        AddLine(lines, QStringLiteral("IValue"), n, NonZero(item.IValue));
        AddLine(lines, QStringLiteral("UpperValue"), n, Flag(item.UpperValue));
        // The SQL may have several lines; as a comma text they fit into one value, which
        // TItemReader::Lines takes apart again.
        if (!item.SQLText.isEmpty())
            AddLine(lines, QStringLiteral("SQLText"), n, TStringList(item.SQLText).CommaText());
        AddLine(lines, QStringLiteral("MaxLength"), n, NonZero(item.MaxLength));
    }
    return lines.Text();
}

// Parses and checks the whole text, builds the conditions in a collection of its own and takes
// them over in the last step. A new check that can throw belongs before that step, or a refused
// text would leave the filter changed.
void TFilterItems::SetData(const QString &text)
{
    // A blank text removes the conditions but leaves Active as it is.
    if (text.trimmed().isEmpty()) {
        Clear();
        return;
    }
    const TParsedText parsed = SplitLines(text);
    const int count = ReadCount(parsed);
    // Tested before a condition is created, so a large Count costs no work in the loop below.
    if (count > kFilterMaxConditions)
        throw EFilterError(FilterTooManyConditionsText(count));
    const bool active = ReadActive(parsed);
    // Items is ordered by number, so looking at the highest one is enough. With Count=2 the
    // numbers 0 and 1 are allowed, and "Op2" is refused.
    if (!parsed.Items.empty() && parsed.Items.rbegin()->first >= count) {
        const TItemLines &surplus = parsed.Items.rbegin()->second;
        Fail(QStringLiteral("Die Angabe %1 gehört zu keiner Bedingung (Count=%2).")
                 .arg(surplus.Values.begin()->second.first)
                 .arg(count));
    }

    TFilterItems result;
    const TItemLines none;
    for (int n = 0; n < count; ++n) {
        // A condition below Count may have no line at all when all its values are defaults; it is
        // then read from the empty set and still added, so that the number of conditions matches
        // Count.
        const auto it = parsed.Items.find(n);
        ReadItem(it == parsed.Items.end() ? none : it->second, result.Add());
    }
    result.SetActive(active);
    // Assign copies the conditions and sets FCollection to this collection. Moving the vector
    // across instead would leave them pointing at the local result.
    Assign(result);
}
