/*
 * Fills a fresh table of callbacks and swaps it for the current one. The dialog callbacks pack
 * their arguments into a map, call a named service and unpack the answer; the registry is asked at
 * each call, not at installation. Where an answer carries data, an invalid one means false and
 * leaves the caller's data untouched. The progress and status callbacks go straight to the shared
 * forms.
 */
#include "forms/postingservicesinstall.h"

#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znprogressform.h"
#include "forms/znstatusbar.h"

#include <utility>

TPostingServices InstallPostingServices()
{
    TPostingServices services;
    services.SernrAuswahl = [](TSernrAuswahl &auswahl) {
        const QVariant antwort = ModuleRegistry().CallService(ServiceSernrAuswahl, auswahl.ToMap());
        // An invalid answer is told apart from an empty one: only the former gives false. A valid
        // one is read back into auswahl before true is returned, so the caller may use it at once.
        if (!antwort.isValid())
            return false;
        auswahl.FromMap(antwort.toMap());
        return true;
    };
    services.Artsernrgen = [](const TArtsernrgenAuftrag &auftrag, QStringList &nummern) {
        const QVariant antwort = ModuleRegistry().CallService(ServiceArtsernrgen, auftrag.ToMap());
        if (!antwort.isValid())
            return false;
        nummern = antwort.toStringList();
        return true;
    };
    // The amount travels as text, so the decimal does not pass through a floating-point number. An
    // invalid answer turns into false, the same as a plain no.
    services.BestandPruefen = [](qint64 artikel, const TBcd &menge) {
        return ModuleRegistry()
            .CallService(ServiceBestandPruefen, {{ArgArtikel, artikel}, {ArgMenge, menge.ToString()}})
            .toBool();
    };
    services.AtrArtstlst = [](qint64 beleg, qint64 artikel, const TBcd &menge) {
        return ModuleRegistry()
            .CallService(ServiceAtrArtstlst,
                         {{ArgBeleg, beleg}, {ArgArtikel, artikel}, {ArgMenge, menge.ToString()}})
            .toBool();
    };
    services.VKPreisChangeValue = [](bool verkauf, const TBcd &preis, bool &toStamm, bool &toPreise) {
        const QVariant antwort = ModuleRegistry().CallService(
            ServiceVKPreisChangeValue, {{ArgVerkauf, verkauf},
                                        {ArgMenge, preis.ToString()},
                                        {ArgToArtikelstamm, toStamm},
                                        {ArgToArtikelpreise, toPreise}});
        if (!antwort.isValid())
            return false;
        // A key absent from the answer reads as false, not as the value sent, so the service has
        // to return both flags even if it changes only one.
        toStamm = antwort.toMap().value(ArgToArtikelstamm).toBool();
        toPreise = antwort.toMap().value(ArgToArtikelpreise).toBool();
        return true;
    };
    services.OPZahlE = [](TOPZahlE &daten) {
        const QVariant antwort = ModuleRegistry().CallService(ServiceOPZahlE, daten.ToMap());
        if (!antwort.isValid())
            return false;
        daten.FromMap(antwort.toMap());
        return true;
    };
    services.OPLoesch = [](TOPLoesch &daten) {
        const QVariant antwort = ModuleRegistry().CallService(ServiceOPLoesch, daten.ToMap());
        if (!antwort.isValid())
            return false;
        daten.FromMap(antwort.toMap());
        return true;
    };
    services.StartProgress = [](const QString &caption, int maximum) { StartProgressForm(caption, maximum, 1); };
    services.StepProgress = [] { return StepProgressForm(); };
    services.StopProgress = [] { StopProgressForm(); };
    services.StatusText = [](const QString &text) { ShowStatusText(text); };
    // The table goes in as a whole: an entry not set above has its default afterwards, not the
    // callback installed before. The old table is moved out to the caller, who needs it to restore
    // the earlier state.
    return std::exchange(PostingServices(), std::move(services));
}
