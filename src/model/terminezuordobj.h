#pragma once
// The hand-written tier of the appointment links (TERMINEZUORD, model
// znqTerminezuord; eventzuord.h).

#include "model/eventzuord.h"

class TCustomTerminezuord : public TCustomEventZuord<TBaseTerminezuord> {
public:
    using TCustomEventZuord::TCustomEventZuord;
};
