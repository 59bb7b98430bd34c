// The steps of the schema check for one declared table: the plumbing they
// share, the check of the declaration and the steps for keys and indices.
// Each step compares the declaration with the live structure read by the
// connection's reader and keeps that live model current with every
// statement, so later steps see what earlier ones did. The column steps are
// in znmetacolumns.cpp.

#include "base/dberror.h"
#include "base/format.h"
#include "base/zdmsgbox.h"
#include "db/znmetadata.h"
#include "db/znmetatable.h"

namespace {

// Builds a quoted column list: id and name give "ID","NAME". The parentheses are left to the
// caller.
QString SQLNames(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << SQLName(name);
    return quoted.join(u',');
}

} // namespace

// ---- plumbing -----------------------------------------------------------------------------

void TZNMetaTable::AskFirstTime()
{
    Connection().AskFirstTime();
}

void TZNMetaTable::Exec(const QString &sql)
{
    // Asking before each statement means that a declined question raises EDBCheckAbort before the
    // SQL is sent. Code that goes round this method needs its own AskFirstTime call.
    AskFirstTime();
    Connection().ExecDDLSQL(sql);
}

// ask and canDrop are the caller's own switches, so an answer outlives the call. Yes to all at the
// first of three surplus keys clears ask and sets canDrop, and the other two go without a
// question; after a plain Yes or No the next object is asked about again.
int TZNMetaTable::AskDrop(const QString &question, bool &ask, bool &canDrop)
{
    // Yes drops the object with whatever it holds: nobody but a person says so.
    const int answer = MessageDlgKeepingData(question, mtConfirmation,
                                             mbYes | mbNo | mbCancel | mbNoToAll | mbYesToAll, mrNo);
    switch (answer) {
    case mrYes: canDrop = true; break;
    case mrNo: canDrop = false; break;
    case mrNoToAll: canDrop = false; ask = false; break;
    case mrYesToAll: canDrop = true; ask = false; break;
    default: break; // Cancel: the previous decision applies
    }
    return answer;
}

// The clause order follows the SQL grammar: the character set belongs to the type and the
// collation comes last. A varchar of 40 with default 0 and isNotNull gives "varchar(40) character
// set iso8859_1 default 0 not null collate DE_DE"; a memo gets the character set but no collation.
QString TZNMetaTable::ColumnDefinition(const TZNField &field, bool withNotNull) const
{
    QString text = field.GetSQLType();
    if (IsTextType(field.Fieldtype) || field.Fieldtype == znftMemo)
        text += QStringLiteral(" character set iso8859_1");
    if (!field.DefaultValue.isEmpty())
        text += QStringLiteral(" default ") + field.DefaultValue;
    if (withNotNull && field.isNotNull)
        text += QStringLiteral(" not null");
    if (IsTextType(field.Fieldtype))
        text += QStringLiteral(" collate DE_DE");
    return text;
}

// Has to run before the first statement, because its messages say that the structure was not
// changed. The first problem found raises, and deleted or ignored entries are passed over.
void TZNMetaTable::CheckDeclaration() const
{
    for (const TZNField &field : Fields) {
        if (field.Deleted || field.Ignore)
            continue;
        const QString name = field.Fieldname();
        auto fail = [&](const QString &problem) {
            throw EZNSchemaError(Format(QStringLiteral("Das Feld %s der Tabelle %s %s. Die Datenbankstruktur "
                                                       "wurde nicht geändert."),
                                        {name, TableName, problem}));
        };
        if (name.trimmed().isEmpty())
            fail(QStringLiteral("hat keinen Namen"));
        if (field.Fieldtype == znftNone || (field.Fieldtype == znftDomain && field.Domainname.trimmed().isEmpty()))
            fail(QStringLiteral("hat einen unbekannten Datentyp"));
        if (IsTextType(field.Fieldtype) && field.Size <= 0)
            fail(QStringLiteral("hat keine gültige Länge"));
        // With these bounds numeric(15,2) passes, while numeric(19,2) and numeric(5,6) fail.
        if ((field.Fieldtype == znftNumeric || field.Fieldtype == znftDecimal)
            && (field.Precision < 1 || field.Precision > 18 || field.Scale < 0 || field.Scale > field.Precision))
            fail(QStringLiteral("hat keine gültige Genauigkeit"));
    }
    for (const TZNKey &key : Keys) {
        if (key.Deleted || key.Ignore)
            continue;
        // A key left at the default ktNone is caught here instead of in AddKey, when earlier
        // changes may already be in the database.
        if (key.KeyType != ktPrimaryKey && key.KeyType != ktUnique && key.KeyType != ktForeignKey)
            throw EZNSchemaError(Format(QStringLiteral("Unbekannter Keytyp beim Key %s der Tabelle %s. Die "
                                                       "Datenbankstruktur wurde nicht geändert."),
                                        {key.Keyname, TableName}));
    }
}

