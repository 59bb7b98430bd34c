/*
 * Narrows the address links to one target record by carrying a filter through the base class's
 * query steps: a setter stores its value and asks for a new select, for which the conditions are
 * added and the parameters filled from the same FFilter.
 */
#include "model/adressenzuordobj.h"

#include "model/adressen.h"

void TCustomAdressenZuord::Set_FltZielLfdnr(qint64 zielLfdnr)
{
    FFilter.ZielLfdnr = zielLfdnr;
    MustGenQuery();
}

void TCustomAdressenZuord::Set_FltZielTyp(int zielTyp)
{
    FFilter.ZielTyp = zielTyp;
    MustGenQuery();
}

void TCustomAdressenZuord::InitFilter()
{
    TBaseAdressenZuord::InitFilter();
    FFilter = TZuordFilter();
}

void TCustomAdressenZuord::CopyFilter(const TZNDBObject &source)
{
    TBaseAdressenZuord::CopyFilter(source);
    // A source of another class makes the cast null, and this object keeps its present filter.
    if (const auto *other = dynamic_cast<const TCustomAdressenZuord *>(&source))
        FFilter = other->FFilter;
}

void TCustomAdressenZuord::cbCalcFields()
{
    TBaseAdressenZuord::cbCalcFields();
    Set_clcADRVORNAMENAME(VornameName(Get_ADRVORNAME(), Get_ADRNAME()));
    Set_clcADRLPLZORT(LandPlzOrt(Get_ADRLAND(), Get_ADRPLZ(), Get_ADRORT()));
}

void TCustomAdressenZuord::PrepareFilterListe()
{
    TBaseAdressenZuord::PrepareFilterListe();
    FFilter.AddConditions(QuerySlave(), MainTable(), false);
}

void TCustomAdressenZuord::PrepareParameter(TParams &params)
{
    TBaseAdressenZuord::PrepareParameter(params);
    FFilter.SetParameters(params, false, 0);
}
