// The address and article windows worked by keyboard and at scale, as a
// user meets them on the company of the program's first start: the cards
// filled by Tab alone, the article list of a new company, the free filter,
// Enter in the lists and in a pick, the pick's buttons, the staff toolbar,
// the grids' popup, marking a long list, and every window inside the
// workspace of a 1280x800 screen with the focus back at its caller.

#include "optionenseite.h"
#include "seitentext.h"
#include "usersupport/userdriver.h"
#include "usersupport/windowchecks.h"

#include "addresses/adrgruppenfrm.h"
#include "addresses/kundenfrm.h"
#include "addresses/laenderfrm.h"
#include "addresses/lieferantenfrm.h"
#include "addresses/mitarbeiterfrm.h"
#include "articles/artikelfrm.h"
#include "articles/artstlstfrm.h"
#include "forms/navigatorpanelfra.h"
#include "forms/znfilterfieldpicker.h"
#include "forms/znfilterfrm.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridfooter.h"
#include "forms/zngridgroupmodel.h"
#include "mainwindow/mainfrm.h"
#include "options/einstellungenfrm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>
#include <gtest/gtest.h>

namespace {

// Customers "Kunde 1" ... in Ulm, the last two in Hamburg.
void Kunden(TUserDriver &user, int anzahl)
{
    user.Provider().ExecDDLSQL(
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                       "insert into ADRESSEN (LFDNR, ART, NR, NAME, ORT) values (gen_id(GEN_LFDNR, 1), 'K', "
                       "lpad(10000 + :i, 8), 'Kunde ' || :i, iif(:i > %1 - 2, 'Hamburg', 'Ulm')); i = i + 1; end end")
            .arg(anzahl));
}

void Artikel(TUserDriver &user, const QString &nummer, const QString &bezeichnung)
{
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG) values (gen_id(GEN_LFDNR, 1), "
                             "'%1', '%2')")
                  .arg(nummer.rightJustified(8), bezeichnung));
}

QWidget *Fokus() { return QApplication::focusWidget(); }

// The points the picture of the image button (read by its hint) draws in
// its square as the screen shows it: those that stand out from its face.
int GezeichnetePunkte(TUserDriver &user, const QString &hinweis)
{
    const QList<QWidget *> knoepfe = ButtonsReading(user.ActiveWindow(), hinweis);
    auto *knopf = knoepfe.size() == 1 ? qobject_cast<QAbstractButton *>(knoepfe.first()) : nullptr;
    if (!knopf)
        return -1;
    const QImage bild = knopf->grab().toImage();
    const QRect quadrat(QPoint(0, 0), knopf->iconSize());
    const QRect bereich = quadrat.translated(bild.rect().center() - quadrat.center());
    const QColor flaeche = bild.pixelColor(bild.rect().center().x(), 3);
    int gezeichnet = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QColor punkt = bild.pixelColor(x, y);
            if (std::abs(punkt.red() - flaeche.red()) + std::abs(punkt.green() - flaeche.green())
                    + std::abs(punkt.blue() - flaeche.blue())
                > 90)
                ++gezeichnet;
        }
    return gezeichnet;
}

// Tab n times; the focus must then stand in the field labelled so.
void TabBis(TUserDriver &user, int mal, const QString &feld)
{
    for (int i = 0; i < mal; ++i)
        user.Key(Qt::Key_Tab);
    ASSERT_EQ(Fokus(), user.Field(feld)) << "Tab " << mal << " times should reach " << feld.toStdString() << ", at "
                                          << (Fokus() ? Fokus()->objectName().toStdString() : std::string("nothing"));
}

// Tab, then the text typed into the field Tab reached.
void TabUndTippe(TUserDriver &user, const QString &feld, const QString &text)
{
    TabBis(user, 1, feld);
    user.Type(text);
}

int ZeileMit(TUserDriver &user, const QString &spalte, const QString &text)
{
    const qsizetype at = user.Columns().indexOf(spalte);
    const QList<QStringList> rows = user.GridRows();
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].value(at).trimmed() == text)
            return int(i);
    return -1;
}

QString Adresse(TUserDriver &user, const QString &spalten)
{
    return user.Value(QStringLiteral("select %1 from ADRESSEN where NAME = 'Meier'").arg(spalten)).toString();
}

// The model column of the grid's column captioned so; -1 for none.
int ModellSpalte(const QAbstractItemView *liste, const QString &caption)
{
    for (int i = 0; i < liste->model()->columnCount(); ++i)
        if (liste->model()->headerData(i, Qt::Horizontal).toString() == caption)
            return i;
    return -1;
}

