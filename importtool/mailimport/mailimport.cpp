/*
 * Copies users, mail folders, accounts, rules, tasks and further mail data from Paradox tables
 * into a Firebird database, adding the mail tables first where the database lacks them. RunImport
 * opens the sources, connects, and hands over to RunSteps, which runs the steps in a fixed order
 * with a transaction around each one. ImportUser has to come first, because it fills the lists
 * that translate old user numbers and short names into new record numbers for the later steps.
 * Rows go through InsertRow, which draws the number, leaves out columns the table does not have
 * and cuts long texts. Statement cache, linker, column lists and number block belong to the open
 * connection, so Connect and Disconnect build and drop them in a set order.
 */
#include "importtool/mailimport/mailimport.h"

#include "importtool/mailimport/mailpdxvalues.h"
#include "importtool/mailimport/mailsql.h"

#include "base/zdstr.h"
#include "db/fbforcedwrites.h"
#include "db/prgfolders.h"
#include "db/znconnectionset.h"
#include "db/znmetaconnection.h"
#include "db/znmetadata.h"
#include "db/znmetatable.h"
#include "importtool/mail/zdemailaddress.h"
#include "schema/schemadeclarations.h"
#include "schema/userpassword.h"
#include "schema/userrighttable.h"

#include <QScopeGuard>
#include <QSet>
#include <QUuid>

namespace {

// ImportMailtree compares the Ordner field with this exact text: a mail record carrying it holds
// no folder path, and without the test it would be looked up as one.
const QString kNewRecordMark = QStringLiteral("Neue DS-Nr - Dieser Datensatz darf nicht gelöscht werden!");

// The tables the mail product creates on its first start.
QStringList MailProductTables()
{
    // Product and version have to match those in CreateMissingMailTables. Otherwise the tables
    // tested for would not be the tables created.
    TSchemaProduct mail;
    mail.Product = TSchemaProduct::MailProduct;
    mail.VersionMajor = 3;
    mail.VersionMinor = 0;
    return TablesOfProduct(mail);
}

} // namespace

// FStart is set again by RunImport, so the value given here lasts until the first run.
TdmMailImport::TdmMailImport() : LnkUserImport2(true), FStart(QDateTime::currentDateTime())
{
    LogfileName = PrgDatenPfad() + QStringLiteral("Log/Log.txt");
    // Both handlers capture this, so they hold only as long as the object stays at its address.
    PdxConnectionProp.OnChange = [this](TConnectionProp &prop) { RefreshConnectionProp(prop); };
    FbdConnectionProp.OnChange = [this](TConnectionProp &prop) { RefreshConnectionProp(prop); };
}

TdmMailImport::~TdmMailImport()
{
    // Disconnect may roll back and close, and either can throw. An exception leaving a destructor
    // would terminate the program.
    try {
        Disconnect();
    } catch (...) {
        // nothing is left to tell about a connection that is going away
    }
}

// Hands one of the four translation lists in from outside: 0 and 1 are the user lists, 2 the
// contacts, 3 the tasks. Another kind is ignored, and a null list empties the target. ImportTasks
// looks contacts up in list 2 but adds nothing to it, so their links depend on this call coming
// before the run.
void TdmMailImport::SetLinklist(int kind, const TLinkList *list)
{
    TLinkList *target = kind == 0 ? &LnkUserImport : kind == 1 ? &LnkUserImport2 : kind == 2 ? &LnkContacts : kind == 3 ? &FTasks : nullptr;
    if (!target)
        return;
    if (list)
        target->Assign(*list);
    else
        target->Clear();
}

// ---- progress -------------------------------------------------------------------------

void TdmMailImport::Key(const QString &text)
{
    // The handler is optional. The steps send an empty text at their start and usually at their
    // end, and the key of the current record in between.
    if (OnKeyProgress)
        OnKeyProgress(*this, text);
}

void TdmMailImport::Inc(int kind)
{
    // kind is used as an index without a test, so it has to be one of the mc constants FCounters
    // was sized for. The counters run from the start of RunImport.
    ++FCounters[kind];
    if (OnProgress)
        OnProgress(*this, kind, FCounters[kind]);
}

void TdmMailImport::MaxProgress(int kind, int total)
{
    if (OnMaxProgress)
        OnMaxProgress(*this, kind, total);
}

void TdmMailImport::Commit(int &pending, int every)
{
    // Counts finished records and commits once the count reaches every. With every = 3 the first
    // two calls only raise pending to 1 and 2, and the third sets it back to 0 and commits. Blocks
    // committed this way stay in the database even if the step fails later.
    if (++pending < every)
        return;
    pending = 0;
    FSet->Provider().Commit();
    // The step goes on writing, and RunSteps commits at its end, so a transaction has to be open
    // again when this returns.
    FSet->Provider().StartTransaction();
}

// ---- the database ------------------------------------------------------------------------

void TdmMailImport::Connect()
{
    // Makes a second call possible: whatever belongs to an earlier connection is dropped before
    // FSet is replaced.
    Disconnect();
    FSet = std::make_unique<TZNConnectionSet>();
    TZNConnectionLogin login;
    login.Server = FbdConnectionProp.Server;
    login.Database = FbdConnectionProp.DatabaseName;
    login.User = FbdConnectionProp.Username;
    login.Password = FbdConnectionProp.Password;
    login.Role = FbdConnectionProp.Role;
    FSet->Configure(login);
    FSet->Activate(QStringLiteral("IBObjects"));
    FSet->Provider().Open();
    // Cache and linker work on the provider owned by FSet, so they are made anew for each
    // connection, after it is open.
    FSql = std::make_unique<TStatementCache>(FSet->Provider());
    FLinker = NewKvLinker(FSet->Provider());
    // Zero forces NewLfdnr to draw a new block. The rest of an old block could come from the
    // generator of another database.
    FNextLfdnr = FLastLfdnr = 0;
}

