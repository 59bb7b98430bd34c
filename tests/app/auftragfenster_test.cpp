// The sales window as a user meets it, on a company of the program's own
// first start: the kind entries of its menus named by the settings, its
// toolbar, a new invoice for a customer with the customer's terms, keys
// typed into the header and the positions kept as typed, the contact person
// and the detail search, the text below the positions, the "Mehr" page and
// the position's detail dialog.

#include "optionenseite.h"
#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include "documents/atrposeditfrm.h"
#include "documents/positionsdialoge.h"
#include "forms/znbasefrm.h"
#include "forms/znfilterfrm.h"
#include "controls/zdpanel.h"
#include "forms/znbasemdifrm.h"
#include "options/einstellungenfrm.h"
#include "options/zahlweiseeditfrm.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A customer of the number (right-aligned as the program stores digits) with further columns.
void Kunde(TUserDriver &user, int lfdnr, const QString &nr, const QString &name, const QString &weitere = QString())
{
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, NR, ART, NAME, STEUERINKL) values (%1, lpad('%2', 8), "
                             "'K', '%3', 'N')")
                  .arg(lfdnr)
                  .arg(nr, name));
    if (!weitere.isEmpty())
        user.Exec(QStringLiteral("update ADRESSEN set %1 where LFDNR=%2").arg(weitere).arg(lfdnr));
}

// An article with its four sales prices (net), tax key " 1".
void Artikel(TUserDriver &user, int lfdnr, const QString &nr)
{
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, SUCHARTIKELNR, BEZEICHNUNG, VK1, VK2, VK3, VK4, "
                             "EKPREIS, STEUERSATZ, BESTANDFUEHREN, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, "
                             "SERIENNRAKTIV) values (%1, '%2', '%2', 'Kabel %2', 10, 9, 8, 7, 5, ' 1', 'N', 'N', 0, 0, "
                             "0, 'N')")
                  .arg(lfdnr)
                  .arg(nr));
}

QString Beleg(TUserDriver &user, const QString &spalten, const QString &bedingung = QStringLiteral("ART='A'"))
{
    return user.Value(QStringLiteral("select first 1 %1 from AUFTRAG where %2 order by LFDNR desc").arg(spalten, bedingung))
        .toString();
}

// The open list window of the class name, none when there is none.
TfrmZNBaseMDI *Fenster(const char *klasse)
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *fenster = qobject_cast<TfrmZNBaseMDI *>(widget);
            fenster && fenster->isVisible() && fenster->ClassName() == QLatin1String(klasse))
            return fenster;
    return nullptr;
}