// Whether the cell shows a ticked box.
bool Angehakt(const QAbstractItemView *liste, int zeile, const QString &spalte)
{
    return liste->model()->index(zeile, ModellSpalte(liste, spalte)).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

QMdiSubWindow *Rahmen(QWidget *fenster)
{
    return qobject_cast<QMdiSubWindow *>(fenster ? fenster->parentWidget() : nullptr);
}

// Where the frame lies off the workspace or the window off its frame.
QStringList AusserhalbDesArbeitsbereichs(QWidget *fenster)
{
    QStringList found;
    QMdiSubWindow *rahmen = Rahmen(fenster);
    if (!rahmen || !rahmen->mdiArea())
        return {QStringLiteral("no frame in the workspace")};
    const QRect bereich = rahmen->mdiArea()->viewport()->rect();
    if (!bereich.contains(rahmen->geometry()))
        found << QStringLiteral("frame at %1,%2 %3x%4 beyond the workspace of %5x%6")
                     .arg(rahmen->x())
                     .arg(rahmen->y())
                     .arg(rahmen->width())
                     .arg(rahmen->height())
                     .arg(bereich.width())
                     .arg(bereich.height());
    const QRect innen = rahmen->contentsRect();
    const QRect fensterImRahmen(fenster->pos(), fenster->size());
    if (!innen.contains(fensterImRahmen))
        found << QStringLiteral("window %1x%2 larger than its frame's inside %3x%4")
                     .arg(fenster->width())
                     .arg(fenster->height())
                     .arg(innen.width())
                     .arg(innen.height());
    return found + UnreachableControls(fenster);
}

// The texts of the list's footer and group rows that do not fit their
// cells, with the column's caption; a group row showing no caption counts
// too.
QStringList AbgeschnitteneSummen(QWidget *fenster)
{
    QStringList found;
    TfraGridBase *frame = TfraGridBase::ParentGridFrame(MainGrid(fenster));
    if (!frame)
        return {QStringLiteral("no list")};
    const auto caption = [frame](int spalte) { return frame->View()->Columns[size_t(spalte)].Caption; };
    TGridFooterBar *footer = frame->FooterBar();
    for (int spalte = 0; footer->isVisible() && spalte < int(frame->View()->Columns.size()); ++spalte) {
        const QString text = footer->CellText(spalte);
        if (!text.isEmpty() && footer->fontMetrics().horizontalAdvance(text) > footer->CellRect(spalte).width() - 7)
            found << caption(spalte) + QStringLiteral(" (Fußzeile): ") + text;
    }
    if (!frame->Grouped())
        return found;
    QTreeView *baum = frame->GroupTree();
    const int rand = 2 * (baum->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, baum) + 1);
    std::function<void(const QModelIndex &)> gruppen = [&](const QModelIndex &parent) {
        for (int zeile = 0; zeile < baum->model()->rowCount(parent); ++zeile) {
            const QModelIndex erste = baum->model()->index(zeile, 0, parent);
            if (!frame->GroupModel().IsGroup(erste))
                continue;
            bool beschriftet = false;
            for (int spalte = 0; spalte < baum->model()->columnCount(); ++spalte) {
                const QModelIndex zelle = erste.siblingAtColumn(spalte);
                const QString text = zelle.data().toString();
                if (baum->isColumnHidden(spalte) || text.isEmpty())
                    continue;
                beschriftet |= text.contains(QStringLiteral(" : "));
                if (baum->fontMetrics().horizontalAdvance(text) > baum->visualRect(zelle).width() - rand)
                    found << caption(spalte) + QStringLiteral(": ") + text;
            }
            if (!beschriftet)
                found << QStringLiteral("a group row without its caption");
            gruppen(erste);
        }
    };
    gruppen(QModelIndex());
    return found;
}

} // namespace

// "Neu", then Tab alone through the customer card in its order: every
// field takes what was typed into it, no "..." button takes a key, and the
// first key typed into "Bemerkung" of the saved customer is kept.
TEST(KartenPerTastatur, TheCustomerCardFillsByTabAlone)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Kunden"));
    ASSERT_TRUE(user.Active<TfrmKunden>());
    user.Click(QStringLiteral("Neu"));
    ASSERT_EQ(Fokus(), user.Field(QStringLiteral("Kundennr.")));
    TabUndTippe(user, QStringLiteral("Anrede"), QStringLiteral("h"));
    TabUndTippe(user, QStringLiteral("Titel"), QStringLiteral("Dr."));
    TabUndTippe(user, QStringLiteral("Vorname"), QStringLiteral("Hans"));
    TabUndTippe(user, QStringLiteral("Name"), QStringLiteral("Meier"));
    TabUndTippe(user, QStringLiteral("Name 2"), QStringLiteral("Meier Bau"));
    TabUndTippe(user, QStringLiteral("Name 3"), QStringLiteral("Werk 2"));
    TabUndTippe(user, QStringLiteral("Straße"), QStringLiteral("Hafenweg 1"));
    TabUndTippe(user, QStringLiteral("L -"), QStringLiteral("D"));
    TabUndTippe(user, QStringLiteral("Plz"), QStringLiteral("22767"));
    TabUndTippe(user, QStringLiteral("Ort"), QStringLiteral("Hamburg"));
    TabUndTippe(user, QStringLiteral("Telefon"), QStringLiteral("040 1"));
    TabUndTippe(user, QStringLiteral("Telefon 2"), QStringLiteral("040 2"));
    TabUndTippe(user, QStringLiteral("Handy"), QStringLiteral("0170 3"));
    TabUndTippe(user, QStringLiteral("Fax"), QStringLiteral("040 4"));
    TabUndTippe(user, QStringLiteral("E-Mail"), QStringLiteral("hans@meier.de"));
    TabUndTippe(user, QStringLiteral("Internet"), QStringLiteral("www.meier.de"));
    TabBis(user, 1, QStringLiteral("Briefanrede"));
    TabUndTippe(user, QStringLiteral("Suchbegriff"), QStringLiteral("MEIER HH"));
    TabBis(user, 1, QStringLiteral("Fibu Kto."));
    TabUndTippe(user, QStringLiteral("markiert"), QStringLiteral(" "));
    TabBis(user, 1, QStringLiteral("Gruppe"));
    for (int n = 1; n <= 10; ++n) {
        user.Key(Qt::Key_Tab);
        user.Type(QStringLiteral("F%1").arg(n));
    }
    TabUndTippe(user, QStringLiteral("Bemerkung"), QStringLiteral("Stammkunde"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(user.Answers().Remaining(), 0);

    EXPECT_EQ(Adresse(user, QStringLiteral("ANREDE || '|' || TITEL || '|' || VORNAME || '|' || NAME || '|' || NAME2 "
                                           "|| '|' || NAME3 || '|' || STRASSE")),
              u"Herrn|Dr.|Hans|Meier|Meier Bau|Werk 2|Hafenweg 1");
    EXPECT_EQ(Adresse(user, QStringLiteral("LAND || '|' || PLZ || '|' || ORT || '|' || TELEFON1 || '|' || TELEFON2 || "
                                           "'|' || TELEFON3 || '|' || FAX")),
              u"D|22767|Hamburg|040 1|040 2|0170 3|040 4");
    EXPECT_EQ(Adresse(user, QStringLiteral("EMAIL || '|' || INTERNET || '|' || SUCHBEGRIFF || '|' || BRIEFANREDE")),
              u"hans@meier.de|www.meier.de|MEIER HH|Sehr geehrter Herr Dr. Meier");
    QStringList freifelder;
    for (int n = 1; n <= 10; ++n)
        freifelder << Adresse(user, QStringLiteral("FREIFELD%1").arg(n));
    EXPECT_EQ(freifelder.join(u','), u"F1,F2,F3,F4,F5,F6,F7,F8,F9,F10");
    EXPECT_EQ(Adresse(user, QStringLiteral("cast(BEMERKUNG as varchar(100))")), u"Stammkunde");
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from MARK M join ADRESSEN A on A.LFDNR = M.MADRESSENLFDNR "
                                        "where A.NAME = 'Meier'"))
                  .toInt(),
              1);

    // The saved customer, browsed: the first key into the remark stays.
    user.ClickInto(QStringLiteral("Bemerkung"));
    user.Key(Qt::Key_End, Qt::ControlModifier);
    user.Type(QStringLiteral(" VIP"));
    user.Click(QStringLiteral("Speichern"));
    EXPECT_EQ(Adresse(user, QStringLiteral("cast(BEMERKUNG as varchar(100))")), u"Stammkunde VIP");
}

