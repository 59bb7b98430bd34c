// Article numbers that differ only in letter case, met by a user on a
// company of the program's first start: "a100" beside "A100" is refused as
// "A100" itself is, on the article card and in "Artikel kopieren" (both
// took it without a word, and a position typed "a100" then found either);
// where older data holds both, a position takes the one typed exactly.

#include "usersupport/userdriver.h"

#include "articles/artikelkopierenfrm.h"

#include <gtest/gtest.h>

namespace {

// The article of the number on the card, found through the list's search.
void NummerKarte(TUserDriver &user, const QString &nummer)
{
    user.SideBar(QStringLiteral("Artikel"));
    user.Tab(QStringLiteral("Liste"));
    user.TypeInto(QStringLiteral("Artikelnr."), nummer, Qt::Key_Return);
    user.DoubleClickCell(0, QStringLiteral("Artikelnr."));
}

int NummerZahl(TUserDriver &user, const QString &suchform)
{
    return user.Value(QStringLiteral("select count(*) from ARTIKEL where SUCHARTIKELNR = '%1'").arg(suchform)).toInt();
}

} // namespace

// "a100", " A100" and "a100 " typed as the new number of a copy of "A100"
// and as the number of a new article: each is refused with the message the
// exact number gets, the field shows the number before, and no second
// article of that search form is stored.
TEST(ArtikelnummerAlsBenutzer, ANumberThatDiffersOnlyInCaseIsRefusedInTheCopyAndOnTheCard)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (9001, 'A100', 'Akku groß')"));
    // Each typed into the field and left: refused, the field back at what it showed.
    const auto abgelehnt = [&user](const QString &feld) {
        const QString vorher = user.Text(feld).trimmed();
        for (const char *nummer : {"a100", " A100", "a100 "}) {
            SCOPED_TRACE(feld.toStdString() + ": " + nummer);
            user.Answers().Answer(mrOk, QStringLiteral("Die Artikelnr %1 gibt es schon.")
                                            .arg(QString::fromLatin1(nummer).trimmed()));
            user.TypeInto(feld, QString::fromLatin1(nummer));
            EXPECT_EQ(user.Answers().Remaining(), 0);
            EXPECT_EQ(user.Text(feld).trimmed(), vorher);
            EXPECT_EQ(NummerZahl(user, QStringLiteral("A100")), 1);
        }
    };

    NummerKarte(user, QStringLiteral("A100"));
    user.Click(QStringLiteral("Kopieren"));
    ASSERT_TRUE(user.Active<TfrmArtikelKopieren>());
    abgelehnt(QStringLiteral("Neue Artikelnummer"));
    user.Click(QStringLiteral("Abbruch"));

    user.Tab(QStringLiteral("Kartei"));
    user.Click(QStringLiteral("Neu"));
    abgelehnt(QStringLiteral("Artikelnr."));
    // Another number is taken.
    user.TypeInto(QStringLiteral("Artikelnr."), QStringLiteral("a101"));
    user.TypeInto(QStringLiteral("Bezeichnung"), QStringLiteral("Akku klein"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select BEZEICHNUNG from ARTIKEL where ARTIKELNR = 'a101'")).toString(),
              u"Akku klein");
}

// Older data holds "A100" and "a100": a position typed "a100" takes "a100",
// one typed "A100" takes "A100" (both took the first of the two).
TEST(ArtikelnummerAlsBenutzer, APositionTakesTheNumberTypedExactly)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (9001, lpad('5', 8), 'K', "
                             "'Fünf', 'N')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, STEUERSATZ, BESTANDFUEHREN) "
                             "values (9101, 'A100', 'Akku groß', 10, ' 1', 'N')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, STEUERSATZ, BESTANDFUEHREN) "
                             "values (9102, 'a100', 'Akku klein', 5, ' 1', 'N')"));
    const struct {
        const char *Getippt;
        const char *Bezeichnung;
        int Artikel;
    } faelle[] = {
        {"a100", "Akku klein", 9102},
        {"A100", "Akku groß", 9101},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Getippt);
        user.SideBar(QStringLiteral("Aufträge"));
        user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
        user.Click(QStringLiteral("Schließen"));
        user.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("5"));
        user.ClickCell(0, QStringLiteral("Artikelnr."));
        user.Type(QString::fromLatin1(f.Getippt));
        user.Key(Qt::Key_Return);
        EXPECT_EQ(user.Cell(0, QStringLiteral("Bezeichnung")), QString::fromUtf8(f.Bezeichnung));
        user.Click(QStringLiteral("Speichern"));
        EXPECT_EQ(user.Value(QStringLiteral("select ARTIKELLFDNR from ATRPOS where AUFTRAGLFDNR = (select max(LFDNR) "
                                            "from AUFTRAG)"))
                      .toInt(),
                  f.Artikel);
        user.Key(Qt::Key_W, Qt::ControlModifier);
    }
}
