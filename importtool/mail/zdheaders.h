#pragma once
// A mail's header lines: one header per item as "Name: value", duplicates
// allowed, names compared without regard to case. A long value is folded
// into one item whose text holds CR LF and a tab at each fold; a header read
// from a mail's text may instead go on in the items that follow it, each
// beginning with a tab or a blank. Reading a value unfolds both forms.
//
//   Subject: Angebot f\r\n\tuer Mai   -> GetValue("subject") == "Angebot fuer Mai"

#include "base/zdclasses.h"

#include <QString>
#include <QStringList>

class TzdHeaders : public TzdHashedStringList {
public:
    explicit TzdHeaders(const QString &text = QString());

    bool Unfold = true;
    bool FoldLines = true;
    int FoldLength = 78;

    // The value of the first header of that name, or an empty text.
    QString GetValue(const QString &name) const;
    // Sets the first header of that name, or adds one at the end; an empty
    // value deletes the header with its continuation items.
    void SetValue(const QString &name, const QString &value);

    // The first item other than skip whose name equals name; -1 when none.
    int IndexOfName(const QString &name, int skip) const;
    int IndexOfName(const QString &name) const override { return IndexOfName(name, -1); }
    // The item's text before its first colon.
    QString GetNameFromLine(int index) const;
    // The value that begins in that item, continuations joined (unfolding
    // on), trimmed, double blanks made single; empty outside the list.
    QString GetValueFromLine(int index) const;

    // The text wrapped after the last break character before FoldLength,
    // never inside a quoted string; each new line begins with CR LF and a tab.
    QString FoldLine(const QString &text) const;
    void FoldAndInsert(const QString &text, int index);
    // Deletes the continuation items after index (up to an empty item).
    void DeleteFoldedLines(int index);

    // The value of the header named names[0] in a header text; with more
    // names, the comma text of the distinct values found for them.
    static QString ValuesFromText(const QString &text, const QStringList &names);
};
