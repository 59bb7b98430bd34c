// "Drucken" with the selection "markierte Aufträge" in the sales window, on
// a company of the program's own first start: what is printed is what the
// list shows as marked, also a document made after the search that listed
// the others; with none of the listed documents marked the window says so.

#include "usersupport/userdriver.h"

#include <gtest/gtest.h>

namespace {

// The row of the list showing the document number.
int Zeile(TUserDriver &user, const QString &nummer)
{
    const QList<QStringList> zeilen = user.GridRows();
    for (int i = 0; i < zeilen.size(); ++i)
        if (user.Cell(i, QStringLiteral("Auftragnr.")).trimmed() == nummer)
            return i;
    return -1;
}

QString AlsRechnungGedruckt(TUserDriver &user)
{
    return user
        .Value(QStringLiteral("select list(trim(AUFTRAGNR), ',') from (select AUFTRAGNR from AUFTRAG where ATRTYP4='J' "
                              "order by AUFTRAGNR)"))
        .toString();
}

} // namespace

TEST(MarkierteDruckenAlsBenutzer, WhatTheListShowsAsMarkedIsPrinted)
{
    TUserDriver user;
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (9001, lpad('5', 8), 'K', "
                             "'Fünf', 'N')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, STEUERSATZ, "
                             "BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values (9101, "
                             "'A1', 'A1', 'Kabel', 10, ' 1', 'N', 'J', 0, 0, 0, 'N')"));
    for (int i = 1; i <= 2; ++i)
        user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                                 "RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME, URSPRUNGLFDNR) values (%1, 'A', 3, "
                                 "lpad('300%2', 12), '2026-12-01', 'N', 'N', 'N', 'N', 9001, lpad('5', 8), 'Fünf', %1)")
                      .arg(9400 + i)
                      .arg(i));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Drucken > Selektion: aktueller Auftrag > markierte Aufträge"));
    // The delivery notes searched for, then an invoice made: the list shows all three.
    user.Tab(QStringLiteral("Liste"));
    user.Click(QStringLiteral("LS"));
    user.Click(QStringLiteral("Suche beginnen"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.Click(QStringLiteral("Schließen"));
    user.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("5"));
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    user.Type(QStringLiteral("A1"));
    user.Key(Qt::Key_Return);
    user.Tab(QStringLiteral("Liste"));
    ASSERT_EQ(user.GridRows().size(), 3);

    // None of them marked: nothing is printed, and the window says why.
    user.Answers().Answer(mrOk, QStringLiteral("keiner der aufgelisteten Aufträge ist markiert"));
    user.Menu(QStringLiteral("Drucken > Rechnung"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(AlsRechnungGedruckt(user), QString());

    // The invoice marked in its "m" cell is printed, the delivery notes are not.
    const int rechnung = Zeile(user, QStringLiteral("4000"));
    ASSERT_GE(rechnung, 0);
    user.ClickCell(rechnung, QStringLiteral("m"));
    if (user.Value(QStringLiteral("select count(*) from DRUCKFORMULAR")).toInt() == 0)
        user.Answers().Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
    user.Menu(QStringLiteral("Drucken > Rechnung"));
    EXPECT_EQ(user.ActiveWindow()->windowTitle(), u"Drucken");
    EXPECT_EQ(AlsRechnungGedruckt(user), u"4000");
}
