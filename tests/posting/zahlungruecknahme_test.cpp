// Taking a payment back: what the payment booked (its accounting line, the
// paid amount, the open amount, the address's turnover, the payment row)
// is undone in one go; lines already handed over are reversed by one
// negative line; a payment whose item was settled is refused and nothing
// changes.

#include "opbeleg.h"

#include "posting/opbuchung.h"
#include "posting/opzahlung.h"
#include "posting/postingerrors.h"
#include "posting/zahlungruecknahme.h"

using namespace Qt::StringLiterals;

namespace {

class ZahlungRuecknahme : public OpBeleg {
protected:
    int Gebucht(const QString &nummer)
    {
        const int rg = Rechnung(nummer);
        EXPECT_TRUE(AtrOpoBuchen(*Beleg(rg), true, false));
        return rg;
    }
    void Zahle(int rg, const char *betrag)
    {
        Zahlt(betrag, QDate(2026, 3, 5));
        ASSERT_TRUE(OpoZahlungEinzeln(*Posten(rg), true, false));
    }
    // The payment object on the payment of that number.
    TZNObjHandle<TUmsatz> Zahlung(int rg, int zahlnr)
    {
        TZNObjHandle<TUmsatz> umsatz = TUmsatz::GetObjHandle();
        umsatz->Set_FltAuftragLfdnr(rg);
        umsatz->Open();
        for (umsatz->First(); !umsatz->Eof(); umsatz->Next())
            if (umsatz->Get_ZAHLNR() == zahlnr)
                break;
        return umsatz;
    }
    int Zahlungen() { return Db.Count(QStringLiteral("select count(*) from UMSATZ")); }
    TBcd Umsatz() { return Db.Decimal(QStringLiteral("select UMSATZ from ADRESSEN where LFDNR=%1").arg(Kunde)); }
};

TEST_F(ZahlungRuecknahme, ThePaymentIsUndoneInEveryPlaceItWasBooked)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    const TBcd offen = OP(rg, "OFFENERBETRAG");
    Zahle(rg, "500");
    Zahle(rg, "100");
    ZahlungZuruecknehmen(*Zahlung(rg, 1));
    EXPECT_EQ(OP(rg, "GEZAHLT"), Bcd("100"));
    EXPECT_EQ(OP(rg, "OFFENERBETRAG"), offen - Bcd("100"));
    EXPECT_EQ(Umsatz(), Bcd("100"));
    EXPECT_EQ(Db.Column(QStringLiteral("select ZAHLNR from UMSATZ")), QStringList{u"2"_s});
    EXPECT_EQ(Db.Column(QStringLiteral("select cast(BRUTTO as numeric(15,2)) || '' from FIBU where BUCHART='KD-ZE'")),
              QStringList{u"100.00"_s});
    EXPECT_TRUE(FibuBrueche().isEmpty()) << FibuBrueche().join(u'\n').toStdString();
}

TEST_F(ZahlungRuecknahme, LinesAlreadyHandedOverAreReversedByANegativeLine)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    Zahle(rg, "500");
    // The export moved the payment's line out of FIBU.
    Db.Exec(QStringLiteral("delete from FIBU where BUCHART='KD-ZE'"));
    ZahlungZuruecknehmen(*Zahlung(rg, 1));
    EXPECT_EQ(Db.Column(QStringLiteral("select cast(BRUTTO as numeric(15,2)) || ' ' || BUCHUNGSTEXT from FIBU "
                                       "where BUCHART='KD-ZE'")),
              QStringList{u"-500.00 Storno: RG 4000 4711"_s});
    EXPECT_EQ(Zahlungen(), 0);
    EXPECT_EQ(OP(rg, "GEZAHLT"), Bcd("0"));
}

TEST_F(ZahlungRuecknahme, APaymentOfASettledItemIsRefusedAndNothingChanges)
{
    const int rg = Gebucht(QStringLiteral("4000"));
    Zahle(rg, "1166.20");
    ASSERT_EQ(Db.Count(QStringLiteral("select count(*) from OFFPOS")), 0);
    const int fibu = Db.Count(QStringLiteral("select count(*) from FIBU"));
    try {
        ZahlungZuruecknehmen(*Zahlung(rg, 1));
        ADD_FAILURE() << "no refusal";
    } catch (const EOpBuchung &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(kZahlungOhneOffenenPosten));
    }
    EXPECT_EQ(Zahlungen(), 1);
    EXPECT_EQ(Umsatz(), Bcd("1166.2"));
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU")), fibu);
}

} // namespace
