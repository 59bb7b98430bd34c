// "K&opieren" in the article window and its dialog: what a copy takes from
// the source with each choice (all fields, part list, customer and supplier
// prices, picture) and what it never takes (the further EAN codes, stock and
// turnover, the shop id), the new number typed in the dialog, the choices
// kept per user, and that leaving the dialog without OK leaves no article.

#include "artikelfenstertest.h"

#include "articles/artikelkopierenfrm.h"
#include "model/artikelobj.h"
#include "model/artnrgenerator.h"
#include "db/sqlgenerator.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

// Prepares an article S with nearly everything a copy could take, and an article 0 whose values
// differ from it. A result therefore tells where it came from: an EKPREIS of 10 is from the
// source, one of 7 from the template.
class ArtikelKopieren : public ArtikelFenster {
protected:
    void SetUp() override
    {
        ArtikelFenster::SetUp();
        Db.Artikel(QStringLiteral("0"), QStringLiteral("BEZEICHNUNG='Vorlage', EKPREIS=7, VK1=9, STEUERSATZ=' 1'"));
        const int gruppe = Db.NewLfdnr();
        Db.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE) values (%1, 'Werkzeug')").arg(gruppe));
        Lieferant = Db.Adresse(QStringLiteral("L1"), QStringLiteral("L"));
        Kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
        Quelle = Db.Artikel(QStringLiteral("S"),
                            QStringLiteral("BEZEICHNUNG='Säge', TEXT='lang', EAN='4006381333931', EKPREIS=10, "
                                           "EKMITTEL=9, VK1=15, VK2=14, STEUERSATZ=' 1', GRUPPELFDNR=%1, "
                                           "LIEFERANTLFDNR=%2, ERLOESKTO='8400', SHOPID='77', BESTAND=5, UMSATZ=100, "
                                           "BILD='png', BILDANZEIGE=50, ANGELEGTAM='2020-01-01', ANGELEGTVON='ALT'")
                                .arg(gruppe)
                                .arg(Lieferant));
        const int teil = Db.Artikel(QStringLiteral("T"));
        Db.Stuecklistenzeile(Quelle, teil, QStringLiteral("2"));
        // One price row for the customer and one for the supplier. They are alike except for
        // KUNLFRLFDNR, which alone decides which choice in the dialog covers them.
        for (const int adresse : {Kunde, Lieferant})
            Db.Exec(QStringLiteral("insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN, PREIS) values "
                                   "(%1, %2, %3, 1, 12)")
                        .arg(Db.NewLfdnr())
                        .arg(adresse)
                        .arg(Quelle));
        Db.Exec(QStringLiteral("insert into ARTEAN (LFDNR, ARTIKELLFDNR, EAN) values (%1, %2, '4006381333948')")
                    .arg(Db.NewLfdnr())
                    .arg(Quelle));
        // The generator is prepared first, so that it exists when its value is set. Set to 4710,
        // it hands out 4711 next, the number the tests look for.
        ArtnrGenerator()->PrepareGenerator();
        Db.Exec(QStringLiteral("set generator GEN_ARTNR to 4710"));
    }
    // "K&opieren" on the source's card; the dialog it opens.
    TfrmArtikelKopieren *Kopieren()
    {
        // Kept in the member so that the tests can check which article the window shows after the
        // dialog. If the card does not open, the result is null and the caller's ASSERT stops the
        // test.
        Fenster = Karte(Quelle);
        if (!Fenster)
            return nullptr;
        Fenster->actTBKopieren->trigger();
        return Offen<TfrmArtikelKopieren>();
    }
    // Sets all five choices each time, since the dialog remembers them per user and may open with
    // other ones.
    static void Waehle(TfrmArtikelKopieren &d, bool alle, bool stueckliste, bool kunden, bool lieferanten, bool bild)
    {
        d.cbxAlle->setChecked(alle);
        d.cbxStueckliste->setChecked(stueckliste);
        d.cbxKunPreise->setChecked(kunden);
        d.cbxLfrPreise->setChecked(lieferanten);
        d.cbxBild->setChecked(bild);
    }
    // Count is used here to fetch the LFDNR itself, not a number of rows; 0 means that there is no
    // article 4711. The trim is needed because numbers made of digits are stored with leading
    // blanks.
    int Neu() { return Db.Count(QStringLiteral("select LFDNR from ARTIKEL where trim(ARTIKELNR)='4711'")); }
    // Takes any SQL expression over the row, so that several columns can be joined and compared in
    // one go.
    QString Zeile(int lfdnr, const QString &ausdruck)
    {
        return Db.Value(QStringLiteral("select %1 from ARTIKEL where LFDNR=%2").arg(ausdruck).arg(lfdnr)).toString();
    }
    int Artikelzahl() { return Db.Count(QStringLiteral("select count(*) from ARTIKEL")); }

    int Quelle = 0, Kunde = 0, Lieferant = 0;
    // Within this class the name hides the Fenster<T>() used by the other tests, so the dialog is
    // looked up with Offen<T>() instead.
    TfrmArtikel *Fenster = nullptr;
};

} // namespace