// ---- keys and indices -------------------------------------------------------------------------

void TZNMetaTable::DropKeys()
{
    TZNTable *live = LiveTable();
    if (!live)
        return;
    // A live key that differs from its declaration goes without a drop question, which frees the
    // name for the declared form. Keys declared as deleted are left to the second loop, which
    // treats them as surplus.
    for (const TZNKey &declared : Keys) {
        if (declared.Deleted)
            continue;
        TZNKey *key = live->Keys.Find(declared.Keyname);
        if (key && !declared.isIdentical(*key)) {
            Log(QStringLiteral("Key ") + declared.Keyname + QStringLiteral(" wird gelöscht"));
            DropKey(declared.Keyname);
            // The model loses the key only after the statement succeeded; an exception leaves it
            // listed.
            live->Keys.Remove(key);
        }
    }
    // Runs from the end because Delete(i) moves later items down, while the positions below i stay
    // valid.
    for (int i = live->Keys.Count() - 1; i >= 0; --i) {
        const QString name = live->Keys[i].Keyname;
        const TZNKey *declared = Keys.Find(name);
        if (declared && !declared->Deleted)
            continue;
        if (AskDropKeys)
            AskDrop(Format(Connection().DropQuestion(TZNDropKind::dkKey), {name, TableName}), AskDropKeys, CanDropKeys);
        if (CanDropKeys) {
            Log(QStringLiteral("Key ") + name + QStringLiteral(" wird gelöscht"));
            DropKey(name);
            live->Keys.Delete(i);
        }
    }
}

void TZNMetaTable::DropIndices()
{
    TZNTable *live = LiveTable();
    if (!live)
        return;
    // AddIndices looks only for the name, so a live index that differs has to go first or the
    // declared form would not be created.
    for (const TZNIndex &declared : Indices) {
        TZNIndex *index = live->Indices.Find(declared.Indexname);
        if (index && !declared.isIdentical(*index)) {
            Log(QStringLiteral("Index ") + declared.Indexname + QStringLiteral(" wird gelöscht"));
            DropIndex(declared.Indexname);
            live->Indices.Remove(index);
        }
    }
    for (int i = live->Indices.Count() - 1; i >= 0; --i) {
        const QString name = live->Indices[i].Indexname;
        const TZNIndex *declared = Indices.Find(name);
        // The index of a declared key belongs to its constraint.
        if ((declared && !declared->Deleted) || Keys.Find(name))
            continue;
        if (AskDropIndizes)
            AskDrop(Format(Connection().DropQuestion(TZNDropKind::dkIndex), {name, TableName}), AskDropIndizes, CanDropIndizes);
        if (CanDropIndizes) {
            Log(QStringLiteral("Index ") + name + QStringLiteral(" wird gelöscht"));
            DropIndex(name);
            live->Indices.Delete(i);
        }
    }
}