// "Neu" in the articles, then Tab alone: from the number to the
// description, the text and the unit, down the prices to "markiert" and
// into the page "Daten".
TEST(KartenPerTastatur, TheArticleCardFillsByTabAlone)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.SideBar(QStringLiteral("Artikel"));
    ASSERT_TRUE(user.Active<TfrmArtikel>());
    user.Tab(QStringLiteral("Kartei"));
    user.Click(QStringLiteral("Neu"));
    ASSERT_EQ(Fokus(), user.Field(QStringLiteral("Artikelnr.")));
    const QString nummer = user.Text(QStringLiteral("Artikelnr.")).trimmed();
    TabUndTippe(user, QStringLiteral("Bezeichnung"), QStringLiteral("Set M6"));
    // The text starts as the description; Ctrl+A and the text typed over it.
    user.Key(Qt::Key_Tab);
    user.Key(Qt::Key_A, Qt::ControlModifier);
    user.Type(QStringLiteral("Schrauben M6 verzinkt"));
    TabUndTippe(user, QStringLiteral("Einheit"), QStringLiteral("Stk"));
    TabBis(user, 1, QStringLiteral("Einkaufspreis"));
    TabBis(user, 19, QStringLiteral("Rab. Gruppe"));
    user.Type(QStringLiteral("R1"));
    TabBis(user, 5, QStringLiteral("markiert"));
    user.Type(QStringLiteral(" "));
    TabBis(user, 1, QStringLiteral("Gruppe"));
    user.Key(Qt::Key_Tab);
    user.Type(QStringLiteral("G6"));
    TabBis(user, 7, QStringLiteral("Gewicht"));
    user.Type(QStringLiteral("0,5"));
    user.Menu(QStringLiteral("Bearbeiten > Speichern"));
    EXPECT_EQ(user.Answers().Remaining(), 0);

    const QString artikel = QStringLiteral("from ARTIKEL where trim(ARTIKELNR) = '%1'").arg(nummer);
    EXPECT_EQ(user.Value(QStringLiteral("select BEZEICHNUNG || '|' || cast(TEXT as varchar(100)) || '|' || "
                                        "MENGENEINHEIT || '|' || RABATTGRUPPE ")
                         + artikel)
                  .toString(),
              u"Set M6|Schrauben M6 verzinkt|Stk|R1");
    EXPECT_EQ(user.Value(QStringLiteral("select FREIFELD1 ") + artikel).toString(), u"G6");
    EXPECT_EQ(user.Value(QStringLiteral("select cast(GEWICHT * 10 as integer) ") + artikel).toInt(), 5);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from MARK M join ARTIKEL A on A.LFDNR = M.MARTIKELLFDNR "
                                        "where trim(A.ARTIKELNR) = '%1'")
                             .arg(nummer))
                  .toInt(),
              1);
}

// A new company's article list opens on its default search once the
// user's defaults are stored (the first copy of an address to the
// clipboard stores them): descriptions beginning with "A".
TEST(ListenBefehle, ANewCompanysArticleListShowsItsArticles)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    Artikel(user, QStringLiteral("1"), QStringLiteral("Anker"));
    Artikel(user, QStringLiteral("2"), QStringLiteral("Akkuschrauber"));
    Artikel(user, QStringLiteral("3"), QStringLiteral("Bohrer"));
    Kunden(user, 1);
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    user.ClickCell(0, QStringLiteral("Name"));
    user.Click(QStringLiteral("Adresse in die Zwischenablage kopieren"));
    user.SideBar(QStringLiteral("Artikel"));
    user.Tab(QStringLiteral("Liste"));
    EXPECT_EQ(user.Text(QStringLiteral("Suchart")), u"Teilweise am Anfang");
    EXPECT_EQ(user.Text(QStringLiteral("Bezeichnung")), u"A");
    EXPECT_GE(ZeileMit(user, QStringLiteral("Bezeichnung"), QStringLiteral("Anker")), 0);
    EXPECT_GE(ZeileMit(user, QStringLiteral("Bezeichnung"), QStringLiteral("Akkuschrauber")), 0);
    EXPECT_EQ(user.GridRows().size(), 2);
}

