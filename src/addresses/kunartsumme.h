#pragma once
// The summary of the articles bought per address: one row per article
// number with the summed quantity and amounts of the address's positions,
// read by one statement and held as an item model for the summary grid.
//
//   TKunArtSummenFilter f{.Lieferant = false, .Adresse = kunde, .Arten = {4, 5, 6}};
//   TKunArtSummen summen;
//   summen.Lesen(provider, f);        // raises on a database error
//   summen.sort(0);                   // by ARTIKELNR, as it opens
//
// Unlike the list, the summary takes every position kind (text and
// subtotal rows are summed under their article number) and filters the year
// on the document's DATUM. Customers leave out positions whose price or line
// is hidden; suppliers have no such flags to respect. The kinds enter the
// statement as fixed numbers, everything else as bound parameters.

#include "base/bcd.h"
#include "schema/boundstatement.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <vector>

class TZNDBProvider;

struct TKunArtSummenFilter {
    bool Lieferant = false;
    qint64 Adresse = 0;
    // Kind numbers (sales 1-6, purchases 1-5); none: every kind.
    QList<int> Arten;
    // 0 no condition, 1 "J", 2 "N".
    int Gebucht = 0;
    int Erledigt = 0;
    // 0: every year.
    int Jahr = 0;
};

// The statement and its parameters for the filter.
QString KunArtSummenSQL(const TKunArtSummenFilter &filter);
TBindings KunArtSummenParameter(const TKunArtSummenFilter &filter);

class TKunArtSummen : public QAbstractTableModel {
public:
    explicit TKunArtSummen(QObject *parent = nullptr);

    // Reads the rows anew, sorted as the model sorted last; raises on a
    // database error and then holds no rows.
    void Lesen(TZNDBProvider &provider, const TKunArtSummenFilter &filter);
    void Leeren();
    bool Offen() const { return FOffen; }
    bool Lieferant() const { return FLieferant; }

    struct TZeile {
        QString Artikelnr;
        TBcd Menge, GPreisNetto, Ertrag, EPreis;
    };
    const TZeile &Zeile(int row) const { return FZeilen[std::size_t(row)]; }
    // The field name and caption of a column.
    QString Feld(int column) const;
    // Footer text of a column's sum; empty for the article number.
    QString Summe(int column) const;
    // The display decimals of a column (quantity, total, price formats).
    int Dezimalen(int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    const TBcd &Wert(const TZeile &zeile, int column) const;
    void Sortieren();

    std::vector<TZeile> FZeilen;
    bool FOffen = false;
    bool FLieferant = false;
    int FSortSpalte = 0;
    Qt::SortOrder FSortRichtung = Qt::AscendingOrder;
};