void TdmMailImport::Disconnect()
{
    // Does nothing without a connection, so the destructor, Connect and the end of RunImport can
    // call it in whatever state they find.
    if (!FSet)
        return;
    // Linker and statements go before the provider they use is closed and destroyed.
    FLinker.reset();
    FSql.reset();
    // When a step has thrown, its transaction is still open here. Its rows since the last commit
    // are undone, while the steps before it keep theirs.
    if (FSet->Provider().Get_InTransaction())
        FSet->Provider().Rollback();
    FSet->Provider().Close();
    FSet->IBODatabase().Disconnect();
    FSet.reset();
}

bool TdmMailImport::TableExists(const QString &table)
{
    // Both sides are compared in upper case, so the spelling of the argument does not matter.
    return FSql->Value(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS\r\nWHERE UPPER(RDB$RELATION_NAME) = :NAME"),
                       {{"NAME", table.toUpper()}})
               .toInt()
           > 0;
}

void TdmMailImport::EnsureMailTables()
{
    // What was cached before the tables came into being is out of date. TableColumns would have
    // remembered a table that did not exist yet as having no columns, and InsertRow would then
    // write nothing but LFDNR into it.
    if (CreateMissingMailTables(FSet->Provider())) {
        FSql->Clear();
        FColumns.clear();
    }
}

bool CreateMissingMailTables(TZNDBProvider &provider)
{
    // Answers true when tables were missing and the check has run, false when nothing had to be
    // done. The names are gathered in upper case, and COALESCE counts a table whose system flag is
    // NULL as a user table.
    QSet<QString> existing;
    for (const QVariant &name :
         TBoundStatement(provider, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))
             .Column())
        existing.insert(name.toString().trimmed().toUpper());
    bool missing = false;
    for (const QString &table : MailProductTables())
        missing = missing || !existing.contains(table.toUpper());
    // Building the whole schema description is needed only when at least one table is absent, so a
    // complete database leaves here untouched.
    if (!missing)
        return false;
    // The mail product's check creates what it lacks; every table that is
    // there already stays out of it, so nothing of the existing data changes.
    TZNMetaData meta(&provider);
    TZNMetaConnection connection;
    connection.SetZNDBProvider(&provider);
    connection.SetZNMetaData(&meta);
    // The order matters: the table objects have to exist before the product rules are applied to
    // them, and both before the loop below can mark tables to be skipped.
    CreateSchemaTables(connection);
    TSchemaProduct mail;
    mail.Product = TSchemaProduct::MailProduct;
    mail.VersionMajor = 3;
    mail.VersionMinor = 0;
    ApplyProductRules(connection, mail);
    for (int i = 0; i < connection.Get_ZNMetaTableCount(); ++i) {
        TZNMetaTable *table = connection.Get_ZNMetaTables(i);
        if (existing.contains(table->TableName.toUpper()))
            table->Skip = true;
    }
    connection.AskBeforeChange = false;
    connection.CheckAllTables();
    return true;
}

int TdmMailImport::NewLfdnr()
{
    // The numbers are drawn in blocks: one round trip serves a hundred rows.
    if (FNextLfdnr == 0 || FNextLfdnr > FLastLfdnr) {
        // GEN_ID raises the generator by the whole block and answers the new value, which is the
        // last number of the block. With a block of 100 and the generator at 500 it answers 600,
        // so 501 to 600 are handed out and the call after that draws again. A generator is not
        // part of a transaction: numbers left over or rolled back become gaps, not duplicates.
        FLastLfdnr = FSql->Value(QStringLiteral("SELECT GEN_ID(GEN_LFDNR, %1) FROM RDB$DATABASE").arg(kLfdnrBlock)).toInt();
        FNextLfdnr = FLastLfdnr - kLfdnrBlock + 1;
    }
    return FNextLfdnr++;
}

int TdmMailImport::InsertRow(const QString &table, const std::vector<std::pair<QString, QVariant>> &values, int lfdnr)
{
    // 0 means that the row gets a fresh number. Another value is used as it stands, and the number
    // is answered so that dependent rows can refer to it.
    if (!lfdnr)
        lfdnr = NewLfdnr();
    // Table and column names become statement text and are looked up exactly as written, so they
    // have to be given in the upper case the system tables use. The values themselves travel as
    // parameters.
    const QHash<QString, int> &known = TableColumns(table);
    QStringList columns{QStringLiteral("LFDNR")}, params{QStringLiteral(":LFDNR")};
    TBindings bindings{{QStringLiteral("LFDNR"), lfdnr}};
    // A null value is left out rather than written as NULL, so the column takes its default if it
    // has one.
    for (const auto &[column, value] : values) {
        // A column this version of the table lacks stays out, as the old
        // product's field binding left it unbound.
        if (!value.isValid() || value.isNull() || !known.contains(column))
            continue;
        columns << column;
        params << QLatin1Char(':') + column;
        bindings.append({column, CutText(table, column, known.value(column), value)});
    }
    FSql->Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QLatin1Char(',')), params.join(QLatin1Char(','))),
               bindings);
    return lfdnr;
}

const QHash<QString, int> &TdmMailImport::TableColumns(const QString &table)
{
    // The columns of a table are read from the system tables once and then kept until
    // EnsureMailTables empties the cache. A table that does not exist gives an empty list, which
    // is kept as well. The reference points into FColumns and should not be held across a call for
    // another table, whose insert may move the entries.
    auto known = FColumns.find(table);
    if (known == FColumns.end()) {
        QHash<QString, int> columns; // name -> characters of a text column, 0 for any other
        for (const QList<QVariant> &row :
             FSql->Rows(QStringLiteral("SELECT TRIM(R.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$CHARACTER_LENGTH "
                                       "FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE "
                                       "WHERE R.RDB$RELATION_NAME = :TABLE"),
                        {{"TABLE", table}})) {
            // Other types, a text BLOB among them, get 0, which AsStored and CutText read as "no
            // limit".
            const bool text = row.at(1).toInt() == 14 || row.at(1).toInt() == 37; // CHAR, VARCHAR
            columns.insert(row.at(0).toString().trimmed(), text ? row.at(2).toInt() : 0);
        }
        known = FColumns.insert(table, columns);
    }
    return *known;
}

