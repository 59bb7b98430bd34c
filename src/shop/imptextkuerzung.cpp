/*
 * Hooks an object's posting so that over-long texts are cut to column width and each cut is
 * reported.
 */
#include "shop/imptextkuerzung.h"

#include "db/fieldfit.h"
#include "db/zndbobject.h"

QString ImpTextGekuerzt(const QString &spalte, int breite)
{
    return QStringLiteral("Warnung: %1 wurde auf %2 Zeichen gekürzt").arg(spalte).arg(breite);
}

void ImpTexteKuerzen(TZNDBObject &objekt, std::function<void(const QString &warnung)> warnung)
{
    // The handler keeps warnung for later posts, so whatever warnung refers to must live that
    // long.
    objekt.OnBeforePost = [warnung = std::move(warnung)](TZNDBObject &sender) {
        for (const TFieldCut &cut : FitTextFields(sender.WorkDataset()))
            warnung(ImpTextGekuerzt(sender.MainTableName() + u'.' + cut.Field, cut.Width));
    };
}