void TZNMetaTable::AddIndices()
{
    TZNTable *live = LiveTable();
    if (!live)
        return;
    for (const TZNIndex &declared : Indices) {
        if (declared.Deleted || declared.Ignore || live->Indices.Find(declared.Indexname))
            continue;
        Log(QStringLiteral("Erzeuge Index ") + declared.Indexname);
        // The expression is written as declared, without quoting. A descending index IX on
        // upper(NAME) in table T gives: create descending index "IX" on "T" computed by
        // (upper(NAME)).
        const QString on = declared.Expression.isEmpty()
                               ? u'(' + SQLNames(declared.Fields) + u')'
                               : QStringLiteral(" computed by (") + declared.Expression + u')';
        Exec(QStringLiteral("create ") + (declared.Descending ? QStringLiteral("descending ") : QString())
             + QStringLiteral("index ") + SQLName(declared.Indexname) + QStringLiteral(" on ") + SQLName(TableName)
             + on);
        live->Indices.AddCopy(declared);
    }
}

void TZNMetaTable::AddKey(const TZNKey &key, TZNTable &live)
{
    Log(QStringLiteral("Erzeuge Key ") + key.Keyname);
    // The script goes past Exec, so the question has to be asked here as well.
    if (!key.BeforeCreateSQL.trimmed().isEmpty()) {
        AskFirstTime();
        Connection().ExecDDLMSQL(key.BeforeCreateSQL);
    }
    QString constraint;
    switch (key.KeyType) {
    case ktPrimaryKey:
        constraint = QStringLiteral(" primary key(") + SQLNames(key.Fields) + u')';
        break;
    case ktUnique:
        constraint = QStringLiteral(" unique(") + SQLNames(key.Fields) + u')';
        break;
    case ktForeignKey: {
        // Both arrays are indexed by the rule's numeric value, so their entries have to keep the
        // order of TZNReferenceRules; the empty entry writes no clause.
        static const char *const updateRules[] = {"", " on update cascade", " on update set null",
                                                  " on update set default"};
        static const char *const deleteRules[] = {"", " on delete cascade", " on delete set null",
                                                  " on delete set default"};
        constraint = QStringLiteral(" foreign key(") + SQLNames(key.Fields) + QStringLiteral(") references ")
                     + SQLName(key.Desttable) + u'(' + SQLNames(key.Destfields) + u')'
                     + QLatin1String(updateRules[key.OnUpdate]) + QLatin1String(deleteRules[key.OnDelete]);
        break;
    }
    default:
        throw Exception(QStringLiteral("Unbekannter Keytyp"));
    }
    Exec(QStringLiteral("alter table ") + SQLName(TableName) + QStringLiteral(" add constraint ")
         + SQLName(key.Keyname) + constraint);
    live.Keys.AddCopy(key);
}

// Foreign keys are left out because they need the primary or unique key they refer to, which may
// be in another table. Running this step for every table before AddKeys puts those in place first.
void TZNMetaTable::AddOwnKeys()
{
    TZNTable *live = LiveTable();
    if (!live)
        return;
    for (const TZNKey &key : Keys)
        if (!key.Deleted && !key.Ignore && key.KeyType != ktForeignKey && !live->Keys.Find(key.Keyname))
            AddKey(key, *live);
}

void TZNMetaTable::AddKeys()
{
    // Own keys come first so that a foreign key to this same table finds its target. Keys added
    // earlier are in the live model and are skipped.
    AddOwnKeys();
    TZNTable *live = LiveTable();
    if (!live)
        return;
    for (const TZNKey &key : Keys)
        if (!key.Deleted && !key.Ignore && key.KeyType == ktForeignKey && !live->Keys.Find(key.Keyname))
            AddKey(key, *live);
}

void TZNMetaTable::DropKey(const QString &keyName)
{
    DropExternKey(TableName, keyName);
}

// Takes the table name so that a key of another table can be dropped as well, such as a foreign
// key that refers to this one.
void TZNMetaTable::DropExternKey(const QString &tableName, const QString &keyName)
{
    Exec(QStringLiteral("alter table ") + SQLName(tableName) + QStringLiteral(" drop constraint ") + SQLName(keyName));
}

void TZNMetaTable::DropIndex(const QString &indexName)
{
    // Asked outside the try block and not through Exec, so that a declined question reaches the
    // caller while a database error from the drop is absorbed.
    AskFirstTime();
    try {
        Connection().ExecDDLSQL(QStringLiteral("drop index ") + SQLName(indexName));
    } catch (const EDatabaseError &) {
        // the index went with its constraint, or never was an index of its own
    }
}
