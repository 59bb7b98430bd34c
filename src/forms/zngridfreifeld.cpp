/*
 * Replaces the captions of free-field columns in place with texts read from the system setup.
 */
#include "forms/zngridfreifeld.h"

#include "forms/zngridview.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

void LabelGridFreifeld(TGridView &view, const QString &prefix)
{
    static const QString word = QStringLiteral("FREIFELD");
    for (TGridColumn &column : view.Columns) {
        const qsizetype at = column.Name.indexOf(word, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        // The rest of the name after the first match, possibly empty, ends the setting's name.
        column.Caption = SysSetup().ReadString(prefix + QStringLiteral("Freifeld") + column.Name.mid(at + word.size()));
    }
}
