#pragma once
// TMark: the record marks of one user on one marked table. A mark is a row
// of MARK (user's short code, MARK "J" and the marked record's number in the
// table's column, such as MADRESSENLFDNR); marks are personal and outlive
// the program.
//
// Each list window makes a store, binds it to its table object and hands it
// to its grid frame, which draws the mark column from isMark and toggles
// marks by key and mouse:
//
//   TMark marks(PrgData().Provider);
//   marks.Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
//   marks.Set_ListField(QStringLiteral("MADRESSENLFDNR"));
//   marks.BoundObject = adressen;          // not owned
//   marks.Open();
//   if (marks.isMark(lfdnr)) ...
//   marks.ToggleMark(adressen->Get_LFDNR());
//   marks.MarkAllObj(true);                 // every listed row, with a report
//
// The store keeps the marked numbers in a hash set, so drawing a grid
// costs no query and a list of many marks loads and changes in time; each change is written at once with a prepared statement
// on the provider's connection, without a transaction of its own; marking
// or unmarking a whole list is one statement, or, with a progress handler
// over many rows, one statement per part of their numbers. Marks
// another window or workstation sets appear after the next Open (MarkAllObj
// and UnmarkAllObj reload). Main thread only.

#include "base/zdclasses.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TZNDBObject;
class TZNDBProvider;
class TZNDBQuery;

class TMark {
public:
    // The provider the program data hands out; it must outlive the store.
    explicit TMark(TZNDBProvider *provider);
    ~TMark();
    TMark(const TMark &) = delete;
    TMark &operator=(const TMark &) = delete;

    // The marked-table columns of MARK, the only values ListField takes.
    static const QStringList &MarkColumns();

    const QString &Benutzerkuerzel() const { return FBenutzerkuerzel; }
    // Both setters rebuild the statements (once user and column are set).
    void Set_Benutzerkuerzel(const QString &kuerzel);
    const QString &ListField() const { return FListField; }
    // A column of MarkColumns (case ignored) or empty; any other text raises
    // Exception and leaves the store as it was.
    void Set_ListField(const QString &column);

    // Each load first removes duplicate marks (one row per user and record stays).
    bool CleanDuplicates = false;
    // The window's table object: its rows are what MarkAllObj and
    // UnmarkAllObj work on. Not owned; may be none.
    TZNDBObject *BoundObject = nullptr;
    // The column of BoundObject whose values are marked.
    QString KeyField = QStringLiteral("LFDNR");

    // (Re)loads the marks of the user in the column. Raises Exception while
    // the user or the column is missing.
    void Open();
    bool Loaded() const { return FLoaded; }
    // Whether the record is marked, as far as the store knows (no query).
    bool isMark(qint64 lfdnr) const;
    // Brings the mark to the wanted state (loading first when needed); true
    // when it changed.
    bool SetMark(bool wanted, qint64 lfdnr);
    // Reverses the mark. A record deleted meanwhile is not marked and no
    // error is shown (the foreign key refuses the mark).
    void ToggleMark(qint64 lfdnr);
    // Mark (unmark) every row BoundObject's filter selects; the number of
    // marks set (removed). With report the numbers are shown in a message.
    int MarkAllObj(bool report);
    int UnmarkAllObj(bool report);
    // The rows of the list the last of the two went over.
    int LastTotal() const { return FLastTotal; }
    // Their message: how many were marked (before and now), or removed.
    static void ReportAll(bool marked, int changed, int total);
    // A run over many rows goes in parts, each its own statement; before
    // each part (done: the rows gone over so far of total) it asks here
    // whether to go on. False stops it: what was changed stays. Unset, a
    // run is one statement.
    std::function<bool(qint64 done, qint64 total)> OnProgress;
    // Whether the last run stopped before its end, and the rows it had gone
    // over then.
    bool LastStopped() const { return FLastStopped; }
    qint64 LastDone() const { return FLastDone; }
    // The message of a run stopped: how far it came.
    static void ReportStopped(bool marked, int changed, qint64 done, qint64 total);
    // "J" when the text is the number of a marked record, else "N" (a text
    // that is no number looks up 0).
    QString CellText(const QString &text) const;

private:
    void PrepareQueries();
    void CheckStatements() const;
    // The changes of a whole run over BoundObject's rows, as one statement
    // on its filter; the store is loaded again at the end.
    int ChangeAll(bool wanted, int &total);
    // Whether to go on (OnProgress); a stop is noted.
    bool GoOn(qint64 done, qint64 total);
    // The same record by record, where the filter holds a user's SQL text;
    // the run reloads the store at the end, also after an error.
    int ChangeEachRow(bool wanted, int &total);

    QString FBenutzerkuerzel;
    QString FListField;
    QSet<qint64> FCache;
    std::unique_ptr<TZNDBQuery> FLoadQuery;
    std::unique_ptr<TZNDBQuery> FInsertQuery;
    std::unique_ptr<TZNDBQuery> FDeleteQuery;
    std::unique_ptr<TZNDBQuery> FCleanQuery;
    bool FStatementsReady = false;
    bool FLoaded = false;
    bool FBulkMode = false;
    int FLastTotal = 0;
    bool FLastStopped = false;
    qint64 FLastDone = 0;
};
