// Document numbers and the placeholder texts of the posting: the ranges of
// the kinds, a taken number skipped and never reused, a kind without range;
// the voucher and booking-text templates over a document and a position;
// the shared objects of the posting unit; and one document's way from its
// number through its open item and payment to its booking line in the
// archive and back.

#include "documentfixture.h"

#include "common/dbtestsupport.h"

#include "base/zndb.h"
#include "db/sqlgenerator.h"
#include "base/assertion.h"
#include "model/atrlib.h"
#include "model/atrnummer.h"
#include "model/btobj.h"
#include "model/fibuarchivieren.h"
#include "model/replacefields.h"

#include <QDate>
#include <QScopeGuard>
#include <array>
#include <map>
#include <thread>

namespace {

class Numbers : public TDocumentFixture {
protected:
    void SetUp() override
    {
        TDocumentFixture::SetUp();
        SetAtrBstCounterLookup([this](const QString &component) -> TSQLGenerator * {
            std::unique_ptr<TSQLGenerator> &generator = FGenerators[component];
            if (!generator) {
                generator = std::make_unique<TSQLGenerator>(&Data->Provider(), component.mid(4).toUpper().prepend(
                                                                                   QStringLiteral("GEN_")));
                generator->CanChange = true;
                generator->PrepareGenerator();
            }
            return generator.get();
        });
    }
    // An invoice numbered from the range set to first, posted.
    TZNObjHandle<TAuftrag> NumberedInvoice(int first)
    {
        GetAtrBstCounter(QStringLiteral("A"), 4)->SetID(first);
        TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
        auftrag->OpenEmpty();
        auftrag->Insert();
        auftrag->Set_AUFTRAGART(4);
        GenerateAuftragnr(*auftrag);
        auftrag->Post();
        return auftrag;
    }
    void TearDown() override
    {
        SetAtrBstCounterLookup({});
        FGenerators.clear();
        TDocumentFixture::TearDown();
    }

    std::map<QString, std::unique_ptr<TSQLGenerator>> FGenerators;
};

} // namespace

TEST_F(Numbers, RangesOfTheKinds)
{
    const std::pair<std::pair<const char *, int>, const char *> cases[] = {
        {{"A", 1}, "sgenAtrANNr"}, {{"A", 4}, "sgenAtrRGNr"}, {{"A", 9}, "sgenAtrRGNr"}, {{"A", 6}, "sgenAtrGSNr"},
        {{"B", 3}, "sgenBstWENr"}, {{"B", 4}, "sgenBstSTNr"}, {{"A", 7}, ""},           {{"B", 6}, ""},
        {{"X", 1}, ""}};
    for (const auto &[kind, component] : cases)
        EXPECT_EQ(AtrBstCounterComponent(QLatin1String(kind.first), kind.second), QLatin1String(component))
            << kind.first << kind.second;
}

TEST_F(Numbers, TakenNumberIsSkippedNeverReused)
{
    AddAuftrag(1, "A", 1, QStringLiteral("4712")); // an offer holds the number the invoices reach
    GetAtrBstCounter(QStringLiteral("A"), 4)->SetID(4712);
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    auftrag->OpenEmpty();
    auftrag->Insert();
    auftrag->Set_AUFTRAGART(9);
    GenerateAuftragnr(*auftrag);
    EXPECT_EQ(auftrag->State(), TDataSetState::dsEdit);
    EXPECT_EQ(auftrag->Get_AUFTRAGNR(), Nr(QStringLiteral("4713")));
    auftrag->Cancel();
    EXPECT_EQ(GetAtrBstCounter(QStringLiteral("A"), 4)->GetFreezeID(), 4714);

    auftrag->Insert();
    auftrag->Set_AUFTRAGART(7);
    EXPECT_THROW(GenerateAuftragnr(*auftrag), EAtrNummerError);
    auftrag->Cancel();
}

// A company whose AUFTRAGNR is only 10 characters wide.
class NarrowNumbers : public Numbers {
protected:
    void Alter(TSchemaTestDatabase &db) override
    {
        db.Exec(QStringLiteral("alter table AUFTRAG drop constraint AUFTRAG_UK;"
                               "drop index IDX_AUFTRAG_AUFTRAGNR;"
                               "alter table AUFTRAG drop AUFTRAGNR;"
                               "alter table AUFTRAG add AUFTRAGNR varchar(10);"
                               "alter table AUFTRAG add constraint AUFTRAG_UK unique (AUFTRAGNR, ART);"));
    }
};

