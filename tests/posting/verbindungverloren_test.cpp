// A workstation whose connection the database ends (a server restarted, a
// network gone: here the attachment is ended from another one) meets it at
// its next statement or at its commit, on each access layer. The error
// says the connection is lost and whether it came at the commit, so the
// message can tell the user whether his step was saved.

#include "postingsupport/postingdb.h"

#include "base/dberror.h"
#include "base/zndb.h"
#include "common/dbtestsupport.h"
#include "db/znprovider.h"

#include <gtest/gtest.h>

namespace {

class VerbindungVerloren : public ::testing::TestWithParam<const char *> {
protected:
    VerbindungVerloren() : Db(QString(), QLatin1String(GetParam())) {}

    // Ends the workstation's attachment from another connection.
    void Beenden(TArbeitsplatz &platz)
    {
        const QVariant nummer = QueryValue(platz.Provider(), QStringLiteral("select current_connection from RDB$DATABASE"));
        TAndererBenutzer anderer(Db, QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = %1")
                                         .arg(nummer.toLongLong()));
        anderer.Commit();
    }

    void Aendern(TArbeitsplatz &platz)
    {
        platz.Provider().GetZNDBQuery(QStringLiteral("update ADRESSEN set NAME = NAME where 1 = 0"))->ExecSQL();
    }

    TPostingDatabase Db;
};

TEST_P(VerbindungVerloren, TheErrorSaysWhetherItCameAtTheCommit)
{
    for (const bool beimCommit : {false, true}) {
        SCOPED_TRACE(beimCommit ? "at the commit" : "at a statement");
        TArbeitsplatz platz(Db);
        platz.Halten();
        Aendern(platz);
        Beenden(platz);
        try {
            if (beimCommit)
                platz.Commit();
            else
                Aendern(platz);
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError &e) {
            EXPECT_TRUE(IsConnectionLostException(e)) << e.Message().toStdString();
            EXPECT_EQ(e.AtCommit(), beimCommit) << e.Message().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BeideSchichten, VerbindungVerloren, ::testing::Values("IBObjects", "DBExpress"));

} // namespace