// The contrast ratio of two colours as the web's accessibility rules measure it.
double Kontrast(const QColor &a, const QColor &b)
{
    const auto hell = [](const QColor &farbe) {
        const auto kanal = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * kanal(farbe.redF()) + 0.7152 * kanal(farbe.greenF()) + 0.0722 * kanal(farbe.blueF());
    };
    const double x = hell(a), y = hell(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

} // namespace

// Neu, "Kopieren in", "Fortführen als" and the print menus of the sales and
// the purchase window name every kind as the settings do, and follow a
// renamed kind.
TEST(AuftragFenster, TheKindEntriesCarryTheNamesOfTheSettings)
{
    TUserDriver user;
    user.SideBar(QStringLiteral("Aufträge"));
    // Copying and continuing work on a shown document: an offer without customer.
    user.Menu(QStringLiteral("Aktionen > Neu > Angebot"));
    user.Click(QStringLiteral("Schließen"));
    const QStringList verkauf{QStringLiteral("Angebot"),      QStringLiteral("Auftragsbest."),
                              QStringLiteral("Lieferschein"), QStringLiteral("Rechnung")};
    const QStringList rest{QStringLiteral("Barrechnung"),    QStringLiteral("Gutschrift"),
                           QStringLiteral("Bestellanfrage"), QStringLiteral("Bestellung"),
                           QStringLiteral("Wareneingang"),   QStringLiteral("Bestell-Storno"),
                           QStringLiteral("Sonstiges")};
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Aktionen > Neu")), verkauf + QStringList{QStringLiteral("Sammelrg.")} + rest);
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Aktionen > Kopieren in")), verkauf + rest);
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Aktionen > Fortführen als")), verkauf + rest);
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Drucken")).mid(0, 6), verkauf + rest.mid(0, 2));
    // The purchase window: its own print kinds, the kinds of both sides to make new.
    user.SideBar(QStringLiteral("Bestellungen"));
    user.Menu(QStringLiteral("Aktionen > Neu > Bestellanfrage"));
    user.Click(QStringLiteral("Schließen"));
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Drucken")).mid(0, 5), rest.mid(2));
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Aktionen > Neu")), verkauf + rest);

    // Renamed in the options, which then let every window read its settings again.
    SysSetup().WriteString(QStringLiteral("AtrRGName"), QStringLiteral("Faktura"));
    SysSetup().WriteString(QStringLiteral("BstWEName"), QStringLiteral("Eingang"));
    SendFormMessage(nullptr, fmLoadSetupData);
    user.Wait();
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Drucken")).at(2), u"Eingang");
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Aktionen > Kopieren in")).at(3), u"Faktura");
    user.SideBar(QStringLiteral("Aufträge"));
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Aktionen > Neu")).at(3), u"Faktura");
    EXPECT_EQ(user.MenuEntries(QStringLiteral("Drucken")).at(3), u"Faktura");
}

// The toolbar holds the editor's commands, every one captioned and running
// something, none over another even in a narrow window; "Neu" offers the
// kinds; the list page's "Filter" opens the free filter.
TEST(AuftragFenster, TheToolbarOffersTheEditorsCommands)
{
    TUserDriver user;
    user.SideBar(QStringLiteral("Aufträge"));
    QWidget *fenster = user.ActiveWindow();
    for (const char *knopf : {"Neu anlegen", "Datensatz löschen", "Aktualisieren", "Suchen", "Eintrag bearbeiten",
                              "Schließen", "OP", "Dokumente"})
        EXPECT_FALSE(ButtonsReading(fenster, QString::fromUtf8(knopf)).isEmpty()) << knopf;
    EXPECT_EQ(UncaptionedButtons(fenster), QStringList());
    EXPECT_EQ(DeadButtons(fenster), QStringList());
    EXPECT_EQ(OverlappingButtons(fenster), QStringList());
    // The strip and its buttons paint their whole face: drawn over a
    // colour that stands for whatever lies behind, none of it shows through.
    auto *liste = qobject_cast<TfrmZNBaseMDI *>(fenster);
    const auto durchscheinend = [](QWidget *widget, QPoint stelle) {
        QImage bild(widget->size(), QImage::Format_ARGB32);
        bild.fill(Qt::magenta);
        widget->render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
        return bild.pixelColor(stelle) == QColor(Qt::magenta);
    };
    EXPECT_FALSE(durchscheinend(liste->panToolbar, QPoint(liste->panToolbar->width() - 60, 14)));
    QWidget *dokumente = ButtonsReading(fenster, QStringLiteral("Dokumente")).value(0);
    ASSERT_TRUE(dokumente);
    EXPECT_FALSE(durchscheinend(dokumente, QPoint(dokumente->width() - 3, 3)));
    fenster->window()->showNormal();
    user.Wait();
    if (QWidget *rahmen = qobject_cast<TfrmZNBaseMDI *>(fenster)->PlacementFrame())
        rahmen->resize(420, rahmen->height());
    user.Wait();
    EXPECT_EQ(OverlappingButtons(fenster), QStringList());

    user.Click(QStringLiteral("Neu anlegen"));
    auto *kinds = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(kinds);
    EXPECT_EQ(MenuCaptions(kinds).mid(0, 4), (QStringList{QStringLiteral("Angebot"), QStringLiteral("Auftragsbest."),
                                                          QStringLiteral("Lieferschein"), QStringLiteral("Rechnung")}));
    user.Key(Qt::Key_Escape);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from AUFTRAG")).toInt(), 0) << "the button inserts nothing";

    // The list page's own buttons run too: "Filter" opens the free filter.
    user.Tab(QStringLiteral("Liste"));
    EXPECT_EQ(DeadButtons(fenster), QStringList());
    user.WhenDialog<TfrmZNFilter>([&](TfrmZNFilter *) { user.Click(QStringLiteral("Abbruch")); });
    user.Click(QStringLiteral("Filter"));
    EXPECT_EQ(user.DialogsExpected(), 0);
}

// "Neuen Auftrag anlegen" with the customer window active: the invoice
// takes the customer's price group, gross prices and terms; an article typed
// key by key into the position takes its price of that group.
TEST(AuftragFenster, ANewInvoiceForACustomerCarriesItsTerms)
{
    TUserDriver user;
    Kunde(user, 9001, QStringLiteral("12"), QStringLiteral("Brutto GmbH"),
          QStringLiteral("PREISGRUPPE='3', STEUERINKL='J', RABATT=0, SKONTO=2, SKONTOTAGE=10, ZAHLUNGIN=30"));
    Artikel(user, 9101, QStringLiteral("A100"));
    Artikel(user, 9102, QStringLiteral("A1"));
    user.Menu(QStringLiteral("Stammdaten > Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.ClickCell(0, QStringLiteral("Name"));
    user.Answers().Answer(mrYes, QStringLiteral("Soll der aktive Kunde in den Auftrag übernommen werden?"));
    user.Menu(QStringLiteral("Aktionen > Neuen Auftrag anlegen > Rechnung"));
    EXPECT_EQ(Beleg(user, QStringLiteral("KUNDENLFDNR || '|' || PREISGRUPPE || '|' || STEUERINKL || '|' || SKONTOTAGE "
                                         "|| '|' || ZAHLUNGIN")),
              u"9001|3|J|10|30");
    EXPECT_EQ(user.Text(QStringLiteral("Kundennr.")).trimmed(), u"12");
    EXPECT_EQ(user.Text(QStringLiteral("inkl.")), u"J");
    EXPECT_EQ(user.Text(QStringLiteral("3")), u"J");

    user.ClickCell(0, QStringLiteral("Artikelnr."));
    user.Type(QStringLiteral("A100"));
    user.Key(Qt::Key_Return);
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select ARTIKELNR || '|' || cast(EPREIS as numeric(15,2)) from ATRPOS")).toString(),
              u"A100|9.52")
        << "price group 3, 8,00 net with 19 %";
}

// Keys typed into number, customer number and discount stay as typed when
// the first of them puts the document into edit mode; a new invoice without
// a customer opens the customer choice.
TEST(AuftragFenster, TypedKeysStayAndANewDocumentAsksForItsCustomer)
{
    TUserDriver user;
    Kunde(user, 9001, QStringLiteral("2"), QStringLiteral("Zwei"));
    Kunde(user, 9002, QStringLiteral("12"), QStringLiteral("Zwölf"));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    TfrmZNBaseMDI *kunden = Fenster("TfrmKunden");
    ASSERT_TRUE(kunden) << "the customer choice opens";
    EXPECT_TRUE(kunden->SelectionCaller());
    EXPECT_EQ(user.ActiveWindow(), kunden);
    user.Click(QStringLiteral("Schließen"));

    user.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("12"));
    EXPECT_EQ(Beleg(user, QStringLiteral("KUNDENLFDNR")), u"9002");
    user.Tab(QStringLiteral("Kopfdaten"));
    user.TypeInto(QStringLiteral("Rabatt"), QStringLiteral("10"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(Beleg(user, QStringLiteral("cast(RABATT as integer)")), u"10");
    user.Tab(QStringLiteral("Positionen"));
    user.Answers().Answer(mrYes, QStringLiteral("Auftragnr. wirklich auf 4711 ändern?"));
    user.TypeInto(QStringLiteral("Rechnung"), QStringLiteral("4711"));
    EXPECT_EQ(Beleg(user, QStringLiteral("trim(AUFTRAGNR)")), u"4711");
}

// The "..." beside name and first name chooses a contact person, refused
// with its message without a customer; Ctrl+F chooses for the field it is
// typed in: the customer on the number and the name lines, the article in
// the positions.
TEST(AuftragFenster, ContactPersonAndDetailSearchChooseForTheirField)
{
    TUserDriver user;
    Kunde(user, 9001, QStringLiteral("5"), QStringLiteral("Fünf"));
    user.Exec(QStringLiteral("insert into ANSPRECH (LFDNR, ADRESSENLFDNR, NAME, VORNAME, ANREDE) values (9201, 9001, "
                             "'Schmidt', 'Eva', 'Frau')"));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.Click(QStringLiteral("Schließen"));
    user.Answers().Answer(mrOk, QStringLiteral("Es kann kein Ansprechpartner ausgewählt werden, weil dem Auftrag kein "
                                               "Kunde zugeordnet wurde."));
    user.ClickInto(QStringLiteral("Name"));
    user.Key(Qt::Key_F, Qt::ControlModifier);

    user.ClickInto(QStringLiteral("Kundennr."));
    user.Key(Qt::Key_F, Qt::ControlModifier);
    TfrmZNBaseMDI *kunden = Fenster("TfrmKunden");
    ASSERT_TRUE(kunden);
    EXPECT_TRUE(kunden->SelectionCaller());
    user.DoubleClickCell(0, QStringLiteral("Name"));
    EXPECT_EQ(Beleg(user, QStringLiteral("KUNDENLFDNR")), u"9001");

    user.ClickInto(QStringLiteral("Name"));
    user.Key(Qt::Key_F, Qt::ControlModifier);
    TfrmZNBaseMDI *personen = Fenster("TfrmAnsprech");
    ASSERT_TRUE(personen) << "the contact persons of the customer";
    user.DoubleClickCell(0, QStringLiteral("Name"));
    EXPECT_EQ(Beleg(user, QStringLiteral("ANREDE || ' ' || VORNAME || ' ' || NAME")), u"Frau Eva Schmidt");

    user.ClickCell(0, QStringLiteral("Bezeichnung"));
    user.Key(Qt::Key_F, Qt::ControlModifier);
    TfrmZNBaseMDI *artikel = Fenster("TfrmArtikel");
    ASSERT_TRUE(artikel) << "the article choice";
    EXPECT_TRUE(artikel->SelectionCaller());
}

// The text typed below the positions goes into the focused position and is
// saved with the document; the "Mehr" page shows the state and the sums;
// the position's detail dialog shows its net margin.
TEST(AuftragFenster, PositionTextMorePageAndDetailDialog)
{
    TUserDriver user;
    Kunde(user, 9001, QStringLiteral("5"), QStringLiteral("Fünf"));
    Artikel(user, 9101, QStringLiteral("A1"));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.Click(QStringLiteral("Schließen"));
    user.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("5"));
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    user.Type(QStringLiteral("A1"));
    user.Key(Qt::Key_Return);
    user.TypeInto(QStringLiteral("Text"), QStringLiteral("frei Haus"), Qt::Key_unknown);
    user.ClickCell(0, QStringLiteral("Bezeichnung"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select TEXT from ATRPOS where ARTIKELNR='A1'")).toString(), u"frei Haus");

    user.Tab(QStringLiteral("Mehr..."));
    for (const char *feld : {"Artikelmenge und -Umsatz gebucht", "offene Posten wurden angelegt",
                             "Auftrag wurde als bezahlt gebucht", "Lastschrift angelegt", "Fibu übergabe",
                             "Sammelrechnung", "Nettosumme 1", "Steuer 1", "Rabattsumme netto", "Gewicht",
                             "Provisionsbetrag"})
        EXPECT_TRUE(user.Field(QString::fromUtf8(feld))) << feld;
    EXPECT_EQ(user.Text(QStringLiteral("Nettosumme 1")), u"10,00");
    EXPECT_EQ(user.Text(QStringLiteral("Artikelmenge und -Umsatz gebucht")), u"N");

    user.Tab(QStringLiteral("Positionen"));
    user.WhenDialog<TfrmAtrposEdit>([&](TfrmAtrposEdit *) {
        EXPECT_EQ(user.Text(QStringLiteral("Ertrag netto")), u"5,00");
        user.Click(QStringLiteral("OK"));
    });
    user.ClickCell(0, QStringLiteral("Bezeichnung"));
    user.Click(QStringLiteral("Details"));
    EXPECT_EQ(user.DialogsExpected(), 0);
}

// The delivery notes offered for a collective invoice are listed with all
// the columns of their list.
TEST(AuftragFenster, TheCollectiveInvoiceListsItsDeliveryNotesInFull)
{
    TUserDriver user;
    Kunde(user, 9001, QStringLiteral("5"), QStringLiteral("Fünf"));
    user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                             "RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME, URSPRUNGLFDNR) values (9401, 'A', 3, "
                             "lpad('3001', 12), '2026-12-01', 'N', 'N', 'N', 'N', 9001, lpad('5', 8), 'Fünf', 9401)"));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Sammelrechnung erstellen"));
    user.Answers().Answer(mrOk, QStringLiteral("wurde nicht gefunden"));
    user.Click(QStringLiteral("Hilfe"));
    EXPECT_EQ(user.Answers().Remaining(), 0) << "Hilfe answers";
    user.Click(QStringLiteral("Weiter"));
    EXPECT_EQ(user.Columns(),
              (QStringList{QStringLiteral("m"), QStringLiteral("Auftragnr."), QStringLiteral("Fortgef.nr."),
                           QStringLiteral("vom"), QStringLiteral("Name"), QStringLiteral("Vorname"),
                           QStringLiteral("Ort"), QStringLiteral("Suchbegriff"), QStringLiteral("Endbetrag"),
                           QStringLiteral("Vermerk"), QStringLiteral("Urspr.nr."), QStringLiteral("Liefertermin"),
                           QStringLiteral("VorlageAm"), QStringLiteral("GeändertAm"), QStringLiteral("GeändertVon")}));
    EXPECT_EQ(user.Cell(1, QStringLiteral("Urspr.nr.")), u"3001");
}

// A typed article number shows in the positions as typed, not cut short
// in its column: 4711 and 4720 read apart.
TEST(AuftragFenster, TheArticleNumberShowsAsTyped)
{
    TUserDriver user;
    for (const char *nr : {"4711", "4720"})
        user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1, STEUERSATZ, BESTANDFUEHREN, "
                                 "UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) select "
                                 "gen_id(GEN_LFDNR, 1), lpad('%1', f.RDB$FIELD_LENGTH), 'Kabel', 10, ' 1', 'N', 'N', "
                                 "0, 0, 0, 'N' from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = "
                                 "r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = 'ARTIKEL' and r.RDB$FIELD_NAME = "
                                 "'ARTIKELNR'")
                      .arg(QLatin1String(nr)));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.Click(QStringLiteral("Schließen"));
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    for (const char *eingabe : {"4711", "1", "4720"}) {
        user.Type(QLatin1String(eingabe));
        user.Key(Qt::Key_Return);
    }
    EXPECT_EQ(user.DrawnCell(0, QStringLiteral("Artikelnr.")), u"4711");
    EXPECT_EQ(user.DrawnCell(1, QStringLiteral("Artikelnr.")), u"4720");
}

