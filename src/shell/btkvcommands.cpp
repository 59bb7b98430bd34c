/*
 * Translates between command indexes, command names and the comma text that carries them. On the
 * way out BrelvikCommandName turns an index into its name and MakeParamCmd wraps it with a number
 * into one quoted item. On the way in SplitCommandText cuts a text into items, and
 * ParseBrelvikCommands looks up each name through FindBrelvikCommand and calls the handler. The
 * name table is the one piece of shared data and is constant, so no order of calls is needed.
 */
#include "shell/btkvcommands.h"

#include "base/exceptions.h"

#include <array>

namespace {

// The position in this list is the command index, so the order must match TBrelvikCommand entry by
// entry: a name inserted in one list alone would shift the commands after it.
const std::array<const char *, BrelvikCommandCount> kBrelvikCommandNames = {
    "Quit", "Connect", "Disconnect", "Handle", "OpenCust", "OpenDist", "OpenEmp", "OpenAtr", "OpenBst",
    "OpenOPByAdr", "OpenOPByAtrBst", "OpenOPAtr", "OpenOPBst", "QuickSearch", "OneToNMail", "NewTaskByAdr",
    "NewTaskByAdrList", "NewTaskByCont", "EditTask", "OpenAdrTasks", "NewAtrAN", "NewAtrAB", "NewAtrLS", "NewAtrRG",
    "NewAtrRB", "NewAtrGS", "NewBstBA", "NewBstBE", "NewBstWE", "NewBstST", "NewBstSO", "RefreshMailTree",
    "NewKonAtrAN", "NewKonAtrAB", "NewKonAtrLS", "NewKonAtrRG", "NewKonAtrRB", "NewKonAtrGS", "NewKonBstBA",
    "NewKonBstBE", "NewKonBstWE", "NewKonBstST", "NewKonBstSO", "NewTaskByCP", "NewAppmntByCP", "NewAppmntByAdr",
    "NewAppmntByCont", "EditAppmnt", "EditCont", "RepairLagerNULL", "SeriesLetterWizard", "SeriesEMailWizard",
    "OpenSeriesManager", "NewSeriesAction", "OpenDupeCheck", "NewCustByKlickTel", "ImportArtikel", "ImportKunden",
    "ImportLieferanten", "ImportMitarbeiter", "XMLCommand",
};

bool BrelvikIsSeparator(QChar c)
{
    return c == u',' || c <= u' ';
}

} // namespace

QString BrelvikCommandName(int command)
{
    if (command < 0 || command >= BrelvikCommandCount)
        throw ERangeError(QStringLiteral("Den Befehl %1 gibt es nicht.").arg(command));
    return QString::fromLatin1(kBrelvikCommandNames[size_t(command)]);
}

int FindBrelvikCommand(const QString &name)
{
    for (int i = 0; i < BrelvikCommandCount; ++i)
        if (name.compare(QLatin1String(kBrelvikCommandNames[size_t(i)]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString MakeParamCmd(int command, qint64 number)
{
    return QStringLiteral("\"/%1=%2\"").arg(BrelvikCommandName(command)).arg(number);
}

std::optional<QStringList> SplitCommandText(const QString &text)
{
    QStringList items;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && text[i] <= u' ')
            ++i;
    };
    skipBlanks();
    // An empty bare item arises only at a comma, which is then consumed, so every pass moves on.
    // "a,,b" gives "a", "" and "b", while "a," gives "a" alone.
    while (i < text.size()) {
        QString item;
        if (text[i] == u'"') {
            ++i;
            bool closed = false;
            while (i < text.size() && !closed) {
                if (text[i] != u'"') {
                    item += text[i++];
                } else if (i + 1 < text.size() && text[i + 1] == u'"') {
                    item += u'"';
                    i += 2;
                } else {
                    closed = true;
                    ++i;
                }
            }
            if (!closed || (i < text.size() && !BrelvikIsSeparator(text[i])))
                return std::nullopt;
        } else {
            while (i < text.size() && !BrelvikIsSeparator(text[i])) {
                if (text[i] == u'"')
                    return std::nullopt; // a quote inside a bare item opens nothing
                item += text[i++];
            }
        }
        items << item;
        skipBlanks();
        if (i < text.size() && text[i] == u',') {
            ++i;
            skipBlanks();
        }
    }
    return items;
}

void ParseBrelvikCommands(const QStringList &items, const TBrelvikCommandHandler &handler)
{
    if (!handler)
        return;
    for (const QString &item : items) {
        const qsizetype equals = item.indexOf(u'=');
        QString name = equals < 0 ? item : item.left(equals);
        const QString value = equals < 0 ? QString() : item.mid(equals + 1);
        if (name.startsWith(u'/'))
            name.remove(0, 1);
        const int command = FindBrelvikCommand(name);
        if (command < 0)
            continue;
        bool ok = false;
        const qint64 number = value.trimmed().toLongLong(&ok);
        // The value " 12 " gives number 12 but reaches the handler with its blanks. "abc" gives 0,
        // so a handler that must tell it from a real 0 has to look at the value.
        handler(command, value, ok ? number : 0);
    }
}
