#pragma once
// The fixed entries list windows put into their saved-filter tree
// (znfiltertree.h): each a filter under its folder with the conditions of
// the free filter, written as the saved-filter format has them.
//
//   tree.BeforeLoadTree = [](TZNFilterTree &t) {
//       FilterTreeVorgabenEintragen(t, {{"", "alle", ""}, {"neue", "heute", FilterTreeSqlBedingung("X.A>0")}},
//                                   QStringLiteral("Filterart=1"));
//   };

#include <QString>
#include <vector>

class TZNFilterTree;

struct TFilterTreeVorgabe {
    QString Ordner; // empty: top level
    QString Name;
    QString Bedingungen; // empty: no condition ("alle")
};

// The conditions of one raw SQL condition.
QString FilterTreeSqlBedingung(const QString &sql);
// Creates or replaces the entries in the tree (its BeforeLoadTree), each
// folder made once and fixed; every entry carries the window's settings
// text. A stored folder of a fixed folder's caption is renamed by the
// tree, never filled with the fixed entries.
void FilterTreeVorgabenEintragen(TZNFilterTree &tree, const std::vector<TFilterTreeVorgabe> &vorgaben,
                                 const QString &einstellungen);
