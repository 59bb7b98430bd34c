#pragma once
// The print forms the program brings in its catalogue: a form for every
// print module the menus offer. The sales and purchase documents and the
// dunning letter as letters; the lists of open items and payments, of
// addresses, articles, prices, sales and purchases, serial numbers, part
// lists, stock, inventory, contacts, tasks and documents as lists; the
// address, article and document labels on a common label sheet. All share
// the layouts of briefformular.h; each names what its print data offers.

#include "briefformular.h"

#include <vector>

std::vector<TBriefFormular> StandardFormulare();
// The lists of master data, stock and documents (standardlisten.cpp).
std::vector<TBriefFormular> StandardListen();
// The labels (standardetiketten.cpp).
std::vector<TBriefFormular> StandardEtiketten();
// The catalogue "_formulare.xml" of these forms as the program brings it
// (UTF-8): module, print type, caption, the files, the remark.
QByteArray StandardKatalog();
