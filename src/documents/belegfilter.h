#pragma once
// The fixed entries of the saved-filter trees of the sales and the purchase
// window: "alle", "markierte", the new or changed documents of today,
// yesterday and the last days of the two settings, the unfinished and the
// finished documents of each kind, the due presentations and each kind by
// itself. The conditions are in the saved-filter format; every leaf carries
// "Filterart=1".

#include "forms/filtertreevorgaben.h"
#include "model/atrkinds.h"

#include <QString>
#include <QStringList>
#include <vector>

class TCustomAtrBst;
class TStringList;
class TZNFilterTree;

// The kind boxes of a window's list filter: for the kinds 1, 2 ... of the
// side, the flag of TAtrArtFlags each box stands for and its short code,
// which names it in the window's filter list ("RG=J"). The other side's
// flags stay off. A box is ticked exactly when its line reads "J": a filter
// list written by an older state lacks the lines and unticks the boxes.
class TBelegArtFilter {
public:
    struct TBox {
        bool TAtrArtFlags::*Flag;
        QString Kuerzel;
    };
    explicit TBelegArtFilter(std::vector<TBox> boxen) : FBoxen(std::move(boxen)) {}

    TAtrArtFlags Arten;

    // Ticks every box.
    void ClearFilter();
    // Hands the boxes to the document object's kind filters.
    void SetFilter(TCustomAtrBst &beleg) const;
    void WriteToFilterList(TStringList &lines) const;
    void ReadFromFilterList(const TStringList &lines);

    bool Checked(int kind) const;
    void SetChecked(int kind, bool checked);

private:
    std::vector<TBox> FBoxen;
};

using TBelegFilterVorgabe = TFilterTreeVorgabe;

// The entries in the order the tree shows them; artNamen names the kinds
// 1, 2 ... of the side, artOrdner is the folder of the kinds by themselves;
// tage1 and tage2 are the days of the two "letzte %s Tage" entries.
std::vector<TBelegFilterVorgabe> BelegFilterVorgaben(const QStringList &artNamen, const QString &artOrdner, int tage1,
                                                     int tage2);
// Creates or replaces the entries in the tree (its BeforeLoadTree).
void BelegFilterVorgabenEintragen(TZNFilterTree &tree, const std::vector<TBelegFilterVorgabe> &vorgaben);
