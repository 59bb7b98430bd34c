/*
 * Sums the positions of one address per article number and offers the result as a read-only table
 * with a sortable order and footer sums. KunArtSummenSQL and KunArtSummenParameter turn the same
 * filter into statement text and bound values, so a condition added to one needs its value in the
 * other. Lesen runs both, fills the rows by column position and sorts them. The column order is
 * therefore shared by the select list, the reading loop and the caption table, and the supplier
 * variant drops the yield from each of them.
 */
#include "addresses/kunartsumme.h"

#include "db/prgdata.h"

#include <QDateTime>
#include <algorithm>

namespace {

// Customer and supplier columns of the summary grid: field, caption.
struct TSummenSpalte {
    // Field name and the two captions as UTF-8 text; a null supplier caption marks a column that
    // the supplier's summary does not show.
    const char *Feld;
    const char *Kunde;
    const char *Lieferant;
};

// The order must match the select list in KunArtSummenSQL and the reading order in Lesen. Feld and
// headerData skip index 3 for suppliers, so moving the yield means changing both.
const TSummenSpalte kSummenSpalten[] = {{"ARTIKELNR", "Artikelnr.", "Artikelnr."},
                                        {"SUMMENGE", "Summe Menge", "Summe Menge"},
                                        {"SUMGPREISNETTO", "Summe Ges.Preis", "Summe Ges.EK-Preis"},
                                        {"SUMERTRAG", "Summe Ertrag", nullptr},
                                        {"SUMEPREIS", "Summe E.-Preis", "Summe E.-Preis"}};

// Callers pass only non-zero filter values, so 1 gives "J" and 2 gives "N"; 0 means no condition
// and must not get here, as it would also give "N".
QString JaNein(int wert) { return wert == 1 ? QStringLiteral("J") : QStringLiteral("N"); }

} // namespace

// The where clause on AUFTRAG.KUNDENLFDNR drops positions without a document, although the join is
// an outer one.
QString KunArtSummenSQL(const TKunArtSummenFilter &f)
{
    QStringList spalten{QStringLiteral("Atrpos.ARTIKELNR"), QStringLiteral("sum(ATRPOS.MENGE) SUMMENGE"),
                        QStringLiteral("sum(ATRPOS.GPREISNETTO) SUMGPREISNETTO")};
    if (!f.Lieferant)
        spalten << QStringLiteral("sum(ATRPOS.ERTRAG) SUMERTRAG");
    spalten << QStringLiteral("sum(ATRPOS.EPREIS) SUMEPREIS");
    QString sql = QStringLiteral("select ") + spalten.join(u',')
                  + QStringLiteral(" from ATRPOS left outer join AUFTRAG on ") + QStringLiteral("ATRPOS.AUFTRAGLFDNR=AUFTRAG.LFDNR")
                  + QStringLiteral(" where AUFTRAG.KUNDENLFDNR=:KUNDENLFDNR");
    // Both flags must be "J": a position with a null flag is left out as well, since a comparison
    // with null is not true in SQL.
    if (!f.Lieferant)
        sql += QStringLiteral(" and ATRPOS.POSITIONANZEIGEN=") + QStringLiteral("'J'") + QStringLiteral(" and ")
               + QStringLiteral("ATRPOS.PREISANZEIGEN") + QStringLiteral("=") + QStringLiteral("'J'");
    if (!f.Arten.isEmpty()) {
        sql += QStringLiteral(" and AUFTRAG.AUFTRAGART in (");
        // Each kind is written with a trailing comma, and the last comma is then overwritten by
        // the closing bracket: kinds 4 and 5 give '4','5', and end as '4','5').
        for (const int art : f.Arten)
            sql += QStringLiteral("'%1',").arg(art);
        sql[sql.size() - 1] = u')';
    }
    if (f.Gebucht != 0)
        sql += QStringLiteral(" and AUFTRAG.GEBUCHT=:GEBUCHT");
    if (f.Erledigt != 0)
        sql += QStringLiteral(" and AUFTRAG.ERLEDIGT=:ERLEDIGT");
    if (f.Jahr != 0)
        sql += QStringLiteral(" and AUFTRAG.DATUM between :VONJAHR and :BISJAHR");
    return sql + QStringLiteral(" group by ARTIKELNR");
}

// Adds a value exactly where KunArtSummenSQL writes its placeholder, using the same tests for
// non-zero.
TBindings KunArtSummenParameter(const TKunArtSummenFilter &f)
{
    TBindings werte{{QStringLiteral("KUNDENLFDNR"), f.Adresse}};
    if (f.Gebucht != 0)
        werte.append({QStringLiteral("GEBUCHT"), JaNein(f.Gebucht)});
    if (f.Erledigt != 0)
        werte.append({QStringLiteral("ERLEDIGT"), JaNein(f.Erledigt)});
    if (f.Jahr != 0) {
        werte.append({QStringLiteral("VONJAHR"), QDateTime(QDate(f.Jahr, 1, 1), QTime(0, 0))});
        // BETWEEN includes both ends, so the upper bound is the last millisecond of the year;
        // midnight of 31 December would lose documents dated later that day.
        werte.append({QStringLiteral("BISJAHR"), QDateTime(QDate(f.Jahr, 12, 31), QTime(23, 59, 59, 999))});
    }
    return werte;
}

