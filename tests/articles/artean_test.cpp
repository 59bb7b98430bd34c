// The further EAN codes of an article: the window opened from the card's
// "EAN" button, the entry dialog's walk over its lines (stored, empty,
// existing and failing lines, the question after another error), the
// check-digit status, and a change to a blank text or to another article's code.

#include "artikelfenstertest.h"

#include "articles/arteanfrm.h"
#include "articles/arteangenfrm.h"
#include "model/btobj.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

class ArtEANFenster : public ArtikelFenster {
protected:
    void SetUp() override
    {
        ArtikelFenster::SetUp();
        Artikel = Db.Artikel(QStringLiteral("A"));
        Anderer = Db.Artikel(QStringLiteral("B"));
        Db.Exec(QStringLiteral("insert into ARTEAN (LFDNR, ARTIKELLFDNR, EAN) values (%1, %2, '4006381333948')")
                    .arg(Db.NewLfdnr())
                    .arg(Anderer));
    }
    // The window as the card's "EAN" button opens it.
    TfrmArtEAN *Fenster()
    {
        TfrmArtikel *karte = Karte(Artikel);
        if (!karte)
            return nullptr;
        auto *knopf = karte->findChild<QToolButton *>(QStringLiteral("btnEAN"));
        if (!knopf)
            return nullptr;
        knopf->click();
        return Offen<TfrmArtEAN>();
    }
    // The codes of the article with their status, as the window lists them.
    static QStringList Codes(TfrmArtEAN &w)
    {
        QStringList codes;
        TArtEAN &c = w.Codes();
        for (c.First(); !c.Eof(); c.Next())
            codes << c.Get_EAN() + u' ' + c.Get_clcSTATUS();
        return codes;
    }

    int Artikel = 0, Anderer = 0;
};

} // namespace

TEST_F(ArtEANFenster, TheEntryStoresEachCodeOnceAndKeepsTheLinesThatFailed)
{
    TfrmArtEAN *w = Fenster();
    ASSERT_TRUE(w);
    EXPECT_TRUE(Codes(*w).isEmpty());
    w->actTBNew->trigger();
    auto *d = Offen<TfrmArtEANGen>();
    ASSERT_TRUE(d);
    // A wrong check digit is stored and shown as "Fehler"; a code of another article fails silently.
    d->memEAN->setPlainText(QStringLiteral("4006381333931\n\n 4006381333931\n4006381333932\n4006381333948"));
    Answers.Answer(mrOk, QStringLiteral("2 Nummern konnten nicht gespeichert werden."));
    EXPECT_EQ(d->Ok(), 2);
    EXPECT_EQ(d->memEAN->toPlainText(), u" 4006381333931\n4006381333948");
    EXPECT_EQ(Codes(*w), QStringList({QStringLiteral("4006381333931 OK"), QStringLiteral("4006381333932 Fehler")}));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTEAN where ARTIKELLFDNR=%1").arg(Artikel)), 2);

    // Everything stored: the dialog closes.
    QPointer<TfrmArtEANGen> offen(d);
    d->memEAN->setPlainText(QStringLiteral("4012345678901\n"));
    EXPECT_EQ(d->Ok(), 0);
    EXPECT_FALSE(offen && offen->isVisible());
}

TEST_F(ArtEANFenster, AnotherErrorAsksWhetherToGoOn)
{
    TfrmArtEAN *w = Fenster();
    ASSERT_TRUE(w);
    const QString zuLang = QStringLiteral("1234567890123456789012345678901");
    for (const int antwort : {mrNo, mrYes}) {
        w->actTBNew->trigger();
        auto *d = Offen<TfrmArtEANGen>();
        ASSERT_TRUE(d);
        d->memEAN->setPlainText(zuLang + QStringLiteral("\n4012345678901"));
        Answers.Answer(antwort, QStringLiteral("Beim Speichern in ein Fehler aufgetreten:"))
            .Answer(mrOk, QStringLiteral("1 Nummern konnten nicht gespeichert werden."));
        EXPECT_EQ(d->Ok(), 1);
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTEAN where EAN='4012345678901'")),
                  antwort == mrYes ? 1 : 0);
        EXPECT_EQ(d->memEAN->toPlainText(), antwort == mrYes ? zuLang : zuLang + QStringLiteral("\n4012345678901"));
        d->close();
    }
}

TEST_F(ArtEANFenster, ChangingACode)
{
    Db.Exec(QStringLiteral("insert into ARTEAN (LFDNR, ARTIKELLFDNR, EAN) values (%1, %2, '4006381333931')")
                .arg(Db.NewLfdnr())
                .arg(Artikel));
    TfrmArtEAN *w = Fenster();
    ASSERT_TRUE(w);
    Answers.AnswerInput(QStringLiteral("   "), QStringLiteral("EAN"));
    w->actTBChange->trigger();
    Answers.AnswerInput(QStringLiteral("4006381333948"), QStringLiteral("EAN"))
        .Answer(mrOk, QStringLiteral("Der EAN-Code \"4006381333948\" ist bereits vergeben."));
    w->actTBChange->trigger();
    EXPECT_EQ(Codes(*w), QStringList{QStringLiteral("4006381333931 OK")});
    Answers.AnswerInput(QStringLiteral(" 4012345678901 "), QStringLiteral("EAN"));
    w->actTBChange->trigger();
    EXPECT_EQ(Db.Column(QStringLiteral("select EAN from ARTEAN where ARTIKELLFDNR=%1").arg(Artikel)),
              QStringList{QStringLiteral("4012345678901")});
}

TEST_F(ArtEANFenster, AMissingArticleClosesTheWindow)
{
    auto *w = GetMDIForm<TfrmArtEAN>(nullptr, 0, 999999, false);
    ASSERT_TRUE(w);
    QPointer<TfrmArtEAN> offen(w);
    QCoreApplication::processEvents();
    EXPECT_FALSE(offen && offen->isVisible());
}
