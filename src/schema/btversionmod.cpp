/*
 * Brings a user's data up to the latest dated step: steps later than the stored date run in table
 * order, and the date reached is stored only after the last one has returned.
 */
#include "schema/btversionmod.h"

#include "base/zdmsgbox.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"
#include "schema/miscdbmod.h"

#include <QScopeGuard>

namespace {

void VersionStepSuchArtikelnr()
{
    ShowStatusBox(QStringLiteral("Erstelle den Artikelnummer-Suchindex"));
    const auto close = qScopeGuard([] { CloseStatusBox(); });
    UpdateArtikelSetSuchArtikelnr();
}

struct TVersionStep {
    QDate Datum;
    void (*Run)();
};

// Dates must ascend: a step dated earlier than one before it would be skipped, and the last entry
// is taken as the latest.
const TVersionStep kVersionSteps[] = {
    {QDate(2005, 11, 21), VersionStepSuchArtikelnr},
};

const QString kVersionDateKey = QStringLiteral("BT85VersionDate");

} // namespace

QDate LatestBT85VersionStep()
{
    return std::end(kVersionSteps)[-1].Datum;
}

void PrepareBT85Version()
{
    TBTSetup &setup = UserSetup();
    const QDateTime read = setup.ReadDateTimeDef(kVersionDateKey, QDateTime());
    QDateTime done = read;
    for (const TVersionStep &step : kVersionSteps)
        if (!done.isValid() || step.Datum > done.date()) {
            done = QDateTime(step.Datum, QTime(0, 0));
            step.Run();
        }
    if (done != read)
        setup.WriteDateTime(kVersionDateKey, done);
}
