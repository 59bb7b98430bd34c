/*
 * Turns the bytes of an INI file into a list of sections that keep their lines as written, and
 * back. Parse cuts the text at header lines, then builds two indexes: section name to position in
 * FSections, and, within each section, key to line number. A lookup goes through both, and the
 * value is cut out of its line at that moment. The indexes hold positions, so a change that moves
 * lines or sections has to rebuild them before the next lookup. Element 0 of FSections holds the
 * lines before the first header and stays out of the name index.
 */
#include "base/zdinidocument.h"

#include "base/codepage.h"
#include "base/zdstr.h"

namespace {

void PrepareIndex(TzdHashedStringList &list)
{
    list.SetCaseSensitive(false);
    list.SetDuplicates(TDuplicates::dupIgnore); // the first of equal names stays
}

bool IsHeader(const QString &trimmed)
{
    return trimmed.startsWith(u'[');
}

// The key of an entry line, or empty when the line is no entry.
QString KeyOfLine(const QString &line)
{
    const QString trimmed = Trim(line);
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || IsHeader(trimmed))
        return QString();
    // With "a=b=c" the key is "a" and the value "b=c". A line such as " = x" gives an empty key
    // and so counts as no entry.
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QString() : Trim(line.left(equals));
}

QString ValueOfLine(const QString &line)
{
    QString value = Trim(line.mid(line.indexOf(u'=') + 1));
    // Two characters at least, or a lone quote would match itself as both ends. Trimming comes
    // first, so blanks inside the quotes survive.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

QStringList SplitIniLines(const QString &text)
{
    QString unified = text;
    // CR LF has to go first: replacing CR alone would turn each pair into two line ends and add
    // empty lines.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    QStringList lines = unified.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the line end of the last line
    return lines;
}

} // namespace

void TzdIniDocument::Parse(const QByteArray &bytes)
{
    FSections.clear();
    // The loop appends to back(), so an element must exist before the first header is met.
    FSections.emplace_back();
    for (const QString &line : SplitIniLines(FromAnsi(bytes))) {
        const QString trimmed = Trim(line);
        if (!IsHeader(trimmed)) {
            FSections.back().Lines.append(line);
            continue;
        }
        TSection section;
        section.Header = line;
        // The "[" is at index 0, so a "]" that exists is at 1 or later. For "[ A ] x" it is at 4,
        // and mid(1, 3) trims to "A"; the rest of the line survives in Header.
        const qsizetype close = trimmed.indexOf(u']');
        section.Readable = close > 0;
        if (section.Readable)
            section.Name = Trim(trimmed.mid(1, close - 1));
        FSections.push_back(std::move(section));
    }
    for (TSection &section : FSections)
        IndexKeys(section);
    IndexSections();
}

