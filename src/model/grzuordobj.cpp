// The three objects on GRZUORD share what a new assignment gets.

#include "model/grzuordobj.h"

#include "model/grzuordadrobj.h"
#include "model/qgrzuordobj.h"
#include "model/rowlookup.h"

namespace {

const QString kGrZuordGruppeLfdnr = QStringLiteral("GRUPPELFDNR");
const QString kGrZuordKundenLfdnr = QStringLiteral("KUNDENLFDNR");

} // namespace

void StampGrZuordAssignment(TField *zuordnungsdatum)
{
    if (zuordnungsdatum)
        zuordnungsdatum->SetAsDateTime(QDateTime::currentDateTime());
}

// ---- TCustomQGrZuord --------------------------------------------------------------------------

void TCustomQGrZuord::cbOnNewRecord()
{
    TBaseQGrZuord::cbOnNewRecord();
    StampGrZuordAssignment(FFldZUORDNUNGSDATUM);
}

// Zero means no condition. The query has to be generated again because a change between zero and a
// number adds or drops a condition, not just a parameter value.
void TCustomQGrZuord::Set_FltGruppeLfdnr(qint64 gruppeLfdnr)
{
    FFltGruppeLfdnr = gruppeLfdnr;
    MustGenQuery();
}

void TCustomQGrZuord::Set_FltKundenLfdnr(qint64 kundenLfdnr)
{
    FFltKundenLfdnr = kundenLfdnr;
    MustGenQuery();
}

void TCustomQGrZuord::InitFilter()
{
    TBaseQGrZuord::InitFilter();
    FFltGruppeLfdnr = 0;
    FFltKundenLfdnr = 0;
}

// A source of another class passes only what the base copies; both numbers here then keep their
// present values.
void TCustomQGrZuord::CopyFilter(const TZNDBObject &source)
{
    TBaseQGrZuord::CopyFilter(source);
    if (const auto *other = dynamic_cast<const TCustomQGrZuord *>(&source)) {
        FFltGruppeLfdnr = other->FFltGruppeLfdnr;
        FFltKundenLfdnr = other->FFltKundenLfdnr;
    }
}

// The condition for a number exists only while that number is not zero. PrepareParameter uses the
// same two column names, so a renamed one must change in both methods.
void TCustomQGrZuord::PrepareFilterListe()
{
    TBaseQGrZuord::PrepareFilterListe();
    if (FFltGruppeLfdnr != 0)
        QuerySlave().AddFilter(MainTable(), kGrZuordGruppeLfdnr);
    if (FFltKundenLfdnr != 0)
        QuerySlave().AddFilter(MainTable(), kGrZuordKundenLfdnr);
}

void TCustomQGrZuord::PrepareParameter(TParams &params)
{
    TBaseQGrZuord::PrepareParameter(params);
    // Bound after the base has set its own parameters. A filter left at zero has added no
    // condition in PrepareFilterListe.
    SetParamIfAny(params, kGrZuordGruppeLfdnr, FFltGruppeLfdnr);
    SetParamIfAny(params, kGrZuordKundenLfdnr, FFltKundenLfdnr);
}

bool TCustomQGrZuord::FindGruppe(qint64 gruppeLfdnr)
{
    return FindInRows(*this, FFldGRUPPELFDNR, gruppeLfdnr, false);
}
