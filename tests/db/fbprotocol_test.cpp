// The protocol of backup, restore and check in German: the engine's lines
// become a table begun and its rows done, a summary of tables and rows, and
// the check's findings by kind; every engine line stays a detail.

#include "db/fbprotocol.h"

#include <gtest/gtest.h>

// Ten engine lines give four German ones. "writing table" only announces a table, and its rows are
// told after "writing data for table". The closing line also has a number followed by "written",
// but these are bytes and must not enter the sum of 1234 + 20 = 1254.
TEST(FBProtocol, ABackupTellsEachTableAndItsRowsAndSumsThemUp)
{
    TFBProtocol protocol(TFBProtocol::Backup);
    const QStringList engine{QStringLiteral("gbak:readied database /d/firma.fdb for backup"),
                             QStringLiteral("gbak:writing tables"),
                             QStringLiteral("gbak:    writing table ARTIKEL"),
                             QStringLiteral("gbak:    writing table ADRESSEN"),
                             QStringLiteral("gbak:    writing data for table ARTIKEL"),
                             QStringLiteral("gbak:1234 records written"),
                             QStringLiteral("gbak:    writing data for table ADRESSEN"),
                             QStringLiteral("gbak:20 records written"),
                             QStringLiteral("gbak:writing table constraints"),
                             QStringLiteral("gbak:closing file, committing, and finishing. 2048 bytes written")};
    QStringList shown;
    // Line returns an empty text where there is nothing to tell the user; such lines are skipped
    // here but still appear in Details, unchanged and in order.
    for (const QString &line : engine)
        if (const QString german = protocol.Line(line); !german.isEmpty())
            shown << german;
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Tabelle ARTIKEL wird gesichert"),
                                  QStringLiteral("   1.234 Datensätze gesichert"),
                                  QStringLiteral("Tabelle ADRESSEN wird gesichert"),
                                  QStringLiteral("   20 Datensätze gesichert")}));
    EXPECT_EQ(protocol.Summary(), QStringLiteral("2 Tabellen mit 1.254 Datensätzen gesichert."));
    EXPECT_EQ(protocol.Details(), engine);
}

TEST(FBProtocol, ARestoreTellsTablesRowsAndIndicesAndCountsTheTablesWithoutRowsToo)
{
    TFBProtocol protocol(TFBProtocol::Restore);
    // The restore's lines end in a blank, which must not get into the table and index names.
    EXPECT_EQ(protocol.Line(QStringLiteral("gbak:opened file /d/firma.fbk ")), QString());
    // Every table's definition comes first; the data only of tables with rows.
    for (const char *table : {"ARTIKEL", "LAGER", "MARK"})
        EXPECT_EQ(protocol.Line(QStringLiteral("gbak:restoring table %1 ").arg(QLatin1String(table))), QString());
    // From here on the data lines only announce tables already counted, so ARTIKEL and LAGER must
    // not be counted twice.
    EXPECT_EQ(protocol.Line(QStringLiteral("gbak:restoring data for table ARTIKEL ")),
              QStringLiteral("Tabelle ARTIKEL wird zurückgeholt"));
    EXPECT_EQ(protocol.Line(QStringLiteral("gbak:   20 records restored ")), QStringLiteral("   20 Datensätze zurückgeholt"));
    // An index may come between the data of two tables without disturbing the row count.
    EXPECT_EQ(protocol.Line(QStringLiteral("gbak:    activating and creating deferred index RDB$PRIMARY1 ")),
              QStringLiteral("Index RDB$PRIMARY1 wird aufgebaut"));
    EXPECT_EQ(protocol.Line(QStringLiteral("gbak:restoring data for table LAGER ")),
              QStringLiteral("Tabelle LAGER wird zurückgeholt"));
    // The engine writes "1 records"; the German line needs the singular.
    EXPECT_EQ(protocol.Line(QStringLiteral("gbak:   1 records restored ")), QStringLiteral("   1 Datensatz zurückgeholt"));
    // MARK has no data line but counts through its definition, which makes 3 tables; the rows are
    // 20 + 1 = 21.
    EXPECT_EQ(protocol.Summary(), QStringLiteral("3 Tabellen mit 21 Datensätzen zurückgeholt."));
    // One opening line, three definitions and five lines of data and index, whether or not they
    // gave a German text.
    EXPECT_EQ(protocol.Details().size(), 9);
}

TEST(FBProtocol, TheChecksFindingsByKindAndWhatItCouldNotRead)
{
    // Each case pairs engine lines with the findings expected, in the same order. The dash may
    // precede a count or stand on a line of its own. A scan error yields the table's name from the
    // parentheses, and a line of unknown form is passed on whole behind a German introduction, so
    // nothing the engine reports gets lost.
    const struct {
        QStringList Engine;
        QStringList Findings;
    } cases[] = {
        {{}, {}},
        {{QStringLiteral("Summary of validation errors"), QStringLiteral("-\tNumber of database page errors\t: 1"),
          QStringLiteral("-\tNumber of data page warnings\t: 2")},
         {QStringLiteral("Fehler auf Datenbankseiten: 1"), QStringLiteral("Warnungen auf Datenseiten: 2")}},
        {{QStringLiteral("Summary of validation errors"), QStringLiteral("-"),
          QStringLiteral("\tNumber of record level errors\t: 3")},
         {QStringLiteral("Fehler auf Datensätzen: 3")}},
        {{QStringLiteral("Error during scan of table 128 (ARTIKEL)"),
          QStringLiteral("-internal Firebird consistency check (cannot find tip page (165))")},
         {QStringLiteral("Die Tabelle ARTIKEL konnte nicht vollständig gelesen werden."),
          QStringLiteral("Meldung des Datenbankservers: -internal Firebird consistency check (cannot find tip page "
                         "(165))")}},
        // A heading without a count is still a finding.
        {{QStringLiteral("Summary of validation errors")}, {QStringLiteral("Die Prüfung meldet Fehler, ohne sie zu zählen.")}},
    };
    // The joined engine lines name the failing case, as the cases have no titles.
    for (const auto &c : cases)
        EXPECT_EQ(ValidationFindings(c.Engine), c.Findings) << c.Engine.join(u'|').toStdString();
}

// 999 and 1000 lie on either side of the first separator, and 1234567 needs two. The minus sign is
// no digit of a group: -1234 is split as 1 and 234 with the sign in front.
TEST(FBProtocol, CountsCarryGermanThousandsSeparators)
{
    EXPECT_EQ(GermanCount(0), QStringLiteral("0"));
    EXPECT_EQ(GermanCount(999), QStringLiteral("999"));
    EXPECT_EQ(GermanCount(1000), QStringLiteral("1.000"));
    EXPECT_EQ(GermanCount(1234567), QStringLiteral("1.234.567"));
    EXPECT_EQ(GermanCount(-1234), QStringLiteral("-1.234"));
}
