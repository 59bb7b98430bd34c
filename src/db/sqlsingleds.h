#pragma once
// TSQLSingleDS: first, previous, next and last record for a window that
// shows one record at a time. The table object holds only the current row,
// so it cannot move through a result; it asks here for the key of the
// neighbouring row in the order of an ID column (a document number, say) and
// opens that row by key.
//
// Four small statements are built from table, key column, ID column, an
// optional join text and an optional filter, and run through the provider.
// Each answers the key of one row read as a 32-bit integer; no row gives 0.

#include "db/znprovider.h"

#include <QString>
#include <array>
#include <memory>

class TDataSet;
class TField;

class TSQLSingleDS {
public:
    TSQLSingleDS();
    ~TSQLSingleDS();
    TSQLSingleDS(const TSQLSingleDS &) = delete;
    TSQLSingleDS &operator=(const TSQLSingleDS &) = delete;

    // Each setter below builds the statements anew (PrepareNav).
    const QString &KeyFeld() const { return FKeyFeld; }
    void SetKeyFeld(const QString &name);
    const QString &IDFeld() const { return FIDFeld; }
    void SetIDFeld(const QString &name);
    // The collation the ID column is ordered and compared in; empty: the
    // column's own. Right-aligned numbers need one that does not skip blanks.
    const QString &IDCollate() const { return FIDCollate; }
    void SetIDCollate(const QString &collation);
    const QString &Tabellenname() const { return FTabellenname; }
    void SetTabellenname(const QString &name);
    // Inserted after the table name in every FROM clause (a join).
    const QString &FromAddon() const { return FFromAddon; }
    void SetFromAddon(const QString &text);
    // An extra condition without "where", applied inside the subselect and to the outer row.
    const QString &Filter() const { return FFilter; }
    void SetFilter(const QString &condition);
    // The provider is not owned; setting it makes new statements.
    TZNDBProvider *ZNDBProvider() const { return FProvider; }
    void SetZNDBProvider(TZNDBProvider *provider);

    // The dataset of the current record (not owned).
    TDataSet *WorkDataset = nullptr;
    // When set, the current ID is read from this field instead of the
    // column IDFeld of WorkDataset (not owned).
    TField *IDSourceField = nullptr;

    // While loading, PrepareNav waits; ending the load prepares.
    bool Loading() const { return FLoading; }
    void SetLoading(bool loading);

    // Builds and prepares the four statements; nothing while loading or
    // while provider, key, ID column or table is missing.
    void PrepareNav();
    // The statements as built (empty before PrepareNav built them).
    const QString &FirstSQL() const { return FTexts[qFirst]; }
    const QString &PriorSQL() const { return FTexts[qPrior]; }
    const QString &NextSQL() const { return FTexts[qNext]; }
    const QString &LastSQL() const { return FTexts[qLast]; }

    // WorkDataset is open and holds a row.
    bool ExistsDS() const;
    qint64 FirstIDKey();
    qint64 LastIDKey();
    // Without a current record the first (prior) or last (next) key.
    qint64 PriorIDKey();
    qint64 NextIDKey();
    qint64 First() { return FirstIDKey(); }
    qint64 Last() { return LastIDKey(); }
    // Without a neighbour the first (prior) or last (next) key.
    qint64 Prior();
    qint64 Next();

private:
    enum TQueryIndex { qFirst, qPrior, qNext, qLast };
    TZNDBQuery &Prepared(TQueryIndex index) const;
    QVariant CurrentID() const;
    static qint64 ReadKey(TZNDBQuery &query);

    QString FKeyFeld;
    QString FIDFeld;
    QString FIDCollate;
    QString FTabellenname;
    QString FFromAddon;
    QString FFilter;
    TZNDBProvider *FProvider = nullptr;
    bool FLoading = false;
    std::array<std::unique_ptr<TZNDBQuery>, 4> FQueries;
    std::array<QString, 4> FTexts;
};
