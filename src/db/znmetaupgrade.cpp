// The schema check and upgrade run of TZNMetaConnection and the questions
// before its first change.

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "db/znmetaconnection.h"
#include "db/znmetadata.h"
#include "db/znmetatable.h"
#include "db/znprovider.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Shared by the upgrade's questions. The texts carry bold and underline tags, hence the
// tagged-text flag; of the two buttons, Confirm goes on for OK alone.
constexpr TMsgBoxFlags kQuestionFlags = MB_OKCANCEL | MB_ICONWARNING | MB_TAGGEDTEXT;

const QString kStructureChanged = QStringLiteral(
    "<b>Die Datenbankstruktur in dieser Programmversion hat sich</b>\r\n<b>geändert, daher muss sie angepasst "
    "werden.</b>\r\n\r\nFür eine erfolgreiche Umstrukturierung kann es erforderlich sein,\r\ndass die "
    "Arbeitsstation einen <u>exklusiven Zugriff</u> auf die Datenbank\r\nbenötigt.\r\n\r\nBeenden Sie daher auf "
    "dieser und allen anderen Arbeitsstationen\r\nalle Programme und Tools, die mit dieser Datenbank verbunden "
    "sind\r\n(also z. B. auch die Anrufererkennung und die Terminerinnerung,\r\nsofern vorhanden).");

const QString kReallyUpdate = QStringLiteral(
    "<b>Soll die folgende Datenbank jetzt wirklich aktualisiert werden?</b>\r\n\r\nDatenbankdatei:\t%s\r\n"
    "Datenbankserver:\t%s\r\n\r\nBitte stellen Sie sicher, dass Sie zuvor eine aktuelle Datensicherung erstellt "
    "haben. \r\nWenn Sie vor dem Update keine Datensicherung anlegen, riskieren Sie einen Datenverlust, falls "
    "beim Update der Datenbank Fehler auftreten!");

const QString kOneMoreConnection = QStringLiteral(
    "<B>Es existiert noch 1 weitere Verbindung zur Datenbank.</B>\r\n\r\nBitte schließen Sie zunächst alle "
    "weiteren Clients.");

const QString kMoreConnections = QStringLiteral(
    "<B>Es existieren noch %s weitere Verbindungen zur Datenbank.</B>\r\n\r\nBitte schließen Sie zunächst alle "
    "weiteren Clients.");

// Turns an answer other than OK into EDBCheckAbort with an empty text. CheckAllTables catches it
// and returns false, so a refusal ends the run as a plain result.
void Confirm(int answer)
{
    if (answer != mrOk)
        throw EDBCheckAbort(QString());
}

} // namespace

// To be called right before a change to the database. AskPending stays set until the questions are
// through, so the first change of a run asks and later calls return at once. CheckAllTables sets
// it again for each run.
void TZNMetaConnection::AskFirstTime()
{
    if (!AskPending)
        return;
    if (!AskBeforeChange) {
        AskPending = false;
        return;
    }
    Confirm(MsgBox(nullptr, kStructureChanged, kQuestionFlags));
    TZNDBProviderFactory *factory = FProvider ? FProvider->ActiveFactory() : nullptr;
    const QString dbName = factory ? factory->Get_DBName() : QString();
    const QString dbServer = factory ? factory->Get_DBServer() : QString();
    Confirm(MsgBoxFmt(nullptr, kReallyUpdate, {dbName, dbServer}, kQuestionFlags));
    QCoreApplication::processEvents();

    int count = DatabaseUserCount();
    // The count is taken to include this program's own connection, so the loop ends at 1. A count
    // of 3 names 2 others in the text; a count of 2 gives the singular text.
    while (count > 1) {
        const QString text =
            count - 1 == 1 ? kOneMoreConnection : Format(kMoreConnections, {QString::number(count - 1)});
        // Without a person nobody closes the other clients: give up instead
        // of asking again for ever; the database stays as it is.
        Confirm(MsgBoxKeepingData(nullptr, text, kQuestionFlags, mrCancel));
        count = DatabaseUserCount();
        // In debug mode one OK is enough, however many clients are still connected.
        if (PrgData().DebugMode)
            count = 1;
    }
    AskPending = false;
}

// CountDatabaseUsers, if set, decides alone. Otherwise 1, meaning just this program, is returned
// where no server is involved, and the server is asked in the remaining case.
int TZNMetaConnection::DatabaseUserCount()
{
    if (CountDatabaseUsers)
        return CountDatabaseUsers();
    const TZNDBProviderFactory *factory = FProvider ? FProvider->ActiveFactory() : nullptr;
    // The embedded engine holds the file for this process alone.
    if (PrgData().EmbeddedFirebird || !factory || factory->Get_DBServer().isEmpty())
        return 1;
    return CountServerAttachments();
}