TEST_F(ArtikelKopieren, WithEveryChoiceOffTheCopyHasTheTemplatesValues)
{
    TfrmArtikelKopieren *d = Kopieren();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->edtQuelleNr->text() + u'/' + d->edtQuelleBezeichnung->text() + u'/' + d->edtNeueNr->text(),
              u"S/Säge/4711");
    Waehle(*d, false, false, false, false, false);
    d->cbxAufruf->setChecked(true);
    d->btnOk->click();
    const int neu = Neu();
    ASSERT_NE(neu, 0);
    // The values are the template's, not the source's: EKPREIS is 7.00 and not 10. SetUp gives the
    // template no EKMITTEL, and the copy's is expected to equal its EKPREIS.
    EXPECT_EQ(Zeile(neu, QStringLiteral("BEZEICHNUNG || '/' || cast(EKPREIS as numeric(9,2)) || '/' || "
                                        "cast(EKMITTEL as numeric(9,2)) || '/' || cast(BESTAND as integer) || '/' || "
                                        "iif(BILD is null, 'ohne', 'Bild') || '/' || iif(coalesce(EAN, '') = '', '-', EAN)")),
              u"Vorlage/7.00/7.00/0/ohne/-");
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSTLST where OARTIKELLFDNR=%1").arg(neu)), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKELPREISE where ARTIKELLFDNR=%1").arg(neu)), 0);
    // "Neu &erstellten Artikel aufrufen": the window shows the copy.
    EXPECT_EQ(Fenster->GetArtikelLfdnr(), neu);
}

TEST_F(ArtikelKopieren, AllFieldsWithPartListPictureAndSupplierPrices)
{
    TfrmArtikelKopieren *d = Kopieren();
    ASSERT_TRUE(d);
    // Only the customer prices are left out, so the price rows show whether the two kinds are told
    // apart.
    Waehle(*d, true, true, false, true, true);
    d->cbxAufruf->setChecked(false);
    d->btnOk->click();
    const int neu = Neu();
    ASSERT_NE(neu, 0);
    // SHOPID 77, BESTAND 5 and UMSATZ 100 must not come along, and EKMITTEL is the EKPREIS of
    // 10.00, not the source's 9. A NULL in any part would make the whole joined text NULL, hence
    // the coalesce for SHOPID.
    EXPECT_EQ(Zeile(neu, QStringLiteral("BEZEICHNUNG || '/' || TEXT || '/' || EAN || '/' || cast(EKPREIS as "
                                        "numeric(9,2)) || '/' || cast(VK2 as numeric(9,2)) || '/' || GRUPPELFDNR || "
                                        "'/' || ERLOESKTO || '/' || iif(coalesce(SHOPID, '') = '', '-', SHOPID) || '/' || cast(BESTAND as "
                                        "integer) || '/' || cast(UMSATZ as integer) || '/' || cast(EKMITTEL as "
                                        "numeric(9,2)) || '/' || cast(BILD as varchar(10)) || '/' || BILDANZEIGE || '/' || "
                                        "ANGELEGTVON")),
              QStringLiteral("Säge/lang/4006381333931/10.00/14.00/%1/8400/-/0/0/10.00/png/50/TST")
                  .arg(Zeile(Quelle, QStringLiteral("GRUPPELFDNR"))));
    EXPECT_EQ(Zeile(neu, QStringLiteral("LIEFERANTLFDNR")).toInt(), Lieferant);
    // The source was created in 2020, so any other year shows that the copy got a creation date of
    // its own.
    EXPECT_NE(Zeile(neu, QStringLiteral("extract(year from ANGELEGTAM)")), u"2020");
    // The EAN in the article row was copied above, but the further one in ARTEAN must stay with
    // the source alone.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTEAN where ARTIKELLFDNR=%1").arg(neu)), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSTLST where OARTIKELLFDNR=%1 and MENGE=2").arg(neu)), 1);
    EXPECT_EQ(Db.Column(QStringLiteral("select KUNLFRLFDNR from ARTIKELPREISE where ARTIKELLFDNR=%1").arg(neu)),
              QStringList{QString::number(Lieferant)});
    // The source keeps what it had; the window shows it again.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKELPREISE where ARTIKELLFDNR=%1").arg(Quelle)), 2);
    EXPECT_EQ(Fenster->GetArtikelLfdnr(), Quelle);
    // The choices are the user's next time.
    EXPECT_TRUE(UserSetup().ReadBoolDef(QStringLiteral("ArtCopyBild"), false));
    // The default passed is the opposite of what is expected, so a choice that was not stored
    // fails the check.
    EXPECT_FALSE(UserSetup().ReadBoolDef(QStringLiteral("ArtCopyKunPreis"), true));
    EXPECT_FALSE(UserSetup().ReadBoolDef(QStringLiteral("ArtCopyAufruf"), true));
}

