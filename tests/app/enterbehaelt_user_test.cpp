// Enter on a question whose "Ja" deletes, overwrites or posts what the
// firm has keeps it. Each question is reached as a user reaches it (side
// bar, menu, button), answered with Enter, and what "Ja" would have touched
// is read back as it was.

#include "usersupport/userdriver.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A company of the first start with one serial-number article in the group
// "Werkzeug" (one serial number, no stock) and one customer.
void Bestand(TUserDriver &user)
{
    user.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE) values (9201, 'Werkzeug')"));
    user.Exec(QStringLiteral(
        "insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, GRUPPELFDNR, VK1, STEUERSATZ, BESTANDFUEHREN, "
        "UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values (9101, 'SCHRAUBE', 'SCHRAUBE', "
        "'Schraube', 9201, 10, ' 1', 'N', 'J', 0, 0, 0, 'J')"));
    user.Exec(QStringLiteral(
        "insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, STEUERSATZ, BESTANDFUEHREN, "
        "UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values (9102, 'KABEL', 'KABEL', 'Kabel', 100, "
        "' 1', 'N', 'J', 0, 0, 0, 'N')"));
    user.Exec(QStringLiteral("insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR) values (9301, 9101, 'S-1')"));
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, LAND, STEUERINKL) values (9001, "
                             "lpad('10001', 8), 'K', 'Meier Bau', 'D', 'N')"));
}

// The article window on the card of SCHRAUBE.
void ArtikelKarte(TUserDriver &user)
{
    user.SideBar(QStringLiteral("Artikel"));
    user.Tab(QStringLiteral("Liste"));
    user.TypeInto(QStringLiteral("Artikelnr."), QStringLiteral("SCHRAUBE"), Qt::Key_Return);
    user.DoubleClickCell(0, QStringLiteral("Artikelnr."));
}

// Every listed row of the window marked by its "Bearbeiten" menu.
void AlleMarkiert(TUserDriver &user)
{
    user.Answers().Answer(mrYes, QStringLiteral("Markierungen gesetzt werden?"));
    user.Answers().Answer(mrOk, QStringLiteral("neue Markierungen wurden gesetzt."));
    user.Menu(QStringLiteral("Bearbeiten > alle markieren"));
}

// A new document of the kind in the sales window for customer 10001 with
// one KABEL, saved.
void NeuerBeleg(TUserDriver &user, const QString &art)
{
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Neu > ") + art);
    user.Click(QStringLiteral("Schließen"));
    user.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("10001"));
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    for (const char *eingabe : {"KABEL", "1"}) {
        user.Type(QString::fromUtf8(eingabe));
        user.Key(Qt::Key_Return);
    }
    user.Click(QStringLiteral("Speichern"));
}

// The sales window's document printed as the kind from its "Drucken" menu;
// the print window that opens is closed unprinted.
void Gedruckt(TUserDriver &user, const QString &art)
{
    if (user.Value(QStringLiteral("select count(*) from DRUCKFORMULAR")).toInt() == 0)
        user.Answers().Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular"));
    user.Menu(QStringLiteral("Drucken > ") + art);
    user.Key(Qt::Key_Escape);
}

struct TEnterFall {
    const char *Fall;
    // The road to the question; the answers to the questions before it queued.
    std::function<void(TUserDriver &)> Weg;
    const char *Frage;   // the question Enter answers (a part of its text)
    const char *Bestand; // what "Ja" would change, read before and after
    std::function<void(TUserDriver &)> Ausloeser;
};

} // namespace

