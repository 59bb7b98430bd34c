#pragma once
// The posting engine's services (posting/postingservices.h) as the program
// fills them at its start: the shared progress window and the status bar of
// this library, and the serial-number dialogs and the positions tree's
// dialogs of the subjects through their services in the module registry
// (ServiceSernrAuswahl, ServiceArtsernrgen, ServiceBestandPruefen,
// ServiceAtrArtstlst, ServiceVKPreisChangeValue), so that the engine reaches
// a dialog that is registered whenever it asks.
//
//   TPostingServices previous = InstallPostingServices();   // program start
//   PostingServices() = previous;                            // program end

#include "posting/postingservices.h"

// Installs them; returns the services installed before.
TPostingServices InstallPostingServices();
