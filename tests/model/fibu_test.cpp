// The accounting records: the merge search's conditions word for word, the
// exact percentage filters, the kind tests without document, and moving a
// line into the archive and back (stamps, record numbers, one transaction,
// refused when the two tables' columns differ).

#include "documentfixture.h"

#include "base/zndb.h"
#include "model/btobj.h"
#include "model/fibuarchivieren.h"
#include "model/modelclock.h"

#include <QDate>

namespace {

// Writes accounting lines by SQL, reads them through TFibu and TFibuArchiv, and compares the
// generated conditions, the selected record numbers and the moved rows. A move starts from the
// line its source object stands on, writes it to the other table under a new record number and
// removes it from the first. The way back uses the same two objects in reversed roles. The refusal
// of differing tables runs on a changed database of its own.
class Accounting : public TDocumentFixture {
protected:
    // Both lists go into the statement as they are: texts in values need their own SQL quotes, and
    // the values must follow the order of the columns.
    void AddFibu(int lfdnr, const QString &columns, const QString &values)
    {
        Exec(QStringLiteral("insert into FIBU (LFDNR, %1) values (%2, %3)").arg(columns).arg(lfdnr).arg(values));
    }
};

// Serves as both date bounds of the search and as the stopped clock of the move, where it
// reappears as 2025-05-06 07:08:09.
const QDateTime kFibuNow(QDate(2025, 5, 6), QTime(7, 8, 9));

} // namespace

TEST_F(Accounting, ConditionsWordForWord)
{
    TZNObjHandle<TFibu> fibu = TFibu::GetObjHandle();
    fibu->Set_FltAuftragLfdnr(4712);
    fibu->Set_FltBeleg(QStringLiteral("AR4712"));
    fibu->Set_FltBuchart(QStringLiteral("KD-RG"));
    fibu->Set_FltBuchungstext(QStringLiteral("RG"));
    fibu->Set_FltDatumBis(kFibuNow);
    fibu->Set_FltDatumVon(kFibuNow);
    fibu->Set_FltHabenKto(QStringLiteral("8400"));
    fibu->Set_FltHabenKtoArt(QStringLiteral("S"));
    // Switched on without a value, this filter must still add its condition; the tax percentage
    // below is the opposite case, where setting a value is enough.
    fibu->Set_FltSkontoProzentOn(true);
    fibu->Set_FltSollKto(QStringLiteral("14711"));
    fibu->Set_FltSollKtoArt(QStringLiteral("D"));
    fibu->Set_FltSteuerProzent(TBcd::Parse(QStringLiteral("19")));
    fibu->Set_FltSteuersatz(QStringLiteral("1"));
    fibu->Open();
    // The whole text is compared, so order, spacing and parameter names all count. Values appear
    // only as parameters, and the two date bounds need separate names because they test the same
    // column.
    EXPECT_EQ(fibu->QuerySlave().Where,
              QStringLiteral("FIBU.AUFTRAGLFDNR=:AUFTRAGLFDNR and FIBU.BELEG=:BELEG and FIBU.BUCHART=:BUCHART and "
                             "FIBU.BUCHUNGSTEXT=:BUCHUNGSTEXT and FIBU.DATUM<=:BISDATUM and FIBU.DATUM>=:VONDATUM and "
                             "FIBU.HABENKTO=:HABENKTO and FIBU.HABENKTOART=:HABENKTOART and "
                             "FIBU.SKONTOPROZENT=:SKONTOPROZENT and FIBU.SOLLKTO=:SOLLKTO and "
                             "FIBU.SOLLKTOART=:SOLLKTOART and FIBU.STEUERPROZENT=:STEUERPROZENT and "
                             "FIBU.STEUERSATZ=:STEUERSATZ"));
    // No order was asked for, so this is the default.
    EXPECT_EQ(fibu->QuerySlave().OrderByText, QStringLiteral("FIBU.LFDNR"));
}

TEST_F(Accounting, PercentageFiltersAreExact)
{
    AddFibu(1, QStringLiteral("STEUERPROZENT, SKONTOPROZENT, BELEG"), QStringLiteral("0, 0, 'x'"));
    AddFibu(2, QStringLiteral("STEUERPROZENT, SKONTOPROZENT, BELEG"), QStringLiteral("19, 2, 'x'"));
    AddFibu(3, QStringLiteral("STEUERPROZENT, SKONTOPROZENT, BELEG"), QStringLiteral("7.1, 0, ''"));
    TZNObjHandle<TFibu> fibu = TFibu::GetObjHandle();
    fibu->Set_FltSteuerProzentOn(true);
    EXPECT_EQ(Selected(*fibu), QList<int>{1}); // on at 0: the lines at 0
    fibu->Set_FltSteuerProzentOn(false);
    fibu->Set_FltSteuerProzent(TBcd::Parse(QStringLiteral("7.1")));
    EXPECT_EQ(Selected(*fibu), QList<int>{3}); // a value switches it on
    fibu->InitFilter();
    fibu->Set_FltSkontoProzentOn(true);
    EXPECT_EQ(Selected(*fibu), (QList<int>{1, 3}));
    // Empty texts are off; a voucher compares exactly.
    fibu->InitFilter();
    fibu->Set_FltBeleg(QStringLiteral("X"));
    EXPECT_TRUE(Selected(*fibu).isEmpty());
    fibu->Set_FltBeleg(QString());
    EXPECT_EQ(Selected(*fibu).size(), 3);
    // None of the three lines was given a document number, so both kind tests must say no.
    fibu->First();
    EXPECT_FALSE(fibu->isAuftrag());
    EXPECT_FALSE(fibu->isBestellung());
}