// "Filter" on the customer list: the condition "Ort" = "Hamburg" keeps the
// customers of Hamburg; the filter-clear button beside "Filter" shows a
// picture (no blank square) and shows all again. The field "Ort" is chosen
// in the picker's tree by a click and by typing its caption, and shows in
// the field box as the tree names it, not as the column "K.ORT".
TEST(ListenBefehle, TheFreeFilterOnTheTownKeepsItsCustomers)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    Kunden(user, 5);
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    ASSERT_EQ(user.GridRows().size(), 5);
    const std::pair<const char *, std::function<void(TZNFilterFieldPicker *)>> wege[] = {
        {"geklickt",
         [&user](TZNFilterFieldPicker *picker) {
             // Scrolled to in the picker's list and clicked.
             QTreeWidget *baum = picker->Tree();
             QTreeWidgetItem *ort = nullptr;
             for (int i = 0; i < baum->topLevelItem(0)->childCount() && !ort; ++i)
                 if (baum->topLevelItem(0)->child(i)->text(0) == u"Ort")
                     ort = baum->topLevelItem(0)->child(i);
             ASSERT_TRUE(ort);
             baum->scrollToItem(ort);
             user.Wait();
             QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(ort).center());
         }},
        {"getippt",
         [&user](TZNFilterFieldPicker *) {
             user.Type(QStringLiteral("Ort"));
             user.Key(Qt::Key_Return);
         }},
    };
    for (const auto &[weg, waehle] : wege) {
        SCOPED_TRACE(weg);
        QString feld;
        user.WhenDialog<TfrmZNFilter>([&](TfrmZNFilter *filter) {
            // The condition of the first road goes; a new one takes its place.
            if (filter->tvFilter->topLevelItemCount() > 0) {
                user.Answers().Answer(mrYes, QStringLiteral("Sollen wirklich alle Einträge gelöscht werden?"));
                user.Click(QStringLiteral("Alle löschen"));
                user.Click(QStringLiteral("Neu"));
            }
            user.WhenDialog<TZNFilterFieldPicker>(waehle);
            QTest::mouseClick(filter->btnField, Qt::LeftButton);
            feld = filter->edtField->text();
            user.TypeInto(QStringLiteral("Wert"), QStringLiteral("Hamburg"));
            // Switched off by "Filter entfernen" after the first road.
            if (user.Text(QStringLiteral("Filter aktiv")) == u"N")
                user.Click(QStringLiteral("Filter aktiv"));
            user.Click(QStringLiteral("OK"));
        });
        user.Click(QStringLiteral("Filter"));
        EXPECT_EQ(user.DialogsExpected(), 0);
        EXPECT_EQ(feld, u"Ort");
        const QList<QStringList> zeilen = user.GridRows();
        ASSERT_EQ(zeilen.size(), 2);
        EXPECT_EQ(user.Cell(0, QStringLiteral("L-PLZ-Ort")).trimmed().right(7), u"Hamburg");
        EXPECT_GE(GezeichnetePunkte(user, QStringLiteral("Filter entfernen")), 12) << "a blank square";
        user.Click(QStringLiteral("Filter entfernen"));
        EXPECT_EQ(user.GridRows().size(), 5);
    }
}

