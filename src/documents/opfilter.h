#pragma once
// The list filter of the open-item windows without widgets: the texts of
// the filter panel, how they reach the open-item object, how they are kept
// in the saved filter list, what leaving the amount and day fields writes
// back, and the fixed entries of the saved-filter tree ("Vorgaben").
//
// Texts reach the database only as parameters of the object's filters.
// Amounts and days that do not parse count as 0.

#include "base/bcd.h"

#include <QDateTime>
#include <QString>
#include <array>

class TCustomOffpos;
class TStringList;
class TZNFilterTree;

struct TOPFilter {
    // 0 "Exakt", 1 "Teilweise am Anfang", 2 "... innerhalb des Feldes", 3 "... am Ende".
    int Filterart = 0;
    QString Auftragnr, Kundennr, Name, Vorname, Name2, Suchbegriff, Freifeld1;
    QString OffenerBetragVon, OffenerBetragBis;
    std::array<bool, 6> Mahnstufe{};
    QString FaelligSeit;

    void Clear() { *this = TOPFilter(); }
    void Write(TStringList &list) const;
    // Missing entries read empty ("N" for the boxes).
    void Read(const TStringList &list);
    // Numbers of digits only are right-aligned to the columns' widths.
    void Apply(TCustomOffpos &op, int auftragnrBreite, int kundennrBreite, const QDateTime &jetzt) const;
};

// A text of digits only, right-aligned to width; any other text as it is.
QString OPRechtsbuendig(const QString &text, int breite);
// A field's number: 0 when empty or not a number.
TBcd OPBetrag(const QString &text);

// What leaving one of the amount fields writes into both: the field left
// gives its number, the other its own or, empty or not a number, the left
// field's; an upper bound below the lower becomes the lower. Formatted as prices.
struct TOPBetragBereich {
    QString Von, Bis;
};
TOPBetragBereich OPBetragVonVerlassen(const QString &von, const QString &bis);
TOPBetragBereich OPBetragBisVerlassen(const QString &von, const QString &bis);
// "Fällig seit >": kept only as a whole number, else emptied.
QString OPFaelligSeitVerlassen(const QString &text);

// Creates or replaces the folder "Vorgaben" of the tree.
void OPFilterVorgabenEintragen(TZNFilterTree &tree);