TEST_F(Accounting, LineMovesToTheArchiveAndBack)
{
    // The line below points to this document by its number 7, which lets isAuftrag answer yes.
    AddAuftrag(7, "A", 4, QStringLiteral("4712"));
    // The old creation stamp must survive the move, while the error text is there to show that it
    // gets cleared.
    AddFibu(1, QStringLiteral("AUFTRAGLFDNR, BELEG, NETTO, ANGELEGTVON, ANGELEGTAM, FEHLERTEXT"),
            QStringLiteral("7, 'AR4712', 100.5, 'OLD', '2020-01-01', 'Konto fehlt'"));
    // Fixes the time for this scope, so that the transfer stamp can be compared to the second.
    TModelClockScope clock([] { return kFibuNow; });
    TZNObjHandle<TFibu> fibu = TFibu::GetObjHandle();
    TZNObjHandle<TFibuArchiv> archiv = TFibuArchiv::GetObjHandle();
    fibu->Open();
    ASSERT_TRUE(fibu->isAuftrag());
    const int archivLfdnr = FibuArchivieren(*fibu, *archiv, QStringLiteral("AB"));
    EXPECT_NE(archivLfdnr, 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FIBU")), 0);
    // Joins a row into one string. In SQL a single NULL makes the whole result NULL, so only the
    // error text, expected to be empty, is wrapped in coalesce.
    const QString line = QStringLiteral("LFDNR || '|' || AUFTRAGLFDNR || '|' || BELEG || '|' || NETTO || '|' || "
                                        "ANGELEGTVON || '|' || cast(ANGELEGTAM as date) || '|' || FIBUTRANSAM || '|' "
                                        "|| FIBUTRANSVON || '|' || coalesce(FEHLERTEXT, '')");
    // Only the record number is left open. The amount 100.5 comes back with six decimals, "AB" is
    // the user handed to the move, and nothing after the last bar means no error text.
    const QString archived = QStringLiteral("%1|7|AR4712|100.500000|OLD|2020-01-01|2025-05-06 07:08:09.0000|AB|");
    EXPECT_EQ(Column(QStringLiteral("select ") + line + QStringLiteral(" from FIBUARCHIV")),
              QStringList{archived.arg(archivLfdnr)});

    archiv->Open();
    ASSERT_TRUE(archiv->isAuftrag());
    const int fibuLfdnr = FibuZurueckholen(*archiv, *fibu);
    EXPECT_NE(fibuLfdnr, archivLfdnr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FIBUARCHIV")), 0);
    // The same pattern fits after the return: the transfer stamp and user stay on the line, the
    // error text stays empty, and only the record number is new.
    EXPECT_EQ(Column(QStringLiteral("select ") + line + QStringLiteral(" from FIBU")),
              QStringList{archived.arg(fibuLfdnr)});
}

TEST_F(Accounting, DifferentColumnsAreRefused)
{
    // Drops one column from the archive table alone, so the two tables no longer match.
    TTableClassDatabase data([](TSchemaTestDatabase &db) { db.Exec(QStringLiteral("alter table FIBUARCHIV drop BEMERKUNG")); });
    data.Db.Exec(QStringLiteral("insert into FIBU (LFDNR, BELEG) values (1, 'AR1')"));
    TZNObjHandle<TFibu> fibu = TFibu::GetObjHandle();
    TZNObjHandle<TFibuArchiv> archiv = TFibuArchiv::GetObjHandle();
    fibu->Open();
    // The line has no value in the dropped column, yet the move is refused: the tables' columns
    // decide, not the line's content.
    EXPECT_THROW(FibuArchivieren(*fibu, *archiv, QStringLiteral("AB")), EFibuArchivError);
    // The refusal leaves both tables as they were, with the line in its place and nothing in the
    // archive.
    EXPECT_EQ(data.Db.Value(QStringLiteral("select count(*) from FIBU")).toInt(), 1);
    EXPECT_EQ(data.Db.Value(QStringLiteral("select count(*) from FIBUARCHIV")).toInt(), 0);
}
