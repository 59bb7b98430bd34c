#pragma once
// TZNReadTransaction: the many small reads of one run - a print that looks
// up a text for every row - in one read-only transaction instead of a short
// transaction each. Every transaction that starts and ends writes to the
// database (the header page, the transaction's state), so a lookup per row
// in a transaction of its own costs a disk write per row.
//
// Read committed like the short transactions: each read sees what other
// connections had committed when it ran. While the provider's own
// transaction runs, the attached queries read inside that one (and see its
// pending changes), as any statement does. The server refuses a write in
// the read transaction: attach only statements that read.
//
// The native layer ("IBObjects") runs the attached queries in the read
// transaction; with the Qt driver ("DBExpress"), which starts only its own
// transactions, the queries keep a short one each. A connection that
// closes ends the read transaction; the queries then fall back to short
// ones.
//
//   TZNReadTransaction reads(provider);   // declared before the query
//   auto query = provider.GetZNDBQuery(sql);
//   reads.Attach(*query);
//   ... open and read many times ...
//   // the query goes first, then the destructor ends the transaction

#include "db/fbdatabase.h"

#include <memory>

class TFBTransaction;
class TZNDBProvider;
class TZNDBQuery;

class TZNReadTransaction : private TFBDatabaseClient {
public:
    // Starts the transaction when the provider is connected through the
    // native layer. Raises EDatabaseError when the server refuses it.
    explicit TZNReadTransaction(TZNDBProvider &provider);
    // Commits; never raises. Attached queries must be gone by then.
    ~TZNReadTransaction() override;
    TZNReadTransaction(const TZNReadTransaction &) = delete;
    TZNReadTransaction &operator=(const TZNReadTransaction &) = delete;

    // The query's statements run in the read transaction (outside the
    // provider's transaction); a query of another layer or connection is
    // left as it is.
    void Attach(TZNDBQuery &query);
    bool Active() const;

private:
    void ConnectionClosing() override;
    void DatabaseDestroyed() override;
    void End();

    TFBDatabase *FDatabase = nullptr;
    std::unique_ptr<TFBTransaction> FTransaction;
};