// "markieren", "alle markieren" and "alle Markierungen aufheben" in the
// menu; printed as invoices with the selection "markierte Aufträge", the
// marked invoices are posted and printed, the unmarked one is not.
TEST(AuftragFenster, TheMarkedDocumentsArePrintedAsMarked)
{
    TUserDriver user;
    Kunde(user, 9001, QStringLiteral("5"), QStringLiteral("Fünf"));
    for (int i = 1; i <= 3; ++i)
        user.Exec(QStringLiteral("insert into AUFTRAG (LFDNR, ART, AUFTRAGART, AUFTRAGNR, DATUM, STEUERINKL, GEBUCHT, "
                                 "RESERVIERT, ERLEDIGT, KUNDENLFDNR, KUNDENNR, NAME, URSPRUNGLFDNR) values (%1, 'A', 4, "
                                 "lpad('400%2', 12), '2026-12-01', 'N', 'N', 'N', 'N', 9001, lpad('5', 8), 'Fünf', %1)")
                      .arg(9400 + i)
                      .arg(i));
    // Each with a position to invoice: a document without any is not printed.
    for (int i = 1; i <= 3; ++i)
        user.Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, BEZEICHNUNG, MENGE, EPREIS, GPREIS, "
                                 "POSITIONANZEIGEN, PREISANZEIGEN, POSITIONBUCHEN) values (%1, %2, 100, 'Pos', "
                                 "'Montage', 1, 0, 0, 'J', 'J', 'N')")
                      .arg(9410 + i)
                      .arg(9400 + i));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Answers().Answer(mrYes, QStringLiteral("Sollen jetzt bei allen aufgelisteten Aufträgen die Markierungen "
                                                "gesetzt werden?"));
    user.Answers().Answer(mrOk, QStringLiteral("3 neue Markierungen wurden gesetzt."));
    user.Menu(QStringLiteral("Aktionen > alle markieren"));
    user.Answers().Answer(mrYes, QStringLiteral("Sollen jetzt bei allen aufgelisteten Aufträgen die Markierungen "
                                                "entfernt werden?"));
    user.Answers().Answer(mrOk, QStringLiteral("Es wurden 3 Markierungen entfernt."));
    user.Menu(QStringLiteral("Aktionen > alle Markierungen aufheben"));
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from MARK")).toInt(), 0);
    user.Tab(QStringLiteral("Liste"));
    for (int zeile : {0, 2}) {
        user.ClickCell(zeile, QStringLiteral("Auftragnr."));
        user.Menu(QStringLiteral("Aktionen > markieren"));
    }

    user.Menu(QStringLiteral("Drucken > Selektion: aktueller Auftrag > markierte Aufträge"));
    if (user.Value(QStringLiteral("select count(*) from DRUCKFORMULAR")).toInt() == 0)
        user.Answers().Answer(mrYes, QStringLiteral("Für diesen Ausdruck ist noch kein Druckformular vorhanden."));
    user.Menu(QStringLiteral("Drucken > Rechnung"));
    ASSERT_NE(user.ActiveWindow(), Fenster("TfrmAuftrag")) << "the print window";
    user.Key(Qt::Key_Escape);
    EXPECT_EQ(user.Value(QStringLiteral("select list(trim(AUFTRAGNR), ',') from (select AUFTRAGNR from AUFTRAG where "
                                        "ATRTYP4='J' order by AUFTRAGNR)"))
                  .toString(),
              u"4001,4003");
}

