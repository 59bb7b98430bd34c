#pragma once
// The parked states of the sales and purchase document lists
// (forms/formularpoolklassen.h), in slots 5 and 6.

#include "forms/formularpoolklassen.h"
#include "model/btobj_documents.h"

class TFPOAuftrag : public TFPOMitDokumenten<5, TAuftrag> {};
class TFPOBestellung : public TFPOMitDokumenten<6, TBestellung> {};