QString TdmMailImport::AsStored(const QString &table, const QString &column, const QString &text)
{
    // Gives a text the form InsertRow would have stored, so that a search finds it again: with a
    // width of 5, "Angebote" becomes "Angeb". Unlike CutText it reports nothing. An unknown column
    // has width 0 and leaves the text whole.
    const int width = TableColumns(table).value(column);
    return width > 0 ? text.left(width) : text;
}

QVariant TdmMailImport::CutText(const QString &table, const QString &column, int width, const QVariant &value)
{
    // A text wider than its column would end the run: it is cut and reported.
    if (width <= 0 || value.typeId() != QMetaType::QString || value.toString().size() <= width)
        return value;
    const QString text = value.toString();
    // The handler gets the full text, since the database will hold no more than the shortened one.
    if (OnTextCut)
        OnTextCut(table, column, width, text);
    return text.left(width);
}

QString TdmMailImport::MailTablePath(int type) const
{
    // The name is found whatever its case. The answer is empty when the folder has no such file,
    // which OpenMailTables takes as "skip this table". type is an unchecked index into
    // kMailTableNames.
    return FindFileNoCase(PdxConnectionProp.MailDir(), QLatin1String(kMailTableNames[type]));
}

std::vector<std::pair<int, std::unique_ptr<TPdxTable>>> TdmMailImport::OpenMailTables() const
{
    // The type is kept beside each table because missing files are left out, so a position in the
    // list says nothing about it. If the file of type 1 is missing, types 0 and 2 stand at
    // positions 0 and 1. Types from 3 on are opened only with ImportMailArchive.
    std::vector<std::pair<int, std::unique_ptr<TPdxTable>>> tables;
    for (int type = 0; type < (ImportMailArchive ? kMailTableCount : 3); ++type) {
        if (MailTablePath(type).isEmpty())
            continue;
        auto table = std::make_unique<TPdxTable>();
        table->Open(PdxConnectionProp.MailDir(), QLatin1String(kMailTableNames[type]));
        tables.emplace_back(type, std::move(table));
    }
    return tables;
}

void TdmMailImport::OpenSources()
{
    // Runs before the database is touched, so a source that cannot be opened ends the run with
    // nothing changed there.
    FSources = TSources();
    const QString data = PdxConnectionProp.DataDir(), mail = PdxConnectionProp.MailDir();
    // Answers null both for a step that is switched off and for a file that is not there. The
    // steps therefore test their table for null before they use it.
    auto open = [](const QString &folder, const char *file, bool ignored) {
        std::unique_ptr<TPdxTable> table;
        if (!ignored && !FindFileNoCase(folder, QLatin1String(file)).isEmpty()) {
            table = std::make_unique<TPdxTable>();
            table->Open(folder, QLatin1String(file));
        }
        return table;
    };
    // The user table is opened without these tests: ImportUser cannot be switched off and uses the
    // table without a null test.
    FSources.Users = std::make_unique<TPdxTable>();
    FSources.Users->Open(data, QStringLiteral("AM-Benutzer.DB"));
    FSources.Accounts = open(mail, "MailKonten.DB", IgnoreAccounts);
    FSources.Rules = open(mail, "MailRegeln.DB", IgnoreMailRules);
    FSources.Tasks = open(data, "Aufgaben.DB", IgnoreTask);
    FSources.Templates = open(mail, "Texte.DB", IgnoreBPlates);
    FSources.Salutations = open(data, "BrAnrede.DB", IgnoreSalut);
    // Folder step and mail step share these tables, so they are opened when at least one of the
    // two will run.
    if (!IgnoreTree || !IgnoreMails)
        FSources.Mails = OpenMailTables();
}

void TdmMailImport::Link(int source, int sourceType, int target, int targetType)
{
    // The linker keeps its values between calls. Clearing it stops a link text set earlier from
    // ending up in this link.
    FLinker->Clear();
    FLinker->SetQuelleLfdnr(source);
    FLinker->SetQuellTyp(sourceType);
    FLinker->SetZielLfdnr(target);
    FLinker->SetZielTyp(targetType);
    bool done = false;
    // A link the database refuses is only not written; any other failure ends the run.
    if (FLinker->InsertLink(done) != S_OK)
        throw Exception(QStringLiteral("Die Verknüpfung %1 -> %2 konnte nicht angelegt werden.").arg(source).arg(target));
}

// ---- the run ---------------------------------------------------------------------------------

void TdmMailImport::RunImport()
{
    std::fill(std::begin(FCounters), std::end(FCounters), 0);
    FStart = QDateTime::currentDateTime();
    OpenSources();
    // Lets go of the source tables on each way out from here on, by return or by exception.
    const auto release = qScopeGuard([this] { FSources = TSources(); });
    const QString file = FbdConnectionProp.ConnectionString();
    bool restoreWrites = false;
    // With forced writes off, the operating system may hold pages back, which is faster but puts
    // the database at risk if the machine fails. The switch is therefore thrown before Connect and
    // set back after Disconnect, and restoreWrites remembers whether it took effect, so that
    // finish leaves the setting alone if it did not.
    if (FbdConnectionProp.ForcedWrites == 0) {
        try {
            SetForcedWrites(file, FbdConnectionProp.Username, FbdConnectionProp.Password, false);
            restoreWrites = true;
        } catch (const std::exception &) {
            // Without the switch the run only writes more slowly.
        }
    }
    // Used by both ways out. After a good run an error in here reaches the caller; after a failed
    // one it is swallowed in favour of the first error.
    const auto finish = [&] {
        Disconnect();
        if (restoreWrites)
            SetForcedWrites(file, FbdConnectionProp.Username, FbdConnectionProp.Password, true);
    };
    try {
        Connect();
        // Has to come before the steps, which insert into these tables and cache their columns.
        EnsureMailTables();
        RunSteps();
    } catch (...) {
        try {
            finish();
        } catch (...) {
            // the step's error is the one to report
        }
        // The inner handler has ended by now, so this passes on the error of the step and not one
        // raised by finish.
        throw;
    }
    finish();
}

