// Connections, transactions and the errors of the native layer: what one
// connection commits another sees, a held row raises the lock conflict at
// once, and every failure is a German EDatabaseError with the server's codes.

#include "fbtestdatabase.h"

#include "base/zndb.h"
#include "db/fberror.h"
#include "db/zniboquery.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A where text is appended as it stands, so it must bring its own leading blank. COUNT gives one
// row even for an empty table; should the fetch deliver nothing, at(0) throws instead of reading
// beyond the vector.
int Count(TFBDatabase &db, const QString &where = QString())
{
    TFBStatement s(&db);
    s.Prepare(QStringLiteral("SELECT COUNT(*) FROM ARTIKEL") + where);
    s.Execute({});
    std::vector<QVariant> row;
    s.Fetch(row);
    return row.at(0).toInt();
}

// Uses a new statement for each call and passes errors on to the caller. Inside an open
// transaction the work belongs to it; outside, it is committed at once, which the tests rely on to
// set up rows that another connection sees.
int Exec(TFBDatabase &db, const QString &sql, const QVariantList &params = {})
{
    TFBStatement s(&db);
    s.Prepare(sql);
    s.Execute(params);
    return s.RowsAffected();
}

// Returns the error by value so that a test can check several of its properties. If nothing is
// thrown, the failure is recorded and an empty error returned, so the caller's checks still run;
// an exception of another type passes through.
EDatabaseError ErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EDatabaseError &e) {
        return e;
    }
    ADD_FAILURE() << "no EDatabaseError";
    return EDatabaseError(QString());
}

} // namespace

TEST(FBConnection, CommitsAreSeenByAnotherConnectionRollbacksAreNot)
{
    TFBTestDatabase t;
    auto other = t.SecondConnection();
    t.Db.StartTransaction();
    EXPECT_TRUE(t.Db.InTransaction());
    Exec(t.Db, "INSERT INTO ARTIKEL (LFDNR) VALUES (1)");
    EXPECT_EQ(Count(*other), 0);
    t.Db.Commit();
    EXPECT_FALSE(t.Db.InTransaction());
    EXPECT_EQ(Count(*other), 1);

    t.Db.StartTransaction();
    Exec(t.Db, "INSERT INTO ARTIKEL (LFDNR) VALUES (2)");
    t.Db.Rollback();
    // Only row 1 is left, as row 2 went with the rollback.
    EXPECT_EQ(Count(t.Db), 1);

    // Outside a transaction each statement commits by itself.
    Exec(t.Db, "INSERT INTO ARTIKEL (LFDNR) VALUES (3)");
    EXPECT_EQ(Count(*other), 2);

    // A transaction left open when the connection closes is rolled back.
    t.Db.StartTransaction();
    Exec(t.Db, "INSERT INTO ARTIKEL (LFDNR) VALUES (4)");
    t.Db.Disconnect();
    // Still rows 1 and 3. The count has to go through the other connection, since this one is
    // closed.
    EXPECT_EQ(Count(*other), 2);
}

TEST(FBConnection, TransactionCallsOutOfOrder)
{
    TFBTestDatabase t;
    t.Db.Commit();   // nothing to do: no transaction
    t.Db.Rollback();
    t.Db.StartTransaction();
    // The refused second start must not harm the first transaction, which is still open
    // afterwards.
    EXPECT_THROW(t.Db.StartTransaction(), EDatabaseError);
    EXPECT_TRUE(t.Db.InTransaction());
    t.Db.Commit();
}

