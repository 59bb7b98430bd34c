#pragma once
// TdmMailImport: carries the data of the mail product (Kuvara 2.0) into the
// company database, the last step of the import tool's run in modes 16 and
// 17: users and their rights, mail folders, accounts, rules, tasks, mails
// (a second pass ties replies and forwards to their originals), text
// templates and salutations. RunImport does all of it on a native
// connection of its own; CheckLogFile revisits the log of mail links that
// stayed unresolved.
//
//   TdmMailImport mail;
//   mail.PdxConnectionProp.BeginUpdate(); ... SetDataDir, SetMailDir ...; EndUpdate();
//   mail.FbdConnectionProp.BeginUpdate(); ... server, database, login ...; EndUpdate();
//   mail.SetLinklist(2, &contacts);
//   mail.RunImport();                       // raises what a step raised
//
// Life cycle: one object per run. RunImport reads every Paradox table of
// the steps it runs before it changes anything (a table that cannot be read
// stops it with the target untouched), connects, and disconnects at its
// end, also after a failure; rows are committed every
// 250 rows and at each step's end, so a failure keeps the steps before it.
// With ForcedWrites 0 the database's forced writes are off while the run
// goes and switched on again afterwards, also after a failure.
//
// Mail-product tables the database lacks are made first by the schema's
// structure check for the mail product, as its first start would.
// Passwords: login passwords become salted hashes (StoredPasswordForm);
// function passwords are empty; mail account passwords stay scrambled
// (Encrypt), since the mail product must read them back. No password or
// scrambled secret goes into a log. A body that cannot be converted is
// stored as it came and named in the run's log (OnLog).

#include "base/pdxtable.h"
#include "importtool/mailimport/kvlinker.h"
#include "importtool/mailimport/mailimportprops.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TStatementCache;
class TZNConnectionSet;
class TzdEMailAddressList;

// The counters, by kind.
enum TMailCounter : int {
    mcUsers = 0, mcUserRights, mcMailFolders, mcAccounts, mcMailRules, mcMails, mcMailLinks, mcTemplates,
    mcSalutations, mcTasks, mcCount
};

// The mail tables by type.
inline constexpr int kMailTableCount = 5;
extern const char *const kMailTableNames[kMailTableCount];

// The value mappings of the mail product (texts compared without case).
QString PdxPriorToFbdPrior(const QString &letter);
QString PdxPriorToFbdPSens(const QString &letter);
QString PdxFlagToString(const QString &flag);
int RuleActionNumber(const QString &action);
int RuleFieldNumber(const QString &field);
// "Name=value" lines made "Name: value", trimmed; empty stays empty.
QString ConvertHeaders(const QString &text);
// The standard folder number of a name, 0 for any other.
int StandardMailFolder(const QString &name);
// Creates the tables of the mail product (3.0) that the database lacks,
// through the schema's structure check for that product; the tables there
// already are left as they are. False when none was missing.
class TZNDBProvider;
bool CreateMissingMailTables(TZNDBProvider &provider);

class TdmMailImport {
public:
    TdmMailImport();
    ~TdmMailImport();
    TdmMailImport(const TdmMailImport &) = delete;
    TdmMailImport &operator=(const TdmMailImport &) = delete;

    // ---- properties ----------------------------------------------------------------------
    QString LogfileName;      // the log of unresolved mail links
    TPdxConnectionProp PdxConnectionProp;
    TFbdConnectionProp FbdConnectionProp;
    TLinkList LnkUserImport;  // Paradox user number -> BENUTZER.LFDNR
    TLinkList LnkUserImport2; // initials (with case) -> BENUTZER.LFDNR
    TLinkList LnkContacts;    // old contact number -> KONTAKTE.LFDNR
    int ImportMode = 16;      // 16: the mail product alone; 17: both products
    bool IgnoreTree = false, IgnoreAccounts = false, IgnoreMailRules = false, IgnoreTask = false,
         IgnoreMails = false, IgnoreBPlates = false, IgnoreSalut = false;
    bool ImportMailArchive = false;

    std::function<void(TdmMailImport &sender, int kind, int count)> OnProgress;
    std::function<void(TdmMailImport &sender, int kind, int total)> OnMaxProgress;
    std::function<void(TdmMailImport &sender, const QString &key)> OnKeyProgress;
    // A line for the run's log (a body stored unconverted).
    std::function<void(const QString &line)> OnLog;
    // A text cut to the width of its column (table, column, width, the text as it came).
    std::function<void(const QString &table, const QString &column, int width, const QString &text)> OnTextCut;