void TdmMailImport::RunSteps()
{
    struct TStep {
        bool Ignore;
        void (TdmMailImport::*Run)();
    };
    // The order carries meaning: users come first because folders, accounts, rules and tasks look
    // their owner up in the lists filled there.
    const TStep steps[] = {{false, &TdmMailImport::ImportUser},          {IgnoreTree, &TdmMailImport::ImportMailtree},
                           {IgnoreAccounts, &TdmMailImport::ImportMailAccounts}, {IgnoreMailRules, &TdmMailImport::ImportMailRules},
                           {IgnoreTask, &TdmMailImport::ImportTasks},     {IgnoreMails, &TdmMailImport::ImportEMails},
                           {IgnoreBPlates, &TdmMailImport::ImportBoilerplate}, {IgnoreSalut, &TdmMailImport::ImportSalut}};
    for (const TStep &step : steps) {
        if (step.Ignore)
            continue;
        TZNDBProvider &provider = FSet->Provider();
        // A step finds a transaction open and has to leave one open, even if it commits in
        // between. If it throws, the commit below is not reached and Disconnect rolls back.
        provider.StartTransaction();
        (this->*step.Run)();
        provider.Commit();
    }
}

// ---- users ----------------------------------------------------------------------------------

void TdmMailImport::ImportUser()
{
    Key(QString());
    // Short names are trimmed on both sides before they are compared, and upper and lower case
    // count as different.
    QHash<QString, QPair<int, int>> existing; // KUERZEL -> LFDNR, PROGRAMM
    for (const QList<QVariant> &row : FSql->Rows(QStringLiteral("SELECT LFDNR, KUERZEL, PROGRAMM FROM BENUTZER ORDER BY KUERZEL")))
        existing.insert(row.at(1).toString().trimmed(), {row.at(0).toInt(), row.at(2).toInt()});
    TPdxTable &users = *FSources.Users;
    MaxProgress(mcUsers, users.RecordCount());
    for (users.First(); !users.Eof(); users.Next()) {
        const QString kuerzel = PdxText(users, "Kuerzel").trimmed();
        int lfdnr = 0;
        // A user who is already there keeps name, password and all other data. Only PROGRAMM may
        // change, and rights that are missing are added.
        if (existing.contains(kuerzel)) {
            lfdnr = existing.value(kuerzel).first;
            const int programm = existing.value(kuerzel).second;
            // PROGRAMM becomes 17 when it is neither 17 nor ImportMode; in those two cases the row
            // is not written. The counter moves for changed and new users only, so it can end
            // below the announced total.
            if (programm != 17 && programm != ImportMode) {
                Key(kuerzel);
                FSql->Exec(QStringLiteral("UPDATE BENUTZER SET PROGRAMM = 17 WHERE LFDNR = :LFDNR"), {{"LFDNR", lfdnr}});
                Inc(mcUsers);
            }
            InsertUserRights(lfdnr, true);
        } else {
            Key(kuerzel);
            QString name = PdxText(users, "Name");
            if (name.trimmed().isEmpty())
                name = QStringLiteral("<unbekannt>");
            lfdnr = InsertRow(QStringLiteral("BENUTZER"),
                              {{"KUERZEL", kuerzel},
                               {"ISADMIN", PdxFlag(users, "Admin")},
                               {"VORNAME", TextOrNull(PdxText(users, "Vorname"))},
                               {"NAME", name},
                               {"ABTEILUNG", TextOrNull(PdxText(users, "Abteilung"))},
                               {"TELEFON", TextOrNull(PdxText(users, "Telefon"))},
                               {"FAX", TextOrNull(PdxText(users, "Fax"))},
                               {"EMAIL", TextOrNull(PdxText(users, "EMail"))},
                               // The old product kept it readable; here it becomes a salted hash.
                               {"PASSWORT", StoredPasswordForm(PdxText(users, "Passwort"))},
                               {"GEAENDERTAM", QDateTime::currentDateTime()},
                               {"ANGELEGTAM", QDateTime::currentDateTime()},
                               {"GEAENDERTVON", QStringLiteral("ADM")},
                               {"ANGELEGTVON", QStringLiteral("ADM")},
                               {"PROTOKOLL", PdxFlag(users, "Protokoll")},
                               {"LOGINVERSUCHE", 0},
                               {"PROGRAMM", ImportMode},
                               {"PRIVAT", PrivatFrom(users)}});
            // A later source row with the same short name then counts as existing instead of
            // creating a second user.
            existing.insert(kuerzel, {lfdnr, ImportMode});
            Inc(mcUsers);
            InsertUserRights(lfdnr, false);
        }
        // Filled for found and new users alike. Folders, accounts and rules look up the old
        // number, tasks the short name, which is why there are two lists.
        LnkUserImport.SetIntValue(PdxText(users, "Nr").trimmed(), lfdnr);
        LnkUserImport2.SetIntValue(kuerzel, lfdnr);
    }
    Key(QString());
}

void TdmMailImport::InsertUserRights(int user, bool onlyMissing)
{
    // The existing rights are read once, at the first user who was already there, and kept in
    // FRights. A new user has none yet, so his rights are inserted without the test.
    if (onlyMissing && !FRightsRead) {
        for (const QList<QVariant> &row :
             FSql->Rows(QStringLiteral("SELECT IDENT, BENUTZERLFDNR FROM BENRECHT\r\nORDER BY IDENT, BENUTZERLFDNR")))
            FRights.insert(qint64(row.at(0).toInt()) << 32 | quint32(row.at(1).toInt()), true);
        FRightsRead = true;
    }
    // Made once before the loop, so the rows of one call share the same stored form.
    const QString noPassword = StoredPasswordForm(QString());
    for (const TUserRightEntry &entry : UserRightTable) {
        if (entry.Program == ProgNone)
            continue;
        Key(QString::number(entry.Ident));
        // Packs both numbers into one key, the right in the upper and the user in the lower 32
        // bits: right 5 and user 7 give 21474836487. The cast to quint32 keeps a negative number
        // from spreading its sign bits over the upper half.
        const qint64 key = qint64(entry.Ident) << 32 | quint32(user);
        if (onlyMissing && FRights.contains(key))
            continue;
        // All rights of a run carry its start as their moment of change, not the moment of each
        // insert.
        InsertRow(QStringLiteral("BENRECHT"), {{"BENUTZERLFDNR", user},
                                               {"PROGRAMM", entry.Program},
                                               {"IDENT", entry.Ident},
                                               {"PASSWORT", noPassword},
                                               {"SPERRE", RightInBarrier(entry.Ident) ? QStringLiteral("J") : QStringLiteral("N")},
                                               {"GEAENDERTAM", FStart},
                                               {"GEAENDERTVON", QStringLiteral("ADM")}});
        FRights.insert(key, true);
        Inc(mcUserRights);
    }
}

