// Article entry in the positions of the document editor on the posting's
// company: a typed number, EAN or description looked up, the typing-time
// lists with their status texts and drop-down button, the not-found
// dialog's answers with and without a recording article window, a declined
// supplier price, and the article ordered from the article window, each
// checked on the tree and, once saved, on ATRPOS.

#include "atrbstsupport.h"

#include "base/verove.h"
#include "documents/artnotfoundfrm.h"
#include "documents/atrbstsortatrposfrm.h"
#include "documents/atrposgrid.h"
#include "forms/moduleregistry.h"
#include "forms/zndbedits.h"
#include "forms/znstatusbar.h"
#include "posting/atrpostree.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// Fixture that types into the real grid and reads back the tree, the status label and the dialog
// texts. A test writes its settings first, opens the posting with Fenster, queues the answer to an
// expected dialog with Antworte and only then types with Eingeben, because the dialog is modal and
// holds up the key press until it is answered. Every test starts from one saved position with the
// number "ALT".
class ArtikelEingabe : public AtrBstTest {
protected:
    void SetUp() override
    {
        AtrBstTest::SetUp();
        // The status panel is a shared pointer, so the texts written while typing land in this
        // fixture's own label, where the tests read them.
        MainStatusPanel() = &Status;
        // The tests open this posting through Fenster. Its single position, POS 100, carries the
        // number "ALT" but no link to an article, so a restored number can be told from a typed
        // one.
        Beleg = Db.Beleg("A", 4, QStringLiteral("4711"));
        Db.Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELNR, MENGE, EPREIS, GPREIS, "
                               "STEUERSATZ) values (gen_id(GEN_LFDNR, 1), %1, 100, 'Pos', 'ALT', 0, 0, 0, ' 1')")
                    .arg(Beleg));
    }
    void TearDown() override
    {
        // The label is a member and dies with the fixture, so the shared pointer must not outlive
        // it.
        MainStatusPanel() = nullptr;
        AtrBstTest::TearDown();
    }
    // Opens the prepared posting ready for typing, or returns null, which callers have to check.
    // The setup data is loaded here, so a setting meant for the grid has to be written before this
    // call or be followed by another LoadSetupData.
    TfrmTestAuftrag *Fenster()
    {
        TfrmTestAuftrag *w = OeffneAuftrag(Beleg);
        if (w) {
            w->vstAtrpos->LoadSetupData();
            // Positions added by a test live only in edit mode.
            w->BelegEdit();
        }
        return w;
    }
    // Looks the node up afresh on each call, so it stays right after a window was closed and
    // opened again; a kept node pointer would belong to the old tree.
    TAPNode *Erste(TfrmAtrBst *w) { return w->APRoot()->FirstAPChild(); }
    // The text typed into the cell and ended with Enter; true when the edit ended.
    static bool Eingeben(TfrmAtrBst *w, TAPNode *node, int spalte, const QString &text)
    {
        w->vstAtrpos->FocusCell(node, spalte);
        if (!w->vstAtrpos->APEdit(node, spalte, true, QString()))
            return false;
        // Setting the text in one go emits the combo box's change signal once, so the typing-time
        // lookup runs for the whole text and not for each letter. Enter is sent as a real key to
        // go through the cell's own ending.
        w->vstAtrpos->comAP->setEditText(text);
        QTest::keyClick(w->vstAtrpos->comAP, Qt::Key_Return);
        return !w->vstAtrpos->Editing();
    }
    // The not-found dialog, when it shows, is answered by its button.
    void Antworte(int antwort)
    {
        // The zero timer fires inside the event loop of the modal dialog, which is why this has to
        // be called before the key that opens it. If no modal not-found dialog is active by then,
        // nothing is recorded or clicked.
        QTimer::singleShot(0, [this, antwort] {
            auto *d = qobject_cast<TfrmArtnotfound *>(QApplication::activeModalWidget());
            if (!d)
                return;
            Dialoge << d->lblText->text();
            // The answer is used as an index into this array, so its order has to follow the
            // values of the dialog's ant constants. Schliessen is -1 and is dealt with before the
            // array is indexed.
            QAbstractButton *knoepfe[] = {d->btnOK, d->btnAnlegen, d->btnArtikelliste, d->btnAbbruch};
            // Holds the buttons of the latest dialog only, while Dialoge grows with each one
            // shown. The texts are read before the click, since a closed dialog has no visible
            // buttons left.
            Knoepfe.clear();
            for (QAbstractButton *knopf : knoepfe)
                if (knopf->isVisible())
                    Knoepfe << knopf->text();
            // Closing the dialog otherwise counts as "Abbruch".
            if (antwort == Schliessen)
                d->close();
            else
                knoepfe[antwort]->click();
        });
    }
    static constexpr int Schliessen = -1;
    // Gives the rows of the drop-down as "first column|second column", for example "1050|Artikel
    // 1050". No list shows as an empty result.
    QStringList Liste(TfrmAtrBst *w)
    {
        QStringList texte;
        const QAbstractItemModel *m = w->vstAtrpos->comAP->model();
        for (int i = 0; i < m->rowCount(); ++i)
            texte << m->index(i, 0).data().toString() + u'|' + m->index(i, 1).data().toString();
        return texte;
    }
    // Every position of the tree in its order: kind, number, article number, description.
    static QStringList Baum(TfrmAtrBst *w)
    {
        // Indexed by the number of the node kind, so the order has to match TAPNodeKind. The
        // strings are also compared with the ART column of the saved rows.
        static const char *const arten[] = {"Pos", "ZS", "ZSB", "AP", "Text", "Bem"};
        QStringList zeilen;
        // Number and description go into one arg call, so a percent sign in an article number is
        // not taken for the next placeholder. A title without a number keeps both spaces, as in
        // "Text 200  Gruppe HOLZ"; only the ends are trimmed.
        for (TAPNode *n = w->APRoot()->FirstAPChild(); n; n = n->NextAP())
            zeilen << QStringLiteral("%1 %2 %3 %4")
                          .arg(QLatin1String(arten[int(n->NodeKind)]))
                          .arg(n->POS)
                          .arg(n->ARTIKELNR.trimmed(), n->BEZEICHNUNG.trimmed())
                          .trimmed();
        return zeilen;
    }
    void SetzeBenutzer(const QString &key, const QString &wert) { UserSetup().WriteString(key, wert); }
    // Whether comAP shows a drop-down button the user could click.
    static bool Knopf(TfrmAtrBst *w)
    {
        // Asks the combo box's own style for the arrow rectangle; a width of 0 means no button.
        // The option is filled by hand because QComboBox keeps its initStyleOption protected, and
        // the editable and frame flags can change the rectangle a style returns.
        const QComboBox *combo = w->vstAtrpos->comAP;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect knopf =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
        return knopf.width() > 0;
    }

    QLabel Status;
    int Beleg = 0;
    // Message texts of the not-found dialogs answered so far, in order; comparing the whole list
    // also catches a dialog that came once too often.
    QStringList Dialoge;
    // The texts of the not-found dialog's buttons as it showed them.
    QStringList Knoepfe;
};