TEST(FBConnection, AHeldRowRaisesTheLockConflictAtOnce)
{
    TFBTestDatabase t;
    // Commits by itself, so the other connection finds the row and meets the lock, not an empty
    // result.
    Exec(t.Db, "INSERT INTO ARTIKEL (LFDNR, NAME) VALUES (1, 'alt')");
    auto other = t.SecondConnection();
    t.Db.StartTransaction();
    EXPECT_EQ(Exec(t.Db, "UPDATE ARTIKEL SET NAME = 'A' WHERE LFDNR = 1"), 1);

    // The conflict must look the same whether the update runs on its own or in a transaction
    // started before it.
    for (bool ownTransaction : {false, true}) {
        if (ownTransaction)
            other->StartTransaction();
        // NO WAIT: without it this call would block until the first commit.
        const EDatabaseError e = ErrorOf([&] { Exec(*other, "UPDATE ARTIKEL SET NAME = 'B' WHERE LFDNR = 1"); });
        EXPECT_TRUE(IsLockException(e)) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Der Datensatz wird gerade von einem anderen Benutzer "
                                                        "bearbeitet.")))
            << e.Message().toStdString();
        // Ends the transaction of the second round, so that the last update below starts afresh
        // after the commit. In the first round no transaction was started and there is nothing to
        // undo.
        other->Rollback();
    }
    t.Db.Commit();
    EXPECT_EQ(Exec(*other, "UPDATE ARTIKEL SET NAME = 'B' WHERE LFDNR = 1"), 1);
}

TEST(FBConnection, KeyViolationsNameTheirConstraint)
{
    TFBTestDatabase t;
    Exec(t.Db, "CREATE TABLE LAGER (LFDNR INTEGER NOT NULL, ARTIKELLFDNR INTEGER NOT NULL,"
               " CONSTRAINT LAGER_PK PRIMARY KEY (LFDNR),"
               " CONSTRAINT LAGER_ARTIKELLFDNR_FK FOREIGN KEY (ARTIKELLFDNR) REFERENCES ARTIKEL (LFDNR))");
    Exec(t.Db, "INSERT INTO ARTIKEL (LFDNR, ARTNR) VALUES (1, 'A-1')");
    // Each insert breaks just one constraint against the row (1, 'A-1'): the first repeats the
    // number under a new key, the second repeats the key with a new number, the third refers to
    // article 99, which does not exist.
    const struct {
        const char *Sql;
        const char *Constraint;
        bool (*Classified)(const std::exception &);
    } cases[] = {
        {"INSERT INTO ARTIKEL (LFDNR, ARTNR) VALUES (2, 'A-1')", "ARTIKEL_NR_UK", IsUniqueException},
        {"INSERT INTO ARTIKEL (LFDNR, ARTNR) VALUES (1, 'A-2')", "ARTIKEL_PK", IsPrimaryKeyException},
        {"INSERT INTO LAGER (LFDNR, ARTIKELLFDNR) VALUES (1, 99)", "LAGER_ARTIKELLFDNR_FK", IsForeignKeyException},
    };
    for (const auto &c : cases) {
        const EDatabaseError e = ErrorOf([&] { Exec(t.Db, QString::fromLatin1(c.Sql)); });
        EXPECT_EQ(e.ConstraintName(), QString::fromLatin1(c.Constraint));
        EXPECT_TRUE(c.Classified(e)) << c.Sql;
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Die SQL-Anweisung kann nicht ausgeführt werden: ")));
        EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.Constraint))) << e.Message().toStdString();
        // The main code is the first of the list; value(0) gives 0 for an empty list where an
        // index would be out of range.
        EXPECT_EQ(e.GdsCodes().value(0), e.IscCode());
        // Both duplicate cases expect -803; for the foreign key -803 + 273 gives -530.
        EXPECT_EQ(e.SqlCode(), -803 + (c.Classified == IsForeignKeyException ? 273 : 0)) << c.Sql; // -803, -530
    }
    // ARTIKELLFDNR is left out and has no default, so it arrives as null in a NOT NULL column.
    const EDatabaseError notNull = ErrorOf([&] { Exec(t.Db, "INSERT INTO LAGER (LFDNR) VALUES (5)"); });
    EXPECT_TRUE(notNull.HasCode(iscNotValid));
    EXPECT_TRUE(notNull.Message().contains(QStringLiteral("Pflichtfeld"))) << notNull.Message().toStdString();
}