// ---- folders ----------------------------------------------------------------------------------

void TdmMailImport::ImportMailtree()
{
    Key(QString());
    struct TStandard {
        int Lfdnr, Parent;
        const char *Name;
    };
    // Parents stand before their children, so VATERLFDNR points to a row already tried; a Parent
    // of 0 is written as NULL. UpdateStammLfdnr relies on the range -1 to 7 of these numbers to
    // recognise a standard folder.
    static const TStandard standard[] = {{-1, 0, "Nachricht nach dem Senden löschen"},
                                         {1, 0, "Brelvik E-Mail Center"},
                                         {2, 1, "Private Ordner"},
                                         {3, 2, "Gesendet"},
                                         {4, 2, "Papierkorb"},
                                         {5, 2, "Entwürfe"},
                                         {6, 2, "Postausgang"},
                                         {7, 2, "Posteingang"}};
    TZNDBProvider &provider = FSet->Provider();
    // A row the database refuses is left as it is; the others still go in.
    auto tolerant = [&](const QString &sql, const TBindings &values) {
        // What has been written so far is committed first, so that a rollback loses this one
        // statement and nothing else. A new transaction is opened at the end, because the caller
        // and RunSteps expect one.
        provider.Commit();
        provider.StartTransaction();
        try {
            FSql->Exec(sql, values);
            provider.Commit();
        } catch (const std::exception &) {
            provider.Rollback();
        }
        provider.StartTransaction();
    };
    // An empty tree gets the standard folders with their fixed numbers. In a filled one the rows
    // with these numbers get their standard name back and lose their owner, which makes them
    // visible to every user in FindOrInsertMailDirectory; no row is added.
    if (FSql->Value(QStringLiteral("SELECT COUNT(*) FROM MAILBAUM")).toInt() == 0) {
        for (const TStandard &folder : standard)
            tolerant(QStringLiteral("INSERT INTO MAILBAUM\r\n   (LFDNR, VATERLFDNR, BEZEICHNUNG)\r\nVALUES   (:LFDNR, :VATERLFDNR, :BEZEICHNUNG)"),
                     {{"LFDNR", folder.Lfdnr},
                      {"VATERLFDNR", folder.Parent ? QVariant(folder.Parent) : QVariant()},
                      {"BEZEICHNUNG", QString::fromUtf8(folder.Name)}});
    } else {
        tolerant(QStringLiteral("UPDATE MAILBAUM SET VATERLFDNR = NULL WHERE LFDNR = 1"), {});
        for (const TStandard &folder : standard)
            tolerant(QStringLiteral("UPDATE MAILBAUM\r\nSET BEZEICHNUNG = :BEZEICHNUNG,\r\n    BENUTZERLFDNR = NULL\r\nWHERE LFDNR = :LFDNR"),
                     {{"BEZEICHNUNG", QString::fromUtf8(folder.Name)}, {"LFDNR", folder.Lfdnr}});
    }
    const auto &tables = FSources.Mails;
    // Each mail table is read in full once per user. The set holds the paths already seen for this
    // user and table, so a folder with a thousand mails is resolved once.
    for (int i = 0; i < LnkUserImport.Count(); ++i) {
        const QString user = LnkUserImport.Names(i);
        const int lfdnr = LnkUserImport.IntValueOfLine(i);
        for (const auto &[type, mails] : tables) {
            QSet<QString> folders;
            for (mails->First(); !mails->Eof(); mails->Next()) {
                const QString folder = PdxText(*mails, "Ordner");
                if (PdxText(*mails, "Benutzer").trimmed() == user && folder != kNewRecordMark && !folders.contains(folder)) {
                    folders.insert(folder);
                    // Called for its effect: it creates the missing levels of the path and fills
                    // FFolders. The number it answers is not needed here.
                    GetMailDirectoryByName(folder, lfdnr, true);
                }
            }
        }
    }
    // Comes after the last folder is in, because the search for the root follows the parents
    // through the finished tree.
    UpdateStammLfdnr(QStringLiteral("MAILBAUM"), QStringLiteral("LFDNR"));
    Key(QString());
}

// The standard folder at the root of each folder, for the rows of the table
// that have none yet.
void TdmMailImport::UpdateStammLfdnr(const QString &table, const QString &folderColumn)
{
    // The tree is read into memory once, so the climb needs no query per level. A folder without a
    // parent is entered with 0.
    QHash<int, int> parents;
    for (const QList<QVariant> &row : FSql->Rows(QStringLiteral("SELECT LFDNR, VATERLFDNR FROM MAILBAUM")))
        parents.insert(row.at(0).toInt(), row.at(1).isNull() ? 0 : row.at(1).toInt());
    auto stem = [&](int folder) {
        // Climbs until it meets a standard folder: 250 with parent 120, whose parent is 7, gives
        // 7, and 7 itself gives 7. The limit of 1000 ends the climb if the parents form a circle,
        // and 0 then says that no root was found.
        for (int guard = 0; folder != 0 && guard < 1000; ++guard) {
            if (folder >= -1 && folder <= 7)
                return folder;
            folder = parents.value(folder, 0);
        }
        return 0;
    };
    // One entry per folder number in use, so a table with many mails needs one update per folder
    // and not one per row.
    QHash<int, int> stems; // folder -> its standard folder
    for (const QList<QVariant> &row : FSql->Rows(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE STAMMLFDNR IS NULL AND %1 IS NOT NULL")
                                                     .arg(folderColumn, table)))
        stems.insert(row.at(0).toInt(), stem(row.at(0).toInt()));
    // Rows whose folder leads to no standard folder keep NULL, and the condition in the statement
    // protects values set before.
    for (auto it = stems.constBegin(); it != stems.constEnd(); ++it)
        if (it.value() != 0)
            FSql->Exec(QStringLiteral("UPDATE %1 SET STAMMLFDNR = :STAMM WHERE %2 = :FOLDER AND STAMMLFDNR IS NULL").arg(table, folderColumn),
                       {{"STAMM", it.value()}, {"FOLDER", it.key()}});
}

