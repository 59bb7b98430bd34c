// What the driver layer tells the SQL monitor, and the status codes read back
// from the server's error texts.

#include "dbxtestdb.h"

#include "base/dberror.h"
#include "db/fbmessages.h"
#include "db/sqldataset.h"

// The valid categories are 0 to 10. The values just outside, 11 and -1, must give an empty text
// instead of reading past the names.
TEST(DbxTrace, CategoryNames)
{
    const char *const names[] = {"Prepare", "Execute", "Error", "STMT", "Connect", "Transact",
                                 "Blob", "Misc", "Vendor", "DataIn", "DataOut"};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(TraceCategoryName(i), names[i]);
    EXPECT_EQ(TraceCategoryName(11), "");
    EXPECT_EQ(TraceCategoryName(-1), "");
}

TEST(DbxTrace, PasswordsInStatementsAreMasked)
{
    // The doubled quote belongs to the literal. A mask that ended at the first inner quote would
    // leave "heim" in the trace; the name after the password has to stay readable.
    EXPECT_EQ(TSQLConnection::TraceText("create user BRELVIK password 'Ge''heim' firstname 'Ann'"),
              "create user BRELVIK password '***' firstname 'Ann'");
    // The keyword counts in capitals too, and a line break may stand between it and the literal.
    EXPECT_EQ(TSQLConnection::TraceText("ALTER USER X PASSWORD\n'abc'"), "ALTER USER X PASSWORD\n'***'");
    // A column that merely begins like the keyword, with no literal after it, is left alone.
    EXPECT_EQ(TSQLConnection::TraceText("select PASSWORT from BENUTZER"), "select PASSWORT from BENUTZER");
}

TEST_F(DbxTest, StatementsAndTransactionsGoToTheTrace)
{
    QStringList trace;
    // Set only after SetUp has connected and run the DDL, so the trace begins with the transaction
    // below.
    Connection->OnTrace = [&](TTraceCategory category, const QString &text) {
        trace << TraceCategoryName(int(category)) + u'|' + text;
    };
    Factory->StartTransaction();
    TSQLDataSet insert(Connection.get());
    insert.SetCommandText("insert into ADRESSEN (LFDNR, NAME) values (:LFDNR, :NAME)");
    insert.Params().ParamByName("LFDNR").SetValue(7);
    insert.Params().ParamByName("NAME").SetValue("Verschwiegen");
    insert.ExecSQL();
    Factory->Commit();
    // Fails after the commit and adds two entries, the attempt under Execute and the failure under
    // Error.
    EXPECT_THROW(Factory->ExecSQL("selec 1"), EDatabaseError);
    // Closed within the test because the disconnect is the last entry expected, and the handler
    // writes to the local list.
    Factory->Close();

    const QString id = QString::number(Factory->TransactionID());
    // An ASSERT, as the lines below index 0 to 7: start, prepare, parameters, execute, commit,
    // failed execute, error, disconnect.
    ASSERT_EQ(trace.size(), 8) << trace.join("\n").toStdString();
    EXPECT_EQ(trace[0], "Transact|Start Transaktion " + id + " (angefordert: READ COMMITTED; Treiber: CONCURRENCY, WAIT)");
    // The named parameters reach the server as question marks. The DataIn entry lists their names
    // without values, which the last check confirms for the whole trace.
    EXPECT_EQ(trace[1], "Prepare|insert into ADRESSEN (LFDNR, NAME) values (?, ?)");
    EXPECT_EQ(trace[2], "DataIn|Parameter: LFDNR, NAME");
    EXPECT_EQ(trace[3], "Execute|insert into ADRESSEN (LFDNR, NAME) values (?, ?)");
    EXPECT_TRUE(trace[4].startsWith("Transact|Commit Transaktion " + id));
    EXPECT_EQ(trace[5], "Execute|selec 1");
    EXPECT_TRUE(trace[6].startsWith("Error|Fehler beim Ausführen der SQL-Anweisung: Die SQL-Anweisung ist "
                                    "fehlerhaft.\nDynamic SQL Error"))
        << trace[6].toStdString();
    EXPECT_EQ(trace[7], "Connect|Verbindung zu " + Path + " getrennt");
    EXPECT_FALSE(trace.join("").contains("Verschwiegen"));
}

TEST(FirebirdMessages, CodesAndArgumentsComeBackFromTheText)
{
    // The messages of one error are joined by " - ", but not every piece has a code: the first
    // text has five pieces and three codes, since the position belongs to "Token unknown" and
    // "selec" is only an argument. The file name "/x - y/a.fdb" contains the separator itself and
    // must not be torn apart there.
    struct {
        const char *Text;
        QList<qint64> Codes;
        QString Constraint;
    } const cases[] = {
        {"Dynamic SQL Error - SQL error code = -104 - Token unknown - line 1, column 1 - selec",
         {335544569, 335544436, 335544634}, ""},
        {"violation of PRIMARY or UNIQUE KEY constraint \"INTEG_2\" on table \"T\" - "
         "Problematic key value is (\"ID\" = 1)",
         {335544665, 335545072}, "INTEG_2"},
        {"violation of FOREIGN KEY constraint \"POS_AUFTRAG_FK\" on table \"POS\" - "
         "Foreign key reference target does not exist - Problematic key value is (\"AUFTRAG\" = 5)",
         {335544466, 335544838, 335545072}, "POS_AUFTRAG_FK"},
        {"I/O error during \"open\" operation for file \"/x - y/a.fdb\" - Error while trying to open file - "
         "No such file or directory",
         {335544344, 335544734}, ""},
        {"lock conflict on no wait transaction - deadlock - update conflicts with concurrent update - "
         "concurrent transaction number is 42",
         {335544345, 335544336, 335544451, 335544878}, ""},
        {"connection shutdown", {335544856}, ""},
        {"", {}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Text);
        const QList<TFbStatusEntry> entries = DecodeFirebirdMessage(QString::fromUtf8(c.Text));
        QList<qint64> codes;
        for (const TFbStatusEntry &entry : entries)
            codes << entry.Code;
        EXPECT_EQ(codes, c.Codes);
        // Texts that report no key violation expect an empty name here.
        EXPECT_EQ(ConstraintNameOf(entries), c.Constraint);
    }
    const QList<TFbStatusEntry> token = DecodeFirebirdMessage("Token unknown - line 3, column 17");
    ASSERT_EQ(token.size(), 1);
    // The arguments come back as strings in the order of the text, line before column.
    EXPECT_EQ(token[0].Args, QStringList({"3", "17"}));
}
