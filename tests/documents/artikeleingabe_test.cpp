// Article entry in the positions of the document editor on the posting's
// company: a typed number, EAN or description looked up, the typing-time
// lists and their status texts, the not-found dialog's answers with a
// recording article window, and the article ordered from the article
// window, each checked on the tree and, once saved, on ATRPOS.

#include "atrbstsupport.h"

#include "base/verove.h"
#include "documents/artnotfoundfrm.h"
#include "documents/atrposgrid.h"
#include "forms/zndbedits.h"
#include "forms/znstatusbar.h"
#include "posting/atrpostree.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace {

class ArtikelEingabe : public AtrBstTest {
protected:
    void SetUp() override
    {
        AtrBstTest::SetUp();
        MainStatusPanel() = &Status;
        Beleg = Db.Beleg("A", 4, QStringLiteral("4711"));
        Db.Exec(QStringLiteral("insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ART, ARTIKELNR, MENGE, EPREIS, GPREIS, "
                               "STEUERSATZ) values (gen_id(GEN_LFDNR, 1), %1, 100, 'Pos', 'ALT', 0, 0, 0, ' 1')")
                    .arg(Beleg));
    }
    void TearDown() override
    {
        MainStatusPanel() = nullptr;
        AtrBstTest::TearDown();
    }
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
    TAPNode *Erste(TfrmAtrBst *w) { return w->APRoot()->FirstAPChild(); }
    // The text typed into the cell and ended with Enter; true when the edit ended.
    static bool Eingeben(TfrmAtrBst *w, TAPNode *node, int spalte, const QString &text)
    {
        w->vstAtrpos->FocusCell(node, spalte);
        if (!w->vstAtrpos->APEdit(node, spalte, true, QString()))
            return false;
        w->vstAtrpos->comAP->setEditText(text);
        QTest::keyClick(w->vstAtrpos->comAP, Qt::Key_Return);
        return !w->vstAtrpos->Editing();
    }
    // The not-found dialog, when it shows, is answered by its button.
    void Antworte(int antwort)
    {
        QTimer::singleShot(0, [this, antwort] {
            auto *d = qobject_cast<TfrmArtnotfound *>(QApplication::activeModalWidget());
            if (!d)
                return;
            Dialoge << d->lblText->text();
            ButtonsSichtbar = d->btnAnlegen->isVisible();
            QAbstractButton *knoepfe[] = {d->btnOK, d->btnAnlegen, d->btnArtikelliste, d->btnAbbruch};
            knoepfe[antwort]->click();
        });
    }
    QStringList Liste(TfrmAtrBst *w)
    {
        QStringList texte;
        const QAbstractItemModel *m = w->vstAtrpos->comAP->model();
        for (int i = 0; i < m->rowCount(); ++i)
            texte << m->index(i, 0).data().toString() + u'|' + m->index(i, 1).data().toString();
        return texte;
    }
    void SetzeBenutzer(const QString &key, const QString &wert) { UserSetup().WriteString(key, wert); }

    QLabel Status;
    int Beleg = 0;
    QStringList Dialoge;
    bool ButtonsSichtbar = false;
};

TEST_F(ArtikelEingabe, ANumberFindsItsArticleInAnyCaseElseTheFreePositionKeepsItRightAligned)
{
    const int a = Db.Artikel(QStringLiteral("AB-1"), QStringLiteral("VK1=12, BESTANDFUEHREN='N'"));
    UserSetup().WriteBool(QStringLiteral("AtrArtNotExistsHinweis"), false);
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
        EXPECT_EQ(frei->ARTIKELNR, NumRight(QStringLiteral("123"), w->vstAtrpos->MaxLength(TAtrposGrid::spArtikelnr)));
        EXPECT_GT(frei->ARTIKELNR.size(), 3);
        EXPECT_EQ(frei->ARTIKELLFDNR, 0);
        EXPECT_EQ(Status.text(), u"Artikelnummer nicht im Artikelstamm vorhanden!");
        ASSERT_TRUE(Eingeben(w, frei, TAtrposGrid::spArtikelnr, QStringLiteral("xy-9")));
        EXPECT_EQ(frei->ARTIKELNR, gross ? u"XY-9" : u"xy-9") << "only the free number's case differs";
        FensterSchliessen();
    }
}