TEST_F(NarrowNumbers, ANumberIsRightAlignedInTheColumnsWidth)
{
    NumberedInvoice(4712);
    EXPECT_EQ(Value(QStringLiteral("select '[' || AUFTRAGNR || ']' from AUFTRAG")).toString(),
              QStringLiteral("[      4712]"));
}

namespace {

// Numbers count documents of the kind on a connection of its own to the file,
// from the ranges on that connection.
void NumberOnOwnConnection(const QString &file, int auftragart, int count)
{
    TZNConnectionSet connection;
    OpenDatabaseFile(connection, file);
    TAtrBstThreadCounters counters(connection.Provider());
    TSQLGenerator lfdnr(&connection.Provider(), QStringLiteral("GEN_LFDNR"));
    TAuftrag *auftrag = TAuftrag::GetThreadObj(&connection.Provider(), &lfdnr);
    const auto drop = qScopeGuard([&auftrag] { DropPool(auftrag); });
    auftrag->OpenEmpty();
    for (int i = 0; i < count; ++i) {
        auftrag->Insert();
        auftrag->Set_AUFTRAGART(auftragart);
        GenerateAuftragnr(*auftrag);
        auftrag->Post();
    }
}

} // namespace

TEST_F(Numbers, TwoWorkstationsNumberingAtOnceNeverShareANumber)
{
    // Numbers an offer took by hand lie in the invoices' way.
    for (int nr = 3; nr <= 8; ++nr)
        AddAuftrag(nr, "A", 1, QString::number(nr));
    GetAtrBstCounter(QStringLiteral("A"), 4)->SetID(1);
    constexpr int kEach = 60;
    std::array<QString, 2> failures;
    auto workstation = [this, &failures](int auftragart, int slot) {
        try {
            NumberOnOwnConnection(Data->Db.Login.Database, auftragart, kEach);
        } catch (const std::exception &e) {
            failures[size_t(slot)] = QString::fromLocal8Bit(e.what());
        }
    };
    std::thread first(workstation, 4, 0);  // invoices
    std::thread second(workstation, 9, 1); // collective invoices, from the same range
    first.join();
    second.join();
    EXPECT_EQ(failures, (std::array<QString, 2>{}));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from AUFTRAG where AUFTRAGART in (4, 9)")), 2 * kEach);
    EXPECT_EQ(Count(QStringLiteral("select count(distinct AUFTRAGNR) from AUFTRAG where ART='A'")), 2 * kEach + 6);
    // Every number from 1 on is used once: the taken ones by the offers, none lost between the two.
    EXPECT_EQ(Count(QStringLiteral("select max(cast(AUFTRAGNR as integer)) from AUFTRAG")), 2 * kEach + 6);
}

TEST_F(Numbers, PlaceholdersOfDocumentAndPosition)
{
    AddAuftrag(1, "A", 4, QStringLiteral("4712"), QStringLiteral("KUNDENNR, RGDATUM"),
               QStringLiteral("'10001', '2025-05-06'"));
    AddPosition(1, 1, 1, "Pos", QStringLiteral("ARTIKELNR"), QStringLiteral("'ART-1'"));
    TZNObjHandle<TAuftrag> auftrag = TAuftrag::GetObjHandle();
    auftrag->Open();
    TZNObjHandle<TAtrpos> position = TAtrpos::GetObjHandle();
    position->Open();
    ASSERT_TRUE(auftrag->ExistsDS() && position->ExistsDS());

    EXPECT_EQ(StringReplaceFields(QStringLiteral("AR[#AUFTRAGNR]"), *auftrag), QStringLiteral("AR4712"));
    const QString datum = auftrag->FieldByName(QStringLiteral("RGDATUM")).AsString();
    const QString text = StringReplaceFields(QStringLiteral("RG #RGNR vom #RGDATUM #KDNNR #ARTIKELNR"), *auftrag);
    EXPECT_EQ(text, QStringLiteral("RG %1 vom %2 10001 #ARTIKELNR").arg(Nr(QStringLiteral("4712")), datum));
    EXPECT_EQ(StringReplaceFields(text, *position),
              QStringLiteral("RG %1 vom %2 10001 ART-1").arg(Nr(QStringLiteral("4712")), datum));
    // Trimmed, as the texts of accounting lines take them: no number pads the text.
    EXPECT_EQ(StringReplaceFields(QStringLiteral("RG #RGNR vom #RGDATUM #KDNNR"), *auftrag, TReplaceValue::Trimmed),
              QStringLiteral("RG 4712 vom %1 10001").arg(datum));
    // A name that begins a longer one is left inside it; no "#" leaves even trailing blanks.
    EXPECT_EQ(StringReplaceFields(QStringLiteral("#RGNRX"), *auftrag), QStringLiteral("#RGNRX"));
    EXPECT_EQ(StringReplaceFields(QStringLiteral("Beleg  "), *auftrag), QStringLiteral("Beleg  "));
}

