/*
 * Turns free-form address text into items and writes them back. SetEMailAddresses cuts a list text
 * into single addresses and gives each to Add, whose SetText lets FromArpa part address and name;
 * SetAddress then derives the Unicode and the ACE form together. GetEMailAddresses goes the other
 * way, one text per item. Lower-casing acts when Address or AceAddress is read, not on the stored
 * text, so GetText and GetTextFmt show the stored case. The list holds its items by pointer, so a
 * reference from Add stays valid while the list grows, until that item is deleted.
 */
#include "importtool/mail/zdemailaddress.h"

#include "importtool/mail/zdidn.h"

#include "db/prgdata.h"

namespace {

// The full stop and letters outside ASCII are not in the set, so GetText puts names such as "Dr.
// Hans" or "Müller" in quotes.
bool IsAtomChar(QChar c)
{
    static const QString atom =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890!#$%&'*+-/=?_`{}|~");
    return atom.contains(c);
}

bool IsAtomText(const QString &text, bool blanksToo)
{
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return IsAtomChar(c) || (blanksToo && c == u' '); });
}

QString Quoted(const QString &text)
{
    QString escaped = text;
    // Backslashes have to be doubled first; in the other order the ones just set before the quotes
    // would be doubled too.
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

// The labels of a domain, each turned, joined by "." without a trailing one.
QString JoinLabels(const QString &domain, QString (*turn)(const QString &))
{
    QStringList labels = SplitDomains(domain);
    for (QString &label : labels)
        label = turn(label);
    // SplitDomains drops one empty label at the end but keeps those before it: "a.." gives "a" and
    // "", joined to "a.", and the chop leaves "a".
    QString joined = labels.join(u'.');
    if (joined.endsWith(u'.'))
        joined.chop(1);
    return joined;
}

// Escaped backslashes become single ones; every other backslash goes, the
// character it escaped stays.
QString Unescaped(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'\\') {
            out += u'\\';
            // The second backslash is skipped so that it does not start an escape of its own: four
            // backslashes become two.
            ++i;
        }
    }
    return out;
}

bool IsBlankText(const QString &text)
{
    return text.trimmed().isEmpty();
}

QString TrimmedLeft(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.mid(i);
}

} // namespace

// ---- utilities -----------------------------------------------------------------

QString ExtractLocal(const QString &address)
{
    const qsizetype at = address.indexOf(u'@');
    return at < 0 ? QString() : address.left(at);
}

QString ExtractDomain(const QString &address)
{
    const qsizetype at = address.indexOf(u'@');
    return at < 0 ? QString() : address.mid(at + 1);
}

QStringList SplitDomains(const QString &domain)
{
    QStringList labels;
    QString label;
    int brackets = 0;
    for (const QChar c : domain) {
        if (c == u'[')
            ++brackets;
        else if (c == u']' && brackets > 0)
            --brackets;
        if (c == u'.' && brackets == 0) {
            labels += label;
            label.clear();
        } else {
            label += c;
        }
    }
    // An empty rest adds no label: "a.b." gives two labels and an empty domain gives none.
    if (!label.isEmpty())
        labels += label;
    return labels;
}

QString FormatAddrReal(const QString &address, const QString &name)
{
    if (name == address)
        return address;
    if (name.isEmpty())
        return address;
    // The trim matters for an empty address, where the result is "(name)" without the leading
    // blank.
    return (address + QStringLiteral(" (") + name + u')').trimmed();
}

void FromArpa(const QString &text, QString &address, QString &name, bool nameFromAddress)
{
    // Both results are cleared before the text is read, so the caller must not pass the same
    // string as text and as a result.
    address.clear();
    name.clear();
    const QString t = text.trimmed();
    if (t.isEmpty())
        return;
    if (t.endsWith(u'>')) {
        const qsizetype lt = t.lastIndexOf(u'<');
        if (lt < 0)
            return;
        address = t.mid(lt + 1, t.size() - lt - 2).trimmed();
        name = t.left(lt).trimmed();
    } else if (t.endsWith(u')')) {
        qsizetype open = t.lastIndexOf(u'(');
        // "a@b (Name (Firma))": the name runs from the outer parenthesis.
        if (open > 0) {
            // The search must not start at -1, which Qt reads as the last character; the test
            // above keeps out an opening parenthesis at position 0.
            const qsizetype outer = t.lastIndexOf(u'(', open - 1);
            if (outer >= 0)
                open = outer;
        }
        if (open >= 0) {
            name = t.mid(open + 1, t.size() - open - 2).trimmed();
            address = t.left(open).trimmed();
        } else {
            address = t;
        }
    } else {
        const qsizetype q1 = t.indexOf(u'"');
        const qsizetype q2 = q1 < 0 ? -1 : t.indexOf(u'"', q1 + 1);
        if (q2 > q1) {
            // The name keeps its quotes here, as the loop below strips them together with those of
            // the other forms.
            name = t.mid(q1, q2 - q1 + 1).trimmed();
            address = (t.left(q1) + t.mid(q2 + 1)).trimmed();
        } else {
            address = t;
        }
    }
    // Quotes may be nested, so "'Hans'" inside double quotes also ends as Hans. The size test
    // keeps a lone quote from counting as a pair.
    while (name.size() > 1
           && ((name.startsWith(u'"') && name.endsWith(u'"')) || (name.startsWith(u'\'') && name.endsWith(u'\''))))
        name = name.mid(1, name.size() - 2);
    name = name.trimmed();
    if (!address.isEmpty())
        name.remove(address);
    // Escapes are resolved after the quote loop, which would otherwise strip quotes that were
    // escaped and belong to the name.
    name = Unescaped(name.trimmed()).trimmed();
    name.remove(QStringLiteral("<>"));
    name = name.trimmed();
    name.remove(QStringLiteral("()"));
    name = name.trimmed();
    address.remove(u'<').remove(u'>');
    if (name.startsWith(u'(')) {
        name.remove(0, 1);
        if (name.endsWith(u')'))
            name.chop(1);
        name = name.trimmed();
    }
    // A text without "@" counts as a name: "Team" gives the name "Team" and no address. With a
    // name beside it, as in "Hans <hm>", the address "hm" stays.
    if (!address.contains(u'@') && name.isEmpty()) {
        name = address;
        address.clear();
    }
    if (nameFromAddress && name.isEmpty())
        name = address;
}

