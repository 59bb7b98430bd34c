// The article object's own part: numbering of new articles, the template
// article, the search items and links of its lists, and the deletion of an
// article with everything that hangs on it. Rows are checked by SQL.

#include "articledb.h"

#include "base/verove.h"
#include "model/articleerrors.h"
#include "model/artnrgenerator.h"
#include "model/btobj.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so each starts on its own database and may count
// rows or set the number range without regard to the others.
class ArtikelObject : public ::testing::Test {
protected:
    // The range is created on its first use; the next number is value + 1.
    void SetGenerator(int value)
    {
        // Must come first: "set generator" fails on a generator that does not exist yet.
        ArtnrGenerator()->PrepareGenerator();
        Db.Exec(QStringLiteral("set generator GEN_ARTNR to %1").arg(value));
    }

    // Runs the list with the filters and links set at that moment and keeps its order. Numbers are
    // trimmed, so "   A12B" is returned as "A12B"; padding has to be checked on the field itself.
    // The object is left at the end of the list.
    QStringList Nummern(TArtikel &artikel)
    {
        QStringList nummern;
        for (artikel.Open(); !artikel.Eof(); artikel.Next())
            nummern << artikel.Get_ARTIKELNR().trimmed();
        return nummern;
    }

    TArticleDatabase Db;
};

} // namespace

TEST_F(ArtikelObject, NewNumbersAreRightAlignedAndATakenNumberIsSkipped)
{
    SetGenerator(1233);
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    artikel->OpenEmpty();
    // The row is written by this call, not by the later Post: the object is already back in edit
    // and the number can be read by SQL.
    artikel->InsertWithArtikelnr(false);
    EXPECT_EQ(artikel->State(), TDataSetState::dsEdit);
    const QString first = QStringLiteral("           1234"); // eleven blanks, the field's 15 characters
    EXPECT_EQ(artikel->Get_ARTIKELNR(), first);
    EXPECT_EQ(Db.ArtikelValue(artikel->Get_LFDNR(), QStringLiteral("ARTIKELNR")).toString(), first);
    artikel->Post();

    // Inserted by SQL, so the range does not move and still stands at 1234. The next draw gives
    // 1235, which is taken, and the one after it gives 1236.
    Db.Artikel(NumRight(QStringLiteral("1235"), 15));
    TZNObjHandle<TQArtikel> second = TQArtikel::GetObjHandle();
    second->OpenEmpty();
    second->InsertWithArtikelnr(false);
    EXPECT_EQ(second->Get_ARTIKELNR(), NumRight(QStringLiteral("1236"), 15));
    second->Post();
}

TEST_F(ArtikelObject, ARangeWithoutAFreeNumberIsReported)
{
    QString script;
    // Occupies as many numbers in a row as the object tries before it gives up. With a limit of 10
    // these would be 501 to 510, and a range set to 500 would meet only taken numbers.
    for (int nummer = 501; nummer <= 500 + TArtikel::MaxArtikelnrVersuche; ++nummer)
        script += QStringLiteral("insert into ARTIKEL (LFDNR, ARTIKELNR) values (gen_id(GEN_LFDNR, 1), '%1');")
                      .arg(NumRight(QString::number(nummer), 15));
    Db.Exec(script);
    SetGenerator(500);
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    artikel->OpenEmpty();
    artikel->Insert();
    artikel->Set_BEZEICHNUNG(QStringLiteral("ohne Nummer"));
    EXPECT_THROW(artikel->WriteUniqueArtikelnr(), ENoFreeArticleNumber);
    // The failure leaves the record in insert with its fields, and no row is written, so the same
    // object can try again below.
    EXPECT_EQ(artikel->State(), TDataSetState::dsInsert);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKEL where BEZEICHNUNG = 'ohne Nummer'")), 0);
    // The next number is free again.
    artikel->WriteUniqueArtikelnr();
    // The failed call used up its draws and the generator does not go back. With a limit of 10 it
    // stands at 510, so the second call gets 511.
    EXPECT_EQ(artikel->Get_ARTIKELNR().trimmed(), QString::number(501 + TArtikel::MaxArtikelnrVersuche));
}