int TdmMailImport::GetMailDirectoryByName(const QString &path, int user, bool create)
{
    // Turns a path of the old product into a folder number. "Private Ordner\Posteingang\Kunden\"
    // loses its last backslash and its prefix, then "Posteingang" gives the standard folder and
    // "Kunden" is looked up below it. 0 means that there is no such folder.
    QString rest = path;
    if (rest.endsWith(QLatin1Char('\\')))
        rest.chop(1);
    if (rest.isEmpty())
        return 0;
    const QString privat = QStringLiteral("Private Ordner\\");
    if (rest.startsWith(privat, Qt::CaseInsensitive))
        rest = rest.mid(privat.size());
    if (const int standard = StandardMailFolder(rest))
        return standard;
    // A single name that is no standard folder ends here. User folders therefore come into being
    // only below a standard folder, not at the top.
    if (!rest.contains(QLatin1Char('\\')))
        return 0;
    const QStringList parts = rest.split(QLatin1Char('\\'));
    // The first part holds no backslash, so the call answers a standard folder or 0 and does not
    // go deeper.
    int folder = GetMailDirectoryByName(parts.first(), user, create);
    // Each folder found is the parent of the next part. The loop stops at the first level that is
    // missing when create is false, and nothing is placed below a number under 1.
    for (int i = 1; i < parts.size() && folder > 0; ++i)
        folder = FindOrInsertMailDirectory(parts.at(i), user, create, folder);
    return folder;
}

int TdmMailImport::FindOrInsertMailDirectory(const QString &name, int user, bool create, int parent)
{
    // Names compare as UPPER(BEZEICHNUNG) does ("Straße" stays with its
    // "ß"), a name wider than the column as it was stored, cut to it.
    const QString upper = Latin1Upper(AsStored(QStringLiteral("MAILBAUM"), QStringLiteral("BEZEICHNUNG"), name));
    // The name comes last, so a "|" inside it cannot be mistaken for a separator: parent 7, user
    // 12 and "Kunden" give "7|12|KUNDEN".
    const QString key = QStringLiteral("%1|%2|%3").arg(parent).arg(user).arg(upper);
    // Only hits are kept. A search without create that found nothing leaves no trace, so a later
    // call with create still inserts the folder.
    if (const int known = FFolders.value(key))
        return known;
    // Matches folders without an owner and those of this user. A folder of the same name owned by
    // somebody else does not count, and the user then gets one of his own.
    const QVariant found = FSql->Value(QStringLiteral("SELECT LFDNR FROM MAILBAUM\nWHERE (UPPER(BEZEICHNUNG) = :BEZEICHNUNG) AND\n"
                                                      "(VATERLFDNR = :VATERLFDNR) AND\n"
                                                      "((BENUTZERLFDNR IS NULL) OR (BENUTZERLFDNR = :BENUTZERLFDNR))"),
                                       {{"BEZEICHNUNG", upper}, {"VATERLFDNR", parent}, {"BENUTZERLFDNR", user}});
    int lfdnr = found.isValid() ? found.toInt() : 0;
    if (!lfdnr && create) {
        lfdnr = InsertRow(QStringLiteral("MAILBAUM"), {{"VATERLFDNR", parent}, {"BEZEICHNUNG", name}, {"BENUTZERLFDNR", user}});
        Inc(mcMailFolders);
    }
    if (lfdnr)
        FFolders.insert(key, lfdnr);
    return lfdnr;
}

// ---- accounts ------------------------------------------------------------------------------------

