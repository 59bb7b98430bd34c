#pragma once
// The content of one INI file, read and changed the way the Windows profile
// functions treat it:
//
// - "[name]" opens a section; blanks around the name do not count. Section
//   and key names compare without regard to case.
// - "key=value" is an entry: the key is the trimmed text before the first
//   "=", the value the trimmed text after it, without one pair of enclosing
//   quotes (" or ').
// - When a section or key appears twice, the first one counts, for reading
//   and for writing; the later ones stay in the file as they are.
// - Lines that are no entry stay in the file untouched and are never read:
//   comments (";"), lines without "=", lines with an empty key, and a header
//   without "]", whose lines down to the next header belong to no section.
// - Values are read whole, whatever their length.
// - A new key goes to the end of its section (before its trailing blank
//   lines), a new section to the end of the file.
//
// The file is Windows-1252 with CR LF; any line end is read.

#include "base/zdclasses.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

class TzdIniDocument {
public:
    void Parse(const QByteArray &bytes);
    QByteArray Text() const;

    bool HasSection(const QString &section) const { return SectionIndex(section) >= 0; }
    bool FindValue(const QString &section, const QString &key, QString &value) const;
    void SetValue(const QString &section, const QString &key, const QString &value);
    bool DeleteKey(const QString &section, const QString &key);
    // Removes every section of that name; false when there was none.
    bool EraseSection(const QString &section);
    // The section's lines become exactly these (a missing section is added).
    void ReplaceSection(const QString &section, const QStringList &lines);

    QStringList SectionNames() const;
    QStringList KeyNames(const QString &section) const;
    QList<QPair<QString, QString>> Entries(const QString &section) const;

private:
    struct TSection {
        QString Name;       // empty for the lines before the first header
        QString Header;     // the header line as written; empty before the first
        bool Readable = true; // false below a broken header
        QStringList Lines;
        TzdHashedStringList Keys; // key -> its line index (object), first one only
    };

    int SectionIndex(const QString &section) const;
    int KeyLine(const TSection &section, const QString &key) const;
    static void IndexKeys(TSection &section);
    void IndexSections();
    TSection &AddSection(const QString &name);

    std::vector<TSection> FSections;
    TzdHashedStringList FSectionIndex; // name -> section index (object), first one only
};
