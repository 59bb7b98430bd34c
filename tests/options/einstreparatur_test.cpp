// The repair of the article search field: filled where it is empty,
// rebuilt for all articles when one is wrong, nothing written when all is
// well, and a step failing on rows another client holds reported with the
// steps after it left out and its own change undone.

#include "einsttestsupport.h"

#include "options/einstreparatur.h"

#include <QTreeWidget>

using namespace Options;

namespace {

class EinstReparatur : public TEinstFixture {
protected:
    // An article whose search field holds such (null: empty), as a field
    // filled before the database kept it up to date looks.
    int Artikel(const QString &nr, const QString &such)
    {
        const int lfdnr = Db.Artikel(nr);
        Db.Exec(QStringLiteral("alter trigger TRG_UPDATEARTIKEL inactive"));
        Db.Exec(QStringLiteral("update ARTIKEL set ARTIKELNR = '%1', SUCHARTIKELNR = %2 where LFDNR = %3")
                    .arg(nr, such.isNull() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(such))
                    .arg(lfdnr));
        Db.Exec(QStringLiteral("alter trigger TRG_UPDATEARTIKEL active"));
        return lfdnr;
    }
    QVariant Such(int lfdnr)
    {
        return Db.Value(QStringLiteral("select SUCHARTIKELNR from ARTIKEL where LFDNR = %1").arg(lfdnr));
    }
    // The transaction that wrote the row last.
    qint64 Version(int lfdnr)
    {
        return Db.Value(QStringLiteral("select RDB$RECORD_VERSION from ARTIKEL where LFDNR = %1").arg(lfdnr))
            .toLongLong();
    }
    void Fertig() { EXPECT_FALSE(Answers.StatusBoxShown()); }
};

TEST_F(EinstReparatur, CheckFillsTheEmptySearchFieldsOnly)
{
    const int blanks = Artikel(QStringLiteral(" ab-1 "), QString());
    const int leer = Artikel(QStringLiteral(""), QString());
    auto *page = Open<TEinstReparatur>(tsReparatur);
    Answers.Answer(mrOk, QStringLiteral("Der Suchindex wurde aufgefüllt"));
    page->btnCheckSuchartikelnr->click();
    EXPECT_EQ(Such(blanks).toString(), "AB-1");
    Fertig();
    // The article without a number is not missing from the index.
    Db.Exec(QStringLiteral("update ARTIKEL set SUCHARTIKELNR = null where LFDNR = %1").arg(leer));
    Answers.Answer(mrOk, QStringLiteral("Überprüfung abgeschlossen. Alle Artikel sind im Suchindex enthalten."));
    page->btnCheckSuchartikelnr->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Answers.StatusBoxes().first().Text, "Überprüfe Suchindex");
}

TEST_F(EinstReparatur, AFullIndexIsLeftAsItIs)
{
    const int a = Artikel(QStringLiteral("A-1"), QStringLiteral("A-1"));
    const qint64 version = Version(a);
    auto *page = Open<TEinstReparatur>(tsReparatur);
    Answers.Answer(mrOk, QStringLiteral("Überprüfung abgeschlossen. Alle Artikel sind im Suchindex enthalten."));
    page->btnCheckSuchartikelnr->click();
    Answers.Answer(mrOk, QStringLiteral("Überprüfung abgeschlossen. Der Suchindex ist korrekt gefüllt."));
    page->btnCheckFullSuchartikel->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Version(a), version);
    Fertig();
}

TEST_F(EinstReparatur, TheFullCheckRewritesEveryArticleWhenOneIsWrong)
{
    const int richtig = Artikel(QStringLiteral("R-1"), QStringLiteral("R-1"));
    const int falsch = Artikel(QStringLiteral("f-2"), QStringLiteral("F-3"));
    const int leer = Artikel(QStringLiteral("l-3"), QString());
    const qint64 version = Version(richtig);
    auto *page = Open<TEinstReparatur>(tsReparatur);
    Answers.Answer(mrOk, QStringLiteral("Der Suchindex wurde neu aufgebaut"));
    page->btnCheckFullSuchartikel->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    EXPECT_EQ(Such(falsch).toString(), "F-2");
    EXPECT_EQ(Such(leer).toString(), "L-3");
    EXPECT_NE(Version(richtig), version);
    Fertig();
}

TEST_F(EinstReparatur, ALockedRowStopsTheRepairWithItsMessage)
{
    Artikel(QStringLiteral("R-1"), QStringLiteral("R-1"));
    const int falsch = Artikel(QStringLiteral("f-2"), QStringLiteral("F-3"));
    const int gesperrt = Artikel(QStringLiteral("g-4"), QStringLiteral("G-4"));
    auto *page = Open<TEinstReparatur>(tsReparatur);
    TAndererBenutzer anderer(Db, QStringLiteral("update ARTIKEL set BEZEICHNUNG = 'x' where LFDNR = %1").arg(gesperrt));
    Answers.Answer(mrOk, QStringLiteral("Es ist ein Fehler aufgetreten:\r\n"));
    page->btnCheckFullSuchartikel->click();
    EXPECT_EQ(Answers.Remaining(), 0);
    ASSERT_FALSE(Answers.Asked().isEmpty());
    EXPECT_TRUE(Answers.Asked().last().Text.contains(QStringLiteral("Eventuell waren Datensätze gesperrt.")));
    EXPECT_EQ(Such(falsch).toString(), "F-3");
    Fertig();
}

TEST_F(EinstReparatur, OnlyAdministratorsSeeTheRepair)
{
    auto entries = [this] {
        QStringList list;
        for (QTreeWidgetItemIterator it(FDialog->tvwEinstellungen); *it; ++it)
            list << (*it)->text(0);
        return list;
    };
    Open<QWidget>(tsFirma);
    EXPECT_TRUE(entries().contains("Reparatur"));
    LogIn(false);
    Open<QWidget>(tsFirma);
    EXPECT_FALSE(entries().contains("Reparatur"));
}

} // namespace