// Enter in the lists of customers, suppliers, staff and articles opens the
// card; in the country list opened to pick, Enter picks.
TEST(ListenBefehle, EnterOpensTheCardAndPicksInAPick)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9001, 'K', '     101', 'Meier')"));
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9002, 'L', '     201', 'Anders')"));
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9003, 'M', '     301', 'Arndt')"));
    Artikel(user, QStringLiteral("1"), QStringLiteral("Anker"));
    const struct {
        const char *Eintrag, *Spalte, *Wert, *Feld;
    } listen[] = {{"Stammdaten > Kunden", "Name", "Meier", "Name"},
                  {"Stammdaten > Lieferanten", "Name", "Anders", "Name"},
                  {"Stammdaten > Vertreter/Mitarbeiter", "Name", "Arndt", "Name"},
                  {"Stammdaten > Artikel", "Bezeichnung", "Anker", "Bezeichnung"}};
    for (const auto &liste : listen) {
        SCOPED_TRACE(liste.Eintrag);
        user.Menu(QString::fromUtf8(liste.Eintrag));
        user.Tab(QStringLiteral("Liste"));
        user.Tab(QStringLiteral("*"));
        const int zeile = ZeileMit(user, QString::fromUtf8(liste.Spalte), QString::fromUtf8(liste.Wert));
        ASSERT_GE(zeile, 0);
        user.ClickCell(zeile, QString::fromUtf8(liste.Spalte));
        user.Key(Qt::Key_Return);
        EXPECT_EQ(user.Text(QString::fromUtf8(liste.Feld)), QString::fromUtf8(liste.Wert));
        user.Click(QStringLiteral("Schließen"));
    }

    // The country of Meier's card picked from the list by Enter.
    user.Menu(QStringLiteral("Stammdaten > Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    user.ClickCell(ZeileMit(user, QStringLiteral("Name"), QStringLiteral("Meier")), QStringLiteral("Name"));
    user.Key(Qt::Key_Return);
    user.ClickInto(QStringLiteral("L -"));
    user.Key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(user.Active<TfrmLaender>());
    user.ClickCell(ZeileMit(user, QStringLiteral("Land"), QStringLiteral("Österreich")), QStringLiteral("Land"));
    user.Key(Qt::Key_Return);
    ASSERT_TRUE(user.Active<TfrmKunden>());
    EXPECT_EQ(user.Value(QStringLiteral("select LAND from ADRESSEN where LFDNR = 9001")).toString(), u"A");

    // The staff list opened to pick Meier's representative shows the pick's
    // buttons; Enter picks there too, and the card is in front again.
    auto *karte = user.Active<TfrmKunden>();
    ASSERT_TRUE(karte);
    user.Tab(QStringLiteral("Tessaro"));
    user.ClickInto(QStringLiteral("Vertreter"));
    user.Key(Qt::Key_F, Qt::ControlModifier);
    auto *auswahl = user.Active<TfrmMitarbeiter>();
    ASSERT_TRUE(auswahl);
    EXPECT_TRUE(auswahl->SelectionCaller());
    // The card waiting for the pick does not come before its picker.
    Rahmen(karte)->mdiArea()->setActiveSubWindow(Rahmen(karte));
    user.Wait(100);
    EXPECT_EQ(user.ActiveWindow(), auswahl);
    EXPECT_FALSE(ButtonsReading(auswahl, QStringLiteral("Auswahl")).isEmpty());
    EXPECT_FALSE(ButtonsReading(auswahl, QStringLiteral("Auswahl abbrechen")).isEmpty());
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    user.ClickCell(ZeileMit(user, QStringLiteral("Name"), QStringLiteral("Arndt")), QStringLiteral("Name"));
    user.Key(Qt::Key_Return);
    EXPECT_EQ(user.Value(QStringLiteral("select VERTRETERLFDNR from ADRESSEN where LFDNR = 9001")).toLongLong(), 9003);
    user.Wait(100);
    EXPECT_TRUE(user.Active<TfrmKunden>());
}

// The staff toolbar has "AP" and "Kontakte" (a right of 0 asks none); the
// staff card and the supplier search panel show no account field, so no
// label "Fibu Kto." either; the supplier programme's "Suchen" leads to the
// articles' search.
TEST(ListenBefehle, TheStaffAndSupplierToolbarsHaveTheirButtons)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9002, 'L', '     201', 'Anders')"));
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9003, 'M', '     301', 'Arndt')"));
    user.Menu(QStringLiteral("Stammdaten > Vertreter/Mitarbeiter"));
    auto *mitarbeiter = user.Active<TfrmMitarbeiter>();
    ASSERT_TRUE(mitarbeiter);
    EXPECT_FALSE(ButtonsReading(mitarbeiter, QStringLiteral("AP")).isEmpty());
    EXPECT_FALSE(ButtonsReading(mitarbeiter, QStringLiteral("Kontakte")).isEmpty());
    user.Tab(QStringLiteral("Kartei"));
    EXPECT_FALSE(FieldLabelled(mitarbeiter, QStringLiteral("Fibu Kto.")));
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    user.ClickCell(0, QStringLiteral("Name"));
    user.Click(QStringLiteral("AP"));
    EXPECT_FALSE(user.Active<TfrmMitarbeiter>()) << "AP opens the contact persons";

    user.Menu(QStringLiteral("Stammdaten > Lieferanten"));
    auto *lieferanten = user.Active<TfrmLieferanten>();
    ASSERT_TRUE(lieferanten);
    user.Tab(QStringLiteral("Liste"));
    EXPECT_FALSE(FieldLabelled(lieferanten, QStringLiteral("Fibu Kto.")));
    user.Tab(QStringLiteral("*"));
    user.DoubleClickCell(ZeileMit(user, QStringLiteral("Name"), QStringLiteral("Anders")), QStringLiteral("Name"));
    user.Click(QStringLiteral("Lieferprg."));
    QWidget *programm = user.ActiveWindow();
    ASSERT_NE(programm, lieferanten);
    EXPECT_FALSE(ButtonsReading(programm, QStringLiteral("Suchen")).isEmpty());
    user.Click(QStringLiteral("Suchen"));
    EXPECT_TRUE(user.Active<TfrmArtikel>()) << "Suchen opens the articles' search";
}

// A right click into the customer list offers the grid's saves, "Export"
// and the group panel.
TEST(ListenBefehle, TheCustomerListsPopupOffersTheExport)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    Kunden(user, 3);
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    QAbstractItemView *liste = MainGrid(user.ActiveWindow());
    ASSERT_TRUE(liste);
    const QPoint zelle = liste->visualRect(liste->model()->index(0, 1)).center();
    QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, zelle, liste->viewport()->mapToGlobal(zelle));
    QApplication::sendEvent(liste->viewport(), &rechtsklick);
    user.Wait();
    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup) << "no popup on a right click";
    EXPECT_EQ(MenuCaptions(popup),
              (QStringList{QStringLiteral("Gruppierungsleiste"), QStringLiteral("nach HTML speichern"),
                           QStringLiteral("nach Excel speichern"), QStringLiteral("nach XML speichern"),
                           QStringLiteral("Export")}));
    user.Key(Qt::Key_Escape);
}