QString GetLocalIP()
{
    return LocalIPAddress();
}

// ---- item ------------------------------------------------------------------------

QString TzdEMailAddressItem::Address() const
{
    return ForceLowerCase ? FAddress.toLower() : FAddress;
}

QString TzdEMailAddressItem::AceAddress() const
{
    return ForceLowerCase ? FAceAddress.toLower() : FAceAddress;
}

QString TzdEMailAddressItem::Domain() const
{
    return ExtractDomain(Address());
}

void TzdEMailAddressItem::SetAddress(const QString &text)
{
    // Replaced before the two forms are made, so that both speak of the same domain; the local
    // part changes as well.
    const QString address = QString(text).replace(u'ß', QStringLiteral("ss"));
    FAddress = GetIdnAddressOf(address);
    FAceAddress = GetAceAddressOf(address);
}

QString TzdEMailAddressItem::GetIdnAddressOf(const QString &text)
{
    const QString local = ExtractLocal(text);
    // A text without a local part, a bare domain included, comes back as it is; GetAceAddressOf
    // does convert a bare domain.
    if (local.isEmpty())
        return text;
    return local + u'@' + JoinLabels(ExtractDomain(text), AceToUnicode);
}

QString TzdEMailAddressItem::GetAceAddressOf(const QString &text)
{
    const QString domain = text.contains(u'@') ? ExtractDomain(text) : text;
    // The check looks at the domain alone, so characters of the local part do not bring on a
    // conversion.
    if (!Punycode_NeedToEncode(domain))
        return text;
    const QString local = ExtractLocal(text);
    return (local.isEmpty() ? QString() : local + u'@') + JoinLabels(domain, IdnToAscii);
}

QString TzdEMailAddressItem::ConvertAddress() const
{
    if (FAddress.isEmpty())
        return FName.isEmpty() ? QString() : QStringLiteral("<>");
    const qsizetype at = FAddress.lastIndexOf(u'@');
    QString local = at < 0 ? QString() : FAddress.left(at);
    const QString rest = at < 0 ? QString() : FAddress.mid(at);
    const auto outside = std::find_if(local.begin(), local.end(), [](QChar c) { return !IsAtomChar(c); });
    if (outside != local.end() && *outside != u'.')
        return u'<' + Quoted(local) + rest + u'>';
    return FName.isEmpty() ? local + rest : u'<' + local + rest + u'>';
}

QString TzdEMailAddressItem::GetText() const
{
    // A name that differs from the address at most in case is left out, but as it is not empty,
    // ConvertAddress still writes the angle brackets.
    if (FName.isEmpty() || FName.compare(FAddress, Qt::CaseInsensitive) == 0)
        return ConvertAddress();
    if (IsAtomText(FName, true))
        return FName + u' ' + ConvertAddress();
    return Quoted(FName) + u' ' + ConvertAddress();
}

QString TzdEMailAddressItem::GetTextFmt() const
{
    return FormatAddrReal(FAddress, FName);
}

void TzdEMailAddressItem::SetText(const QString &text)
{
    FName.clear();
    QString address;
    // The address goes into a local because SetAddress has to derive both stored forms from it.
    FromArpa(text, address, FName);
    SetAddress(address);
}

void TzdEMailAddressItem::AssignTo(TzdEMailAddressItem &item) const
{
    // ForceLowerCase is not copied; the target keeps its own setting.
    item.FAddress = FAddress;
    item.FAceAddress = FAceAddress;
    item.FName = FName;
}

