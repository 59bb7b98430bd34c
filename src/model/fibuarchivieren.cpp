/*
 * Moves a booking line from FIBU to its archive or back, as a copy followed by a delete within one
 * transaction. TFibuSpalten first checks that both tables have the same columns and then keeps the
 * list of those to copy, so a caller moving many lines can pass one object and pay for the
 * comparison once. The source row is deleted only after the copy has been posted, and the commit
 * comes last.
 */
#include "model/fibuarchivieren.h"

#include "db/field.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "model/objecttransaction.h"
#include "schema/btobjmodell.h"

#include <QSet>

namespace {

// The columns of the table that the object reads, in field order.
QStringList FibuSpalten(const TZNDBObject &object, const QString &table)
{
    QStringList columns;
    // Calculated fields and columns joined from other tables are left out, as the target table has
    // no place for them.
    for (const auto &field : object.WorkDataset().Fields())
        if (!field->Calculated() && MetaFieldExists(table, field->FieldName()))
            columns << field->FieldName();
    return columns;
}

// Copies the source's current line into a new row of the target: the
// given columns, none of the target's own record number and change stamps.
void FibuCopyLine(const TZNDBObject &source, TZNDBObject &target, const QStringList &columns)
{
    target.Insert();
    for (const QString &column : columns)
        target.FieldByName(column).SetAsVariant(source.FieldByName(column).AsVariant());
}

} // namespace

const QStringList &TFibuSpalten::Von(const TZNDBObject &source, const QString &sourceTable,
                                     const TZNDBObject &target, const QString &targetTable)
{
    // The kept list is returned without looking at the arguments, so one object must stay with one
    // pair of tables.
    if (FGefunden)
        return FSpalten;
    const QStringList columns = FibuSpalten(source, sourceTable);
    const QStringList targetColumns = FibuSpalten(target, targetTable);
    // Compared as sets, so the column order may differ. A column found on one side only stops the
    // transfer before a row is inserted, since its value would be lost.
    if (QSet<QString>(columns.begin(), columns.end()) != QSet<QString>(targetColumns.begin(), targetColumns.end()))
        throw EFibuArchivError(QStringLiteral("Die Buchung kann nicht von %1 nach %2 übertragen werden: die Spalten der "
                                              "beiden Tabellen sind verschieden.")
                                   .arg(sourceTable, targetTable));
    static const QSet<QString> own = {QStringLiteral("LFDNR"), QStringLiteral("GEAENDERTAM"),
                                      QStringLiteral("GEAENDERTVON")};
    for (const QString &column : columns)
        if (!own.contains(column))
            FSpalten << column;
    // Set only after a successful comparison; after an error the next call compares again.
    FGefunden = true;
    return FSpalten;
}

int FibuArchivieren(TCustomFibu &fibu, TCustomFibuArchiv &archiv, const QString &benutzer)
{
    TFibuSpalten spalten;
    return FibuArchivieren(fibu, archiv, benutzer, spalten);
}

int FibuArchivieren(TCustomFibu &fibu, TCustomFibuArchiv &archiv, const QString &benutzer, TFibuSpalten &spalten)
{
    TObjectTransaction transaction(fibu);
    // The target must be open before a row can be inserted; one the caller already opened is used
    // as it is.
    if (!archiv.Get_Active())
        archiv.OpenEmpty();
    FibuCopyLine(fibu, archiv, spalten.Von(fibu, QStringLiteral("FIBU"), archiv, QStringLiteral("FIBUARCHIV")));
    // These values follow the copy because the copied columns may include the same ones and would
    // overwrite them.
    archiv.Set_FIBUTRANSAM(ModelNow());
    archiv.Set_FIBUTRANSVON(benutzer);
    archiv.Set_FEHLERTEXT(QString());
    archiv.Post();
    // The copy leaves out LFDNR, so this is the archive row's own number and not that of the
    // booking.
    const int lfdnr = archiv.Get_LFDNR();
    fibu.Delete();
    transaction.Commit();
    return lfdnr;
}

int FibuZurueckholen(TCustomFibuArchiv &archiv, TCustomFibu &fibu)
{
    TObjectTransaction transaction(archiv);
    if (!fibu.Get_Active())
        fibu.OpenEmpty();
    FibuCopyLine(archiv, fibu, TFibuSpalten().Von(archiv, QStringLiteral("FIBUARCHIV"), fibu, QStringLiteral("FIBU")));
    fibu.Post();
    // The booking comes back under a new number; its former LFDNR is not restored.
    const int lfdnr = fibu.Get_LFDNR();
    archiv.Delete();
    transaction.Commit();
    return lfdnr;
}
