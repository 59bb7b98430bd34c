// The three objects on GRZUORD share what a new assignment gets.

#include "model/grzuordobj.h"

#include "model/grzuordadrobj.h"
#include "model/qgrzuordobj.h"
#include "model/rowlookup.h"

namespace {

const QString kGruppeLfdnr = QStringLiteral("GRUPPELFDNR");
const QString kKundenLfdnr = QStringLiteral("KUNDENLFDNR");

void GrZuordStampAssignment(TField *zuordnungsdatum)
{
    if (zuordnungsdatum)
        zuordnungsdatum->SetAsDateTime(QDateTime::currentDateTime());
}

} // namespace

// ---- TCustomGrZuord ---------------------------------------------------------------------------

void TCustomGrZuord::InitOnce()
{
    TBaseGrZuord::InitOnce();
    FFltGruppeLfdnr = FilterList().AddInt(MainTable(), kGruppeLfdnr);
    FFltKundenLfdnr = FilterList().AddInt(MainTable(), kKundenLfdnr);
}

void TCustomGrZuord::cbOnNewRecord()
{
    TBaseGrZuord::cbOnNewRecord();
    GrZuordStampAssignment(FFldZUORDNUNGSDATUM);
}

void TCustomGrZuord::Set_FltGruppeLfdnr(qint64 gruppeLfdnr) { FFltGruppeLfdnr->Set_Value(gruppeLfdnr); }
void TCustomGrZuord::Set_FltKundenLfdnr(qint64 kundenLfdnr) { FFltKundenLfdnr->Set_Value(kundenLfdnr); }

// ---- TCustomGrZuordAdr ------------------------------------------------------------------------

void TCustomGrZuordAdr::InitOnce()
{
    TBaseGrZuordAdr::InitOnce();
    FFltGruppeLfdnr = FilterList().AddInt(MainTable(), kGruppeLfdnr);
    FFltKundenLfdnr = FilterList().AddInt(MainTable(), kKundenLfdnr);
}

void TCustomGrZuordAdr::cbOnNewRecord()
{
    TBaseGrZuordAdr::cbOnNewRecord();
    GrZuordStampAssignment(FFldZUORDNUNGSDATUM);
}

void TCustomGrZuordAdr::Set_FltGruppeLfdnr(qint64 gruppeLfdnr) { FFltGruppeLfdnr->Set_Value(gruppeLfdnr); }
void TCustomGrZuordAdr::Set_FltKundenLfdnr(qint64 kundenLfdnr) { FFltKundenLfdnr->Set_Value(kundenLfdnr); }

// ---- TCustomQGrZuord --------------------------------------------------------------------------

void TCustomQGrZuord::cbOnNewRecord()
{
    TBaseQGrZuord::cbOnNewRecord();
    GrZuordStampAssignment(FFldZUORDNUNGSDATUM);
}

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

void TCustomQGrZuord::CopyFilter(const TZNDBObject &source)
{
    TBaseQGrZuord::CopyFilter(source);
    if (const auto *other = dynamic_cast<const TCustomQGrZuord *>(&source)) {
        FFltGruppeLfdnr = other->FFltGruppeLfdnr;
        FFltKundenLfdnr = other->FFltKundenLfdnr;
    }
}

void TCustomQGrZuord::PrepareFilterListe()
{
    TBaseQGrZuord::PrepareFilterListe();
    if (FFltGruppeLfdnr != 0)
        QuerySlave().AddFilter(MainTable(), kGruppeLfdnr);
    if (FFltKundenLfdnr != 0)
        QuerySlave().AddFilter(MainTable(), kKundenLfdnr);
}

void TCustomQGrZuord::PrepareParameter(TParams &params)
{
    TBaseQGrZuord::PrepareParameter(params);
    SetParamIfAny(params, kGruppeLfdnr, FFltGruppeLfdnr);
    SetParamIfAny(params, kKundenLfdnr, FFltKundenLfdnr);
}

bool TCustomQGrZuord::FindGruppe(qint64 gruppeLfdnr)
{
    return FindInRows(*this, FFldGRUPPELFDNR, gruppeLfdnr, false);
}
