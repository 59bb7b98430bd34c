#pragma once
// E-mail addresses as the mail import stores them: free-form sender and
// recipient texts ("Hans Müller <hm@example.de>, Team: a@b.de, c@d.de;")
// are read into a list of items, each an address with its display name, and
// written back in one normal form, by default the address followed by the
// name in parentheses, items separated by "; ". An item keeps its address
// with Unicode domain labels and, beside it, the ACE form ("xn--") of it.
//
//   list.SetEMailAddresses("Hans Müller <HM@Example.de>");
//   list.GetEMailAddresses(1) -> "HM@Example.de (Hans Müller)"
//   list.GetEMailAddresses(2) -> "hm@example.de"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TzdEMailAddressItem {
public:
    virtual ~TzdEMailAddressItem() = default;

    // Lower-cased when ForceLowerCase is set.
    QString Address() const;
    // "ß" becomes "ss"; the domain's "xn--" labels are read as Unicode and
    // the ACE address is made beside it.
    void SetAddress(const QString &text);
    QString AceAddress() const;
    // The text after the first "@" of the address.
    QString Domain() const;
    QString Name() const { return FName; }
    void SetName(const QString &name) { FName = name; }
    bool ForceLowerCase = true;

    // The address as a mail header writes it: name (quoted where needed)
    // and the address in angle brackets.
    virtual QString GetText() const;
    // The address followed by the name in parentheses.
    virtual QString GetTextFmt() const;
    // Reads a free-form text (FromArpa).
    virtual void SetText(const QString &text);
    QString AsText() const { return GetText(); }
    QString AsFmtText() const { return GetTextFmt(); }

    // The address, its local part quoted where it needs it, in "<" and ">"
    // when there is a name.
    QString ConvertAddress() const;
    static QString GetIdnAddressOf(const QString &text);
    static QString GetAceAddressOf(const QString &text);
    void AssignTo(TzdEMailAddressItem &item) const;

private:
    QString FAddress;
    QString FAceAddress;
    QString FName;
};

// The texts GetEMailAddresses writes per item.
enum class TzdEMailAddressMode { Text = 0, FmtText = 1, Address = 2, AceAddress = 3, Name = 4 };

class TzdEMailAddressList {
public:
    QString Separator = QStringLiteral("; ");
    QString Quote;
    // Told the name of each address group the text holds ("Team: a, b;").
    std::function<void(const QString &)> OnGroupName;

    int Count() const { return int(FItems.size()); }
    TzdEMailAddressItem &GetItem(int index) const;
    // A new item, set from a non-empty text, lower-casing as the list.
    TzdEMailAddressItem &Add(const QString &text = QString());
    void Delete(int index);
    void Clear() { FItems.clear(); }
    bool ForceLower() const { return FForceLower; }
    void SetForceLower(bool forceLower);

    // Reads a free-form list: comma, semicolon and line breaks separate,
    // "<>" alone is no address, a group gives its addresses. Never throws.
    void SetEMailAddresses(const QString &text);
    QString GetEMailAddresses(TzdEMailAddressMode mode) const;

private:
    std::vector<std::unique_ptr<TzdEMailAddressItem>> FItems;
    bool FForceLower = true;
};

// Splits a free-form address text into address and name; with
// nameFromAddress an empty name takes the address.
void FromArpa(const QString &text, QString &address, QString &name, bool nameFromAddress = false);
// "address (name)", or the address alone when the name is empty or equal.
QString FormatAddrReal(const QString &address, const QString &name);
// The labels of a domain: every "." not inside square brackets ends one.
QStringList SplitDomains(const QString &domain);
// The text before / after the first "@", empty without one.
QString ExtractLocal(const QString &address);
QString ExtractDomain(const QString &address);
// The computer's first IPv4 address.
QString GetLocalIP();
