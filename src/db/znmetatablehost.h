#pragma once
// IZNMetaTableHost: what a declared table (TZNMetaTable) needs of the meta
// connection it is registered with: the registration itself, the live
// structure, the provider, and the statements of the schema check with their
// log and questions. The meta connection (TZNMetaConnection) runs the check
// over its tables and so lies above them; they know it only as this.

#include "base/exceptions.h"

#include <QString>
#include <QStringList>

class TZNDBProvider;
class TZNMetaData;
class TZNMetaTable;

// Raised without a message when the user declines a structure question.
TESSARO_EXCEPTION(EDBCheckAbort, Exception)
// A declaration or a column change that cannot be carried out; the message
// names the table and column.
TESSARO_EXCEPTION(EZNSchemaError, Exception)

// What a drop question asks about.
enum class TZNDropKind { dkIndex, dkKey, dkField };

class IZNMetaTableHost {
public:
    virtual ~IZNMetaTableHost() = default;

    virtual void AddZNMetaTable(TZNMetaTable *table) = 0;
    virtual void RemoveZNMetaTable(TZNMetaTable *table) = 0;

    virtual TZNDBProvider *ZNDBProvider() const = 0;
    // The live structure; none until a reader is set.
    virtual TZNMetaData *ZNMetaData() const = 0;

    // Through the provider, each in a transaction of its own; raise without one.
    virtual void ExecDDLSQL(const QString &sql) = 0;
    virtual void ExecDDLMSQL(const QString &script) = 0;
    // The statements together in one transaction: all of them or none.
    virtual void ExecDDLTransaction(const QStringList &statements) = 0;
    virtual void Log(const QString &text) = 0;
    // The questions before the first change of a run; EDBCheckAbort when the
    // user declines one.
    virtual void AskFirstTime() = 0;
    // The question before a drop; "%s" placeholders: object name, then table name.
    virtual QString DropQuestion(TZNDropKind kind) const = 0;
};
