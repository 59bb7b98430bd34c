/*
 * Connects the names in a run's step table with the functions that carry out the steps.
 */
#include "importtool/steps/importsteps.h"

#include "importtool/core/importrun.h"
#include "importtool/steps/adressimport.h"
#include "importtool/steps/artikelimport.h"
#include "importtool/steps/auftragimport.h"
#include "importtool/steps/opimport.h"
#include "importtool/steps/setupimport.h"

void InstallImportSteps(TImportRun &run)
{
    using TStepFunction = void (*)(TImportRun &);
    // The names have to match those in the run's table. The order here has no effect on the order
    // of execution, as each step is looked up by name.
    const std::pair<const char *, TStepFunction> steps[] = {
        {"ImportKunLfrMab", ImportKunLfrMab},     {"ImportKunGrZuord", ImportKunGrZuord},
        {"ImportKontakte", ImportKontakte},       {"ImportArtikelGruppen", ImportArtikelGruppen},
        {"ImportArtikel", ImportArtikel},         {"ImportArtstlst", ImportArtstlst},
        {"ImportAuftraege", ImportAuftraege},     {"ImportArtikelBestellung", ImportArtikelBestellung},
        {"ImportOP", ImportOP},                   {"ImportKunLief", ImportKunLief},
        {"ImportUmsatz", ImportUmsatz},           {"ImportFibu", ImportFibu},
        {"ImportStSatz", ImportStSatz},           {"ImportFormulare", ImportFormulare},
        {"ImportSetup", ImportSetup},
    };
    // A name the run does not know is passed over silently, and its function is then not
    // installed.
    for (const auto &[name, function] : steps)
        if (TImportStep *step = run.FindStep(QLatin1String(name)))
            step->Run = [function = function](TImportRun &r, const TImportStep &) { function(r); };
}
