/*
 * Turns compact table rows of settings keys into single write calls on an ISetupDefaults.
 * WriteSetupRows expands the key names of a row, pairs them with their defaults and passes each
 * pair to WriteKey, which converts the text by the row's kind. A malformed row ends in a
 * std::logic_error from TableFault. The remaining functions supply a flag key chosen by product
 * and version, and a folder path read from the registry.
 */
#include "schema/syssetupdefaults_table.h"

#include "base/productversion.h"
#include "base/zdregistry.h"

#include <QStringList>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void TableFault(const char *key, const char *what)
{
    throw std::logic_error(std::string("settings key table, ") + key + ": " + what);
}

// "KunFreifeld1..10" gives KunFreifeld1 to KunFreifeld10; any other name
// stands for itself.
QStringList ExpandKey(const char *name)
{
    const QString text = QString::fromUtf8(name);
    const qsizetype dots = text.indexOf(QLatin1String(".."));
    if (dots < 0)
        return {text};
    // Walks back from the dots over the digits of the first number. For "BLZ1..3" the dots are at
    // 4 and this stops at 3, giving prefix "BLZ", first 1 and last 3.
    qsizetype digits = dots;
    while (digits > 0 && text.at(digits - 1).isDigit())
        --digits;
    bool firstOk = false, lastOk = false;
    const int first = text.mid(digits, dots - digits).toInt(&firstOk);
    const int last = text.mid(dots + 2).toInt(&lastOk);
    // Rejects a series without a prefix ("1..3"), without a first number ("Bank..3") or running
    // backwards ("Bank3..1"); "Bank2..2" passes and gives one key.
    if (digits == 0 || !firstOk || !lastOk || last < first)
        TableFault(name, "not a numbered series");
    const QString prefix = text.left(digits);
    QStringList keys;
    for (int number = first; number <= last; ++number)
        keys.append(prefix + QString::number(number));
    return keys;
}

void WriteKey(ISetupDefaults &setup, TSetupKind kind, const QString &key, const char *value)
{
    // The text is checked against its kind before the setter is called, so a bad default throws
    // without writing its key.
    const QString text = QString::fromUtf8(value);
    switch (kind) {
    case TSetupKind::Text:
        setup.ws(key, text);
        return;
    case TSetupKind::Integer: {
        bool ok = false;
        const int number = text.toInt(&ok);
        if (!ok)
            TableFault(value, "not an integer default");
        setup.wi(key, number);
        return;
    }
    case TSetupKind::JaNein:
        if (text != QLatin1String("J") && text != QLatin1String("N"))
            TableFault(value, "not a J/N default");
        setup.wb(key, text == QLatin1String("J"));
        return;
    case TSetupKind::DateTime:
        // The only fixed date-time default is "no date yet".
        if (text != QLatin1String("0"))
            TableFault(value, "not a date-time default");
        setup.wd(key, QDateTime());
        return;
    }
}

} // namespace

void WriteSetupRows(ISetupDefaults &setup, std::initializer_list<TSetupRow> rows)
{
    for (const TSetupRow &row : rows) {
        // Series are expanded before counting, so defaults are matched against the final keys:
        // "BKLAVerwendungszweck1..2" takes two defaults.
        QStringList keys;
        for (const char *name : row.Keys)
            keys.append(ExpandKey(name));
        const qsizetype defaults = qsizetype(row.Defaults.size());
        // Either one default serves every key of the row or there is exactly one per key. The
        // check runs row by row, so the rows before a faulty one have already been written.
        if (defaults != 1 && defaults != keys.size())
            TableFault(*row.Keys.begin(), "defaults do not match the keys");
        for (qsizetype i = 0; i < keys.size(); ++i)
            WriteKey(setup, row.Kind, keys.at(i), row.Defaults.begin()[defaults == 1 ? 0 : i]);
    }
}

QString FirstStartFlagKey(const TProductVersion &product)
{
    struct TFlag {
        quint8 Produkt;
        int Major, Minor;
        const char *Key;
    };
    static const TFlag flags[] = {
        {1, 8, 0, "BT80FirstStart"}, {1, 8, 5, "BT85FirstStart"}, {1, 9, 0, "BT90FirstStart"},
        {2, 3, 0, "KV30FirstStart"}, {2, 3, 5, "KV35FirstStart"},
    };
    // The first matching entry wins; with no match the result is an empty string, which callers
    // must not use as a key.
    for (const TFlag &flag : flags) {
        if (product.Produkt == flag.Produkt && product.VNE(flag.Major, flag.Minor))
            return QLatin1String(flag.Key);
    }
    return {};
}

// No value means the key could not be opened; an empty string means it was opened but its path
// could not be read.
std::optional<QString> HalvexRegistryPfad()
{
    TzdRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // Read-only: looking for the accounting product must not leave its key behind.
    if (!registry.OpenKeyReadOnly(QStringLiteral("Software\\Brelvik\\Halvex\\4.0")))
        return std::nullopt;
    // A value of another kind under that key is the other product's business:
    // it must not stop the settings from getting their defaults.
    try {
        return registry.ReadString(QStringLiteral("Pfad"));
    } catch (const EzdRegistryError &) {
        return QString();
    }
}

QString HalvexDatenPfad()
{
    // Folds both cases into an empty path, for callers that only need a default text.
    return HalvexRegistryPfad().value_or(QString());
}

void DefineSysSetupDefaults(ISetupDefaults &setup)
{
    DefineSysCompanySalesDefaults(setup);
    DefineSysPurchaseFinanceDefaults(setup);
}