void TdmMailImport::ImportMailAccounts()
{
    Key(QString());
    // Null when the file is missing, in which case the step ends without a change.
    if (!FSources.Accounts)
        return;
    TPdxTable &accounts = *FSources.Accounts;
    MaxProgress(mcAccounts, accounts.RecordCount());
    // Known accounts are compared by name alone, in upper case and trimmed, whoever owns them.
    for (const QList<QVariant> &row : FSql->Rows(QStringLiteral("SELECT LFDNR, KONTONAME\r\n\tFROM MAILKONTEN\r\nORDER BY KONTONAME")))
        FAccounts.insert(Latin1Upper(row.at(1).toString().trimmed()), row.at(0).toInt());
    // If the source table has no such column, the login name of the incoming server is written for
    // the outgoing one too.
    const bool ownOutLogin = accounts.FindField(QStringLiteral("AusgangKtoName")) >= 0;
    for (accounts.First(); !accounts.Eof(); accounts.Next()) {
        const int user = LnkUserImport.GetIntValue(PdxText(accounts, "Benutzer").trimmed());
        const QString name = PdxText(accounts, "Kontoname").trimmed();
        // An account is left out when its user is not in the list, or when an account of that name
        // exists, even for another user.
        if (!user || FAccounts.contains(Latin1Upper(name)))
            continue;
        Key(name);
        // The field holds a path below the inbox: "Kunden" is resolved as "Posteingang\Kunden" and
        // created if necessary. An empty field leaves the column unset.
        const QString inbox = PdxText(accounts, "OrdnerEingang");
        const int lfdnr = InsertRow(
            QStringLiteral("MAILKONTEN"),
            {{"BENUTZERLFDNR", user},
             {"KONTONAME", name},
             {"STANDARD", PdxFlag(accounts, "Standard")},
             {"AKTIV", PdxFlag(accounts, "Aktiv")},
             {"LFDNRORDNEREINGANG", inbox.isEmpty() ? QVariant() : QVariant(GetMailDirectoryByName(QStringLiteral("Posteingang\\") + inbox, user, true))},
             {"NAME", TextOrNull(PdxText(accounts, "Benutzername"))},
             {"EMAILADRESSE", TextOrNull(PdxText(accounts, "EMailAdresse").toLower())},
             {"ANTWORTADRESSE", TextOrNull(PdxText(accounts, "AntwortAdresse").toLower())},
             {"EINGANGSERVER", TextOrNull(PdxText(accounts, "EingangServer"))},
             {"EINGANGKTONAME", TextOrNull(PdxText(accounts, "EingangKtoName"))},
             // The mail product reads these back to log in at the server.
             {"EINGANGPASSWORT", Encrypt(PdxText(accounts, "EingangPasswort"))},
             {"EINGANGAUTHTYP", 1},
             {"EINGANGTYP", QStringLiteral("POP3")},
             {"EINGANGANSCHLUSSNR", PdxValue(accounts, "EingangAnschlussNr")},
             {"AUSGANGSERVER", TextOrNull(PdxText(accounts, "AusgangServer"))},
             {"AUSGANGKTONAME", TextOrNull(PdxText(accounts, ownOutLogin ? "AusgangKtoName" : "EingangKtoName"))},
             {"AUSGANGPASSWORT", Encrypt(PdxText(accounts, "AusgangPasswort"))},
             {"AUSGANGAUTHTYP", 2},
             {"AUSGANGANSCHLUSSNR", PdxValue(accounts, "AusgangAnschlussNr")},
             {"VERBINDUNG", TextOrNull(PdxText(accounts, "Verbindung"))},
             {"MAXDOWNLOADGROESSE", PdxValue(accounts, "MaxDownloadGroesse")},
             {"MAXDOWNLOADPRUEFEN", PdxFlag(accounts, "MaxDownloadPruefen")},
             {"LESEKOPFWENNZUGROSS", PdxFlag(accounts, "LeseKopfWennZuGross")},
             {"LOESCHEZUGROSSEMAIL", PdxFlag(accounts, "LoescheZuGrosseMail")},
             {"NACHDOWNLOADLOESCHEN", PdxFlag(accounts, "NachDownloadLoeschen")},
             {"NURKOPFZEILEN", QStringLiteral("N")},
             {"DOWNLOADAM", Moment(PdxMoment(accounts, "DownloadAm"))},
             {"DOWNLOADVON", TextOrNull(PdxText(accounts, "DownloadVon"))},
             {"DOWNLOADZAEHLERSESSIONS", PdxValue(accounts, "DownloadZaehlerSessions")},
             {"DOWNLOADZAEHLEREMAILS", PdxValue(accounts, "DownloadZaehlerEMails")},
             {"INTERNSENDEN", PdxFlag(accounts, "InternSenden")},
             {"ZEITLIMIT", PdxValue(accounts, "Zeitlimit")},
             {"NICHTERNEUTLADEN", QStringLiteral("J")},
             {"PRIVAT", QStringLiteral("V")}});
        // Makes a second source account with the same name drop out in the same run.
        FAccounts.insert(Latin1Upper(name), lfdnr);
        Inc(mcAccounts);
    }
    Key(QString());
}

// ---- rules -------------------------------------------------------------------------------------------

void TdmMailImport::ImportMailRules()
{
    Key(QString());
    // A rule takes one row in each of the two tables, so both have to exist. Otherwise the message
    // stays as the last progress text and nothing is imported.
    if (!TableExists(QStringLiteral("MAILREGELN")) || !TableExists(QStringLiteral("MAILREGELFLT"))) {
        Key(QStringLiteral("Zieltabelle nicht gefunden!"));
        return;
    }
    if (!FSources.Rules)
        return;
    TPdxTable &rules = *FSources.Rules;
    MaxProgress(mcMailRules, rules.RecordCount());
    // Positions count per user from 1: three rules of one user get 1, 2 and 3, even if rules of
    // others lie between them. The number in the name of a rule counts across all users.
    QHash<int, int> positions; // user -> next position
    int imported = 0, pending = 0;
    for (rules.First(); !rules.Eof(); rules.Next()) {
        const QString benutzer = PdxText(rules, "Benutzer").trimmed();
        const int user = LnkUserImport.GetIntValue(benutzer);
        if (!user)
            continue;
        const QString feld = PdxText(rules, "Feld"), wert = PdxText(rules, "Wert");
        Key(QStringList{feld, wert, benutzer}.join(QLatin1Char(';')));
        const int action = RuleActionNumber(PdxText(rules, "Aktion1"));
        const QString aktion2 = PdxText(rules, "Aktion2");
        // The meaning of the second value depends on the action. For 1 it is a folder path,
        // replaced by the folder's number as text and created if missing; for 2 to 4 it is
        // dropped; for other actions the text stays as it is.
        QVariant second = TextOrNull(aktion2);
        if (action == 1)
            second = QString::number(GetMailDirectoryByName(aktion2, user, true));
        else if (action >= 2 && action <= 4)
            second = QVariant();
        const int field = RuleFieldNumber(feld);
        const int position = positions.value(user, 1);
        positions.insert(user, position + 1);
        const int rule = InsertRow(QStringLiteral("MAILREGELN"),
                                   {{"BEZEICHNUNG", QStringLiteral("Mailregel %1").arg(++imported)},
                                    {"BENUTZERLFDNR", user},
                                    {"POS", position},
                                    {"AKTION1", action},
                                    {"AKTION2", second},
                                    {"AUSSPRUNG", QStringLiteral("J")},
                                    {"HEADERFLAG", field < 256 ? QStringLiteral("J") : QStringLiteral("N")}});
        // Written after the rule because it refers to the rule's number. Fields 6 and 7 have their
        // value translated into the new notation, and the values of other fields are taken over
        // unchanged.
        InsertRow(QStringLiteral("MAILREGELFLT"),
                  {{"REGELLFDNR", rule},
                   {"SCHLUESSEL", field},
                   {"WERT", TextOrNull(field == 6 ? PdxPriorToFbdPrior(wert) : field == 7 ? PdxPriorToFbdPSens(wert) : wert)},
                   {"POS", 1},
                   {"VERKNUEPFUNG", QStringLiteral("U")}});
        Inc(mcMailRules);
        // Reached only after rule and filter are both in, so a commit cannot separate them.
        Commit(pending);
    }
    Key(QString());
}

