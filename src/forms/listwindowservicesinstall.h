#pragma once
// The list windows' services this library brings itself: the zoom window of
// the focused memo (Ctrl+O) and the document explorer of the current record
// ("Dokumente"); the text-block lists (Ctrl+B, Ctrl+Down) through the
// services the text blocks' module registered, when it did.
//
//   TListWindowServices previous = InstallListWindowServices();   // main window made
//   ListWindowServices() = previous;                               // main window gone

#include "forms/znlistwindowservices.h"

// Installs them; returns the services installed before.
TListWindowServices InstallListWindowServices();