// "alle markieren" on 50,000 customers: one run with the progress window,
// a mark row for each customer, the grid showing the marks; removing them
// likewise.
TEST(AlleMarkieren, FiftyThousandCustomersAreMarkedAndUnmarkedAtOnce)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    Kunden(user, 50000);
    user.Answers().Answer(mrYes, QStringLiteral("Es wurden 50.000 Einträge gefunden."));
    user.SideBar(QStringLiteral("Kunden"));
    user.Tab(QStringLiteral("Liste"));
    ASSERT_EQ(user.Answers().Remaining(), 0);
    QAbstractItemView *liste = MainGrid(user.ActiveWindow());
    ASSERT_TRUE(liste);
    ASSERT_GE(ModellSpalte(liste, QStringLiteral("m")), 0);
    const auto markiert = [&](int zeile) { return Angehakt(liste, zeile, QStringLiteral("m")); };
    // The progress window, seen while the run goes on.
    QStringList fortschritt;
    QTimer schauen;
    QObject::connect(&schauen, &QTimer::timeout, [&] {
        for (QWidget *fenster : QApplication::topLevelWidgets())
            if (fenster->isVisible() && fenster->windowTitle().startsWith(QStringLiteral("Markierungen")))
                fortschritt << fenster->windowTitle();
    });
    schauen.start(0);

    user.Answers().Answer(mrYes, QStringLiteral("Sollen jetzt bei allen sichtbaren Kunden die Markierungen gesetzt"));
    user.Answers().Answer(mrOk, QStringLiteral("50000 neue Markierungen wurden gesetzt."));
    user.Menu(QStringLiteral("Bearbeiten > alle markieren"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from MARK where MADRESSENLFDNR is not null")).toInt(), 50000);
    EXPECT_TRUE(fortschritt.contains(QStringLiteral("Markierungen setzen"))) << fortschritt.join(u',').toStdString();
    EXPECT_TRUE(markiert(0));
    EXPECT_TRUE(markiert(liste->model()->rowCount() - 1));

    fortschritt.clear();
    user.Answers().Answer(mrYes, QStringLiteral("Sollen jetzt bei allen sichtbaren Kunden die Markierungen entfernt"));
    user.Answers().Answer(mrOk, QStringLiteral("Es wurden 50000 Markierungen entfernt."));
    user.Menu(QStringLiteral("Bearbeiten > alle Markierungen aufheben"));
    EXPECT_EQ(user.Answers().Remaining(), 0);
    EXPECT_EQ(user.Value(QStringLiteral("select count(*) from MARK where MADRESSENLFDNR is not null")).toInt(), 0);
    EXPECT_TRUE(fortschritt.contains(QStringLiteral("Markierungen entfernen"))) << fortschritt.join(u',').toStdString();
    EXPECT_FALSE(markiert(0));
}

// Every window of the addresses and articles lies inside the workspace of
// a 1280x800 screen, normal and maximised, its page strip within reach.
TEST(FensterImArbeitsbereich, TheAddressAndArticleWindowsLieInsideTheWorkspace)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9002, 'L', '     201', 'Anders')"));
    Artikel(user, QStringLiteral("1"), QStringLiteral("Anker"));
    const auto pruefe = [&](const char *name) {
        SCOPED_TRACE(name);
        QWidget *fenster = user.ActiveWindow();
        QMdiSubWindow *rahmen = Rahmen(fenster);
        ASSERT_TRUE(rahmen);
        for (const bool maximiert : {false, true}) {
            SCOPED_TRACE(maximiert ? "maximiert" : "normal");
            if (maximiert)
                rahmen->showMaximized();
            user.Wait(50);
            EXPECT_EQ(AusserhalbDesArbeitsbereichs(fenster), QStringList());
        }
        rahmen->showNormal();
        user.Wait();
    };
    user.Menu(QStringLiteral("Stammdaten > Kunden"));
    pruefe("Kunden");
    user.Menu(QStringLiteral("Stammdaten > Vertreter/Mitarbeiter"));
    pruefe("Mitarbeiter");
    user.Menu(QStringLiteral("Stammdaten > Lieferanten"));
    pruefe("Lieferanten");
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    user.DoubleClickCell(ZeileMit(user, QStringLiteral("Name"), QStringLiteral("Anders")), QStringLiteral("Name"));
    user.Click(QStringLiteral("Lieferprg."));
    pruefe("Lieferprogramm");
    user.Menu(QStringLiteral("Stammdaten > Artikel"));
    pruefe("Artikel");
    user.Tab(QStringLiteral("Liste"));
    user.DoubleClickCell(0, QStringLiteral("Bezeichnung"));
    user.Menu(QStringLiteral("Extras > Preise"));
    pruefe("Artikelpreise");
    user.Menu(QStringLiteral("Stammdaten > Artikel"));
    user.Menu(QStringLiteral("Extras > Lager"));
    pruefe("Lager");
}