// Empty dates show empty: the date of the window without any document, the
// delivery date of a new offer; a typed delivery date is kept.
TEST(AuftragFenster, EmptyDatesShowEmpty)
{
    TUserDriver user;
    user.SideBar(QStringLiteral("Aufträge"));
    EXPECT_EQ(user.Text(QStringLiteral("Datum")).trimmed(), u"");
    user.Menu(QStringLiteral("Aktionen > Neu > Angebot"));
    user.Click(QStringLiteral("Schließen"));
    user.Tab(QStringLiteral("Kopfdaten"));
    EXPECT_EQ(user.Text(QStringLiteral("Liefertermin")).trimmed(), u"");
    user.TypeInto(QStringLiteral("Liefertermin"), QStringLiteral("24.12.2026"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(Beleg(user, QStringLiteral("cast(LIEFERTERMIN as date)")), u"2026-12-24");
}

// The card names every line of the address; the customer chosen for a new
// offer leaves the offer in front, also with the article window open
// behind; the offer continued as an order confirmation is not reserved.
TEST(AuftragFenster, TheCardOfANewOfferAndItsContinuation)
{
    TUserDriver user;
    Kunde(user, 9001, QStringLiteral("5"), QStringLiteral("Fünf"),
          QStringLiteral("NAME2='Einkauf', NAME3='Halle 2', STRASSE='Gartenweg 5', LAND='D', PLZ='54321', "
                         "ORT='Beispielstadt'"));
    user.Menu(QStringLiteral("Stammdaten > Artikel"));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Neu > Angebot"));
    user.DoubleClickCell(0, QStringLiteral("Name"));
    user.Wait();
    ASSERT_EQ(user.ActiveWindow(), Fenster("TfrmAuftrag")) << "the new offer stays in front";
    const std::pair<const char *, const char *> zeilen[] = {{"Name 2", "Einkauf"}, {"Name 3", "Halle 2"},
                                                            {"Straße", "Gartenweg 5"}, {"Land", "D"},
                                                            {"PLZ", "54321"},          {"Ort", "Beispielstadt"}};
    for (const auto &[label, text] : zeilen)
        EXPECT_EQ(user.Text(QString::fromUtf8(label)), QString::fromUtf8(text)) << label;

    user.Menu(QStringLiteral("Aktionen > Fortführen als > Auftragsbest."));
    EXPECT_EQ(Beleg(user, QStringLiteral("AUFTRAGART || coalesce(RESERVIERT, '-') || coalesce(GEBUCHT, '-')")),
              u"2NN");
}

// A part-list article whose component lacks stock: the part-list dialog
// draws the component's row in red with its text readable on it (a
// contrast of at least 7:1 between the drawn text and its ground).
TEST(AuftragFenster, ThePartListDialogReadsOnItsWarningColour)
{
    TUserDriver user;
    const char *artikel[] = {"9101, 'SET', 'Set', 'N', 'J'", "9102, 'T', 'Teil', 'J', 'N'"};
    for (const char *werte : artikel)
        user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, BESTANDFUEHREN, STUECKLISTE, VK1, "
                                 "STEUERSATZ, UMSATZFUEHREN, BESTAND, RESERVIERT, BESTELLT, SERIENNRAKTIV) values (%1, "
                                 "10, ' 1', 'N', 0, 0, 0, 'N')")
                      .arg(QLatin1String(werte)));
    user.Exec(QStringLiteral("insert into ARTSTLST (LFDNR, OARTIKELLFDNR, ARTIKELLFDNR, MENGE) values (9201, 9101, "
                             "9102, 2)"));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.Click(QStringLiteral("Schließen"));
    user.ClickCell(0, QStringLiteral("Artikelnr."));
    user.Answers().AnswerInput(QStringLiteral("3"), QStringLiteral("Bitte die Menge für den Artikel SET angeben"));
    double kontrast = 0;
    user.WhenDialog<TfrmAtrArtstlst>([&](TfrmAtrArtstlst *dialog) {
        EXPECT_EQ(user.Cell(1, QStringLiteral("Menge benötigt")), u"6,00");
        QTreeWidget *liste = dialog->lvArtikel;
        const QRect zeile = liste->visualItemRect(liste->topLevelItem(1)).adjusted(0, 1, 0, -1);
        const QImage bild = liste->viewport()->grab(zeile).toImage();
        const QColor grund = bild.pixelColor(bild.width() - 2, bild.height() / 2);
        EXPECT_GT(grund.red(), 200) << "the row is red";
        EXPECT_LT(grund.green(), 160);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                kontrast = std::max(kontrast, Kontrast(bild.pixelColor(x, y), grund));
        user.Click(QStringLiteral("Übernehmen"));
    });
    user.Type(QStringLiteral("SET"));
    user.Key(Qt::Key_Return);
    EXPECT_EQ(user.DialogsExpected(), 0);
    EXPECT_GE(kontrast, 7.0);
}