TEST_F(ArtikelEingabe, ANumberFindsItsArticleInAnyCaseElseTheFreePositionKeepsItRightAligned)
{
    const int a = Db.Artikel(QStringLiteral("AB-1"), QStringLiteral("VK1=12, BESTANDFUEHREN='N'"));
    // With the hint off, an unknown number is reported in the status panel only. No answer is
    // queued in this test, so a dialog would block the key press.
    UserSetup().WriteBool(QStringLiteral("AtrArtNotExistsHinweis"), false);
    // "ab-1" has to find "AB-1" under both settings, and the position takes the article's own
    // spelling. The setting shows only on a number without an article: "xy-9" becomes "XY-9" when
    // it is on.
    for (const bool gross : {false, true}) {
        SysSetup().WriteBool(QStringLiteral("ArtNrGross"), gross);
        TfrmTestAuftrag *w = Fenster();
        ASSERT_TRUE(w);
        ASSERT_TRUE(Eingeben(w, Erste(w), TAtrposGrid::spArtikelnr, QStringLiteral("ab-1")));
        EXPECT_EQ(Erste(w)->ARTIKELLFDNR, a) << gross;
        EXPECT_EQ(Erste(w)->ARTIKELNR, u"AB-1") << gross;
        EXPECT_EQ(Erste(w)->EPREIS, TBcd(12));

        TAPNode *frei = w->APRoot()->AddAPChild(w->APRoot(), true);
        ASSERT_TRUE(Eingeben(w, frei, TAtrposGrid::spArtikelnr, QStringLiteral("123")));
        // A number of digits alone is padded on the left to the full column width. The size check
        // after it makes sure that padding really took place, as the comparison would also hold if
        // NumRight gave back "123" unchanged.
        EXPECT_EQ(frei->ARTIKELNR, NumRight(QStringLiteral("123"), w->vstAtrpos->MaxLength(TAtrposGrid::spArtikelnr)));
        EXPECT_GT(frei->ARTIKELNR.size(), 3);
        EXPECT_EQ(frei->ARTIKELLFDNR, 0);
        EXPECT_EQ(Status.text(), u"Artikelnummer nicht im Artikelstamm vorhanden!");
        ASSERT_TRUE(Eingeben(w, frei, TAtrposGrid::spArtikelnr, QStringLiteral("xy-9")));
        EXPECT_EQ(frei->ARTIKELNR, gross ? u"XY-9" : u"xy-9") << "only the free number's case differs";
        ASSERT_TRUE(Eingeben(w, frei, TAtrposGrid::spArtikelnr, QString(300, u'x')));
        EXPECT_EQ(frei->ARTIKELNR.size(), w->vstAtrpos->MaxLength(TAtrposGrid::spArtikelnr)) << "cut at the column";
        FensterSchliessen();
    }
}

