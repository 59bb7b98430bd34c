#pragma once
// The record navigator's kinds of the program's table objects: addresses
// (opening the customers', suppliers' or staff list by their kind),
// articles (the article list), documents (the sales or purchase document
// list by their side); article queries and open items are shown but open
// no window.

#include "forms/navigatorkind.h"

TNavigatorKind ModelNavigatorKind(const TZNDBObject &object);
// Installs ModelNavigatorKind as the program's reader; returns the one before.
TNavigatorKindReader InstallModelNavigatorKinds();
