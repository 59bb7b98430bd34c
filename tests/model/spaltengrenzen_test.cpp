// A value longer or larger than its column, written by a table object: the
// object refuses the row before the database does, naming the field by its
// label (the database would name a statement's parameter, "C3"), and writes
// nothing of it.

#include "addresstestdb.h"

#include "base/bcd.h"
#include "base/dberror.h"
#include "model/btobj_addresses.h"

namespace {

class Spaltengrenzen : public AddressTest {};

} // namespace

TEST_F(Spaltengrenzen, ATextOrNumberBeyondItsColumnIsRefusedNamingItsField)
{
    AddAdresse(9001, QStringLiteral("K"), QStringLiteral("101"), QStringLiteral("Meier"));
    const struct {
        const char *Feld;
        QVariant Wert;
        const char *Meldung;
    } faelle[] = {
        {"SUCHBEGRIFF", QString(72, u'S'), "Der Text im Feld \"Suchbegriff\" ist 72 Zeichen lang; das Feld fasst 40 "
                                           "Zeichen."},
        {"RABATT", QVariant::fromValue(TBcd::Parse(QStringLiteral("12345678901234567.99"))),
         "Der Wert 12345678901234567,99 ist für das Feld \"Rabatt\" zu groß: Es fasst 9 Stellen vor dem Komma."},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.Feld);
        TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
        kunde->OpenLfdnr(9001);
        kunde->Edit();
        kunde->FieldByName(QLatin1String(fall.Feld)).SetValue(fall.Wert);
        try {
            kunde->Post();
            ADD_FAILURE() << "gespeichert";
        } catch (const EDatabaseError &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(fall.Meldung));
        }
        kunde->Cancel();
        EXPECT_TRUE(Value(QStringLiteral("select %1 from ADRESSEN where LFDNR = 9001").arg(QLatin1String(fall.Feld)))
                        .isNull());
    }
    // Within the column, the same fields are written.
    TZNObjHandle<TKunde> kunde = TKunde::GetObjHandle();
    kunde->OpenLfdnr(9001);
    kunde->Edit();
    kunde->FieldByName(QStringLiteral("SUCHBEGRIFF")).SetAsString(QString(40, u'S'));
    kunde->FieldByName(QStringLiteral("RABATT")).SetAsBcd(TBcd::Parse(QStringLiteral("123456789.99")));
    kunde->Post();
    EXPECT_EQ(Value(QStringLiteral("select SUCHBEGRIFF from ADRESSEN where LFDNR = 9001")).toString(), QString(40, u'S'));
}