TEST_F(ArtikelEingabe, TheTypingTimeListShowsOnlyUpToTheMaximumAndEnterThenAsksTheNotFoundDialog)
{
    // Creates 1000 to 1059. The prefix "10" matches all 60 and so exceeds the maximum of 50, while
    // "105" matches just the ten from 1050 to 1059.
    for (int i = 0; i < 60; ++i)
        Db.Artikel(QStringLiteral("10%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("BESTANDFUEHREN='N'"));
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    TAtrposGrid *grid = w->vstAtrpos;
    ASSERT_TRUE(grid->APEdit(Erste(w), TAtrposGrid::spArtikelnr, true, QString()));
    EXPECT_TRUE(Knopf(w));
    grid->comAP->setEditText(QStringLiteral("10"));
    EXPECT_EQ(Status.text(), u"Es wurden 60 Artikel gefunden, die mit \"10\" anfangen. Liste erscheint erst bei "
                             u"maximal 50 Artikel");
    EXPECT_TRUE(Liste(w).isEmpty());
    EXPECT_FALSE(Knopf(w)) << "no button for a list that does not come";

    // No exact hit: the dialog; "Abbruch" gives the position its old number back.
    Antworte(TfrmArtnotfound::antAbbruch);
    // "10" is a prefix of sixty numbers but no article's full number, so Enter cannot settle on
    // one and opens the dialog answered above.
    QTest::keyClick(grid->comAP, Qt::Key_Return);
    EXPECT_EQ(Dialoge, QStringList{QStringLiteral("Artikel im Artikelstamm nicht gefunden!")});
    EXPECT_EQ(Erste(w)->ARTIKELNR, u"ALT");

    // Ten fit: a sorted two-column list; typing on within it asks nothing new.
    ASSERT_TRUE(grid->APEdit(Erste(w), TAtrposGrid::spArtikelnr, true, QString()));
    grid->comAP->setEditText(QStringLiteral("105"));
    EXPECT_EQ(Status.text(), u"Es wurden 10 Artikel gefunden, die mit \"105\" anfangen");
    const QStringList zehn = Liste(w);
    ASSERT_EQ(zehn.size(), 10);
    EXPECT_EQ(zehn.first(), u"1050|Artikel 1050");
    EXPECT_TRUE(Knopf(w));
    // Emptied so that a new count would show. "1053" lies within the prefix "105" already listed:
    // the status stays empty and the list keeps its ten rows instead of shrinking to one.
    Status.clear();
    grid->comAP->setEditText(QStringLiteral("1053"));
    EXPECT_EQ(Liste(w), zehn);
    EXPECT_TRUE(Status.text().isEmpty());
    // Nothing starts with the new prefix: no list, no button.
    grid->comAP->setEditText(QStringLiteral("2"));
    EXPECT_EQ(Status.text(), u"Es wurden 0 Artikel gefunden, die mit \"2\" anfangen");
    EXPECT_FALSE(Knopf(w));
    // Picking an item puts its number into the cell; Enter takes the article.
    grid->comAP->setEditText(QStringLiteral("1057"));
    QTest::keyClick(grid->comAP, Qt::Key_Return);
    EXPECT_EQ(Erste(w)->ARTIKELNR, u"1057");
    EXPECT_NE(Erste(w)->ARTIKELLFDNR, 0);

    // Threshold 0: no list while typing.
    FensterSchliessen();
    // Written between closing and reopening, because Fenster loads the setup data for the new
    // window.
    UserSetup().WriteInteger(QStringLiteral("AtrArtnrsuche"), 0);
    w = Fenster();
    ASSERT_TRUE(w->vstAtrpos->APEdit(Erste(w), TAtrposGrid::spArtikelnr, true, QString()));
    w->vstAtrpos->comAP->setEditText(QStringLiteral("105"));
    EXPECT_TRUE(Liste(w).isEmpty());
}

// The EAN and description cells list as the number cell does, each
// counting in its own words.
TEST_F(ArtikelEingabe, TheEANAndDescriptionCellsListWithTheirOwnStatusTexts)
{
    const int a = Db.Artikel(QStringLiteral("E-1"),
                             QStringLiteral("EAN='4000000000017', BEZEICHNUNG='Schraube', BESTANDFUEHREN='N'"));
    // A second code for the same article, kept in ARTEAN beside the one in the article row. The
    // prefix "4000" therefore counts two codes for one article, and the further code is listed
    // with the article number and the description in brackets.
    Db.Exec(QStringLiteral("insert into ARTEAN (LFDNR, ARTIKELLFDNR, EAN) values (gen_id(GEN_LFDNR, 1), %1, "
                           "'4000000000024')")
                .arg(a));
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    TAPNode *zeile = w->APRoot()->AddAPChild(w->APRoot(), true);
    // The second case lowers the maximum to 1, which the two codes exceed, so only the status text
    // comes and the list stays empty. The third types "schr" in small letters and still finds
    // "Schraube".
    const struct {
        int Spalte;
        int Maximum;
        const char *Text;
        const char16_t *Status;
        QStringList Liste;
    } faelle[] = {
        {TAtrposGrid::spEAN, 50, "4000", u"Es wurden 2 EAN-Codes gefunden, die mit \"4000\" anfangen",
         {"4000000000017|Schraube", "4000000000024|E-1 (Schraube)"}},
        {TAtrposGrid::spEAN, 1, "4000",
         u"Es wurden 2 EAN-Codes gefunden, die mit \"4000\" anfangen. Liste erscheint erst bei maximal 1 Artikel", {}},
        {TAtrposGrid::spBezeichnung, 50, "schr", u"Es wurden 1 Artikelbezeichnungen gefunden, die mit \"schr\" anfangen",
         {"Schraube|(E-1)"}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Text);
        UserSetup().WriteInteger(QStringLiteral("AtrArtsuchemax"), f.Maximum);
        // The window stays open over all cases, so the changed maximum has to be loaded into the
        // grid by hand.
        w->vstAtrpos->LoadSetupData();
        ASSERT_TRUE(w->vstAtrpos->APEdit(zeile, f.Spalte, true, QString()));
        w->vstAtrpos->comAP->setEditText(QLatin1String(f.Text));
        EXPECT_EQ(Status.text(), QString::fromUtf16(f.Status));
        EXPECT_EQ(Liste(w), f.Liste);
        // Leaves the cell without Enter and its lookup, so no dialog comes up and the same
        // position can be edited in the next case.
        QTest::keyClick(w->vstAtrpos->comAP, Qt::Key_Escape);
    }
}

TEST_F(ArtikelEingabe, TheNotFoundAnswersMakeAFreePositionCallTheArticleWindowOrRestore)
{
    TfrmStandInArtikel *artikel = ArtikelFenster();
    ASSERT_TRUE(artikel);
    // The first three answers keep the typed "NEU-1" as a free number, with or without a call to
    // the article window. "Abbruch" and closing the dialog both bring back "ALT" and call nothing.
    const struct {
        int Antwort;
        const char *Nummer;
        qint64 Ziel; // 0: none
        const char *Aufruf;
    } faelle[] = {{TfrmArtnotfound::antOK, "NEU-1", 0, ""},
                  {TfrmArtnotfound::antAnlegen, "NEU-1", 1, "Neu NEU-1"},
                  {TfrmArtnotfound::antArtikelliste, "NEU-1", 1, "Suche NEU-1"},
                  {TfrmArtnotfound::antAbbruch, "ALT", 0, ""},
                  {Schliessen, "ALT", 0, ""}};
    for (const auto &f : faelle) {
        // Closing a window in selection mode saves its positions: each case starts from "ALT".
        Db.Exec(QStringLiteral("update ATRPOS set ARTIKELNR='ALT' where AUFTRAGLFDNR=%1").arg(Beleg));
        TfrmTestAuftrag *w = Fenster();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->actPosGetArtikel->isVisible() && w->actPosGoto->isVisible());
        // Emptied for each case; the joined comparison further down then fails on a second or
        // unexpected call too.
        artikel->Aufrufe.clear();
        Antworte(f.Antwort);
        ASSERT_TRUE(Eingeben(w, Erste(w), TAtrposGrid::spArtikelnr, QStringLiteral("NEU-1")));
        EXPECT_EQ(Knoepfe, (QStringList{"OK", "&Anlegen", "Artikel&liste", "Abbruch"}));
        EXPECT_EQ(Erste(w)->ARTIKELNR, QLatin1String(f.Nummer)) << f.Antwort;
        EXPECT_EQ(Erste(w)->ARTIKELLFDNR, 0);
        EXPECT_EQ(artikel->Aufrufe.join(u','), QLatin1String(f.Aufruf)) << f.Antwort;
        FensterSchliessen();
        // Fetched again because the windows have just been closed; the next case must not use the
        // earlier pointer.
        artikel = ArtikelFenster();
    }
}

TEST_F(ArtikelEingabe, WithoutTheArticleWindowItsCommandsAndAnswersAreHidden)
{
    // Other tests register the stand-in article window: this one runs without it and puts it back.
    const QString name = QStringLiteral("TfrmArtikel");
    // Holds a copy, since the pointer returned by the registry need not stay valid once the class
    // is unregistered. It stays empty if no class was registered, and then nothing is put back.
    std::optional<TFormClass> registriert;
    if (const TFormClass *klasse = ModuleRegistry().FindWindowClass(name))
        registriert = *klasse;
    ModuleRegistry().UnregisterWindowClass(name);
    // Runs on every way out, including the early return of a failed ASSERT, so later tests find
    // the registry as it was. The guard refers to registriert, which has to be declared before it
    // to be destroyed after it.
    const auto zurueck = qScopeGuard([&registriert] {
        if (registriert)
            ModuleRegistry().RegisterWindowClass(*registriert);
    });
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->actPosGetArtikel->isVisible()) << "the command has no window to open";
    EXPECT_FALSE(w->actPosGoto->isVisible());
    Antworte(TfrmArtnotfound::antOK);
    ASSERT_TRUE(Eingeben(w, Erste(w), TAtrposGrid::spArtikelnr, QStringLiteral("NEU-1")));
    // The two answers that need the article window are gone; keeping the free number and
    // cancelling remain.
    EXPECT_EQ(Knoepfe, (QStringList{"OK", "Abbruch"}));
    EXPECT_EQ(Erste(w)->ARTIKELNR, u"NEU-1");
    EXPECT_EQ(Erste(w)->ARTIKELLFDNR, 0);
}

