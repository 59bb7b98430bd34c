// The empty company database that the build puts beside the program: a
// company made from it opens through the open steps without a question and
// without a change, and holds no business data yet but its main store.

#include "common/testsupport.h"
#include "schemasupport/moduletestdb.h"

#include "base/zdmsgboxscript.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(LeerFdb, TheBuiltTemplateOpensAsACompanyWithoutAChange)
{
    // The test program lies in <build>/tests/schema, the program in <build>/app.
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/../../app/leer.fdb");
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    TModuleTestDatabase db(QStringLiteral("IBObjects"), file);
    db.Module().OpenDatabaseByPrgData();
    const QStringList before = db.Snapshot();
    db.Module().CloseDatabase();
    TScriptedAnswerer answers; // nothing may be asked
    ASSERT_EQ(OpenDatabaseWithCheck(db.Module(), TOpenDatabaseView()), TOpenDatabaseResult::Opened);
    EXPECT_TRUE(answers.Asked().isEmpty());
    EXPECT_EQ(db.Snapshot(), before);
    for (const char *table : {"ADRESSEN", "ARTIKEL", "AUFTRAG", "BENUTZER"})
        EXPECT_EQ(db.Count(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))), 0) << table;
    // Stock is kept from the first article on: the main store is there.
    EXPECT_EQ(db.Value(QStringLiteral("select list(LAGER) from LAGER")).toString(), u"Hauptlager");
    db.Module().CloseDatabase();
}