TKunArtSummen::TKunArtSummen(QObject *parent) : QAbstractTableModel(parent) {}

void TKunArtSummen::Lesen(TZNDBProvider &provider, const TKunArtSummenFilter &filter)
{
    // The model is emptied in a reset of its own before the query runs. If the query raises, the
    // views already see a closed, empty model and no reset is left open.
    beginResetModel();
    FZeilen.clear();
    FOffen = false;
    FLieferant = filter.Lieferant;
    endResetModel();
    TBoundStatement statement(provider, KunArtSummenSQL(filter));
    const QList<QList<QVariant>> rows = statement.Rows(KunArtSummenParameter(filter));
    beginResetModel();
    for (const QList<QVariant> &row : rows) {
        TZeile z;
        // The counter follows the select list. For a supplier the yield is not selected, so index
        // 3 is read as EPreis instead of Ertrag, which stays at its default.
        int i = 0;
        z.Artikelnr = row.value(i++).toString().trimmed();
        z.Menge = BcdOf(row.value(i++));
        z.GPreisNetto = BcdOf(row.value(i++));
        if (!FLieferant)
            z.Ertrag = BcdOf(row.value(i++));
        z.EPreis = BcdOf(row.value(i++));
        FZeilen.push_back(z);
    }
    FOffen = true;
    Sortieren();
    endResetModel();
}

void TKunArtSummen::Leeren()
{
    beginResetModel();
    FZeilen.clear();
    FOffen = false;
    endResetModel();
}

// The supplier's summary has no "Summe Ertrag": its columns skip that one.
QString TKunArtSummen::Feld(int column) const
{
    // For a supplier, column 2 stays index 2 and column 3 becomes index 4, SUMEPREIS.
    if (FLieferant && column >= 3)
        ++column;
    return QLatin1String(kSummenSpalten[column].Feld);
}

// Returns a reference into the given row, valid only as long as that row lives. Any field not
// named here yields EPreis, so callers deal with column 0, the article number, themselves.
const TBcd &TKunArtSummen::Wert(const TZeile &zeile, int column) const
{
    const QString feld = Feld(column);
    if (feld == u"SUMMENGE")
        return zeile.Menge;
    if (feld == u"SUMGPREISNETTO")
        return zeile.GPreisNetto;
    if (feld == u"SUMERTRAG")
        return zeile.Ertrag;
    return zeile.EPreis;
}

int TKunArtSummen::Dezimalen(int column) const
{
    const QString feld = Feld(column);
    if (feld == u"SUMMENGE")
        return PrgData().DezStMenge();
    if (feld == u"SUMGPREISNETTO")
        return PrgData().DezStGPreis();
    return PrgData().DezStPreis();
}

QString TKunArtSummen::Summe(int column) const
{
    if (column <= 0 || column >= columnCount())
        return QString();
    // Adds the stored values and formats only the total, so the footer does not add up values
    // already rounded for display.
    TBcd summe;
    for (const TZeile &z : FZeilen)
        summe += Wert(z, column);
    return summe.ToFormatted(Dezimalen(column), u',', u'.');
}

// A valid parent has no children, as the model is a flat table.
int TKunArtSummen::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(FZeilen.size()); }

int TKunArtSummen::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : (FLieferant ? 4 : 5);
}

QVariant TKunArtSummen::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TZeile &z = FZeilen[std::size_t(index.row())];
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() == 0)
        return z.Artikelnr;
    return Wert(z, index.column()).ToFormatted(Dezimalen(index.column()), u',', u'.');
}

QVariant TKunArtSummen::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    // The same skip as in Feld: supplier section 3 takes the caption at index 4.
    const int i = FLieferant && section >= 3 ? section + 1 : section;
    return QString::fromUtf8(FLieferant ? kSummenSpalten[i].Lieferant : kSummenSpalten[i].Kunde);
}

void TKunArtSummen::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    // A reset instead of a layout change, so views drop their selection and current row when the
    // order changes.
    beginResetModel();
    FSortSpalte = column;
    FSortRichtung = order;
    Sortieren();
    endResetModel();
}

// Callers wrap this in a model reset, because the rows change places without any signal from here.
void TKunArtSummen::Sortieren()
{
    const int spalte = FSortSpalte;
    std::stable_sort(FZeilen.begin(), FZeilen.end(), [this, spalte](const TZeile &a, const TZeile &b) {
        const bool kleiner = spalte == 0 ? QString::localeAwareCompare(a.Artikelnr, b.Artikelnr) < 0
                                         : Wert(a, spalte) < Wert(b, spalte);
        // Descending order swaps the operands instead of negating the result. Equal rows then
        // compare as false in both directions, which stable_sort needs and which keeps their
        // previous order.
        const bool groesser = spalte == 0 ? QString::localeAwareCompare(b.Artikelnr, a.Artikelnr) < 0
                                          : Wert(b, spalte) < Wert(a, spalte);
        return FSortRichtung == Qt::AscendingOrder ? kleiner : groesser;
    });
}