// Declining the supplier's own price in a purchase document leaves the
// price to be typed: the edit goes on in "EP"; a taken price, or a declined
// customer price in sales, goes on with the quantity.
TEST_F(ArtikelEingabe, ADeclinedSupplierPriceSendsTheEditToTheUnitPrice)
{
    const int lieferant = Db.Adresse(QStringLiteral("L1"), QStringLiteral("L"));
    const int kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
    // Three different prices tell where a value came from: 12 is the sales price, 7 the purchase
    // price and 5 the individual price entered below for both addresses. Declining gives 7 in the
    // order and 12 in the invoice, taking gives 5.
    const int a = Db.Artikel(QStringLiteral("P-1"), QStringLiteral("VK1=12, EKPREIS=7, BESTANDFUEHREN='N', "
                                                                    "LIEFERANTLFDNR=%1")
                                                         .arg(lieferant));
    for (const int adresse : {lieferant, kunde})
        Db.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS) values "
                               "(gen_id(GEN_LFDNR, 1), %1, %2, 0, 5)")
                    .arg(adresse)
                    .arg(a));
    const int bestellung = Db.Beleg("B", 2, QStringLiteral("901"), QStringLiteral("KUNDENLFDNR=%1").arg(lieferant));
    const int rechnung = Db.Beleg("A", 4, QStringLiteral("4712"), QStringLiteral("KUNDENLFDNR=%1").arg(kunde));
    const struct {
        const char *Name;
        int Beleg;
        const char *Frage;
        int Antwort;
        int Preis;
        int Spalte;
    } faelle[] = {
        {"supplier price declined", bestellung, "individuelle Lieferantenpreis", mrNo, 7, TAtrposGrid::spEPreis},
        {"supplier price taken", bestellung, "individuelle Lieferantenpreis", mrYes, 5, TAtrposGrid::spMenge},
        {"customer price declined", rechnung, "individuelle Kundenpreis", mrNo, 12, TAtrposGrid::spMenge},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        // Order and invoice open in different window classes, so both are cast to their common
        // base. Fenster opens only the fixture's own posting, hence the setup loading and edit
        // mode are repeated here.
        TfrmAtrBst *w = f.Beleg == bestellung ? static_cast<TfrmAtrBst *>(OeffneBestellung(f.Beleg))
                                              : static_cast<TfrmAtrBst *>(OeffneAuftrag(f.Beleg));
        ASSERT_TRUE(w);
        w->vstAtrpos->LoadSetupData();
        w->BelegEdit();
        TAPNode *zeile = w->APRoot()->AddAPChild(w->APRoot(), true);
        // The answer is queued before typing and tied to a part of the question's text. The check
        // for no remaining answers at the end proves that the question was really asked.
        Answers.Answer(f.Antwort, QLatin1String(f.Frage));
        ASSERT_TRUE(Eingeben(w, zeile, TAtrposGrid::spArtikelnr, QStringLiteral("P-1")));
        EXPECT_EQ(zeile->ARTIKELLFDNR, a);
        EXPECT_EQ(zeile->EPREIS, TBcd(f.Preis));
        EXPECT_EQ(w->vstAtrpos->FocusedNode(), zeile);
        EXPECT_EQ(w->vstAtrpos->FocusedColumn(), f.Spalte);
        EXPECT_EQ(Answers.Remaining(), 0);
        FensterSchliessen();
    }
}

