// The red marks of the toolbar buttons as a user meets them, on a company
// of the program's own first start: "OP" and "Dokumente" of the sales and
// purchase windows follow the document shown when the user moves to
// another one, and every mark counts again when the window comes back to
// the front after the user made something in another window ("OP" of a
// document, "AP" and "Kontakte" of a customer).

#include "usersupport/userdriver.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr int MarkenZeit = 2500; // the button refresh counts two seconds down

// Whether the toolbar button reading the caption shows red text, as drawn.
bool Rot(TUserDriver &user, const QString &caption)
{
    const QList<QWidget *> knoepfe = ButtonsReading(user.ActiveWindow(), caption);
    if (knoepfe.isEmpty())
        UserCannot(QStringLiteral("Kein Knopf \"%1\"").arg(caption));
    const QImage bild = knoepfe.first()->grab().toImage();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor farbe = bild.pixelColor(x, y);
            if (farbe.red() > 180 && farbe.green() < 90 && farbe.blue() < 90)
                return true;
        }
    return false;
}

// The document of the list row showing the number, on the card page.
void Zeige(TUserDriver &user, const QString &spalte, const QString &nummer)
{
    user.Tab(QStringLiteral("Liste"));
    const QList<QStringList> zeilen = user.GridRows(spalte);
    const qsizetype at = user.Columns(spalte).indexOf(spalte);
    for (qsizetype row = 0; row < zeilen.size(); ++row)
        if (zeilen[row][at].trimmed() == nummer) {
            user.ClickCell(int(row), spalte);
            user.Tab(QStringLiteral("Kartei"));
            user.Wait(MarkenZeit);
            return;
        }
    UserCannot(QStringLiteral("Keine Zeile %1").arg(nummer));
}

void Beleg(TUserDriver &user, int lfdnr, const QString &art, int kind, const QString &nummer, int adresse)
{
    user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                             "RESERVIERT, ERLEDIGT, KUNDENLFDNR, URSPRUNGLFDNR) values (%1, '%2', %3, lpad('%4', 12), "
                             "'2026-12-01', 'N', 'N', 'N', 'N', %5, %1)")
                  .arg(lfdnr)
                  .arg(art)
                  .arg(kind)
                  .arg(nummer)
                  .arg(adresse));
}

void OffenerPosten(TUserDriver &user, int lfdnr, const QString &art, int beleg, int adresse)
{
    user.Exec(QStringLiteral("insert into OFFPOS (LFDNR, ART, AUFTRAGLFDNR, KUNDENLFDNR, AUFTRAGSWERT, GEZAHLT, "
                             "GUTSCHRIFT, SKONTOBETRAG, OFFENERBETRAG, DATUM, RGDATUM) values (%1, '%2', %3, %4, 11.9, "
                             "0, 0, 0, 11.9, '2026-12-01', '2026-12-01')")
                  .arg(lfdnr)
                  .arg(art)
                  .arg(beleg)
                  .arg(adresse));
}

} // namespace

// An invoice with its open item shows "OP" red; the offer the user moves
// to next has neither open item nor files, and both marks go black; back on
// the invoice, "OP" is red again. An open item made while the user worked in
// the open-item window shows once the sales window is in front again.
TEST(KnopfZeichen, TheSalesWindowsMarksFollowTheShownDocument)
{
    TUserDriver user;
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9001, lpad('5', 8), 'K', 'Fünf')"));
    Beleg(user, 9401, QStringLiteral("A"), 4, QStringLiteral("4001"), 9001);
    Beleg(user, 9402, QStringLiteral("A"), 1, QStringLiteral("1001"), 9001);
    Beleg(user, 9403, QStringLiteral("A"), 4, QStringLiteral("4002"), 9001);
    OffenerPosten(user, 9501, QStringLiteral("A"), 9401, 9001);
    user.SideBar(QStringLiteral("Aufträge"));

    Zeige(user, QStringLiteral("Auftragnr."), QStringLiteral("4001"));
    EXPECT_TRUE(Rot(user, QStringLiteral("OP")));
    Zeige(user, QStringLiteral("Auftragnr."), QStringLiteral("1001"));
    EXPECT_FALSE(Rot(user, QStringLiteral("OP"))) << "an offer has no open item";
    EXPECT_FALSE(Rot(user, QStringLiteral("Dokumente")));
    Zeige(user, QStringLiteral("Auftragnr."), QStringLiteral("4001"));
    EXPECT_TRUE(Rot(user, QStringLiteral("OP")));

    Zeige(user, QStringLiteral("Auftragnr."), QStringLiteral("4002"));
    EXPECT_FALSE(Rot(user, QStringLiteral("OP")));
    user.Menu(QStringLiteral("Aufträge > Offene Posten"));
    OffenerPosten(user, 9502, QStringLiteral("A"), 9403, 9001);
    user.SideBar(QStringLiteral("Aufträge"));
    user.Wait(MarkenZeit);
    EXPECT_TRUE(Rot(user, QStringLiteral("OP"))) << "counted again in front";
}

// The purchase window's "OP" follows the purchase order shown.
TEST(KnopfZeichen, ThePurchaseWindowsMarksFollowTheShownDocument)
{
    TUserDriver user;
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9001, lpad('70001', 8), 'L', "
                             "'Holz AG')"));
    Beleg(user, 9401, QStringLiteral("B"), 2, QStringLiteral("2001"), 9001);
    Beleg(user, 9402, QStringLiteral("B"), 2, QStringLiteral("2002"), 9001);
    OffenerPosten(user, 9501, QStringLiteral("B"), 9401, 9001);
    user.SideBar(QStringLiteral("Bestellungen"));

    Zeige(user, QStringLiteral("Bestellungnr."), QStringLiteral("2001"));
    EXPECT_TRUE(Rot(user, QStringLiteral("OP")));
    Zeige(user, QStringLiteral("Bestellungnr."), QStringLiteral("2002"));
    EXPECT_FALSE(Rot(user, QStringLiteral("OP")));
    EXPECT_FALSE(Rot(user, QStringLiteral("Dokumente")));
}

// "AP" and "Kontakte" of a customer without either stay black; the user
// opens each from its button, the person or contact is made there, and
// back in the customer window the button is red.
TEST(KnopfZeichen, TheCustomersMarksCountAgainInFront)
{
    TUserDriver user;
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME) values (9001, lpad('5', 8), 'K', 'Fünf')"));
    user.Menu(QStringLiteral("Stammdaten > Kunden"));
    user.Tab(QStringLiteral("Kartei"));
    user.Wait(MarkenZeit);
    ASSERT_FALSE(Rot(user, QStringLiteral("AP")));
    ASSERT_FALSE(Rot(user, QStringLiteral("Kontakte")));

    user.Click(QStringLiteral("AP"));
    user.Exec(QStringLiteral("insert into ANSPRECH (LFDNR, ADRESSENLFDNR, NAME, VORNAME, ANREDE) values (9201, 9001, "
                             "'Schmidt', 'Eva', 'Frau')"));
    user.Click(QStringLiteral("Schließen"));
    user.Wait(MarkenZeit);
    EXPECT_TRUE(Rot(user, QStringLiteral("AP")));

    user.Click(QStringLiteral("Kontakte"));
    user.Exec(QStringLiteral("insert into KONTAKTE (LFDNR, ADRESSENLFDNR, NAME, ERLEDIGT) values (9301, 9001, 'Anruf', "
                             "'N')"));
    user.Click(QStringLiteral("Schließen"));
    user.Wait(MarkenZeit);
    EXPECT_TRUE(Rot(user, QStringLiteral("Kontakte")));
}
