/*
 * Asks one yes/no question about a price record, worded for a customer or a supplier, and reports
 * the answer.
 */
#include "posting/individuellerpreis.h"

#include "base/zdmsgbox.h"
#include "db/prgdata.h"
#include "base/znbcd.h"
#include "posting/postingservices.h"

bool FrageIndividuellerPreis(bool verkauf, const TIndividuellerPreis &preis)
{
    // Held in a named variable so that it lasts until the answer is in; an unnamed object would be
    // gone before the question appears.
    const TPostingStatus status(QStringLiteral("Diese Abfrage kann in den Vorgaben deaktiviert werden."));
    const QString text =
        verkauf ? QStringLiteral("Soll der folgende individuelle Kundenpreis für den Artikel %s übernommen "
                                 "werden?\r\n\r\nNetto-VK: %s %s\r\nRabatt-Gr.: %s\r\nRabatt: %s %%\r\nBemerkung: %s")
                : QStringLiteral("Soll der folgende individuelle Lieferantenpreis für den Artikel %s übernommen "
                                 "werden?\r\n\r\nEK-Preis: %s %s\r\nRabatt-Gr.: %s\r\nRabatt: %s %%\r\nBemerkung: %s");
    // Both texts take these six values in this order, so a placeholder added to one is needed in
    // the other too.
    return MsgBoxFmt(nullptr, text,
                     {preis.Artikelnr.trimmed(), preis.Preis.IsZero() ? QStringLiteral("-") : MyPrintPreis(preis.Preis),
                      PrgData().Waehrung, preis.Rabattgruppe, MyPrint(preis.Rabatt, 2, 0), preis.Bemerkung},
                     MB_YESNO | MB_ICONQUESTION)
           == mrYes;
}
