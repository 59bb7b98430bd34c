#pragma once
// The hand-written tier of the table objects on znqKontakte (KONTAKTE).
// Search items, default order and conditions of their own come with the objects'
// subject.

#include "model/btobjmodell_addresses.h"

class TCustomKontakte : public TBaseKontakte {
public:
    using TBaseKontakte::TBaseKontakte;
};
