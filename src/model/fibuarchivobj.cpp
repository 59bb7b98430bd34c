/*
 * Adds the user's mark and the LFDNR order on top of the base setup, and tells document kinds by
 * ATRART.
 */
#include "model/fibuarchivobj.h"

void TCustomFibuArchiv::Init()
{
    TBaseFibuArchiv::Init();
    MarkByUser = true;
    if (FFldLFDNR)
        OrderBy({FFldLFDNR}, false, QString());
}

bool TCustomFibuArchiv::isAuftrag() const
{
    return Get_ATRART() == QStringLiteral("A");
}

bool TCustomFibuArchiv::isBestellung() const
{
    return Get_ATRART() == QStringLiteral("B");
}
