#pragma once
// The table object of MAHNPARA: one row per dunning level 1 to 5 with the
// letter's title and text, fee, interest rate, payment period and minimum
// amount. CheckMahnpara creates the levels that are missing with the
// program's default texts and values, so the dunning run always finds five.

#include "model/btobjmodell_openitems.h"

class TCustomMahnPara : public TBaseMahnPara {
public:
    using TBaseMahnPara::TBaseMahnPara;

    void Init() override;
    // Only the row of this level; 0 clears. Takes effect at the next Open.
    void Set_FltNr(int value);
    // Posts a pending edit, then makes the row of the level current among the
    // rows read; false (position unchanged) when there is none.
    bool FindNr(int level);
    // Opens all levels and inserts and posts each missing one of 1 to 5 with
    // its defaults; existing rows are left as they are. A failed post
    // propagates, the rows posted before it stay.
    virtual void CheckMahnpara();

protected:
    void InitOnce() override;

private:
    TZNQueryFilterIntItem *FFltNr = nullptr;
};
