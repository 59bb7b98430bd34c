/*
 * Fills a filter tree with preset sheets, each under its named folder or, without a name, with a
 * null parent.
 */
#include "forms/filtertreevorgaben.h"

#include "forms/znfiltertree.h"

#include <QHash>

QString FilterTreeSqlBedingung(const QString &sql)
{
    return QStringLiteral("Count=1\r\nActive=J\r\nAsSQL0=1\r\nSQLText0=") + sql;
}

void FilterTreeVorgabenEintragen(TZNFilterTree &tree, const std::vector<TFilterTreeVorgabe> &vorgaben,
                                 const QString &einstellungen)
{
    // Remembers folders made during this call: presets in folders A, B, A create two nodes, and
    // the third sheet joins the first.
    QHash<QString, TZNFilterTreeNode *> ordner;
    for (const TFilterTreeVorgabe &vorgabe : vorgaben) {
        TZNFilterTreeNode *parent = nullptr;
        if (!vorgabe.Ordner.isEmpty()) {
            parent = ordner.value(vorgabe.Ordner);
            if (!parent)
                parent = ordner[vorgabe.Ordner] = tree.WDNode(vorgabe.Ordner, nullptr);
        }
        tree.WDSheet(vorgabe.Name, parent, vorgabe.Bedingungen, einstellungen, 0, false);
    }
}
