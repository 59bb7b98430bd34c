#pragma once
// The kind flags (atrkinds.h) as search fields of a table object: the
// document objects and the position objects that select by document kind
// derive their hand-written tier from TAtrArtFilter<their generated tier>.
// Each setter marks the select for generation at the next Open; InitFilter
// clears the flags, CopyFilter of the class copies them with FltArten.

#include "model/atrkinds.h"

template <class TBase>
class TAtrArtFilter : public TBase {
public:
    using TBase::TBase;

    void Set_FltAN(bool value) { SetArt(&TAtrArtFlags::AN, value); }
    void Set_FltAB(bool value) { SetArt(&TAtrArtFlags::AB, value); }
    void Set_FltLS(bool value) { SetArt(&TAtrArtFlags::LS, value); }
    void Set_FltRG(bool value) { SetArt(&TAtrArtFlags::RG, value); }
    void Set_FltRB(bool value) { SetArt(&TAtrArtFlags::RB, value); }
    void Set_FltGS(bool value) { SetArt(&TAtrArtFlags::GS, value); }
    void Set_FltBA(bool value) { SetArt(&TAtrArtFlags::BA, value); }
    void Set_FltBE(bool value) { SetArt(&TAtrArtFlags::BE, value); }
    void Set_FltWE(bool value) { SetArt(&TAtrArtFlags::WE, value); }
    void Set_FltST(bool value) { SetArt(&TAtrArtFlags::ST, value); }
    void Set_FltSO(bool value) { SetArt(&TAtrArtFlags::SO, value); }
    const TAtrArtFlags &FltArten() const { return FFltArten; }
    void Set_FltArten(const TAtrArtFlags &flags)
    {
        FFltArten = flags;
        this->MustGenQuery();
    }

    void InitFilter() override
    {
        TBase::InitFilter();
        FFltArten = TAtrArtFlags();
    }

private:
    void SetArt(bool TAtrArtFlags::*flag, bool value)
    {
        FFltArten.*flag = value;
        this->MustGenQuery();
    }

    TAtrArtFlags FFltArten;
};