TEST(EnterBehaelt, EveryQuestionThatDeletesOrPostsKeepsTheDataOnEnter)
{
    const auto klick = [](const char *caption) {
        return [caption](TUserDriver &user) { user.Click(QString::fromUtf8(caption)); };
    };
    const auto menue = [](const char *path) {
        return [path](TUserDriver &user) { user.Menu(QString::fromUtf8(path)); };
    };
    const char *artikel = "select count(*) from ARTIKEL";
    const TEnterFall faelle[] = {
        {"Artikel löschen", ArtikelKarte, "Artikel wirklich löschen?", artikel, klick("Löschen")},
        {"markierte Artikel löschen",
         [](TUserDriver &user) {
             ArtikelKarte(user);
             AlleMarkiert(user);
         },
         "Sollen von den aufgelisteten Artikeln jetzt wirklich alle Artikel gelöscht werden", artikel,
         menue("Bearbeiten > alle markierten löschen")},
        {"markierte Artikel löschen, zweite Frage",
         [](TUserDriver &user) {
             ArtikelKarte(user);
             AlleMarkiert(user);
             user.Answers().Answer(mrYes, QStringLiteral("Sollen von den aufgelisteten Artikeln"));
         },
         "Sind Sie wirklich sicher, dass Sie ALLE markierten Artikel löschen möchten?", artikel,
         menue("Bearbeiten > alle markierten löschen")},
        {"markierte Kunden löschen",
         [](TUserDriver &user) {
             user.SideBar(QStringLiteral("Kunden"));
             user.Tab(QStringLiteral("Liste"));
             AlleMarkiert(user);
         },
         "Sollen von den aufgelisteten Adressen jetzt wirklich alle Adressen gelöscht werden",
         "select count(*) from ADRESSEN", menue("Bearbeiten > alle markierten löschen")},
        {"Seriennummer löschen",
         [](TUserDriver &user) {
             ArtikelKarte(user);
             user.Menu(QStringLiteral("Extras > Seriennummern"));
         },
         "Soll diese Seriennummer wirklich gelöscht werden?", "select count(*) from ARTSERNR", klick("Löschen")},
        {"Artikelgruppe mit ihren Artikeln löschen",
         [](TUserDriver &user) {
             user.SideBar(QStringLiteral("Artikelgruppen"));
             user.Answers().Answer(mrYes, QStringLiteral("Möchten Sie die Gruppe Werkzeug"));
         },
         "Möchten Sie auch alle Artikel dieser Gruppe(n) löschen?", artikel, klick("Löschen")},
        {"Druckformular löschen",
         [](TUserDriver &user) {
             ArtikelKarte(user);
             if (user.Value(QStringLiteral("select count(*) from DRUCKFORMULAR")).toInt() == 0)
                 user.Answers().Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular"));
             user.Menu(QStringLiteral("Drucken > Liste"));
         },
         "Soll das Formular wirklich gelöscht werden?", "select count(*) from DRUCKFORMULAR", klick("Löschen")},
        {"Angebot dennoch buchen",
         [](TUserDriver &user) { NeuerBeleg(user, QStringLiteral("Angebot")); },
         "Möchten Sie jetzt dennoch buchen?", "select count(*) from AUFTRAG where GEBUCHT = 'J'",
         menue("Aktionen > Buchen")},
        // The firm agreed a later day with the customer on the open item.
        {"Rechnung nochmal gedruckt",
         [](TUserDriver &user) {
             NeuerBeleg(user, QStringLiteral("Rechnung"));
             Gedruckt(user, QStringLiteral("Rechnung"));
             user.Exec(QStringLiteral("update OFFPOS set ZAHLBARBIS = '2030-01-31'"));
         },
         "Soll der offene Posten überschrieben werden?", "select list(ZAHLBARBIS) from OFFPOS",
         [](TUserDriver &user) { Gedruckt(user, QStringLiteral("Rechnung")); }},
        // The positions keep the discounts agreed for each of them.
        {"neuer Rabatt auf alle Positionen",
         [](TUserDriver &user) { NeuerBeleg(user, QStringLiteral("Rechnung")); },
         "Möchten Sie den neuen Rabatt auf alle Positionen vergeben?", "select list(RABATT) from ATRPOS",
         [](TUserDriver &user) {
             user.Tab(QStringLiteral("Kopfdaten"));
             user.TypeInto(QStringLiteral("Rabatt"), QStringLiteral("5"));
             user.Click(QStringLiteral("Speichern"));
         }},
    };
    for (const TEnterFall &fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        TUserDriver user;
        ASSERT_TRUE(user.Started());
        Bestand(user);
        fall.Weg(user);
        const QString vorher = user.Value(QString::fromUtf8(fall.Bestand)).toString();
        user.Answers().AnswerDefault(QString::fromUtf8(fall.Frage));
        fall.Ausloeser(user);
        EXPECT_EQ(user.Answers().Remaining(), 0);
        EXPECT_EQ(user.Value(QString::fromUtf8(fall.Bestand)).toString(), vorher);
    }
}
