#pragma once
// What the mail import is pointed at: the folders of the mail product's
// Paradox tables (TPdxConnectionProp) and the target database
// (TFbdConnectionProp), each a set of properties set by index; and
// TLinkList, the "name:number" map that carries old numbers to new LFDNR
// values between the steps.
//
// A property change tells OnChange at once, or once at EndUpdate when it
// came inside BeginUpdate/EndUpdate. The target's login is the program
// data's (the wizard hands it over): no user name or password is built in.

#include "base/exceptions.h"
#include "base/zdclasses.h"

#include <QAtomicInt>
#include <QString>
#include <functional>

TESSARO_EXCEPTION(EzdDirNotFound, Exception)

class TConnectionProp {
public:
    virtual ~TConnectionProp() = default;

    void BeginUpdate() { FUpdateCount.ref(); }
    // Tells OnChange when the last open update closes.
    void EndUpdate();
    bool Updating() const { return FUpdateCount.loadRelaxed() > 0; }
    std::function<void(TConnectionProp &)> OnChange;

    virtual void SetPropertyVal_String(int index, const QString &value) = 0;
    virtual void SetPropertyVal_Integer(int index, int value) = 0;

protected:
    void Changed();

private:
    QAtomicInt FUpdateCount;
};

class TFbdConnectionProp : public TConnectionProp {
public:
    enum : int { piCharSet, piProtocol, piSQLDialect, piServer, piDatabaseName, piUsername, piPassword, piForcedWrites, piRole };

    QString CharSet = QStringLiteral("ISO8859_1");
    int Protocol = 2;
    int SQLDialect = 3;
    QString Server;
    QString DatabaseName;
    QString Username;
    QString Password;
    QString Role;
    // 0: the server writes asynchronously while the import runs (the
    // wizard's cache option); 1: every page is written through at once.
    int ForcedWrites = 0;

    // Server, a colon (unless it ends with one) and the database; the
    // database alone without a server.
    QString ConnectionString() const;

    void SetPropertyVal_String(int index, const QString &value) override;
    void SetPropertyVal_Integer(int index, int value) override;
};

class TPdxConnectionProp : public TConnectionProp {
public:
    enum : int { piDataDir, piMailDir, piUserDir };

    const QString &DataDir() const { return FDataDir; }
    const QString &MailDir() const { return FMailDir; }
    const QString &UserDir() const { return FUserDir; }
    // A trailing separator is cut. DataDir and MailDir must exist: else
    // EzdDirNotFound "Das Verzeichnis "%s" konnte nicht gefunden werden."
    // and nothing changes.
    void SetDataDir(const QString &folder) { SetPropertyVal_String(piDataDir, folder); }
    void SetMailDir(const QString &folder) { SetPropertyVal_String(piMailDir, folder); }
    void SetUserDir(const QString &folder) { SetPropertyVal_String(piUserDir, folder); }

    void SetPropertyVal_String(int index, const QString &value) override;
    void SetPropertyVal_Integer(int index, int value) override;

private:
    QString FDataDir, FMailDir, FUserDir;
};

// Lines "name:number" on a hashed list.
class TLinkList : public TzdHashedStringList {
public:
    explicit TLinkList(bool caseSensitive = false);
    // 0 when the name is missing or its value is no number.
    int GetIntValue(const QString &name) const;
    void SetIntValue(const QString &name, int value);
    void IncIntValueOfName(const QString &name);
    // The text after the first separator of the line.
    QString ValueOfLine(int index) const;
    int IntValueOfLine(int index) const;
};
