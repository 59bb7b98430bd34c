// Texts cut to what a screen shows, and paths no file system takes: at the
// limits and beyond them, as a damaged Data.ini delivers them.

#include "base/pathlimits.h"
#include "base/screentext.h"

#include <gtest/gtest.h>

TEST(ScreenText, LongRunsAreCutInTheirMiddleAndTheRestStandsAsWritten)
{
    const QString pfad = QStringLiteral("/daten/") + QStringLiteral("ordner/").repeated(40) + QStringLiteral("firma.fdb");
    const QString gezeigt = ScreenPath(pfad);
    EXPECT_EQ(gezeigt.size(), kScreenLineChars);
    EXPECT_TRUE(gezeigt.startsWith(QStringLiteral("/daten/ordner/")));
    EXPECT_TRUE(gezeigt.endsWith(QStringLiteral("…/firma.fdb"))) << gezeigt.toStdString();

    // A message around the path keeps its words, blanks and line breaks.
    const QString meldung = QStringLiteral("Die Datei\r\n") + pfad + QStringLiteral("\r\nfehlt.  Bitte prüfen.");
    EXPECT_EQ(ScreenText(meldung), QStringLiteral("Die Datei\r\n") + gezeigt + QStringLiteral("\r\nfehlt.  Bitte prüfen."));
    // A message without a long run stays as it is, however many lines it has.
    const QString zeilen = QStringLiteral("Zeile mit Text\r\n").repeated(500);
    EXPECT_EQ(ScreenText(zeilen), zeilen);
    // Megabytes of text end at the limit, marked.
    const QString riesig = ScreenText(QStringLiteral("wort ").repeated(1000000));
    EXPECT_EQ(riesig.size(), kScreenTextChars + 1);
    EXPECT_TRUE(riesig.endsWith(u'…'));
    EXPECT_EQ(ScreenName(QStringLiteral("Müller & Söhne GmbH"), 10), QStringLiteral("Müller & …"));
}

TEST(PathLimits, APathOrANameBeyondWhatAFileSystemTakesIsNamed)
{
    const struct {
        QString Path;
        const char *Problem; // empty: taken
    } faelle[] = {
        {u'/' + QStringLiteral("verzeichnis/").repeated(341) + QStringLiteral("ab"), ""},
        {u'/' + QStringLiteral("verzeichnis/").repeated(341) + QStringLiteral("abc"),
         "Er ist 4.096 Zeichen lang, ein Dateisystem nimmt höchstens 4.095 an."},
        // Umlauts count with the two bytes the file system gets.
        {u'/' + (QString(100, u'ä') + u'/').repeated(20) + QString(38, u'ä'),
         "Er ist 4.097 Zeichen lang, ein Dateisystem nimmt höchstens 4.095 an."},
        {QStringLiteral("/daten/") + QString(255, u'n') + QStringLiteral("/x.fdb"), ""},
        {QStringLiteral("C:\\Daten\\") + QString(256, u'n') + QStringLiteral("\\x.fdb"),
         "Der Name \"nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn…\" darin ist 256 Zeichen lang, ein Dateisystem nimmt "
         "höchstens 255 an."},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Path.left(20).toStdString());
        EXPECT_EQ(PathLengthProblem(fall.Path), QString::fromUtf8(fall.Problem));
    }
}