TEST_F(ArtikelObject, TheTemplateIsCopiedWithoutItsIdentityAndHistory)
{
    // The template is the article numbered "0". Its values differ from what a new article would
    // have by itself, for example tax key " 2" against the default " 1", so a copied column can be
    // told from one left at its default.
    const int vorlage = Db.Artikel(
        QStringLiteral("0"),
        QStringLiteral("BEZEICHNUNG='Vorlage', TEXT='Text der Vorlage', VK1=9.99, EKPREIS=5, STEUERSATZ=' 2', "
                       "MENGENEINHEIT='Stk', BESTAND=7, RESERVIERT=2, BESTELLT=3, UMSATZ=100, UMSATZMENGE=10, "
                       "LETZTERVERKAUF='2025-01-02', BESTANDDATUM='2025-01-03', EAN='4006381333931', SHOPID='S-7', "
                       "ANGELEGTVON='XYZ', ANGELEGTAM='2020-01-01 12:00:00', BESTANDFUEHREN='J'"));
    SetGenerator(41);
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    artikel->OpenEmpty();
    artikel->InsertWithArtikelnr(true);
    artikel->Post();
    const int neu = artikel->Get_LFDNR();
    ASSERT_NE(neu, vorlage);
    // A NULL column reads as an empty string here, so the EAN and SHOPID checks below accept both.
    auto text = [&](const char *column) { return Db.ArtikelValue(neu, QLatin1String(column)).toString(); };
    EXPECT_EQ(text("ARTIKELNR").trimmed(), QStringLiteral("42"));
    EXPECT_EQ(text("ANGELEGTVON"), QStringLiteral("TST"));
    EXPECT_NE(Db.DateTime(QStringLiteral("select ANGELEGTAM from ARTIKEL where LFDNR = %1").arg(neu)).date(),
              QDate(2020, 1, 1));
    EXPECT_EQ(text("BEZEICHNUNG"), QStringLiteral("Vorlage"));
    EXPECT_EQ(text("TEXT"), QStringLiteral("Text der Vorlage"));
    EXPECT_EQ(text("STEUERSATZ"), QStringLiteral(" 2"));
    EXPECT_EQ(text("MENGENEINHEIT"), QStringLiteral("Stk"));
    EXPECT_EQ(text("BESTANDFUEHREN"), QStringLiteral("J"));
    EXPECT_EQ(Db.ArtikelDecimal(neu, QStringLiteral("VK1")), TBcd::Parse(QStringLiteral("9.99")));
    // ArtikelDecimal reads NULL as 0, so these checks hold for either; the template's 7, 2, 3, 100
    // and 10 must not come through.
    for (const char *column : {"BESTAND", "RESERVIERT", "BESTELLT", "UMSATZ", "UMSATZMENGE"})
        EXPECT_EQ(Db.ArtikelDecimal(neu, QLatin1String(column)), TBcd()) << column;
    // Tested for validity, not as text: the date columns have to be NULL.
    for (const char *column : {"LETZTERVERKAUF", "BESTANDDATUM"})
        EXPECT_FALSE(Db.ArtikelValue(neu, QLatin1String(column)).isValid()) << column;
    EXPECT_EQ(text("EAN"), QString());
    EXPECT_EQ(text("SHOPID"), QString());

    // Without a template only the defaults.
    Db.Exec(QStringLiteral("delete from ARTIKEL where LFDNR = %1").arg(vorlage));
    artikel->Insert();
    // With article "0" deleted there is nothing to copy. The call returns 0 and the record keeps
    // its insert defaults. The Cancel below drops it unwritten.
    EXPECT_EQ(artikel->CopyNumberZero(), 0);
    EXPECT_EQ(artikel->Get_BEZEICHNUNG(), QString());
    EXPECT_EQ(artikel->Get_STEUERSATZ(), QStringLiteral(" 1"));
    artikel->Cancel();
}

