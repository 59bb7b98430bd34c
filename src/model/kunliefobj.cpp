/*
 * Lists address pairs and ties new ones to a master address. The link set by Set_LinkAdressen
 * serves three places: the condition, its parameter and the KUNDENLFDNR of a new row. Without a
 * link, new rows get no owner here.
 */
#include "model/kunliefobj.h"

#include "model/adressen.h"
#include "model/rowlookup.h"

namespace {

const QString kKunliefParamLink = QStringLiteral("LINKKUNDENLFDNR");

} // namespace

void TCustomKunlief::InitOnce()
{
    TBaseKunlief::InitOnce();
    FFltKundenLfdnr = FilterList().AddInt(MainTable(), QStringLiteral("KUNDENLFDNR"));
    FFltLfdnrZweitadresse = FilterList().AddInt(MainTable(), QStringLiteral("LFDNRZWEITADRESSE"));
}

void TCustomKunlief::Init()
{
    TBaseKunlief::Init();
    if (FFldADRNR)
        OrderBy({FFldADRNR}, false, QStringLiteral("ISO8859_1"));
    // A link set before Init is lost, so it has to be set afterwards.
    FLinkAdressen = nullptr;
}

void TCustomKunlief::Set_LinkAdressen(TCustomAdressen *adressen)
{
    FLinkAdressen = adressen;
    MustGenQuery();
}

void TCustomKunlief::Set_FltKundenLfdnr(qint64 kundenLfdnr) { FFltKundenLfdnr->Set_Value(kundenLfdnr); }
void TCustomKunlief::Set_FltLfdnrZweitadresse(qint64 lfdnr) { FFltLfdnrZweitadresse->Set_Value(lfdnr); }

void TCustomKunlief::cbOnNewRecord()
{
    TBaseKunlief::cbOnNewRecord();
    // The number is read when the row is created, so a later move of the master does not change
    // it.
    if (FLinkAdressen)
        Set_KUNDENLFDNR(int(MasterLfdnr(FLinkAdressen)));
}

void TCustomKunlief::cbCalcFields()
{
    TBaseKunlief::cbCalcFields();
    Set_clcLPLZORT(LandPlzOrt(Get_ADRLAND(), Get_ADRPLZ(), Get_ADRORT()));
}

void TCustomKunlief::PrepareFilterListe()
{
    TBaseKunlief::PrepareFilterListe();
    if (FLinkAdressen)
        QuerySlave().AddFilter(MainTable(), QStringLiteral("KUNDENLFDNR"), kKunliefParamLink);
}

void TCustomKunlief::PrepareParameter(TParams &params)
{
    TBaseKunlief::PrepareParameter(params);
    if (FLinkAdressen)
        SetParamIfAny(params, kKunliefParamLink, MasterLfdnr(FLinkAdressen));
}