QByteArray TzdIniDocument::Text() const
{
    QStringList lines;
    for (const TSection &section : FSections) {
        if (!section.Header.isEmpty())
            lines.append(section.Header);
        lines.append(section.Lines);
    }
    // The last line gets a line end too, which SplitIniLines drops again. No lines give no bytes,
    // not a lone CR LF.
    return lines.isEmpty() ? QByteArray() : ToAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void TzdIniDocument::IndexKeys(TSection &section)
{
    section.Keys.Clear();
    PrepareIndex(section.Keys);
    if (!section.Readable)
        return;
    for (int i = 0; i < section.Lines.size(); ++i) {
        const QString key = KeyOfLine(section.Lines[i]);
        if (!key.isEmpty())
            section.Keys.AddObject(key, i);
    }
}

void TzdIniDocument::IndexSections()
{
    FSectionIndex.Clear();
    PrepareIndex(FSectionIndex);
    // Starts at 1, or the nameless element 0 would answer a lookup for an empty section name.
    for (int i = 1; i < int(FSections.size()); ++i)
        if (FSections[i].Readable)
            FSectionIndex.AddObject(FSections[i].Name, i);
}

int TzdIniDocument::SectionIndex(const QString &section) const
{
    const int found = FSectionIndex.IndexOf(Trim(section));
    return found < 0 ? -1 : FSectionIndex.Objects(found).toInt();
}

int TzdIniDocument::KeyLine(const TSection &section, const QString &key) const
{
    const int found = section.Keys.IndexOf(Trim(key));
    return found < 0 ? -1 : section.Keys.Objects(found).toInt();
}

bool TzdIniDocument::FindValue(const QString &section, const QString &key, QString &value) const
{
    const int index = SectionIndex(section);
    const int line = index < 0 ? -1 : KeyLine(FSections[index], key);
    if (line < 0)
        return false;
    // The value is set only on success. An entry "a=" is found with an empty value, which differs
    // from a missing key.
    value = ValueOfLine(FSections[index].Lines[line]);
    return true;
}

TzdIniDocument::TSection &TzdIniDocument::AddSection(const QString &name)
{
    // A document that was never parsed has no element 0. Without this one the new section would
    // land there, where IndexSections passes it over.
    if (FSections.empty())
        FSections.emplace_back();
    TSection section;
    section.Name = Trim(name);
    section.Header = u'[' + section.Name + u']';
    PrepareIndex(section.Keys);
    FSections.push_back(std::move(section));
    IndexSections();
    return FSections.back();
}

void TzdIniDocument::SetValue(const QString &section, const QString &key, const QString &value)
{
    const int index = SectionIndex(section);
    TSection &target = index < 0 ? AddSection(section) : FSections[index];
    const QString line = Trim(key) + u'=' + value;
    const int existing = KeyLine(target, key);
    if (existing >= 0) {
        // The line keeps its number, so the index stays right without a rebuild.
        target.Lines[existing] = line;
        return;
    }
    // With the lines "a=1", "", "" the position goes from 3 to 1, and the new entry lands directly
    // below "a=1".
    int position = int(target.Lines.size());
    while (position > 0 && Trim(target.Lines[position - 1]).isEmpty())
        --position;
    target.Lines.insert(position, line);
    IndexKeys(target);
}

bool TzdIniDocument::DeleteKey(const QString &section, const QString &key)
{
    const int index = SectionIndex(section);
    const int line = index < 0 ? -1 : KeyLine(FSections[index], key);
    if (line < 0)
        return false;
    FSections[index].Lines.removeAt(line);
    // The lines below have moved up by one. A later line with the same key now becomes the one
    // that counts.
    IndexKeys(FSections[index]);
    return true;
}

bool TzdIniDocument::EraseSection(const QString &section)
{
    bool erased = false;
    // Runs backwards, so an erase does not shift elements still to be visited. It compares names
    // itself because the index knows just the first section of a name.
    for (int i = int(FSections.size()) - 1; i >= 1; --i) {
        if (FSections[i].Readable && AnsiUpperCase(FSections[i].Name) == AnsiUpperCase(Trim(section))) {
            FSections.erase(FSections.begin() + i);
            erased = true;
        }
    }
    IndexSections();
    return erased;
}

void TzdIniDocument::ReplaceSection(const QString &section, const QStringList &lines)
{
    const int index = SectionIndex(section);
    TSection &target = index < 0 ? AddSection(section) : FSections[index];
    // The lines are taken unchecked: one that starts with "[" would be a header at the next Parse,
    // so the caller has to refuse it beforehand.
    target.Lines = lines;
    IndexKeys(target);
}

QStringList TzdIniDocument::SectionNames() const
{
    return FSectionIndex.ToQStringList();
}

QStringList TzdIniDocument::KeyNames(const QString &section) const
{
    const int index = SectionIndex(section);
    return index < 0 ? QStringList() : FSections[index].Keys.ToQStringList();
}

QList<QPair<QString, QString>> TzdIniDocument::Entries(const QString &section) const
{
    QList<QPair<QString, QString>> entries;
    const int index = SectionIndex(section);
    if (index < 0)
        return entries;
    const TSection &source = FSections[index];
    // Walks the index, not the lines, which leaves out comments and repeated keys.
    for (int i = 0; i < source.Keys.Count(); ++i)
        entries.append({source.Keys[i], ValueOfLine(source.Lines[source.Keys.Objects(i).toInt()])});
    return entries;
}
