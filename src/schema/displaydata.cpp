/*
 * Carries the stored display settings from SysSetup() into the shared PrgData() and
 * FormatSettings() objects. LoadDisplayData notes the old decimal counts first, so that the table
 * objects are reloaded only after a real change. SetDisplayFormat then hands the formats held by
 * the program data to the fields of one dataset.
 */
#include "schema/displaydata.h"

#include "base/formatsettings.h"
#include "db/dataset.h"
#include "db/prgdata.h"
#include "db/znmetaconnection.h"
#include "db/znpoolobject.h"
#include "schema/btsetupobj.h"
#include "schema/schemamodels.h"
#include "schema/setupstores.h"

namespace {

// The separator setting's first character replaces the current one; an
// empty setting keeps it.
void LoadSeparator(TBTSetup &setup, const QString &key, QChar &separator)
{
    const QString value = setup.ReadStringDef(key, QString());
    if (!value.isEmpty())
        separator = value.front();
}

void ReloadDisplayFormats()
{
    // The models are null while no data module has registered them; then only the second call
    // runs.
    if (TZNMetaConnection *models = SchemaModels())
        models->PoolsLoadDisplayformat();
    LeakLoadDisplayformat();
}

} // namespace

void LoadDisplayData()
{
    TBTSetup &setup = SysSetup();
    TPrgData &prg = PrgData();
    // Taken before the setters overwrite them: going from 2, 2, 2 to 2, 3, 2 reloads the formats,
    // while unchanged counts skip that work.
    const int menge = prg.DezStMenge(), preis = prg.DezStPreis(), gpreis = prg.DezStGPreis();
    prg.Set_DezStMenge(setup.ReadInteger(QStringLiteral("DezStMenge")));
    prg.Set_DezStPreis(setup.ReadInteger(QStringLiteral("DezStPreis")));
    prg.Set_DezStGPreis(setup.ReadInteger(QStringLiteral("DezStGPreis")));
    if (menge != prg.DezStMenge() || preis != prg.DezStPreis() || gpreis != prg.DezStGPreis())
        ReloadDisplayFormats();
    prg.Waehrung = setup.ReadString(QStringLiteral("Waehrung"));
    TFormatSettings &format = FormatSettings();
    LoadSeparator(setup, QStringLiteral("Tausenderpunkt"), format.ThousandSeparator);
    LoadSeparator(setup, QStringLiteral("Dezimalpunkt"), format.DecimalSeparator);
}

void SetDisplayFormat(TDataSet &dataset)
{
    const TPrgData &prg = PrgData();
    for (int i = 0; i < dataset.FieldCount(); ++i) {
        // Fields of other types keep the format they have.
        TField &field = dataset.Fields()[i];
        if (field.IsDecimal())
            field.SetDisplayFormat(prg.FormatPreis());
        else if (field.DataType() == TFieldType::ftTimeStamp || field.DataType() == TFieldType::ftDateTime)
            field.SetDisplayFormat(prg.FormatDatumZeit);
    }
}