// ---- tasks ------------------------------------------------------------------------------------------

void TdmMailImport::ImportTasks()
{
    Key(QString());
    if (!FSources.Tasks)
        return;
    TPdxTable &tasks = *FSources.Tasks;
    MaxProgress(mcTasks, tasks.RecordCount());
    int pending = 0;
    for (tasks.First(); !tasks.Eof(); tasks.Next()) {
        const QString by = PdxText(tasks, "AngelegtVon").trimmed(), owner = PdxText(tasks, "Mitarbeiter").trimmed();
        // Creator and owner both have to be known by their short name, otherwise the task is left
        // out. An empty owner is looked up like any other name.
        if (LnkUserImport2.IndexOfName(by) < 0 || LnkUserImport2.IndexOfName(owner) < 0)
            continue;
        const QString old = PdxText(tasks, "LfdNr").trimmed();
        Key(old);
        // The two rows of a task, in EVENTDETAILS and EVENTITEMS, are tied together by this
        // identifier and not by LFDNR, so both have to get the same one.
        const QString eventId = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        // The source may give a real time or a text. Both end up as "08:30" and get seconds added,
        // while an empty field stays empty.
        const QVariant zeitValue = PdxValue(tasks, "Zeit");
        const QString zeit = zeitValue.typeId() == QMetaType::QTime ? zeitValue.toTime().toString(QStringLiteral("hh:mm"))
                                                                     : zeitValue.toString().trimmed();
        const QString startTime = zeit.isEmpty() ? QString() : zeit + QStringLiteral(":00");
        const QDateTime datum = PdxMoment(tasks, "Datum");
        QDateTime start;
        if (datum.isValid()) {
            // A time that cannot be read counts as midnight, so the task keeps its day. UTC keeps
            // date and time as written: in local time, an hour skipped by the change to summer
            // time would not exist. Without a valid date start stays invalid.
            const QTime time = QTime::fromString(startTime, QStringLiteral("hh:mm:ss"));
            start = QDateTime(datum.date(), time.isValid() ? time : QTime(0, 0), Qt::UTC);
        }
        const QString status = PdxText(tasks, "Status").trimmed();
        const int lfdnr = InsertRow(QStringLiteral("EVENTDETAILS"),
                                    {{"EVENTID", eventId},
                                     {"SUBJECT", TextOrNull(PdxText(tasks, "Betreff"))},
                                     {"STARTTIME", TextOrNull(startTime)},
                                     {"STARTDATE", Moment(datum.isValid() ? QDateTime(datum.date(), QTime(0, 0), Qt::UTC) : QDateTime())},
                                     {"STARTDATETIME", Moment(start)},
                                     {"PRIVATE", PdxText(tasks, "Privat").trimmed().compare(QStringLiteral("J"), Qt::CaseInsensitive) == 0
                                                     ? QStringLiteral("T")
                                                     : QStringLiteral("F")},
                                     {"NAME", TextOrNull(PdxText(tasks, "Name"))},
                                     {"AP", TextOrNull(PdxText(tasks, "AP"))},
                                     {"CREATEDBY", by},
                                     {"CREATEDON", QDateTime::currentDateTime()},
                                     {"OWNEDBY", TextOrNull(owner)},
                                     {"STATUS", status.isEmpty() ? QStringLiteral("nb") : status},
                                     {"PRIORITY", PdxPriorToFbdPrior(PdxText(tasks, "Prioritaet"))},
                                     {"NOTES", TextOrNull(PdxText(tasks, "Bemerkung"))},
                                     {"EVENTKIND", 1},
                                     {"DURATIONMINUTES", PdxValue(tasks, "Dauer")},
                                     {"FREIFELD1", TextOrNull(PdxText(tasks, "Freifeld1"))},
                                     {"FREIFELD2", TextOrNull(PdxText(tasks, "Freifeld2"))},
                                     {"FREIFELD3", TextOrNull(PdxText(tasks, "Freifeld3"))}});
        // Keeps the way from the old task number to the new one.
        FTasks.SetIntValue(old, lfdnr);
        InsertRow(QStringLiteral("EVENTITEMS"), {{"EVENTID", eventId},
                                                 {"EVENTDATE", Moment(datum)},
                                                 {"ISRECURRING", QStringLiteral("F")}});
        // The number is looked up among customers only, and the task stays without an address link
        // if it is not found. 30 is the task and 10 the address in the linker's type codes.
        const QString address = GetAddressID(PdxText(tasks, "Nr").trimmed());
        if (!address.isEmpty())
            Link(lfdnr, 30, address.toInt(), 10);
        const QString contact = PdxText(tasks, "LfdNrKontakt").trimmed();
        // Contact log entries are not imported here, so their new numbers have to come in through
        // SetLinklist. If the old number is not listed, the link is left out and the task remains.
        if (!contact.isEmpty() && LnkContacts.IndexOfName(contact) >= 0)
            Link(lfdnr, 30, LnkContacts.GetIntValue(contact), 50);
        Inc(mcTasks);
        // Comes after both rows and the links, which run in the same transaction, so a task is
        // committed whole.
        Commit(pending);
    }
    Key(QString());
}

QString TdmMailImport::GetAddressID(const QString &number)
{
    if (number.isEmpty())
        return QString();
    // Read on first use and then kept, so the tasks do not each cost a query. If two customers
    // carry the same number, the one read last counts.
    if (!FCustomersRead) {
        for (const QList<QVariant> &row : FSql->Rows(QStringLiteral("SELECT LFDNR, NR\r\n\tFROM ADRESSEN\r\n\tWHERE ART = 'K'\r\n\tORDER BY NR")))
            FCustomers.insert(row.at(1).toString().trimmed(), row.at(0).toInt());
        FCustomersRead = true;
    }
    // A number that is not in the table gives 0 and is answered as an empty text, which
    // ImportTasks tests before it converts the answer back into a number.
    const int lfdnr = FCustomers.value(number.trimmed());
    return lfdnr ? QString::number(lfdnr) : QString();
}