TEST_F(ArtikelEingabe, AFurtherEANKeepsTheTypedCodeAndADescriptionFillsAnEmptyLongTextOnce)
{
    const int a = Db.Artikel(QStringLiteral("E-1"), QStringLiteral("EAN='4000000000017', BESTANDFUEHREN='N'"));
    Db.Exec(QStringLiteral("insert into ARTEAN (LFDNR, ARTIKELLFDNR, EAN) values (gen_id(GEN_LFDNR, 1), %1, "
                           "'4000000000024')")
                .arg(a));
    UserSetup().WriteBool(QStringLiteral("AtrArtNotExistsHinweis"), false);
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    TAPNode *ean = w->APRoot()->AddAPChild(w->APRoot(), true);
    ASSERT_TRUE(Eingeben(w, ean, TAtrposGrid::spEAN, QStringLiteral("4000000000024")));
    EXPECT_EQ(ean->ARTIKELLFDNR, a);
    // The position keeps the code that was typed, not the article's main code 4000000000017.
    EXPECT_EQ(ean->EAN, u"4000000000024");

    TAPNode *frei = w->APRoot()->AddAPChild(w->APRoot(), true);
    ASSERT_TRUE(Eingeben(w, frei, TAtrposGrid::spBezeichnung, QStringLiteral("Montage")));
    // The long text was empty, so the first description is copied into it and appears in the memo
    // as well. From then on it is no longer empty, and the next description changes only
    // BEZEICHNUNG.
    EXPECT_EQ(frei->TEXT, u"Montage");
    EXPECT_EQ(w->memText->toPlainText(), u"Montage");
    ASSERT_TRUE(Eingeben(w, frei, TAtrposGrid::spBezeichnung, QStringLiteral("Montage vor Ort")));
    EXPECT_EQ(frei->BEZEICHNUNG, u"Montage vor Ort");
    EXPECT_EQ(frei->TEXT, u"Montage") << "a second description leaves the long text";

    // A text line looks nothing up.
    TAPNode *text = w->APRoot()->AddAPChild(w->APRoot(), true);
    // The kind has to be set before typing, as it decides whether a lookup takes place. "E-1" does
    // exist as an article, so the missing link shows that none was made.
    text->NodeKind = TAPNodeKind::Text;
    ASSERT_TRUE(Eingeben(w, text, TAtrposGrid::spArtikelnr, QStringLiteral("E-1")));
    EXPECT_EQ(text->ARTIKELLFDNR, 0);
    EXPECT_EQ(text->ARTIKELNR, u"E-1");
}

