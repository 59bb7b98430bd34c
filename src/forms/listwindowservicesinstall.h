#pragma once
// The list windows' services this library brings itself: the zoom window of
// the focused memo (Ctrl+O) and the document explorer of the current record
// ("Dokumente"). The text-block lists come with the text blocks.
//
//   TListWindowServices previous = InstallListWindowServices();   // main window made
//   ListWindowServices() = previous;                               // main window gone

#include "forms/znlistwindowservices.h"

// Installs both; returns the services installed before.
TListWindowServices InstallListWindowServices();