TEST_F(ArtikelKopieren, TheNewNumberTypedInTheDialog)
{
    TfrmArtikelKopieren *d = Kopieren();
    ASSERT_TRUE(d);
    // The copy already exists while the dialog is open, and the window behind it stands on that
    // row. Each number typed below can therefore be read from the database at once.
    const int neu = Fenster->GetArtikelLfdnr();
    Answers.Answer(mrOk, QStringLiteral("Die Artikelnr S gibt es schon."));
    // The leading blank does not make this a new number: it still counts as S, is refused, and the
    // edit goes back to 4711.
    Tippe(d->edtNeueNr, QStringLiteral(" S"));
    EXPECT_EQ(d->edtNeueNr->text(), u"4711");
    EXPECT_EQ(Zeile(neu, QStringLiteral("trim(ARTIKELNR)")), u"4711");

    // Digits only are right-aligned to the column.
    Tippe(d->edtNeueNr, QStringLiteral("12"));
    // Read without trim, as the leading blanks are what the next check is about.
    const QString rechts = Zeile(neu, QStringLiteral("ARTIKELNR"));
    EXPECT_TRUE(rechts.startsWith(u' ') && rechts.trimmed() == u"12") << rechts.toStdString();
    // An empty number is not taken over; the row keeps 12.
    Tippe(d->edtNeueNr, QString());
    EXPECT_EQ(Zeile(neu, QStringLiteral("trim(ARTIKELNR)")), u"12");

    // Any other failure is shown, and the number that is stored stays.
    Answers.Answer(mrOk);
    Tippe(d->edtNeueNr, QStringLiteral("ZU-LANGE-NUMMER-1234"));
    EXPECT_EQ(d->edtNeueNr->text(), u"12");
    EXPECT_EQ(Zeile(neu, QStringLiteral("trim(ARTIKELNR)")), u"12");

    // Switched on while the dialog is open and effective for the next number: neu-1 is stored as
    // NEU-1. The comparison is untrimmed, so it also shows that a number with letters gets no
    // leading blanks.
    SysSetup().WriteBool(QStringLiteral("ArtNrGross"), true);
    Tippe(d->edtNeueNr, QStringLiteral("neu-1"));
    EXPECT_EQ(Zeile(neu, QStringLiteral("ARTIKELNR")), u"NEU-1");
    SysSetup().WriteBool(QStringLiteral("ArtNrGross"), false);
    d->btnAbbruch->click();
}

TEST_F(ArtikelKopieren, LeavingWithoutOkLeavesNoArticle)
{
    const int vorher = Artikelzahl();
    // The button and the closing of the window are separate ways out, and both must remove the
    // row.
    for (const bool perKnopf : {true, false}) {
        SCOPED_TRACE(perKnopf ? "Abbruch" : "closed");
        TfrmArtikelKopieren *d = Kopieren();
        ASSERT_TRUE(d);
        // The row is written as soon as the dialog opens, which is why leaving has to delete it
        // again.
        EXPECT_EQ(Artikelzahl(), vorher + 1);
        // Becomes null if closing deletes the dialog, so the check below holds for a deleted
        // dialog as well as for a hidden one.
        QPointer<TfrmArtikelKopieren> offen(d);
        if (perKnopf)
            d->btnAbbruch->click();
        else
            d->close();
        EXPECT_FALSE(offen && offen->isVisible());
        EXPECT_EQ(Artikelzahl(), vorher);
        EXPECT_EQ(Fenster->GetArtikelLfdnr(), Quelle);
        // The second round opens its own card, so nothing of the first may stay open.
        FensterSchliessen();
    }
}
