#pragma once
// The error a database provider raises when the server refuses a statement.
// It carries what the server said in machine form, so that callers decide by
// error codes and constraint names instead of reading message texts.

#include "base/exceptions.h"

#include <QList>
#include <QString>

// Firebird status codes (ISC/GDS numbers) that the program tells apart.
enum TIscErrorCode : qint64 {
    iscArithExcept = 335544321,         // arithmetic exception, numeric overflow, or string truncation
    iscBadDbHandle = 335544324,         // invalid database handle: a call on no connection
    iscDeadlock = 335544336,            // deadlock (also leads an update conflict)
    iscLockConflict = 335544345,        // lock conflict on no wait transaction
    iscNotValid = 335544347,            // validation error for column
    iscNoDup = 335544349,               // duplicate value in a unique index
    iscUpdateConflict = 335544451,      // update conflicts with concurrent update
    iscForeignKey = 335544466,          // violation of FOREIGN KEY constraint
    iscLockTimeout = 335544510,         // lock time-out on wait transaction
    iscCheckConstraint = 335544558,     // operation violates CHECK constraint
    iscUniqueKeyViolation = 335544665,  // violation of PRIMARY or UNIQUE KEY constraint
    iscShutdown = 335544528,            // database shut down
    iscNetworkError = 335544721,        // unable to complete network request to host
    iscNetReadError = 335544726,        // error reading data from the connection
    iscNetWriteError = 335544727,       // error writing data to the connection
    iscLostDbConnection = 335544741,    // connection lost to database
    iscAttShutdown = 335544856,         // connection shut down
};

class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const QString &message, qint64 iscCode = 0, int sqlCode = 0,
                            const QList<qint64> &gdsCodes = {}, const QString &constraintName = {})
        : Exception(message), FIscCode(iscCode), FSqlCode(sqlCode), FGdsCodes(gdsCodes),
          FConstraintName(constraintName)
    {
    }

    // The first code of the status vector.
    qint64 IscCode() const { return FIscCode; }
    int SqlCode() const { return FSqlCode; }
    // Every code of the status vector, in order (the first one included).
    const QList<qint64> &GdsCodes() const { return FGdsCodes; }
    // The constraint or unique index the server named ("ADRESSEN_PK"); empty
    // when the error concerns none.
    const QString &ConstraintName() const { return FConstraintName; }

    bool HasCode(qint64 code) const { return FIscCode == code || FGdsCodes.contains(code); }

    // What the error says of the database file, as far as the layer that
    // raised it could tell: the user acts on these himself (a file he may
    // not write, a damaged file to restore from a backup, a full disk, a file
    // another program holds open in its own embedded engine).
    enum class TFileProblem { None, ReadOnly, Damaged, DiskFull, OpenElsewhere };
    TFileProblem FileProblem() const { return FFileProblem; }
    void SetFileProblem(TFileProblem problem) { FFileProblem = problem; }
    // The error ended a commit: when the connection broke there, whether the
    // work reached the database cannot be told.
    bool AtCommit() const { return FAtCommit; }
    void SetAtCommit(bool value) { FAtCommit = value; }
    // What the server itself said, where the message adds the layer's
    // context to it (the object, the statement); else the message.
    const QString &ServerText() const { return FServerText.isEmpty() ? Message() : FServerText; }
    void SetServerText(const QString &value) { FServerText = value; }

private:
    qint64 FIscCode;
    int FSqlCode;
    QList<qint64> FGdsCodes;
    QString FConstraintName;
    TFileProblem FFileProblem = TFileProblem::None;
    bool FAtCommit = false;
    QString FServerText;
};
