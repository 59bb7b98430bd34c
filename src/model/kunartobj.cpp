/*
 * Selects document positions, usually those of one linked address. PrepareFilterListe adds the
 * link, the document kinds and the optional limit to normal positions to what the base class
 * contributes, and PrepareParameter passes the address on for the link's parameter. Init clears
 * the link, so Set_LinkAdressen has to follow it.
 */
#include "model/kunartobj.h"

#include "model/atrposkinds.h"
#include "model/filtersource.h"
#include "model/masterlink.h"

namespace {

const QString kKunArtLinkAdresse = QStringLiteral("LINKKUNDENLFDNR");

} // namespace

void TCustomKunArt::InitOnce()
{
    TAtrArtFilter::InitOnce();
    TZNQueryFilterList &list = FilterList();
    const QString &pos = MainTable();
    list.AddInt(pos, QStringLiteral("AUFTRAGLFDNR"));
    FFltErledigt = list.AddBool(QStringLiteral("ATR"), QStringLiteral("ERLEDIGT"));
    FFltGebucht = list.AddBool(QStringLiteral("ATR"), QStringLiteral("GEBUCHT"));
    FFltJahr = list.AddInt(pos, QStringLiteral("JAHR"));
    FFltPositionAnzeigen = list.AddBool(pos, QStringLiteral("POSITIONANZEIGEN"));
}

void TCustomKunArt::Init()
{
    TAtrArtFilter::Init();
    // Sorted by document first, then by position within it; without either field this order is not
    // set.
    if (FFldATRAUFTRAGNR && FFldPOS)
        OrderBy({FFldATRAUFTRAGNR, FFldPOS}, false, QStringLiteral("ISO8859_1"));
    CheckRefreshAge = false;
    FLinkAdressen = nullptr;
}

void TCustomKunArt::Set_LinkAdressen(const TZNDBObject *adresse)
{
    FLinkAdressen = adresse;
    MustGenQuery();
}

void TCustomKunArt::Set_FltPos(bool value)
{
    FFltPos = value;
    MustGenQuery();
}

void TCustomKunArt::Set_FltJahr(int jahr) { FFltJahr->Set_Value(jahr); }
void TCustomKunArt::Set_FltErledigt(int value) { FFltErledigt->Set_Value(quint8(value)); }
void TCustomKunArt::Set_FltGebucht(int value) { FFltGebucht->Set_Value(quint8(value)); }
void TCustomKunArt::Set_FltPositionAnzeigen(int value) { FFltPositionAnzeigen->Set_Value(quint8(value)); }

void TCustomKunArt::InitFilter()
{
    TAtrArtFilter::InitFilter();
    FFltPos = false;
}

void TCustomKunArt::CopyFilter(const TZNDBObject &source)
{
    // Has to come before the base call: the other way round, a source of the wrong class would
    // raise after part of the filter had been copied.
    const TCustomKunArt &other = FilterSourceAs<TCustomKunArt>(source, *this);
    TAtrArtFilter::CopyFilter(source);
    Set_FltArten(other.FltArten());
    FFltPos = other.FFltPos;
}

void TCustomKunArt::PrepareFilterListe()
{
    TAtrArtFilter::PrepareFilterListe();
    TZNQuerySlave &slave = QuerySlave();
    // The address number is taken from the joined document, hence the alias ATR: the condition
    // compares ATR.KUNDENLFDNR with :LINKKUNDENLFDNR.
    if (FLinkAdressen)
        slave.AddAndTabFilter(QStringLiteral("ATR"), QStringLiteral("KUNDENLFDNR"), QStringLiteral("=:") + kKunArtLinkAdresse);
    slave.AddAndFilter(FltArten().Condition(QStringLiteral("ATR.AUFTRAGART")));
    if (FFltPos)
        slave.AddAndFilter(AtrposNormalCondition(MainTable()));
}

void TCustomKunArt::PrepareParameter(TParams &params)
{
    TAtrArtFilter::PrepareParameter(params);
    SetMasterParam(params, kKunArtLinkAdresse, FLinkAdressen);
}

void TCustomKunArt::cbCalcFields()
{
    TAtrArtFilter::cbCalcFields();
    // When there is no code for the pair, clcAUFTRAGART is not written here.
    if (const std::optional<QString> code = AtrKurzzeichen(Get_ATRART(), Get_ATRAUFTRAGART()))
        Set_clcAUFTRAGART(*code);
}
