// The table-object pipe on the users of a real company database: the
// columns of the object's model and its rows through a text export.

#include "schemasupport/tableclasstestdb.h"

#include "common/testsupport.h"
#include "db/zndbobject.h"
#include "forms/znexportpipe.h"
#include "forms/znexporttext.h"
#include "schema/btobj_system.h"

#include <QBuffer>
#include <gtest/gtest.h>

// Rows inserted by SQL travel through a TBenutzer object and the object pipe into the text
// exporter and come back as lines in a buffer. The pipe takes its columns from the object's model,
// calculated fields included, and the Selected flag of each item decides what the exporter writes.
TEST(ExportObjectPipe, ModelColumnsAndRows)
{
    TTableClassDatabase data;
    data.Db.Exec(QStringLiteral("insert into BENUTZER (LFDNR, KUERZEL, NAME) values (1, 'AB', 'Anna');\n"
                                "insert into BENUTZER (LFDNR, KUERZEL, NAME) values (2, 'CD', 'Carl \"C\"');\n"
                                "insert into BENUTZER (LFDNR, KUERZEL, NAME) values (3, 'EF', 'Eva');\n"));
    auto users = TBenutzer::GetObjHandle();
    TZNExportZNDBObjectPipe pipe;
    pipe.AddZNDBObj(users.get(), -1, true, QString(), true);
    ASSERT_NE(pipe.FindItem(QStringLiteral("KUERZEL")), nullptr);
    EXPECT_EQ(ZNExportFieldKindName(pipe.FindItem(QStringLiteral("KUERZEL"))->FieldKind), QStringLiteral("Text"));
    EXPECT_EQ(ZNExportFieldKindName(pipe.FindItem(QStringLiteral("LFDNR"))->FieldKind), QStringLiteral("Integer"));
    EXPECT_NE(pipe.FindItem(QStringLiteral("ClcLastChange")), nullptr); // the model's calculated fields follow
    // Each item is set, not just the two wanted ones, so further columns in the model can't slip
    // into the output.
    for (int i = 0; i < pipe.Count(); ++i)
        pipe.Items(i).Selected = pipe.Items(i).Name == QLatin1String("KUERZEL") || pipe.Items(i).Name == QLatin1String("NAME");

    TZNTextExport exporter;
    exporter.ZNExportPipe = &pipe;
    exporter.FeldTrenner = QStringLiteral(";");
    exporter.DatensatzTrenner = QStringLiteral("<Zeilenumbruch>");
    // Turns the double quotes in Carl's name into single ones, hence 'C' in the expected line.
    exporter.ConvertDQuote = true;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(exporter.ExecuteStream(buffer)); // opens the object itself
    EXPECT_EQ(exporter.RecordCount(), 3);
    QStringList lines = QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"));
    // No row order was asked for, so the lines are sorted before the comparison.
    lines.sort();
    EXPECT_EQ(lines, QStringList({"AB;Anna", "CD;Carl 'C'", "EF;Eva"}));
}