int TZNMetaConnection::CountServerAttachments()
{
    // MON$ATTACHMENTS is Firebird's monitoring table of connections to the current database. The
    // flag condition leaves out the engine's own background attachments, which no user could
    // close.
    std::unique_ptr<TZNDBQuery> query = FProvider->GetZNDBQuery(
        QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0"), false);
    query->Dataset().Open();
    const int count = query->Dataset().Fields()[0].AsInteger();
    query->Dataset().Close();
    return count;
}

// Searches the script texts, so a name is found only where it stands literally as the first
// argument of gen_id. The names come back in upper case, without duplicates, in the order found.
QStringList TZNMetaConnection::GeneratorsUsedByScripts() const
{
    // For example, "Gen_Id( gen_kunde , 1)" yields GEN_KUNDE. The word boundary keeps out longer
    // identifiers that merely end in gen_id; a name in double quotes does not match.
    static const QRegularExpression genId(QStringLiteral("\\bgen_id\\s*\\(\\s*([A-Za-z0-9_$]+)\\s*,"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    auto collect = [&](const QString &script) {
        for (const QRegularExpressionMatch &match : genId.globalMatch(script)) {
            const QString name = match.captured(1).toUpper();
            if (!names.contains(name))
                names << name;
        }
    };
    for (const TZNMetaTable *table : FMetaTables) {
        if (table->Skip)
            continue;
        for (const TZNField &field : table->Fields)
            if (!field.Deleted && !field.Ignore)
                collect(field.AfterCreateSQL);
        for (const TZNKey &key : table->Keys)
            if (!key.Deleted && !key.Ignore)
                collect(key.BeforeCreateSQL);
    }
    return names;
}

// The name must be spelled as the system table stores it; the upper-case names from
// GeneratorsUsedByScripts fit what SQLName creates.
bool TZNMetaConnection::GeneratorExists(const QString &name)
{
    std::unique_ptr<TZNDBQuery> query = Provider().GetZNDBQuery(
        QStringLiteral("select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = :NAME"), false);
    query->Params().ParamByName(QStringLiteral("NAME")).SetAsString(name);
    query->Dataset().Open();
    const bool exists = query->Dataset().Fields()[0].AsInteger() > 0;
    query->Dataset().Close();
    return exists;
}

// The scripts run while their tables are made, long before anybody draws a
// number: what they draw from must be there first. Made here, a generator
// starts at 0, so no script may draw from a number range that has a first
// number of its own (the record numbers have none).
void TZNMetaConnection::CreateScriptGenerators()
{
    for (const QString &name : GeneratorsUsedByScripts()) {
        if (GeneratorExists(name))
            continue;
        // Comes after the existence test, so generators that are already there raise no question.
        // A refusal throws before the statement runs.
        AskFirstTime();
        Log(QStringLiteral("Erzeuge Generator ") + name);
        ExecDDLSQL(QStringLiteral("create generator ") + SQLName(name));
    }
}

void TZNMetaConnection::CheckDeclarations() const
{
    for (const TZNMetaTable *table : FMetaTables)
        if (!table->Skip)
            table->CheckDeclaration();
}

// Works in passes: a step finishes for every table not skipped before the next begins, because
// keys can tie tables together. True means the run went through or no table is declared, false
// that a question was refused; other exceptions reach the caller.
bool TZNMetaConnection::CheckAllTables()
{
    RequireMetaData();
    FMetaData->Close();
    FMetaData->Open();
    if (FMetaTables.empty())
        return true;
    // A declaration the statements cannot write stops the run before anything changes.
    CheckDeclarations();
    AskPending = true;
    const std::vector<TZNMetaTable *> tables = FMetaTables;
    auto eachTable = [&tables](const std::function<void(TZNMetaTable &)> &step) {
        for (TZNMetaTable *table : tables)
            if (!table->Skip)
                step(*table);
    };
    try {
        // Skip is not tested here: skipped tables read their metadata and reset their event values
        // too, but take no part in the later passes.
        for (TZNMetaTable *table : tables) {
            table->GetMetaData();
            table->ResetEventValues();
        }
        CreateScriptGenerators();
        // Keys go before indices because Firebird refuses to drop an index that a constraint still
        // uses. Both go before ChangeFields because they can block changes to their columns.
        eachTable([](TZNMetaTable &t) { t.DropKeys(); });
        eachTable([](TZNMetaTable &t) { t.DropIndices(); });
        eachTable([this](TZNMetaTable &t) {
            DoOnProcess(Format(QStringLiteral("%s: überprüfe Felder"), {t.TableName}));
            t.ChangeFields();
        });
        eachTable([this](TZNMetaTable &t) {
            DoOnProcess(Format(QStringLiteral("%s: überprüfe Indices"), {t.TableName}));
            t.AddIndices();
        });
        eachTable([this](TZNMetaTable &t) {
            DoOnProcess(Format(QStringLiteral("%s: überprüfe Schlüssel"), {t.TableName}));
            t.AddOwnKeys();
        });
        // Runs after AddOwnKeys has finished for the other tables as well, so a key added here can
        // rely on their own keys.
        eachTable([this](TZNMetaTable &t) {
            DoOnProcess(Format(QStringLiteral("%s: überprüfe Schlüssel"), {t.TableName}));
            t.AddKeys();
        });
    } catch (const EDBCheckAbort &) {
        return false;
    }
    // Outside the try block and after the last structure pass: an exception from an event is not
    // turned into false.
    eachTable([](TZNMetaTable &t) { t.RunEvents(); });
    return true;
}
