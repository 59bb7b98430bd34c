/*
 * Answers one lookup per call, named by the text in ArgAuswahl, through the accounting library's
 * shared interface object. Inputs go in and results come back partly through that object's fields,
 * so the client is set before a batch or an account is looked up. An invalid QVariant stands for
 * no choice, an unknown lookup and a failure alike.
 */
#include "finance/ledranodienst.h"

#include "base/format.h"
#include "base/zdmsgbox.h"
#include "finance/wqrx.h"
#include "forms/moduleservices.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

namespace Finance {

namespace {

// The client of the arguments, else the company's.
int32_t MandantAus(const QVariantMap &arguments)
{
    if (arguments.contains(ArgMandantNr))
        return arguments.value(ArgMandantNr).toInt();
    return SetupStoresExist() ? SysSetup().ReadIntegerDef(QStringLiteral("LedranoMandantNr"), 0) : 0;
}

QVariant Fehler(const TWQRX &wqrx)
{
    MsgError(Format(WQRXResFehler, {wqrx.Get_ErrorMsg()}));
    return {};
}

QVariant Auswahl(int32_t nr, const QString &name)
{
    // Number 0 means nothing was chosen; otherwise the caller gets a map with "Nr" and "Name".
    if (nr == 0)
        return {};
    return QVariantMap{{QStringLiteral("Nr"), nr}, {QStringLiteral("Name"), name}};
}

} // namespace

QVariant LedranoDienst(const QVariantMap &arguments)
{
    const QString auswahl = arguments.value(ArgAuswahl).toString();
    // An unknown lookup is turned away before the library is opened.
    if (auswahl != QLatin1String("Mandant") && auswahl != QLatin1String("Stapel")
        && auswahl != QLatin1String("Konto"))
        return {};
    if (!OpenWQRX())
        return {};
    TWQRX &wqrx = *WQRXInterface();
    if (auswahl == QLatin1String("Mandant"))
        return wqrx.HoleMandantenNr() ? Auswahl(wqrx.MandantenNr, wqrx.MandantenName) : Fehler(wqrx);
    wqrx.MandantenNr = MandantAus(arguments);
    if (auswahl == QLatin1String("Stapel"))
        return wqrx.HoleStapelNr() ? Auswahl(wqrx.StapelNr, wqrx.StapelName) : Fehler(wqrx);
    QString kontoNr, name, dritter;
    if (!wqrx.HoleKonto(arguments.value(ArgKontoArt).toInt(), kontoNr, name, dritter))
        return Fehler(wqrx);
    // The call went through, but only result 1 brings an account number; other results count as no
    // choice, without a message.
    if (wqrx.Ergebnis != 1)
        return {};
    return kontoNr;
}

} // namespace Finance
