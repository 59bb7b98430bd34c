#pragma once
// One user action as one transaction: the scope starts a transaction on the
// table object when its connection has none running, and rolls it back when
// the scope ends without Commit (an error left it). Inside a transaction that
// is already running the scope does nothing: the work becomes part of it and
// its owner decides.
//
//   TObjectTransaction transaction(*this);
//   ... Post(), Delete(), further objects' posts ...
//   transaction.Commit();

class TZNDBObject;

class TObjectTransaction {
public:
    explicit TObjectTransaction(TZNDBObject &object);
    ~TObjectTransaction();
    TObjectTransaction(const TObjectTransaction &) = delete;
    TObjectTransaction &operator=(const TObjectTransaction &) = delete;

    // Commits a transaction the scope started; nothing otherwise.
    void Commit();

private:
    TZNDBObject &FObject;
    bool FStarted = false;
};
