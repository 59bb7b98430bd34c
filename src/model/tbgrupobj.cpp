/*
 * Searches and seeds the tree of text-block groups. SetDefaults hands each default name to
 * AddGruppe, which inserts a row just when FindGruppe finds no match, so a second run adds no
 * duplicates. The search covers the rows the object has read, so the base SetDefaults has to run
 * before the loop.
 */
#include "model/tbgrupobj.h"

#include "base/zdstr.h"

const QStringList &TCustomTBGrup::DefaultGruppen()
{
    static const QStringList gruppen{
        QStringLiteral("Allgemein"),   QStringLiteral("Artikel"),         QStringLiteral("Kunde"),
        QStringLiteral("Lieferant"),   QStringLiteral("Mitarbeiter"),     QStringLiteral("Auftrag"),
        QStringLiteral("Bestellung"),  QStringLiteral("Kontakte"),        QStringLiteral("Ansprechpartner"),
        QStringLiteral("Aufgaben"),    QStringLiteral("Termine")};
    return gruppen;
}

bool TCustomTBGrup::FindGruppe(const QString &name, qint64 vaterLfdnr)
{
    // Locate moves the current row, so a row still in edit is posted before the search.
    Post();
    if (!ExistsDS())
        return false;
    TLocateOptions options;
    options.CaseInsensitive = true;
    const QString columns = QStringLiteral("GRUPPE;VATERLFDNR");
    // A top-level group has no parent: the column is empty (older rows may hold 0).
    if (vaterLfdnr == 0)
        return WorkDataset().Locate(columns, {name, QVariant()}, options)
               || WorkDataset().Locate(columns, {name, 0}, options);
    return WorkDataset().Locate(columns, {name, vaterLfdnr}, options);
}

void TCustomTBGrup::AddGruppe(const QString &name, qint64 vaterLfdnr)
{
    if (FindGruppe(name, vaterLfdnr))
        return;
    Insert();
    Set_GRUPPE(name);
    Set_VATERLFDNR(int(vaterLfdnr));
    Post();
}

void TCustomTBGrup::SetDefaults(bool onlyIntoEmptyTable)
{
    TBaseTBGrup::SetDefaults();
    // Has to follow the base call, since the test looks at the rows read there.
    if (onlyIntoEmptyTable && ExistsDS())
        return;
    for (const QString &gruppe : DefaultGruppen())
        AddGruppe(gruppe, 0);
}