TEST_F(ArtikelEingabe, TheTypingTimeListShowsOnlyUpToTheMaximumAndEnterThenAsksTheNotFoundDialog)
{
    for (int i = 0; i < 60; ++i)
        Db.Artikel(QStringLiteral("10%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("BESTANDFUEHREN='N'"));
    TfrmTestAuftrag *w = Fenster();
    ASSERT_TRUE(w);
    TAtrposGrid *grid = w->vstAtrpos;
    ASSERT_TRUE(grid->APEdit(Erste(w), TAtrposGrid::spArtikelnr, true, QString()));
    grid->comAP->setEditText(QStringLiteral("10"));
    EXPECT_EQ(Status.text(), u"Es wurden 60 Artikel gefunden, die mit \"10\" anfangen. Liste erscheint erst bei "
                             u"maximal 50 Artikel");
    EXPECT_TRUE(Liste(w).isEmpty());

    // No exact hit: the dialog; "Abbruch" gives the position its old number back.
    Antworte(TfrmArtnotfound::antAbbruch);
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
    Status.clear();
    grid->comAP->setEditText(QStringLiteral("1053"));
    EXPECT_EQ(Liste(w), zehn);
    EXPECT_TRUE(Status.text().isEmpty());
    // Picking an item puts its number into the cell; Enter takes the article.
    grid->comAP->setEditText(QStringLiteral("1057"));
    QTest::keyClick(grid->comAP, Qt::Key_Return);
    EXPECT_EQ(Erste(w)->ARTIKELNR, u"1057");
    EXPECT_NE(Erste(w)->ARTIKELLFDNR, 0);

    // Threshold 0: no list while typing.
    FensterSchliessen();
    UserSetup().WriteInteger(QStringLiteral("AtrArtnrsuche"), 0);
    w = Fenster();
    ASSERT_TRUE(w->vstAtrpos->APEdit(Erste(w), TAtrposGrid::spArtikelnr, true, QString()));
    w->vstAtrpos->comAP->setEditText(QStringLiteral("105"));
    EXPECT_TRUE(Liste(w).isEmpty());
}

TEST_F(ArtikelEingabe, TheNotFoundAnswersMakeAFreePositionCallTheArticleWindowOrRestore)
{
    TfrmStandInArtikel *artikel = ArtikelFenster();
    ASSERT_TRUE(artikel);
    const struct {
        int Antwort;
        const char *Nummer;
        qint64 Ziel; // 0: none
        const char *Aufruf;
    } faelle[] = {{TfrmArtnotfound::antOK, "NEU-1", 0, ""},
                  {TfrmArtnotfound::antAnlegen, "NEU-1", 1, "Neu NEU-1"},
                  {TfrmArtnotfound::antArtikelliste, "NEU-1", 1, "Suche NEU-1"},
                  {TfrmArtnotfound::antAbbruch, "ALT", 0, ""}};
    for (const auto &f : faelle) {
        // Closing a window in selection mode saves its positions: each case starts from "ALT".
        Db.Exec(QStringLiteral("update ATRPOS set ARTIKELNR='ALT' where AUFTRAGLFDNR=%1").arg(Beleg));
        TfrmTestAuftrag *w = Fenster();
        ASSERT_TRUE(w);
        artikel->Aufrufe.clear();
        Antworte(f.Antwort);
        ASSERT_TRUE(Eingeben(w, Erste(w), TAtrposGrid::spArtikelnr, QStringLiteral("NEU-1")));
        EXPECT_TRUE(ButtonsSichtbar) << "the article window is part of the program";
        EXPECT_EQ(Erste(w)->ARTIKELNR, QLatin1String(f.Nummer)) << f.Antwort;
        EXPECT_EQ(Erste(w)->ARTIKELLFDNR, 0);
        EXPECT_EQ(artikel->Aufrufe.join(u','), QLatin1String(f.Aufruf)) << f.Antwort;
        FensterSchliessen();
        artikel = ArtikelFenster();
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
    EXPECT_EQ(ean->EAN, u"4000000000024");

    TAPNode *frei = w->APRoot()->AddAPChild(w->APRoot(), true);
    ASSERT_TRUE(Eingeben(w, frei, TAtrposGrid::spBezeichnung, QStringLiteral("Montage")));
    EXPECT_EQ(frei->TEXT, u"Montage");
    EXPECT_EQ(w->memText->toPlainText(), u"Montage");
    ASSERT_TRUE(Eingeben(w, frei, TAtrposGrid::spBezeichnung, QStringLiteral("Montage vor Ort")));
    EXPECT_EQ(frei->BEZEICHNUNG, u"Montage vor Ort");
    EXPECT_EQ(frei->TEXT, u"Montage") << "a second description leaves the long text";

    // A text line looks nothing up.
    TAPNode *text = w->APRoot()->AddAPChild(w->APRoot(), true);
    text->NodeKind = TAPNodeKind::Text;
    ASSERT_TRUE(Eingeben(w, text, TAtrposGrid::spArtikelnr, QStringLiteral("E-1")));
    EXPECT_EQ(text->ARTIKELLFDNR, 0);
    EXPECT_EQ(text->ARTIKELNR, u"E-1");
}

TEST_F(ArtikelEingabe, AnArticleOrderedFromTheArticleWindowFillsAndSavesTheNewOrdersFirstPosition)
{
    const int lieferant = Db.Adresse(QStringLiteral("L1"), QStringLiteral("L"));
    const int a = Db.Artikel(QStringLiteral("B-1"), QStringLiteral("EKPREIS=7, LIEFERANTLFDNR=%1").arg(lieferant));
    const int bestellung = Db.Beleg("B", 2, QStringLiteral("900"), QStringLiteral("KUNDENLFDNR=%1").arg(lieferant));
    TfrmTestBestellung *w = OeffneBestellung(bestellung);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->AddArtikel(a));
    ASSERT_EQ(w->APRoot()->ChildCount(), 1);
    TAPNode *erste = Erste(w);
    EXPECT_TRUE(erste->isPosition());
    EXPECT_EQ(erste->ARTIKELLFDNR, a);
    EXPECT_EQ(erste->EPREIS, TBcd(7));
    EXPECT_EQ(Db.Column(QStringLiteral("select ART || ' ' || ARTIKELLFDNR from ATRPOS where AUFTRAGLFDNR=%1")
                            .arg(bestellung)),
              QStringList{QStringLiteral("Pos %1").arg(a)});
    EXPECT_EQ(w->vstAtrpos->FocusedNode(), erste);
    EXPECT_EQ(w->vstAtrpos->FocusedColumn(), int(TAtrposGrid::spArtikelnr));
}

} // namespace