TEST_F(ArtikelObject, SearchItemsAndLinksOfTheList)
{
    const int gruppe = Db.NewLfdnr();
    Db.Exec(QStringLiteral("insert into ARTGRUP (LFDNR, GRUPPE) values (%1, 'Schrauben')").arg(gruppe));
    const int lieferant = Db.Adresse(QStringLiteral("L1"), QStringLiteral("L"));
    const int lager = Db.Lager(QStringLiteral("Hauptlager"));
    // Only A12 has the group, the supplier and a stock row, so the filters on these must give A12
    // alone. The other two articles show that a filter really narrows the list.
    const int a12 = Db.Artikel(QStringLiteral("A12"), QStringLiteral("GRUPPELFDNR=%1, LIEFERANTLFDNR=%2, "
                                                                      "BEZEICHNUNG='Holzschraube'")
                                                          .arg(gruppe)
                                                          .arg(lieferant));
    // The leading blanks are stored. They matter for the order of the list but not for the number
    // search.
    Db.Artikel(QStringLiteral("   A12B"), QStringLiteral("BEZEICHNUNG='Dübel'"));
    Db.Artikel(QStringLiteral("B7"), QStringLiteral("BEZEICHNUNG='Mutter'"));
    Db.Exec(QStringLiteral("insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND) values (%1, %2, %3, 4)")
                .arg(Db.NewLfdnr())
                .arg(a12)
                .arg(lager));

    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    // Blanks around the value and its case are ignored: "  a12 " finds "A12". The default kind
    // compares the whole number, so "A12B" stays out.
    artikel->Set_FltArtikelnr(QStringLiteral("  a12 "));
    EXPECT_EQ(Nummern(*artikel), QStringList{QStringLiteral("A12")});
    artikel->Set_Filterart(1); // starting with; the list runs by ARTIKELNR, whose blanks come first
    EXPECT_EQ(Nummern(*artikel), (QStringList{QStringLiteral("A12B"), QStringLiteral("A12")}));

    // Takes off the number search; otherwise the conditions would add up.
    artikel->InitFilter();
    artikel->Set_FltGruppe(QStringLiteral("schrauben"));
    EXPECT_EQ(Nummern(*artikel), QStringList{QStringLiteral("A12")});
    artikel->InitFilter();
    artikel->Set_Filterart(2); // containing, "%" in the value
    artikel->Set_FltBezeichnung(QStringLiteral("%schr%"));
    EXPECT_EQ(Nummern(*artikel), QStringList{QStringLiteral("A12")});

    artikel->InitFilter();
    artikel->Set_FltInLagerBestand(true);
    EXPECT_EQ(Nummern(*artikel), QStringList{QStringLiteral("A12")});
    artikel->InitFilter();
    EXPECT_EQ(Nummern(*artikel).size(), 3);

    TZNObjHandle<TLieferant> lieferanten = TLieferant::GetObjHandle();
    ASSERT_TRUE(lieferanten->OpenLfdnr(lieferant));
    // The link limits the list to the supplier on which the linked object stands. The object is
    // passed as a plain pointer, and its handle lives until the link is taken off.
    artikel->Set_LinkLieferant(lieferanten.get());
    EXPECT_EQ(Nummern(*artikel), QStringList{QStringLiteral("A12")});
    artikel->Set_FltLieferantLfdnr(lieferant); // the item and the link together
    EXPECT_EQ(Nummern(*artikel), QStringList{QStringLiteral("A12")});
    // The link is removed with null and the search item by InitFilter. With both gone the three
    // articles are listed again.
    artikel->Set_LinkLieferant(nullptr);
    artikel->InitFilter();
    EXPECT_EQ(Nummern(*artikel).size(), 3);
}

