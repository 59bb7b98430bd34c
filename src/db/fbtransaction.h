#pragma once
// TFBTransaction: one Firebird transaction of a connection. Read committed
// with record versions and NO WAIT: a row that another transaction holds
// raises the lock conflict at once instead of blocking the program.

class TFBDatabase;

class TFBTransaction {
public:
    explicit TFBTransaction(TFBDatabase &database);
    // Rolls back what is still open; never raises.
    ~TFBTransaction();
    TFBTransaction(const TFBTransaction &) = delete;
    TFBTransaction &operator=(const TFBTransaction &) = delete;

    // A read-only transaction only reads (the short transaction of a cursor).
    void Start(bool readOnly = false);
    void Commit();
    // After a lost connection the server has discarded the transaction
    // already: it is forgotten without an error.
    void Rollback();
    bool Active() const { return FHandle != 0; }
    // The client library's handle, for the statements of this layer.
    unsigned int *Handle() { return &FHandle; }
    TFBDatabase &Database() const { return FDatabase; }

private:
    TFBDatabase &FDatabase;
    unsigned int FHandle = 0;
};
