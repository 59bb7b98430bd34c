/*
 * Maps each property index to a member, stores the value and passes the change on through Changed;
 * an index that fits no member is dropped without a report. BeginUpdate and EndUpdate must come in
 * pairs, because the counter they share decides whether Changed stays silent. TLinkList keeps its
 * numbers as text inside the lines, so a read parses the line again and a write replaces the whole
 * line.
 */
#include "importtool/mailimport/mailimportprops.h"

#include <QDir>
#include <QFileInfo>

void TConnectionProp::EndUpdate()
{
    // deref returns false only when the count reaches zero, so of nested updates just the
    // outermost one reports. By then Updating is false, and Changed gets through.
    if (!FUpdateCount.deref())
        Changed();
}

void TConnectionProp::Changed()
{
    // An unset OnChange must be tested for, since calling an empty std::function throws.
    if (!Updating() && OnChange)
        OnChange(*this);
}

// ---- TFbdConnectionProp ---------------------------------------------------------

QString TFbdConnectionProp::ConnectionString() const
{
    if (Server.isEmpty())
        return DatabaseName;
    // Server "srv" and server "srv:" both give "srv:data" for the database "data".
    return Server.endsWith(QLatin1Char(':')) ? Server + DatabaseName : Server + QLatin1Char(':') + DatabaseName;
}

void TFbdConnectionProp::SetPropertyVal_String(int index, const QString &value)
{
    QString *target = index == piCharSet        ? &CharSet
                      : index == piServer       ? &Server
                      : index == piDatabaseName ? &DatabaseName
                      : index == piUsername     ? &Username
                      : index == piPassword     ? &Password
                      : index == piRole         ? &Role
                                                : nullptr;
    // The index of an integer property such as piProtocol also ends here, with nothing stored and
    // no report.
    if (!target)
        return;
    *target = value;
    Changed();
}

void TFbdConnectionProp::SetPropertyVal_Integer(int index, int value)
{
    int *target = index == piProtocol ? &Protocol : index == piSQLDialect ? &SQLDialect : index == piForcedWrites ? &ForcedWrites : nullptr;
    if (!target)
        return;
    *target = value;
    Changed();
}

// ---- TPdxConnectionProp ------------------------------------------------------------

void TPdxConnectionProp::SetPropertyVal_String(int index, const QString &value)
{
    QString folder = value;
    // The size test keeps a lone "/" as the root folder; "/data/mail//" becomes "/data/mail".
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))))
        folder.chop(1);
    // The check stands before the assignment, so a throw leaves the old folder in place and
    // OnChange uncalled. Backslashes are turned only in a copy for the test; the stored text keeps
    // them. piUserDir is not checked.
    if ((index == piDataDir || index == piMailDir)
        && !QFileInfo(QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'))).isDir())
        throw EzdDirNotFound(QStringLiteral("Das Verzeichnis \"%1\" konnte nicht gefunden werden.").arg(folder));
    QString *target = index == piDataDir ? &FDataDir : index == piMailDir ? &FMailDir : index == piUserDir ? &FUserDir : nullptr;
    if (!target)
        return;
    *target = folder;
    Changed();
}

// The base class demands this method, but no Paradox property is a number.
void TPdxConnectionProp::SetPropertyVal_Integer(int, int) {}

// ---- TLinkList -------------------------------------------------------------------------

TLinkList::TLinkList(bool caseSensitive)
{
    // Must be the same colon that SetIntValue writes and ValueOfLine searches for.
    SetNameValueSeparator(QLatin1Char(':'));
    SetCaseSensitive(caseSensitive);
}

int TLinkList::GetIntValue(const QString &name) const
{
    const int index = IndexOfName(name);
    return index < 0 ? 0 : IntValueOfLine(index);
}

void TLinkList::SetIntValue(const QString &name, int value)
{
    const int index = IndexOfName(name);
    const QString line = name + QLatin1Char(':') + QString::number(value);
    if (index < 0)
        Add(line);
    else
        Put(index, line);
}

void TLinkList::IncIntValueOfName(const QString &name)
{
    // A missing name reads as 0, so the first call adds the line "name:1".
    SetIntValue(name, GetIntValue(name) + 1);
}

QString TLinkList::ValueOfLine(int index) const
{
    const QString &line = Strings(index);
    const int separator = int(line.indexOf(QLatin1Char(':')));
    // The first colon separates: "a:b:3" gives "b:3", which IntValueOfLine then reads as 0.
    return separator < 0 ? QString() : line.mid(separator + 1);
}

int TLinkList::IntValueOfLine(int index) const
{
    bool ok = false;
    const int value = ValueOfLine(index).trimmed().toInt(&ok);
    return ok ? value : 0;
}