// A window opened from another gives the focus back to it when it closes,
// and the group window of an address steps through the addresses with its
// navigator panel, its ticks following.
TEST(FensterImArbeitsbereich, TheCallerComesBackAndTheGroupWindowSteps)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9001, 'K', '     101', 'Meier')"));
    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9002, 'K', '     102', 'Schulz')"));
    user.Exec(QStringLiteral("insert into GRUPPEN (LFDNR, KURZBEZ, BEZEICHNUNG) values (9101, 'VIP', 'Wichtig')"));
    user.Exec(QStringLiteral("insert into GRZUORD (LFDNR, KUNDENLFDNR, GRUPPELFDNR, ZUORDNUNGSDATUM) values "
                             "(9201, 9001, 9101, current_timestamp)"));
    // The supplier window is open behind the customers.
    user.Menu(QStringLiteral("Stammdaten > Lieferanten"));
    user.Menu(QStringLiteral("Stammdaten > Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    user.DoubleClickCell(ZeileMit(user, QStringLiteral("Name"), QStringLiteral("Meier")), QStringLiteral("Name"));
    user.Click(QStringLiteral("Adressgruppen"));
    auto *gruppen = user.Active<TfrmAdrGruppen>();
    ASSERT_TRUE(gruppen);
    auto *navigator = gruppen->findChild<TfraNavigatorPanel *>();
    ASSERT_TRUE(navigator && navigator->isVisible()) << "no navigator panel";
    EXPECT_EQ(navigator->lblID->text(), u"101");
    QAbstractItemView *liste = MainGrid(gruppen);
    const int vip = ZeileMit(user, QStringLiteral("Gruppe"), QStringLiteral("VIP"));
    ASSERT_GE(vip, 0);
    EXPECT_TRUE(Angehakt(liste, vip, QStringLiteral("Zugeordnet")));
    EXPECT_EQ(user.Cell(vip, QStringLiteral("Zugeordnet")), QString()) << "a tick, not a letter";
    user.Click(QStringLiteral("Nächster Datensatz"));
    EXPECT_EQ(navigator->lblID->text(), u"102");
    EXPECT_FALSE(Angehakt(liste, vip, QStringLiteral("Zugeordnet")));
    user.Click(QStringLiteral("Schließen"));
    user.Wait(100);
    EXPECT_TRUE(user.Active<TfrmKunden>()) << "the customer card, not the suppliers";
}

// The count below the list follows a delete and a move to the suppliers;
// typing into a search field leaves no letter tab chosen.
TEST(ListenBefehle, TheCountFollowsADeleteAndAMove)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    Kunden(user, 3);
    user.SideBar(QStringLiteral("Kunden"));
    auto *kunden = user.Active<TfrmKunden>();
    ASSERT_TRUE(kunden);
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("M"));
    EXPECT_EQ(kunden->tcFlt->tabText(kunden->tcFlt->currentIndex()), u"M");
    user.TypeInto(QStringLiteral("Ort"), QStringLiteral("U"), Qt::Key_unknown);
    EXPECT_FALSE(kunden->tcFlt->isTabVisible(kunden->tcFlt->currentIndex())) << "a letter tab still chosen";
    user.Tab(QStringLiteral("*"));
    EXPECT_EQ(SeitenText(kunden), u"3 Datensätze gefunden");
    user.ClickCell(0, QStringLiteral("Name"));
    user.Answers().Answer(mrYes, QStringLiteral("Wollen Sie diese Adresse wirklich löschen?"));
    user.Click(QStringLiteral("Löschen"));
    EXPECT_EQ(user.GridRows().size(), 2);
    EXPECT_EQ(SeitenText(kunden), u"2 Datensätze gefunden");
    user.ClickCell(0, QStringLiteral("Name"));
    user.Answers().Answer(mrYes, QStringLiteral("Soll die Adresse in die Lieferantenverwaltung verschoben werden?"));
    user.Menu(QStringLiteral("Bearbeiten > Verschieben > in Lieferantenverwaltung"));
    EXPECT_EQ(user.GridRows().size(), 1);
    EXPECT_EQ(SeitenText(kunden), u"1 Datensätze gefunden");
    EXPECT_EQ(user.Answers().Remaining(), 0);
}

// "Neu" and "Speichern" in the customers (two listed) and in the articles
// of a new company (none yet): the count below the list holds the new
// record at once, and again when the window is opened once more.
TEST(ListenBefehle, TheCountFollowsAnInsertAndTheNextOpening)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    Kunden(user, 2);
    const struct {
        const char *Fenster, *Feld, *Wert, *Vorher, *Nachher;
    } faelle[] = {{"Kunden", "Name", "Meier", "2 Datensätze gefunden", "3 Datensätze gefunden"},
                  {"Artikel", "Bezeichnung", "Zange", "-", "1 Datensätze gefunden"}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Fenster);
        user.SideBar(QString::fromUtf8(fall.Fenster));
        user.Tab(QStringLiteral("Liste"));
        EXPECT_EQ(SeitenText(user.ActiveWindow()), QString::fromUtf8(fall.Vorher));
        user.Tab(QStringLiteral("Kartei"));
        user.Click(QStringLiteral("Neu"));
        user.TypeInto(QString::fromUtf8(fall.Feld), QString::fromUtf8(fall.Wert));
        user.Click(QStringLiteral("Speichern"));
        EXPECT_EQ(SeitenText(user.ActiveWindow()), QString::fromUtf8(fall.Nachher));
        user.Tab(QStringLiteral("Liste"));
        EXPECT_EQ(SeitenText(user.ActiveWindow()), QString::fromUtf8(fall.Nachher));
        user.Click(QStringLiteral("Schließen"));
        user.SideBar(QString::fromUtf8(fall.Fenster));
        EXPECT_EQ(SeitenText(user.ActiveWindow()), QString::fromUtf8(fall.Nachher)) << "opened once more";
        user.Click(QStringLiteral("Schließen"));
    }
}

// The part list of an article, open beside it, shows the article's new
// price once the article window has saved it ("Bearbeiten > Speichern").
TEST(ListenBefehle, AnOpenPartListShowsTheMainArticlesNewPrice)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, VK1) values (9101, '       1', "
                             "'Anker', 10)"));
    user.SideBar(QStringLiteral("Artikel"));
    user.Tab(QStringLiteral("Liste"));
    user.DoubleClickCell(ZeileMit(user, QStringLiteral("Bezeichnung"), QStringLiteral("Anker")),
                         QStringLiteral("Bezeichnung"));
    user.Click(QStringLiteral("Stückliste"));
    auto *stueckliste = user.Active<TfrmArtstlst>();
    ASSERT_TRUE(stueckliste);
    EXPECT_EQ(stueckliste->edtVKPreis->text(), u"10,00");
    user.Menu(QStringLiteral("Stammdaten > Artikel"));
    ASSERT_TRUE(user.Active<TfrmArtikel>());
    user.TypeInto(QStringLiteral("Nettopreis"), QStringLiteral("12,50"));
    EXPECT_TRUE(user.MenuEntries(QStringLiteral("Bearbeiten")).contains(QStringLiteral("Speichern")));
    user.Menu(QStringLiteral("Bearbeiten > Speichern"));
    EXPECT_EQ(user.Value(QStringLiteral("select cast(VK1 * 100 as integer) from ARTIKEL where LFDNR = 9101")).toInt(),
              1250);
    EXPECT_EQ(stueckliste->edtVKPreis->text(), u"12,50");
}

