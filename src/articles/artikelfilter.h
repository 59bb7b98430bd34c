#pragma once
// The fixed entries of the article window's saved-filter tree (filter id
// 1): all, the user's marked articles, new or changed ones, due templates
// and the stock, turnover, serial-number and shop selections, each written
// on the article alias ART with the search kind "Teilweise am Anfang".

#include "forms/filtertreevorgaben.h"

std::vector<TFilterTreeVorgabe> ArtikelFilterVorgaben();
void ArtikelFilterVorgabenEintragen(TZNFilterTree &tree);