    int Counter(int kind) const { return FCounters[kind]; }
    // Copies the list into a map (0 LnkUserImport, 1 LnkUserImport2, 2
    // LnkContacts, 3 the task map), or clears it without a list.
    void SetLinklist(int kind, const TLinkList *list);
    // Applies a property object; the file "MailImport_Connection.log" beside
    // the log names what was applied, without the password.
    void RefreshConnectionProp(TConnectionProp &prop);

    // The whole import. Raises what a step raised (a source table pxlib
    // cannot read, a database error) after disconnecting.
    void RunImport();
    // Annotates each line of the link log with where its original lies,
    // then tells the user and opens the log. Nothing without a log.
    void CheckLogFile();

private:
    void Connect();
    void RunSteps();
    void Disconnect();
    void EnsureMailTables();
    void Key(const QString &text);
    void Inc(int kind);
    void MaxProgress(int kind, int total);
    void Commit(int &pending, int every = 250);
    bool TableExists(const QString &table);
    int InsertRow(const QString &table, const std::vector<std::pair<QString, QVariant>> &values, int lfdnr = 0);
    // The table's columns: the width of each text column, 0 for the others.
    const QHash<QString, int> &TableColumns(const QString &table);
    // The text as the column holds it once written: cut to its width. A
    // look-up of a name wider than its column finds the row by this form.
    QString AsStored(const QString &table, const QString &column, const QString &text);
    // The value, a text cut to the width of its column (and logged) when wider.
    QVariant CutText(const QString &table, const QString &column, int width, const QVariant &value);
    int NewLfdnr();
    QString MailTablePath(int type) const;
    // The mail tables that exist (0-2, with the archive 0-4), each read once, with their types.
    std::vector<std::pair<int, std::unique_ptr<TPdxTable>>> OpenMailTables() const;
    // Reads the tables of the steps that run (FSources); raises EPdxError
    // for one that cannot be read.
    void OpenSources();

    void ImportUser();
    void InsertUserRights(int user, bool onlyMissing);
    void ImportMailtree();
    void ImportMailAccounts();
    void ImportMailRules();
    void ImportTasks();
    void ImportEMails();
    int AssignEMailFieldValues(const TPdxTable &mail, int type);
    void LinkMails();
    void ImportBoilerplate();
    void ImportSalut();
    void UpdateStammLfdnr(const QString &table, const QString &folderColumn);

    int GetMailDirectoryByName(const QString &path, int user, bool create);
    int FindOrInsertMailDirectory(const QString &name, int user, bool create, int parent);
    QVariant ConvertEMailAddresses(const QString &text);
    QString GetAddressID(const QString &number);
    // The HTML of an RTF text; the text unchanged (and a line in the run's
    // log) when it cannot be converted.
    QString ConvertRtfToHtml(const QString &rtf, const QString &what);
    void LogLinkNotFound(const QString &table, int mail, int linked, const QString &field);
    void Link(int source, int sourceType, int target, int targetType);

    // The mail product's tables of one run, read before it writes; a table
    // the folder lacks (or of a step that does not run) is absent.
    struct TSources {
        std::unique_ptr<TPdxTable> Users, Accounts, Rules, Tasks, Templates, Salutations;
        std::vector<std::pair<int, std::unique_ptr<TPdxTable>>> Mails; // by type
    };
    TSources FSources;
    std::unique_ptr<TZNConnectionSet> FSet;
    std::unique_ptr<TStatementCache> FSql;
    std::shared_ptr<IzdKvLinker> FLinker;
    std::unique_ptr<TzdEMailAddressList> FAddresses;
    TLinkList FTasks;
    QHash<QString, int> FAccounts;                      // name (Latin1Upper) -> LFDNR
    QHash<QString, int> FCustomers;                     // NR -> LFDNR
    bool FCustomersRead = false;
    QHash<QString, int> FFolders;                       // "parent|user|NAME" (Latin1Upper) -> LFDNR
    QHash<QString, QHash<QString, int>> FColumns;       // table -> its columns, the width of each text column
    QHash<qint64, bool> FRights;                        // (ident << 32 | user) present
    bool FRightsRead = false;
    QDateTime FStart;
    static constexpr int kLfdnrBlock = 100;
    int FNextLfdnr = 0, FLastLfdnr = 0; // the block of GEN_LFDNR drawn and not handed out yet
    int FCounters[mcCount] = {};
    QAtomicInt FChecking;
    bool FLogStarted = false;
    // A mail of the first pass with the old numbers of the mails it refers to.
    struct TMailNumber {
        int Type = 0, PdxLfdnr = 0, FbdLfdnr = 0;
        QString Links[4]; // LfdNrUrsprung, LfdNrAntwort, LfdNrWeiterleitung, LfdNrUmleitung; empty: none
    };
    std::vector<TMailNumber> FMailNumbers;
};
