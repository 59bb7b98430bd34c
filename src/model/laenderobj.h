#pragma once
// The hand-written tier of the country objects (LAENDER, model znqLaender):
// the countries an address names in LAND by their short code, with the
// international dialling prefix. An empty table receives the company's
// default countries (the list a new company database starts with).

#include "model/btobjmodell_addresses.h"

class TCustomLaender : public TBaseLaender {
public:
    using TBaseLaender::TBaseLaender;
    using TZNDBObject::SetDefaults;

    // Writes the default countries (WriteDefaultRows); the program passes
    // onlyWhenEmpty set and replace clear, so rows a user changed stay.
    void SetDefaults(bool onlyWhenEmpty, bool replace);
    // The read row with this code (case ignored) becomes current.
    bool FindLandeskuerzel(const QString &code);
};
