/*
 * Lists article groups by name, finds one by name and gives a duplicate name its own error.
 * Uniqueness is not tested beforehand: Post lets the database decide and translates the refusal of
 * ARTGRUP_UK, while other errors pass unchanged.
 */
#include "model/artgrupobj.h"

#include "model/articleerrors.h"
#include "model/latin1upper.h"

void TCustomArtgrup::Init()
{
    TBaseArtgrup::Init();
    OrderBy({FFldGRUPPE}, false, QStringLiteral("ISO8859_1"));
}

void TCustomArtgrup::cbOnNewRecord()
{
    TBaseArtgrup::cbOnNewRecord();
    Set_VATERLFDNR(0);
}

bool TCustomArtgrup::FindGruppe(const QString &gruppe)
{
    return LocateLatin1NoCase(*this, QStringLiteral("GRUPPE"), gruppe);
}

void TCustomArtgrup::Post()
{
    WriteOrRaiseDuplicate([this] { TBaseArtgrup::Post(); }, QStringLiteral("ARTGRUP_UK"), [this] {
        return QStringLiteral("Eine Artikelgruppe mit dem Namen \"%1\" ist bereits vorhanden. Bitte wählen Sie "
                              "einen anderen Namen.")
            .arg(Get_GRUPPE());
    });
}