// An invoice takes articles by number, by a further EAN code and from the
// list that drops down while typing; the sort command with the kept group
// settings puts a title before each group; one position goes; the saved
// ATRPOS rows are the tree's.
TEST_F(ArtikelEingabe, AnInvoiceEnteredSortedAndDeletedIsSavedAsItsTreeShowsIt)
{
    // The key is drawn first so that it can be returned and put into the articles' GRUPPELFDNR.
    // The code serves as the description too, so either one gives the title "Gruppe HOLZ".
    const auto gruppe = [this](const char *code) {
        const int lfdnr = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE, BEZEICHNUNG) values (%1, '%2', '%2')")
                    .arg(lfdnr)
                    .arg(QLatin1String(code)));
        return lfdnr;
    };
    const int holz = gruppe("HOLZ"), leim = gruppe("LEIM");
    const auto artikel = [this](const char *nr, int gruppeLfdnr) {
        return Db.Artikel(QLatin1String(nr),
                          QStringLiteral("VK1=5, BESTANDFUEHREN='N', GRUPPELFDNR=%1").arg(gruppeLfdnr));
    };
    const int leimArtikel = artikel("L-1", leim);
    const int balken = artikel("H-2", holz);
    artikel("DUEBEL-8", holz);
    Db.Exec(QStringLiteral("insert into ARTEAN (LFDNR, ARTIKELLFDNR, EAN) values (gen_id(GEN_LFDNR, 1), %1, "
                           "'4000000000024')")
                .arg(balken));
    // These kept settings have to be there before the sort dialog opens: sort by article group,
    // insert titles, and a title text whose placeholder is replaced by the group.
    UserSetup().WriteString(QStringLiteral("AtrSortAtrposSortierung"), QStringLiteral("AG"));
    UserSetup().WriteBool(QStringLiteral("AtrSortAtrposInsertTitle"), true);
    UserSetup().WriteString(QStringLiteral("AtrSortAtrposTitle"), QStringLiteral("Gruppe #Artikelgruppe"));
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    TAtrposGrid *grid = w->vstAtrpos;

    TAPNode *zeile = w->APRoot()->AddAPChild(w->APRoot(), true);
    ASSERT_TRUE(Eingeben(w, zeile, TAtrposGrid::spArtikelnr, QStringLiteral("l-1")));
    zeile = w->APRoot()->AddAPChild(w->APRoot(), true);
    ASSERT_TRUE(Eingeben(w, zeile, TAtrposGrid::spEAN, QStringLiteral("4000000000024")));
    zeile = w->APRoot()->AddAPChild(w->APRoot(), true);
    grid->FocusCell(zeile, TAtrposGrid::spArtikelnr);
    ASSERT_TRUE(grid->APEdit(zeile, TAtrposGrid::spArtikelnr, true, QString()));
    grid->comAP->setEditText(QStringLiteral("du"));
    ASSERT_EQ(Liste(w), QStringList{QStringLiteral("DUEBEL-8|Artikel DUEBEL-8")});
    // Choosing the row puts its number into the edit field in place of "du", so Enter finds an
    // exact article and no dialog is needed.
    grid->comAP->setCurrentIndex(0);
    QTest::keyClick(grid->comAP, Qt::Key_Return);

    // The dialog shows the kept settings; OK sorts.
    QTimer::singleShot(0, [] {
        if (auto *d = qobject_cast<TfrmAtrBstSortAtrpos *>(QApplication::activeModalWidget())) {
            if (d->rbtArtikelgruppe->isChecked() && d->cbxInsertTitle->isChecked())
                d->accept();
            else
                d->reject();
        }
    });
    w->actPosSortierenExecute();
    // "ALT" has no article and so no group: it comes first, without a title. HOLZ precedes LEIM,
    // and DUEBEL-8 precedes H-2 although it was entered later. Titles count as positions in the
    // new numbering by hundreds.
    const QStringList sortiert{"Pos 100 ALT", "Text 200  Gruppe HOLZ", "Pos 300 DUEBEL-8 Artikel DUEBEL-8",
                               "Pos 400 H-2 Artikel H-2", "Text 500  Gruppe LEIM", "Pos 600 L-1 Artikel L-1"};
    EXPECT_EQ(Baum(w), sortiert);

    // Sorting has moved and renumbered the positions, so the one to delete is found by its
    // article. The command acts on the focused position.
    for (TAPNode *n = w->APRoot()->FirstAPChild(); n; n = n->NextAP())
        if (n->ARTIKELLFDNR == leimArtikel)
            grid->FocusCell(n, TAtrposGrid::spArtikelnr);
    Answers.Answer(mrYes, QStringLiteral("Möchten Sie die Auftragsposition wirklich löschen?"));
    w->actPosDeleteExecute();
    w->DoPost();
    // Only the last entry, L-1, is gone; the title of its group stays even though the group is now
    // empty.
    EXPECT_EQ(Baum(w), sortiert.mid(0, 5));
    // Builds each saved row in the form Baum uses, so the two lists can be compared directly. The
    // coalesce calls are needed because one null would turn the whole concatenated string into
    // null.
    EXPECT_EQ(Db.Column(QStringLiteral("select ART || ' ' || POS || ' ' || coalesce(trim(ARTIKELNR), '') || ' ' || "
                                       "coalesce(trim(BEZEICHNUNG), '') from ATRPOS where AUFTRAGLFDNR=%1 order by POS")
                            .arg(Beleg)),
              Baum(w));
}

