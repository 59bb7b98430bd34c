#pragma once
// The parked states of the customers', suppliers' and staff lists
// (forms/formularpoolklassen.h), in slots 2 to 4.

#include "forms/formularpoolklassen.h"
#include "model/btobj_addresses.h"

class TFPOKunden : public TFPOMitDokumenten<2, TKunde> {};
class TFPOLieferanten : public TFPOMitDokumenten<3, TLieferant> {};
class TFPOMitarbeiter : public TFPOMitDokumenten<4, TMitarbeiter> {};
