// An invoice posted, handed over by the accounting export's own run,
// cancelled and posted again, in each archive mode of the export and on
// each access layer: what reaches accounting adds up to one posting on
// every account, and to nothing once the invoice is cancelled for good.

#include "postingsupport/postingdb.h"

#include "db/znfilteritems.h"
#include "finance/fibuexportlauf.h"
#include "model/btobj.h"
#include "posting/atrstorno.h"
#include "posting/belegbuchung.h"
#include "posting/opbuchung.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QMap>
#include <gtest/gtest.h>
#include <tuple>

using namespace Finance;

namespace {

// Account -> debit minus credit of what accounting received.
using TKonten = QMap<QString, TBcd>;

class FibuNeubuchung : public ::testing::TestWithParam<std::tuple<const char *, char>> {
protected:
    FibuNeubuchung() : Db(QString(), QLatin1String(std::get<0>(GetParam()))) {}

    void SetUp() override
    {
        SysSetup().WriteString(QStringLiteral("FibuAktiv"), QStringLiteral("J"));
        const int kunde = Db.Adresse(QStringLiteral("4711"), QStringLiteral("K"));
        Db.Exec(QStringLiteral("update ADRESSEN set LAND='D' where LFDNR=%1").arg(kunde));
        const int artikel = Db.Artikel(QStringLiteral("A1"), QStringLiteral("ERLOESKTO='8000'"));
        Rechnung = Db.Beleg("A", 4, QStringLiteral("4000"),
                            QStringLiteral("KUNDENLFDNR=%1, KUNDENNR='4711', DATUM='2026-03-01', ENDBETRAG=1190, "
                                           "ENDBETRAG1NETTO=1000, STEUER1=190, ZAHLUNGIN=30")
                                .arg(kunde));
        Db.Position(Rechnung, artikel, QStringLiteral("10"), QStringLiteral("100"),
                    QStringLiteral("GPREIS=1000, GPREISNETTO=1000, PREISANZEIGEN='J'"));
        Objekt->OpenLfdnr(Rechnung);
        FibuObjektOptionen(*Fibu);
        FibuObjektOptionen(*Archiv);
        // Stamped bookings stay in FIBU: the user selects the new ones.
        TFilterItem &neu = NurNeue.Add();
        neu.TableName = QStringLiteral("FIBU");
        neu.FieldName = QStringLiteral("FIBUTRANSAM");
        neu.ValueType = vtDateTime;
        neu.Op = foIsNull;
    }

    void Buchen()
    {
        ASSERT_TRUE(BelegBuchen(*Objekt, QStringLiteral("B"), false, [&] { AtrOpoBuchen(*Objekt, true, false); }));
    }

    // One run of the export over the bookings waiting; the target takes every one.
    void Uebergeben()
    {
        TFibuAuswahl auswahl;
        auswahl.ArchivArt = QChar::fromLatin1(std::get<1>(GetParam()));
        if (auswahl.ArchivArt == u'N') {
            auswahl.Zeitraum = TFibuZeitraum::Gefiltert;
            auswahl.Filter = &NurNeue;
        }
        TFibuExportLauf lauf(*Fibu, *Archiv);
        lauf.Start(auswahl);
        lauf.Uebergeben([this](TCustomFibu &buchung) {
            Buchhaltung[buchung.Get_SOLLKTO()] += buchung.Get_BRUTTO();
            Buchhaltung[buchung.Get_HABENKTO()] -= buchung.Get_BRUTTO();
            return QString();
        });
        lauf.Ende(false);
        EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where FIBUTRANSAM is null")), 0);
    }

    TKonten Salden() const
    {
        TKonten salden;
        for (auto it = Buchhaltung.cbegin(); it != Buchhaltung.cend(); ++it)
            if (!it.value().IsZero())
                salden.insert(it.key(), it.value());
        return salden;
    }

    TPostingDatabase Db;
    int Rechnung = 0;
    TZNObjHandle<TAtrBst> Objekt = TAtrBst::GetObjHandle();
    TZNObjHandle<TFibu> Fibu = TFibu::GetObjHandle();
    TZNObjHandle<TFibuArchiv> Archiv = TFibuArchiv::GetObjHandle();
    TFilterItems NurNeue;
    TKonten Buchhaltung;
};

TEST_P(FibuNeubuchung, PostedAgainAfterACancellationAccountingHoldsOnePosting)
{
    Buchen();
    Uebergeben();
    const TKonten einmal = Salden();
    ASSERT_EQ(einmal.size(), 2);
    ASSERT_EQ(einmal.first() + einmal.last(), Bcd("0"));

    BelegStornieren(*Objekt);
    BelegStornieren(*Objekt); // a second cancellation finds nothing more to reverse
    Buchen();
    EXPECT_EQ(Db.Count(QStringLiteral("select count(*) from FIBU where BUCHUNGSTEXT starting with 'Storno: ' and "
                                      "FIBUTRANSAM is null")),
              1)
        << "the reversal waits beside the new posting";
    Uebergeben();
    EXPECT_EQ(Salden(), einmal);

    // Cancelled and posted again before the next export: the reversal and
    // the new posting reach accounting together.
    BelegStornieren(*Objekt);
    Buchen();
    Uebergeben();
    EXPECT_EQ(Salden(), einmal);

    BelegStornieren(*Objekt);
    Uebergeben();
    EXPECT_EQ(Salden(), TKonten());
    BelegStornieren(*Objekt);
    Uebergeben();
    EXPECT_EQ(Salden(), TKonten());
}

INSTANTIATE_TEST_SUITE_P(ArchivArtenUndSchichten, FibuNeubuchung,
                         ::testing::Combine(::testing::Values("IBObjects", "DBExpress"),
                                            ::testing::Values('A', 'L', 'N')));

} // namespace
