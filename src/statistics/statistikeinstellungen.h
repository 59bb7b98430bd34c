#pragma once
// The run settings of one sales evaluation, as the statistics window fills
// them from its controls, and what an evaluation hands to its result window.
//
// The evaluation reads the settings once at its start; nothing in them is
// written into statement text except fixed words, so the window may take
// them straight from its controls.

#include "base/bcd.h"

#include <QDate>
#include <QString>

// The evaluations of the option group "Optionen", by option index.
enum class TStatistikOption { Kunden = 0, Kundengruppen = 1, Artikel = 2, Artikelgruppen = 3 };

enum class TZeitraumArt { Jahr, Quartal, Monat, FreierZeitraum };

struct TStatistikZeitraum {
    TZeitraumArt Art = TZeitraumArt::Jahr;
    int Jahr = 0;
    int Quartal = 1; // 1 to 4
    int Monat = 1;   // 1 to 12
    QDate Von, Bis;  // "Freier Zeitraum", both days included
};

struct TStatistikEinstellungen {
    TStatistikOption Option = TStatistikOption::Kunden;
    TStatistikZeitraum Zeitraum;
    bool Vergleich = false;
    TStatistikZeitraum Vergleichszeitraum;
    // Revenue basis: "Rechnungen", "unerledigte Lieferscheine",
    // "unerledigte Auftragsbestätigungen".
    bool Rechnungen = true;
    bool Lieferscheine = false;
    bool Auftragsbestaetigungen = false;
    // "Zeige die" N (else "Alle anzeigen"); N is the integer part of the field.
    bool ZeigeDie = false;
    int Anzahl = 10;
    // Ranking "Umsatz" (net sales) unless "Menge" is chosen.
    bool Menge = false;
    bool MitSonstigen = false;
    // Only the user's marked records (never for article groups).
    bool NurMarkierte = false;
};

// Quantity, net sales, yield and share of a group of rows.
struct TStatistikSummen {
    TBcd Menge, Netto, Ertrag, Prozent;
    TStatistikSummen operator-(const TStatistikSummen &other) const
    {
        return {Menge - other.Menge, Netto - other.Netto, Ertrag - other.Ertrag, Prozent - other.Prozent};
    }
    TStatistikSummen &operator+=(const TStatistikSummen &other)
    {
        Menge += other.Menge, Netto += other.Netto, Ertrag += other.Ertrag, Prozent += other.Prozent;
        return *this;
    }
};

// What the result window shows beside the user's STATISTIK rows.
struct TStatistikErgebnis {
    TStatistikOption Option = TStatistikOption::Kunden;
    // The bar chart for "Alle anzeigen", the pie chart for a top N.
    bool Balkendiagramm = true;
    // The top count of the sums panel ("first N" text of the run); empty without top N.
    QString TopAnzahl;
    TStatistikSummen TopSummen;
    bool MitVergleich = false;
    TStatistikSummen VerglTopSummen;
    // A remark the window shows with the result (a zero comparison base); usually empty.
    QString Hinweis;
};

// The result window: shown modally once per evaluation while the user's
// rows are in STATISTIK; the evaluation deletes them when it returns.
class IStatistikErgebnisFenster {
public:
    virtual ~IStatistikErgebnisFenster() = default;
    virtual void ShowModal(const TStatistikErgebnis &ergebnis) = 0;
};
