#pragma once
// One unit of work on a connection: the scope starts a transaction on the
// provider when none runs, and rolls it back when the scope ends without
// Commit (an error left it). Inside a running transaction the scope does
// nothing: the work becomes part of it and its owner decides.
//
//   TZNProviderTransaction transaction(provider);
//   ... statements ...
//   transaction.Commit();

class TZNDBProvider;

class TZNProviderTransaction {
public:
    explicit TZNProviderTransaction(TZNDBProvider &provider);
    ~TZNProviderTransaction();
    TZNProviderTransaction(const TZNProviderTransaction &) = delete;
    TZNProviderTransaction &operator=(const TZNProviderTransaction &) = delete;

    // Commits a transaction the scope started; nothing otherwise.
    void Commit();

private:
    TZNDBProvider &FProvider;
    bool FStarted = false;
};