TEST(FBConnection, AFailedStatementLeavesNothingBehind)
{
    TFBTestDatabase t;
    Exec(t.Db, "INSERT INTO ARTIKEL (LFDNR) VALUES (1)");
    // Key 1 is taken already, so the insert fails although its large value and its note are sent
    // along.
    const QVariantList values{1, QByteArray(100000, 'x'), QStringLiteral("Notiz")};
    const QString insert = QStringLiteral("INSERT INTO ARTIKEL (LFDNR, BILD, NOTIZ) VALUES (?, ?, ?)");
    EXPECT_THROW(Exec(t.Db, insert, values), EDatabaseError);
    EXPECT_EQ(Count(t.Db), 1);

    // Inside a transaction the failed statement is undone alone; the
    // transaction goes on.
    t.Db.StartTransaction();
    Exec(t.Db, "INSERT INTO ARTIKEL (LFDNR) VALUES (2)");
    EXPECT_THROW(Exec(t.Db, insert, values), EDatabaseError);
    EXPECT_TRUE(t.Db.InTransaction());
    t.Db.Commit();
    // Rows 1 and 2: the row inserted before the failure survives the commit.
    EXPECT_EQ(Count(t.Db), 2);
}

TEST(FBConnection, SyntaxErrorIsAClearError)
{
    TFBTestDatabase t;
    TZNIBOQuery q(&t.Db);
    q.SetSQLText("SELEC * FROM ARTIKEL");
    // Open prepares the statement first, so the error speaks of preparing. The query must end up
    // neither active nor prepared.
    const EDatabaseError e = ErrorOf([&] { q.Open(); });
    EXPECT_EQ(e.SqlCode(), -104);
    EXPECT_EQ(e.IscCode(), 335544569); // dsql error
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Die SQL-Anweisung kann nicht vorbereitet werden: Die "
                                                      "SQL-Anweisung ist fehlerhaft.\n")))
        << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains(QStringLiteral("SELEC"))) << "the server's text follows";
    EXPECT_FALSE(q.Active());
    EXPECT_FALSE(q.Prepared());
}