TEST_F(ArtikelObject, DeletingAnArticleTakesWhatHangsOnItAndLeavesPositions)
{
    // Prices and weight are not zero, so the zeroing write that goes before the delete has
    // something to change.
    const int artikelLfdnr = Db.Artikel(QStringLiteral("X1"), QStringLiteral("EKPREIS=5, VK1=6, GEWICHT=2"));
    const int haupt = Db.Artikel(QStringLiteral("H1"));
    const int lager = Db.Lager(QStringLiteral("Lager 1"));
    const int kunde = Db.Adresse(QStringLiteral("K1"), QStringLiteral("K"));
    const int auftrag = Db.NewLfdnr();
    const int position = Db.NewLfdnr();
    // The article is a component of H1 and also has H1 in its own part list. The first row refers
    // to it by ARTIKELLFDNR, the second by OARTIKELLFDNR, and both have to go.
    Db.Stuecklistenzeile(haupt, artikelLfdnr, QStringLiteral("1"));
    Db.Stuecklistenzeile(artikelLfdnr, haupt, QStringLiteral("1"));
    // Each arg call fills the lowest marker left, wherever it occurs, so the arguments follow the
    // marker numbers and not the statements. %3 is the article and stands in each insert except
    // the one into AUFTRAG; %6 is the stock location in three of them.
    Db.Exec(QStringLiteral(
                "insert into ARTIKELPREISE (LFDNR, KUNLFRLFDNR, ARTIKELLFDNR, ABMEN) values (%1, %2, %3, 0);"
                "insert into ARTEAN (LFDNR, ARTIKELLFDNR, EAN) values (%4, %3, '123');"
                "insert into LAGERBESTAND (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BESTAND) values (%5, %3, %6, 1);"
                "insert into ARTBUCH (LFDNR, ARTIKELLFDNR, LAGERLFDNR, BUCHUNGSART) values (%7, %3, %6, 'AZ');"
                "insert into ARTSERNR (LFDNR, ARTIKELLFDNR, SERIENNR) values (%8, %3, 'S1');"
                "insert into INVENTUR (LFDNR, STICHTAG, ARTIKELLFDNR, LAGERLFDNR) values (%9, '2025-12-31', %3, %6);"
                "insert into MARK (LFDNR, BENUTZERKUERZEL, MARK, MARTIKELLFDNR) values (%10, 'TST', 'J', %3);"
                "insert into AUFTRAG (LFDNR, ART, AUFTRAGNR, AUFTRAGART) values (%11, 'A', '1', 1);"
                "insert into ATRPOS (LFDNR, AUFTRAGLFDNR, POS, ARTIKELLFDNR) values (%12, %11, 1, %3)")
                .arg(Db.NewLfdnr())
                .arg(kunde)
                .arg(artikelLfdnr)
                .arg(Db.NewLfdnr())
                .arg(Db.NewLfdnr())
                .arg(lager)
                .arg(Db.NewLfdnr())
                .arg(Db.NewLfdnr())
                .arg(Db.NewLfdnr())
                .arg(Db.NewLfdnr())
                .arg(auftrag)
                .arg(position));

    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    ASSERT_TRUE(artikel->OpenLfdnr(artikelLfdnr));
    artikel->Delete();
    const QString of = QStringLiteral(" where ARTIKELLFDNR = %1").arg(artikelLfdnr);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKEL where LFDNR = %1").arg(artikelLfdnr)), 0);
    for (const char *table : {"ARTIKELPREISE", "ARTEAN", "ARTSTLST", "LAGERBESTAND", "ARTBUCH", "ARTSERNR", "INVENTUR"})
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)) + of), 0) << table;
    // The loop above covers the article as a component; this covers the lines of its own part
    // list.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTSTLST where OARTIKELLFDNR = %1").arg(artikelLfdnr)), 0);
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from MARK where MARTIKELLFDNR = %1").arg(artikelLfdnr)), 0);
    // The document position must survive with its article reference set to NULL. A count of 1
    // proves both, as a deleted row or a kept reference would give 0.
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ATRPOS where LFDNR = %1 and ARTIKELLFDNR is null")
                           .arg(position)),
              1);
}

// The zeroing write and the delete are one transaction: a refused delete
// leaves the prices as they were, in the database and in the object.
TEST_F(ArtikelObject, ARefusedDeleteKeepsThePrices)
{
    // The exception is created first because the trigger names it. The trigger refuses only the
    // number BLEIBT, so other articles can still be deleted.
    Db.Exec(QStringLiteral("create exception E_NICHT_LOESCHEN 'Artikel bleibt';"
                           "create trigger TRG_NICHT_LOESCHEN for ARTIKEL before delete as begin "
                           "if (old.ARTIKELNR = 'BLEIBT') then exception E_NICHT_LOESCHEN; end"));
    const int lfdnr = Db.Artikel(QStringLiteral("BLEIBT"), QStringLiteral("EKPREIS=5, VK1=6, GEWICHT=2"));
    TZNObjHandle<TArtikel> artikel = TArtikel::GetObjHandle();
    ASSERT_TRUE(artikel->OpenLfdnr(lfdnr));
    // The zeros are already written when the trigger refuses the delete, so the values 5, 2 and 6
    // below are there only if that write was rolled back and the object's fields were restored
    // too.
    EXPECT_THROW(artikel->Delete(), EDatabaseError);
    EXPECT_EQ(Db.ArtikelDecimal(lfdnr, QStringLiteral("EKPREIS")), TBcd(5));
    EXPECT_EQ(Db.ArtikelDecimal(lfdnr, QStringLiteral("GEWICHT")), TBcd(2));
    EXPECT_EQ(artikel->Get_BCD_VK1(), TBcd(6));
    // The failed delete must not leave the object's transaction open, as later writes would then
    // run inside it.
    EXPECT_FALSE(artikel->OwnTransaction());

    // Deleting a row that is still being inserted writes nothing.
    artikel->Insert();
    artikel->Set_ARTIKELNR(QStringLiteral("NIE"));
    artikel->Delete();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from ARTIKEL where ARTIKELNR = 'NIE'")), 0);
}