TEST_F(Numbers, DocumentOpenItemPaymentAndBookingLine)
{
    TZNObjHandle<TAuftrag> auftrag = NumberedInvoice(4712);
    const int beleg = auftrag->Get_LFDNR();

    TZNObjHandle<TOffposAtr> op = TOffposAtr::GetObjHandle();
    op->OpenEmpty();
    op->Insert();
    op->Set_AUFTRAGLFDNR(beleg);
    op->Set_BCD_AUFTRAGSWERT(TBcd::Parse(QStringLiteral("119")));
    op->Set_DATUM(QDateTime(QDate(2025, 5, 6), QTime(0, 0)));
    op->Post();
    TZNObjHandle<TQUmsatz> zahlung = TQUmsatz::GetObjHandle();
    zahlung->OpenEmpty();
    zahlung->Insert();
    zahlung->Set_AUFTRAGLFDNR(beleg);
    zahlung->Set_BCD_ZAHLBETRAG(TBcd::Parse(QStringLiteral("119")));
    zahlung->Post();

    TZNObjHandle<TFibu> fibu = TFibu::GetObjHandle();
    fibu->OpenEmpty();
    fibu->Insert();
    fibu->Set_AUFTRAGLFDNR(beleg);
    fibu->Set_BUCHART(QStringLiteral("KD-RG"));
    fibu->Set_BELEG(StringReplaceFields(QStringLiteral("AR[#AUFTRAGNR]"), *auftrag));
    fibu->Post();
    TZNObjHandle<TFibuArchiv> archiv = TFibuArchiv::GetObjHandle();
    FibuArchivieren(*fibu, *archiv, QStringLiteral("AB"));
    archiv->Open();
    FibuZurueckholen(*archiv, *fibu);

    EXPECT_EQ(Column(QStringLiteral("select A.AUFTRAGNR || '|' || O.ART || '|' || O.AUFTRAGSWERT || '|' || "
                                    "U.ZAHLBETRAG || '|' || F.BELEG || '|' || F.FIBUTRANSVON from AUFTRAG A "
                                    "join OFFPOS O on O.AUFTRAGLFDNR=A.LFDNR join UMSATZ U on U.AUFTRAGLFDNR=A.LFDNR "
                                    "join FIBU F on F.AUFTRAGLFDNR=A.LFDNR")),
              QStringList{QStringLiteral("4712|A|119.000000|119.000000|AR4712|AB")});
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FIBUARCHIV")), 0);
}

TEST_F(Numbers, SharedPostingObjects)
{
    AtrlibDestroy(); // nothing to give back yet
    EXPECT_FALSE(AtrlibExists());
    EXPECT_THROW(AtrlibArtbuch(), EAssertionFailed);
    AtrlibCreate(Data->Provider());
    ASSERT_TRUE(AtrlibExists());
    for (const TZNDBObject *object : {static_cast<const TZNDBObject *>(&AtrlibLagerBestand()),
                                      static_cast<const TZNDBObject *>(&AtrlibArtbuch())})
        EXPECT_TRUE(object->AutoTransaction && object->AutoLock && object->AutoRefresh);
    EXPECT_FALSE(LetztesZahlungsdatum().isValid());
    LetztesZahlungsdatum() = QDateTime(QDate(2025, 5, 6), QTime(0, 0));
    // Created again (a company switch), the objects start afresh.
    AtrlibCreate(Data->Provider());
    EXPECT_FALSE(LetztesZahlungsdatum().isValid());
    AtrlibDestroy();
    AtrlibDestroy();
    EXPECT_FALSE(AtrlibExists());
}