TEST_F(ArtikelEingabe, AnArticleOrderedFromTheArticleWindowFillsAndSavesTheNewOrdersFirstPosition)
{
    const int lieferant = Db.Adresse(QStringLiteral("L1"), QStringLiteral("L"));
    const int a = Db.Artikel(QStringLiteral("B-1"), QStringLiteral("EKPREIS=7, LIEFERANTLFDNR=%1").arg(lieferant));
    const int bestellung = Db.Beleg("B", 2, QStringLiteral("900"), QStringLiteral("KUNDENLFDNR=%1").arg(lieferant));
    TfrmTestBestellung *w = OeffneBestellung(bestellung);
    ASSERT_TRUE(w);
    // Neither edit mode nor saving is called from here: AddArtikel has to see to both, which the
    // row read back from ATRPOS below confirms.
    ASSERT_TRUE(w->AddArtikel(a));
    ASSERT_EQ(w->APRoot()->ChildCount(), 1);
    TAPNode *erste = Erste(w);
    EXPECT_TRUE(erste->isPosition());
    EXPECT_EQ(erste->ARTIKELLFDNR, a);
    // The article's purchase price; no individual price exists for this supplier, so no question
    // comes up and none is answered.
    EXPECT_EQ(erste->EPREIS, TBcd(7));
    EXPECT_EQ(Db.Column(QStringLiteral("select ART || ' ' || ARTIKELLFDNR from ATRPOS where AUFTRAGLFDNR=%1")
                            .arg(bestellung)),
              QStringList{QStringLiteral("Pos %1").arg(a)});
    EXPECT_EQ(w->vstAtrpos->FocusedNode(), erste);
    EXPECT_EQ(w->vstAtrpos->FocusedColumn(), int(TAtrposGrid::spArtikelnr));
}

} // namespace
