/*
 * Shows eight folder fields and loads or saves each in the user's settings under its key. Fields
 * and keys are two lists joined only by their position.
 */
#include "options/einstdokumente.h"

#include "forms/setupcontrols.h"
#include "options/einstverzeichnis.h"
#include "schema/btsetupbinobj.h"
#include "schema/setupstores.h"

#include <QGridLayout>
#include <QLineEdit>

namespace Options {

const QStringList &TEinstDokumente::Keys()
{
    static const QStringList keys = {
        QStringLiteral("DokumentePfadKun"), QStringLiteral("DokumentePfadLfr"),  QStringLiteral("DokumentePfadMab"),
        QStringLiteral("DokumentePfadArt"), QStringLiteral("DokumentePfadAtr"),  QStringLiteral("DokumentePfadBst"),
        QStringLiteral("DokumentePfadOPAtr"), QStringLiteral("DokumentePfadOPBst")};
    return keys;
}

TEinstDokumente::TEinstDokumente(TfrmEinstellungen &dialog)
    : TEinstSeite(dialog, QStringLiteral("Dokumentenverwaltung"))
{
    QGridLayout *grid = Gruppe(
        QStringLiteral("Verzeichnisse (Bei einem leeren Eintrag wird das Verzeichnis \"Eigene Dateien\" verwendet)"));
    // The order has to match Keys(): the third caption, "Mitarbeiter", gets the third key,
    // DokumentePfadMab. Swapped captions would show and store the folder of another record kind.
    for (const char *caption :
         {"Kunden", "Lieferanten", "Mitarbeiter", "Artikel", "Aufträge", "Bestellungen", "OP Kunden", "OP Lieferanten"})
        Pfade << VerzeichnisFeld(*this, grid, QString::fromUtf8(caption));
}

void TEinstDokumente::LSDokumentenverwaltung(bool load)
{
    // Pfade sets the count, so Keys() has to hold at least as many entries.
    for (int i = 0; i < Pfade.size(); ++i)
        LSS(UserSetupBin(), load, Keys()[i], *Pfade[i]);
}

TEinstPage MakeEinstDokumente(TfrmEinstellungen &dialog)
{
    auto *page = new TEinstDokumente(dialog);
    return MakeEinstPage(page, &TEinstDokumente::LSDokumentenverwaltung);
}

} // namespace Options
