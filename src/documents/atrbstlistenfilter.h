#pragma once
// The filter panel of the document list (sales and purchase window) apart
// from its widgets: its values, their conditions on the document object and
// their saved form (name=value lines stored per user and in saved filters).
//
// An empty text, an empty date or status 0 "alle" applies no condition; the
// texts go to the object's text filters, which bind them as parameters and
// compare them by the search kind ("%" or "_" force a LIKE). A "bis" date
// includes its whole day. Reading takes 0 (none) for a missing or
// unreadable number or date and unticks the positions box unless it reads "J".

#include <QDate>
#include <QString>

class TCustomAtrBst;
class TStringList;

struct TAtrBstListenFilter {
    // 0 "Exakt", 1 "Teilweise am Anfang", 2 "Teilweise innerhalb des Feldes", 3 "Teilweise am Ende".
    int Filterart = 1;
    QString Auftragnr;
    // 0 "alle", 1 "erledigt", 2 "unerledigt", 3 "gebucht", 4 "ungebucht".
    int Status = 0;
    QString Kundennr, Name, Name2;
    QDate DatumVon, DatumBis, GeaendertAmVon, GeaendertAmBis;
    QString Suchbegriff, Freifeld1, Volltext;
    bool VolltextPositionen = false;

    // Everything but the search kind.
    void Clear();
    void SetFilter(TCustomAtrBst &beleg) const;
    void WriteToFilterList(TStringList &lines) const;
    void ReadFromFilterList(const TStringList &lines);
};
