#pragma once
// The Ledrano lookups that the windows of other subjects reach through the
// module registry (ServiceLedrano in forms/moduleservices.h): opens the link
// (OpenWQRX) and lets the user choose a client, a batch or an account in the
// accounting program. A failed call shows "Es ist ein Fehler aufgetreten:"
// with the library's error text.

#include <QVariant>
#include <QVariantMap>

namespace Finance {

QVariant LedranoDienst(const QVariantMap &arguments);

} // namespace Finance