// The company's "Land PLZ Ort" are three fields in one row, each with its
// name as hint: "D", Tab, "22767", Tab, "Hamburg" fills each.
TEST(ListenBefehle, TheCompanysCountryPostcodeAndTownStandInOneRow)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.WhenDialog<TfrmEinstellungen>([&](TfrmEinstellungen *dialog) {
        OptionenSeite(user, QStringLiteral("Firma"));
        QWidget *land = user.Field(QStringLiteral("Land PLZ Ort"));
        QList<QLineEdit *> reihe;
        for (QLineEdit *edit : ShownWidgets<QLineEdit>(dialog))
            if (ScreenRect(edit).center().y() == ScreenRect(land).center().y())
                reihe << edit;
        ASSERT_EQ(reihe.size(), 3);
        QStringList hinweise;
        for (QLineEdit *edit : reihe)
            hinweise << edit->placeholderText();
        EXPECT_EQ(hinweise, (QStringList{QStringLiteral("Land"), QStringLiteral("PLZ"), QStringLiteral("Ort")}));
        user.TypeInto(QStringLiteral("Land PLZ Ort"), QStringLiteral("D"));
        user.Type(QStringLiteral("22767"));
        user.Key(Qt::Key_Tab);
        user.Type(QStringLiteral("Hamburg"));
        user.Click(QStringLiteral("OK"));
    });
    user.Menu(QStringLiteral("Einstellungen > Programmoptionen"));
    EXPECT_EQ(user.DialogsExpected(), 0);
    QStringList gespeichert;
    for (const char *schluessel : {"FirmaLand", "FirmaPLZ", "FirmaOrt"})
        gespeichert << user.Value(QStringLiteral("select WERT from SETUP where BENUTZERKUERZEL = 'SYS' and SCHLUESSEL = "
                                                 "'%1'")
                                      .arg(QLatin1String(schluessel)))
                           .toString();
    EXPECT_EQ(gespeichert, (QStringList{QStringLiteral("D"), QStringLiteral("22767"), QStringLiteral("Hamburg")}));
}

// The stock grouped by store and by article shows each group's caption and
// sums whole, as the footer's sums; the contacts' footer shows its whole
// duration.
TEST(ListenBefehle, GroupAndFooterSumsShowWhole)
{
    TUserDriver user;
    ASSERT_TRUE(user.Started());
    user.Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (9001, 'Hauptlager Nord')"));
    user.Exec(QStringLiteral("insert into LAGER (LFDNR, LAGER) values (9002, 'Außenlager Süd')"));
    user.Exec(QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR, BEZEICHNUNG, EKPREIS) values (9101, '   10001', "
                             "'Anker', 1234.5)"));
    for (const auto &[lfdnr, lager, bestand] : {std::tuple{9201, 9001, "12345.5"}, {9202, 9002, "2000"}})
        user.Exec(QStringLiteral("insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND) values (%1, 9101, "
                                 "%2, %3)")
                      .arg(lfdnr)
                      .arg(lager)
                      .arg(QLatin1String(bestand)));
    user.Menu(QStringLiteral("Stammdaten > Artikel"));
    user.Menu(QStringLiteral("Extras > Lager"));
    user.Click(QStringLiteral("Lagerbestand"));
    QWidget *bestand = user.ActiveWindow();
    // The stock of every store: the store the window opened on emptied.
    user.ClickInto(QStringLiteral("Lager"));
    user.Key(Qt::Key_A, Qt::ControlModifier);
    user.Key(Qt::Key_Backspace);
    user.Click(QStringLiteral("Suche beginnen"));
    TfraGridBase *liste = TfraGridBase::ParentGridFrame(MainGrid(bestand));
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->FooterBar()->CellText(liste->View()->IndexOf(QStringLiteral("colBESTAND"))), u"14.345,50");
    EXPECT_EQ(AbgeschnitteneSummen(bestand), QStringList());
    for (const auto &[ansicht, gruppen] : {std::pair{"Gliederung nach Lager", 2}, {"Gliederung nach Artikel", 1}}) {
        SCOPED_TRACE(ansicht);
        user.Tab(QString::fromUtf8(ansicht));
        ASSERT_TRUE(liste->Grouped());
        EXPECT_EQ(liste->GroupModel().GroupCount(), gruppen);
        EXPECT_EQ(AbgeschnitteneSummen(bestand), QStringList());
    }

    user.Exec(QStringLiteral("insert into ADRESSEN (LFDNR, ART, NR, NAME) values (9001, 'K', '     101', 'Meier')"));
    for (const auto &[lfdnr, dauer] : {std::pair{9301, 12345}, {9302, 678}})
        user.Exec(QStringLiteral("insert into KONTAKTE (LFDNR, ADRESSENLFDNR, NAME, DAUER, ERLEDIGT) values (%1, 9001, "
                                 "'Anruf', %2, 'N')")
                      .arg(lfdnr)
                      .arg(dauer));
    user.Menu(QStringLiteral("Stammdaten > Kunden"));
    user.Tab(QStringLiteral("Liste"));
    user.Tab(QStringLiteral("*"));
    user.DoubleClickCell(ZeileMit(user, QStringLiteral("Name"), QStringLiteral("Meier")), QStringLiteral("Name"));
    user.Click(QStringLiteral("Kontakte"));
    QWidget *kontakte = user.ActiveWindow();
    EXPECT_EQ(AbgeschnitteneSummen(kontakte), QStringList());
    EXPECT_EQ(TfraGridBase::ParentGridFrame(MainGrid(kontakte))->FooterBar()->CellText(
                  TfraGridBase::ParentGridFrame(MainGrid(kontakte))->View()->IndexOf(QStringLiteral("colDAUER"))),
              u"Dauer: 13.023,00");
}
