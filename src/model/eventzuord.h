#pragma once
// What the links of tasks (AUFGABENZUORD) and of appointments (TERMINEZUORD)
// share: each row links the task or appointment (the joined calendar row,
// ED...) to a target record; sorted by the start of the calendar row;
// filtered by target and by what one user may see; the status in words
// (clcEDSTATUS). The task links may also follow a master address (the links
// of kind address to its current row).

#include "model/adressenobj.h"
#include "model/rowlookup.h"
#include "model/zuordfilter.h"

template <class TBase>
class TCustomEventZuord : public TBase {
public:
    using TBase::TBase;

    // The user's own tasks or appointments and those that are not private ("F").
    void Set_FltOwnedByOrPublic(const QString &kuerzel) { Change([&] { FFilter.OwnedByOrPublic = kuerzel; }); }
    void Set_FltZielLfdnr(qint64 zielLfdnr) { Change([&] { FFilter.ZielLfdnr = zielLfdnr; }); }
    void Set_FltZielTyp(int zielTyp) { Change([&] { FFilter.ZielTyp = zielTyp; }); }

    void Init() override
    {
        TBase::Init();
        if (this->FFldEDSTARTDATETIME)
            this->OrderBy({this->FFldEDSTARTDATETIME}, false);
        FLinkAdressen = nullptr;
    }
    void InitFilter() override
    {
        TBase::InitFilter();
        FFilter = TZuordFilter();
    }
    void CopyFilter(const TZNDBObject &source) override
    {
        TBase::CopyFilter(source);
        if (const auto *other = dynamic_cast<const TCustomEventZuord *>(&source))
            FFilter = other->FFilter;
    }

protected:
    void cbCalcFields() override
    {
        TBase::cbCalcFields();
        this->Set_clcEDSTATUS(EventStatusText(this->FFldEDSTATUS ? this->Get_EDSTATUS() : QString()));
    }
    void PrepareFilterListe() override
    {
        TBase::PrepareFilterListe();
        FFilter.AddConditions(this->QuerySlave(), this->MainTable(), FLinkAdressen != nullptr);
    }
    void PrepareParameter(TParams &params) override
    {
        TBase::PrepareParameter(params);
        FFilter.SetParameters(params, FLinkAdressen != nullptr, MasterLfdnr(FLinkAdressen));
    }
    template <class F>
    void Change(F change)
    {
        change();
        this->MustGenQuery();
    }

    TCustomAdressen *FLinkAdressen = nullptr;

private:
    TZuordFilter FFilter;
};
