/*
 * Both entry points weigh ERLEDIGT and GEBUCHT of the current row against two settings flags,
 * using the same two predicates, and turn the result into German text. AtrBstSperre accepts
 * nullptr and checks for a row itself. AtrBstAenderungVerweigert takes a reference and makes no
 * such check, so its caller has to have a document. Nothing is stored or written here.
 */
#include "documents/atrbstsperre.h"

#include "model/atrbstobj.h"

namespace {

QString Wer(bool isAuftrag)
{
    return isAuftrag ? QStringLiteral("Dieser Auftrag ist") : QStringLiteral("Diese Bestellung ist");
}

QString GebuchtText(bool isAuftrag)
{
    return Wer(isAuftrag)
        + QStringLiteral(" gebucht und darf deshalb\r\nnicht mehr geändert werden!\r\nWenn Sie den Datensatz ändern "
                         "möchten, müssen\r\nSie ihn erst stornieren (Menü Aktionen).");
}

bool Erledigt(const TCustomAtrBst &beleg, bool erledigteAenderbar)
{
    return beleg.Get_ERLEDIGT() && !erledigteAenderbar;
}

bool Gebucht(const TCustomAtrBst &beleg, bool gebuchteAenderbar)
{
    return beleg.Get_GEBUCHT() && !gebuchteAenderbar;
}

} // namespace

TAtrBstSperre AtrBstSperre(const TCustomAtrBst *beleg, bool isAuftrag, bool erledigteAenderbar,
                           bool gebuchteAenderbar)
{
    if (!beleg || !beleg->ExistsDS())
        return {true, QString()};
    // With both states locking, the posted text is returned and the finished one is never reached.
    if (Gebucht(*beleg, gebuchteAenderbar))
        return {true, GebuchtText(isAuftrag)};
    if (Erledigt(*beleg, erledigteAenderbar))
        return {true, Wer(isAuftrag)
                          + QStringLiteral(" erledigt und darf deshalb nicht mehr geändert werden!\r\n(Diese Sperre "
                                           "kann in den Einstellungen im Menü Einstellungen/Programmoptionen "
                                           "deaktiviert werden.)")};
    return {};
}

QString AtrBstAenderungVerweigert(const TCustomAtrBst &beleg, bool isAuftrag, bool erledigteAenderbar,
                                  bool gebuchteAenderbar, bool gebuchtIgnorieren)
{
    // Finished is tested first here, so a document locked by both states gets the finished text,
    // and gebuchtIgnorieren has no influence on this branch.
    if (Erledigt(beleg, erledigteAenderbar))
        return Wer(isAuftrag)
            + QStringLiteral(" erledigt und darf deshalb\r\nnicht mehr geändert werden!\r\n(Diese Sperre kann in den "
                             "Einstellungen im Menü\r\nEinstellungen/Programmoptionen deaktiviert werden.)");
    if (!gebuchtIgnorieren && Gebucht(beleg, gebuchteAenderbar))
        return GebuchtText(isAuftrag);
    return {};
}