// The header's "Zahlweise" offers the payment methods entered in the
// options and shows the one the document holds: the customer's, taken over
// by a new invoice; another one chosen by keys is stored.
TEST(AuftragFenster, ThePaymentMethodOffersTheMethodsAndShowsTheDocuments)
{
    TUserDriver user;
    for (const char *zahlweise : {"Überweisung", "Lastschrift"}) {
        user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *) {
            OptionenSeite(user, QStringLiteral("Allgemein > Lieferart / Zahlweise"));
            user.WhenDialog<TfrmZahlweiseEdit>([&](TfrmZahlweiseEdit *) {
                user.TypeInto(QStringLiteral("Zahlweise"), QString::fromUtf8(zahlweise));
                user.Click(QStringLiteral("Ok"));
            });
            user.Click(QStringLiteral("Neu"));
            user.Click(QStringLiteral("OK"));
        });
        user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    }
    ASSERT_EQ(user.DialogsExpected(), 0);
    Kunde(user, 9001, QStringLiteral("12"), QStringLiteral("Meier"), QString::fromUtf8("ZAHLWEISE='Überweisung'"));
    user.SideBar(QStringLiteral("Aufträge"));
    user.Menu(QStringLiteral("Aktionen > Neu > Rechnung"));
    user.Click(QStringLiteral("Schließen"));
    user.TypeInto(QStringLiteral("Kundennr."), QStringLiteral("12"));
    ASSERT_EQ(Beleg(user, QStringLiteral("ZAHLWEISE")), QString::fromUtf8("Überweisung"));
    user.Tab(QStringLiteral("Kopfdaten"));
    EXPECT_EQ(user.Text(QStringLiteral("Zahlweise")), QString::fromUtf8("Überweisung"));
    auto *box = qobject_cast<QComboBox *>(user.Field(QStringLiteral("Zahlweise")));
    ASSERT_TRUE(box);
    QStringList angeboten;
    for (int i = 0; i < box->count(); ++i)
        angeboten << box->itemText(i);
    EXPECT_TRUE(angeboten.contains(QStringLiteral("Lastschrift"))) << angeboten.join(u',').toStdString();

    user.ClickInto(QStringLiteral("Zahlweise"));
    user.Type(QStringLiteral("L"));
    user.Key(Qt::Key_Return);
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(Beleg(user, QStringLiteral("ZAHLWEISE")), u"Lastschrift");
    EXPECT_EQ(user.Text(QStringLiteral("Zahlweise")), u"Lastschrift");
}
