#pragma once
// The kinds of a document: AUFTRAG.ART tells the side ("A" sales, "B"
// purchase), AUFTRAGART the kind within it. The short codes name the kinds in
// lists, settings keys and print modules:
//
//   sales     1 AN offer, 2 AB order confirmation, 3 LS delivery note,
//             4 RG invoice, 5 RB cash invoice, 6 GS credit note,
//             9 SR collective invoice (7 and 8 have no code)
//   purchase  1 BA request, 2 BE purchase order, 3 WE goods receipt,
//             4 ST cancellation, 5 SO other
//
// The same kind number names a sales and a purchase kind; the side decides.

#include <QString>
#include <optional>

// The short code of the kind on its side; "-" for a number the side does not
// know; none for a side other than "A" and "B".
std::optional<QString> AtrKurzzeichen(const QString &art, int auftragart);

// The eleven kind flags of the document and position searches.
struct TAtrArtFlags {
    bool AN = false, AB = false, LS = false, RG = false, RB = false, GS = false;
    bool BA = false, BE = false, WE = false, ST = false, SO = false;

    bool Any() const;
    bool AllSales() const;
    bool AllPurchase() const;
    // "(C=1 or C=2 ...)" over the kind numbers the flags name, each number
    // once and in ascending order; empty when no flag is set.
    QString Condition(const QString &column) const;
};