TEST(FBConnection, BadConnectionsGiveGermanErrors)
{
    const auto dir = MakeTestDir();
    const QString missing = dir->filePath(QStringLiteral("fehlt.fdb"));
    const struct {
        QString Server;
        QString Expected;
        bool ConnectionLost;
    } cases[] = {
        {QString(), QStringLiteral("Die Datenbankdatei fehlt oder kann nicht geöffnet werden."), false},
        // Nothing listens on this port of this machine.
        {QStringLiteral("127.0.0.1/1"), QStringLiteral("Der Datenbankserver ist nicht erreichbar."), true},
    };
    // A new connection object for each case, so no state of the first failure reaches the second.
    // Only the unreachable server counts as a lost connection, a missing file does not.
    for (const auto &c : cases) {
        TFBDatabase db;
        db.SetServer(c.Server);
        db.SetDatabaseName(missing);
        db.SetUserName(QStringLiteral("SYSDBA"));
        const EDatabaseError e = ErrorOf([&] { db.Connect(); });
        // Both arguments go into one arg call, which replaces them in a single pass; a percent
        // sign in the path cannot be taken for a place marker.
        const QString prefix = QStringLiteral("Verbindung zur Datenbank %1 fehlgeschlagen: %2\n")
                                   .arg(db.ConnectionString(), c.Expected);
        EXPECT_TRUE(e.Message().startsWith(prefix)) << e.Message().toStdString();
        EXPECT_EQ(IsConnectionLostException(e), c.ConnectionLost);
        EXPECT_NE(e.IscCode(), 0);
        EXPECT_FALSE(db.Connected());
    }
    // A failed connect must not create the file it was looking for.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(FBConnection, StatementsOnAClosedConnection)
{
    TFBTestDatabase t;
    TZNIBOQuery q(&t.Db);
    q.SetSQLText("SELECT * FROM ARTIKEL");
    q.Prepare();
    t.Db.Disconnect();
    // Disconnecting takes the preparation away but leaves the SQL text, which the reopening at the
    // end depends on.
    EXPECT_FALSE(q.Prepared());
    const QString expected = QStringLiteral("Keine Verbindung zur Datenbank %1.").arg(t.Path);
    // The three ways to the server, a query, a transaction start and a plain statement, must all
    // give the same message and code.
    for (const auto &action : std::vector<std::function<void()>>{[&] { q.Open(); },
                                                                  [&] { t.Db.StartTransaction(); },
                                                                  [&] { Exec(t.Db, "DELETE FROM ARTIKEL"); }}) {
        const EDatabaseError e = ErrorOf(action);
        EXPECT_EQ(e.Message(), expected);
        EXPECT_EQ(e.IscCode(), iscBadDbHandle);
    }
    // After reconnecting the query prepares itself again.
    t.Db.Connect();
    q.Open();
    EXPECT_TRUE(q.Active());
}

TEST(FBConnection, AConnectionEndedByTheServer)
{
    TFBTestDatabase t;
    // The server's number for this connection; the other one needs it to pick the right row of
    // MON$ATTACHMENTS.
    const int id = t.Value("SELECT CURRENT_CONNECTION FROM RDB$DATABASE").toInt();
    TZNIBOQuery q(&t.Db);
    q.SetSQLText("SELECT COUNT(*) FROM ARTIKEL");
    q.Prepare();
    t.Db.StartTransaction();
    auto other = t.SecondConnection();
    // Deleting the row makes the server end that connection. The query is prepared and a
    // transaction open by then, so the loss meets both.
    Exec(*other, "DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?", {id});

    const EDatabaseError e = ErrorOf([&] { q.Open(); });
    EXPECT_TRUE(IsConnectionLostException(e)) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains(QStringLiteral("Die Verbindung zur Datenbank wurde beendet.")))
        << e.Message().toStdString();
    t.Db.Rollback(); // the server discarded the transaction already
    EXPECT_FALSE(t.Db.InTransaction());
    // The client side still has to let go of the dead connection before it can connect anew. The
    // query then opens without another Prepare, and the empty table counts 0.
    t.Db.Disconnect();
    t.Db.Connect();
    q.Open();
    EXPECT_EQ(q.Fields()[0].AsInteger(), 0);
}

TEST(FBConnection, CreatesADatabaseUnderAPathWithUmlauts)
{
    const auto dir = MakeTestDir();
    TFBDatabase db;
    db.SetDatabaseName(dir->filePath(QStringLiteral("Büro Müller.fdb")));
    db.SetUserName(QStringLiteral("SYSDBA"));
    db.CreateDatabase();
    // Looked up through Qt, so the engine must have written the name in the encoding Qt uses for
    // files.
    EXPECT_TRUE(QFileInfo::exists(dir->filePath(QStringLiteral("Büro Müller.fdb"))));
    TFBStatement s(&db);
    s.Prepare("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE");
    s.Execute({});
    std::vector<QVariant> row;
    ASSERT_TRUE(s.Fetch(row));
    // The system column is padded with blanks to its full length, hence the trim.
    EXPECT_EQ(row[0].toString().trimmed(), "ISO8859_1");
    // The statement lives to the end of the test, longer than this connection, so its cursor is
    // closed first.
    s.CloseCursor();
    db.Disconnect();
    db.Connect();
    EXPECT_TRUE(db.Connected());
    // The refused call must leave the connection usable, because dropping the database needs it.
    // The drop then ends the connection and removes the file.
    EXPECT_THROW(db.CreateDatabase(), EDatabaseError); // connected already
    db.DropDatabase();
    EXPECT_FALSE(db.Connected());
    EXPECT_FALSE(QFileInfo::exists(dir->filePath(QStringLiteral("Büro Müller.fdb"))));
}