// ---- list ------------------------------------------------------------------------

TzdEMailAddressItem &TzdEMailAddressList::GetItem(int index) const
{
    // at() throws std::out_of_range for a bad index, a negative one too, since the cast makes it
    // huge.
    return *FItems.at(size_t(index));
}

TzdEMailAddressItem &TzdEMailAddressList::Add(const QString &text)
{
    auto item = std::make_unique<TzdEMailAddressItem>();
    item->ForceLowerCase = FForceLower;
    if (!text.isEmpty())
        item->SetText(text);
    FItems.push_back(std::move(item));
    return *FItems.back();
}

void TzdEMailAddressList::Delete(int index)
{
    FItems.erase(FItems.begin() + index);
}

void TzdEMailAddressList::SetForceLower(bool forceLower)
{
    // Items already in the list are switched too, so that old and new ones read alike.
    FForceLower = forceLower;
    for (const auto &item : FItems)
        item->ForceLowerCase = forceLower;
}

QString TzdEMailAddressList::GetEMailAddresses(TzdEMailAddressMode mode) const
{
    QString out;
    for (const auto &item : FItems) {
        QString text;
        switch (mode) {
        case TzdEMailAddressMode::Text:
            text = item->GetText();
            break;
        case TzdEMailAddressMode::FmtText:
            text = item->GetTextFmt();
            break;
        case TzdEMailAddressMode::Address:
            text = item->Address();
            break;
        case TzdEMailAddressMode::AceAddress:
            text = item->AceAddress();
            break;
        case TzdEMailAddressMode::Name:
            text = item->Name();
            break;
        }
        out += Separator + Quote + text + Quote;
    }
    // Each item was written with a separator before it; the first one is cut off here, and an
    // empty list gives an empty text.
    return out.mid(Separator.size());
}

void TzdEMailAddressList::SetEMailAddresses(const QString &text)
{
    // The old items go even when the new text is blank.
    Clear();
    QString t = text.trimmed();
    if (t.isEmpty())
        return;
    // The added ";" closes the last address, so the loop adds it like the others.
    t += u';';
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // One pass only halves a run, four blanks to two, hence the loop.
    while (t.contains(QStringLiteral("  ")))
        t.replace(QStringLiteral("  "), QStringLiteral(" "));
    t.replace(u'\n', u';');
    while (t.contains(QStringLiteral(";;")))
        t.replace(QStringLiteral(";;"), QStringLiteral(";"));

    QString item;
    QString groupName;
    bool groupSeen = false;
    bool quoted = false;
    int depth = 0;
    qsizetype pos = 0;
    auto isSpecial = [&](QChar c) {
        if (depth > 0)
            return c == u'(' || c == u'\\' || c == u')';
        if (quoted)
            return c == u'"' || c == u'\\';
        return c == u':' || c == u';' || c == u'(' || c == u'"' || c == u',' || c == u' ' || c == u'\t';
    };
    while (pos < t.size()) {
        qsizetype p = pos;
        while (p < t.size() && !isSpecial(t[p]))
            ++p;
        if (p >= t.size())
            break;
        const QChar c = t[p];
        if (c == u'\\') {
            // The backslash and the character after it are taken together, so that an escaped
            // quote or parenthesis does not change the state; FromArpa resolves the escape later.
            const qsizetype end = std::min(p + 2, t.size());
            item += t.mid(pos, end - pos);
            pos = end;
            continue;
        }
        if (c == u':') {
            // A group: its name is told, its addresses are read as any.
            groupName = (item + t.mid(pos, p - pos)).trimmed();
            groupSeen = true;
            if (OnGroupName && !groupName.isEmpty())
                OnGroupName(groupName);
            item.clear();
            pos = p + 1;
            continue;
        }
        if (c == u',' || c == u';') {
            item += t.mid(pos, p - pos);
            pos = p + 1;
            if (item.trimmed() != QStringLiteral("<>") && !IsBlankText(item))
                Add(TrimmedLeft(item));
            item.clear();
            continue;
        }
        // Quotes, parentheses and blanks stay in the item, as FromArpa needs them to tell name
        // from address.
        item += t.mid(pos, p - pos + 1);
        pos = p + 1;
        if (c == u'"')
            quoted = !quoted;
        else if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
    }
    // Text is left here when a quote or parenthesis was never closed; all of it from the last
    // separator on becomes one item.
    item += t.mid(pos);
    if (!IsBlankText(item)) {
        const TzdEMailAddressItem &last = Add(TrimmedLeft(item));
        const QString lastText = last.GetText();
        if (lastText.isEmpty() || lastText == QStringLiteral("<>"))
            Delete(Count() - 1);
    }
    // A group without addresses still leaves a trace: "undisclosed-recipients:;" gives one item
    // with that text as its name. With several groups it is the last name.
    if (groupSeen && Count() == 0 && !groupName.isEmpty())
        Add(groupName);
}
