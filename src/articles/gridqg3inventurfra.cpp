/*
 * Runs stock counting as direct typing in a grid. An editor's text goes through the model to
 * WriteCell, which waits until the editor has closed and then lets Schreiben put the right row of
 * the counting object into edit. One setter per column changes the fields, SollNeu recalculates
 * the expected stock, and Speichern posts the row or cancels it. The setters all work on the
 * current row of Inventur(), so they rely on Schreiben having positioned it. Focus moves are
 * queued with zero timers and run after the write; the last count date and the last way of entry
 * carry over to later rows.
 */
#include "articles/gridqg3inventurfra.h"

#include "articles/lagerfilter.h"
#include "articles/lagergrid.h"
#include "base/formatsettings.h"
#include "base/strtodatetime.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "forms/zngridmodel.h"
#include "model/articleerrors.h"
#include "model/inventurobj.h"
#include "posting/inventurbuchung.h"
#include "schema/boundstatement.h"
#include "schema/btglobalsmod.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

namespace {

const QString kInventurDublette = QStringLiteral(
    "Es ist schon ein identischer Datensatz vorhanden.\r\nBitte löschen Sie diese Dublette und geben die Menge bei "
    "der vorhandenen Inventurbuchung ein.");

// An article as the grid looks it up.
struct TInventurArtikel {
    // Stays 0 when no article was found; callers test this instead of a separate flag.
    qint64 Lfdnr = 0;
    QString Artikelnr;
    bool BestandFuehren = false;
    qint64 LagerLfdnr = 0;
};

// Reads by position, so each select handed in must list LFDNR, ARTIKELNR, BESTANDFUEHREN and
// LAGERLFDNR in this order. An empty store number turns into 0, which the callers replace by the
// main store.
TInventurArtikel InventurArtikelAus(const QList<QVariant> &zeile)
{
    if (zeile.isEmpty())
        return {};
    return {zeile.value(0).toLongLong(), zeile.value(1).toString().trimmed(), zeile.value(2).toString() == u"J",
            zeile.value(3).toLongLong()};
}

// The typed number is brought to the form compared with SUCHARTIKELNR: " ab12 " is looked up as
// "AB12".
TInventurArtikel InventurArtikelZurNummer(const QString &nummer)
{
    return InventurArtikelAus(
        TBoundStatement(*PrgData().Provider, QStringLiteral("select LFDNR, ARTIKELNR, BESTANDFUEHREN, LAGERLFDNR from "
                                                            "ARTIKEL where SUCHARTIKELNR=:NR"))
            .Row({{QStringLiteral("NR"), nummer.trimmed().toUpper()}}));
}

// By the article's own code, else by one of its further codes.
TInventurArtikel InventurArtikelZurEAN(const QString &ean)
{
    // One binding serves both selects, so both must name their parameter EAN.
    const TBindings wert{{QStringLiteral("EAN"), ean.toUpper()}};
    TInventurArtikel artikel = InventurArtikelAus(
        TBoundStatement(*PrgData().Provider, QStringLiteral("select first 1 LFDNR, ARTIKELNR, BESTANDFUEHREN, "
                                                            "LAGERLFDNR from ARTIKEL where upper(EAN)=:EAN"))
            .Row(wert));
    if (artikel.Lfdnr != 0)
        return artikel;
    return InventurArtikelAus(
        TBoundStatement(*PrgData().Provider,
                        QStringLiteral("select first 1 a.LFDNR, a.ARTIKELNR, a.BESTANDFUEHREN, a.LAGERLFDNR from ARTEAN "
                                       "e join ARTIKEL a on a.LFDNR=e.ARTIKELLFDNR where upper(e.EAN)=:EAN"))
            .Row(wert));
}

// The flag may arrive as text or as a boolean. An empty value is not a string and converts to
// false, so it counts as not booked.
bool InventurJa(const QVariant &wert)
{
    return wert.metaType().id() == QMetaType::QString ? wert.toString() == u"J" : wert.toBool();
}

// The editors of the grid: none where the row takes no typing, the store
// names for the store, a line for everything else; a refused text comes
// back into the editor reopened on its cell.
class TInventurDelegate : public QStyledItemDelegate {
public:
    // The grid is also the QObject parent and so deletes the delegate, which StartCreate creates
    // with new and does not keep.
    explicit TInventurDelegate(TfraGridQG3Inventur &grid) : QStyledItemDelegate(&grid), FGrid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Asked at each opening because the answer changes with the row: once an article is set,
        // column 0 (the number) closes and column 6 (the count) opens.
        if (!FGrid.CanEditCell(index.row(), index.column()))
            return nullptr;
        if (index.column() != TfraGridQG3Inventur::spLager)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *lager = new QComboBox(parent);
        lager->addItems(LagerNamen());
        return lager;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // A null text, not an empty one, means that nothing was refused; otherwise the refused
        // text takes precedence over the cell's own value.
        const QString text = FGrid.AbgelehnterText.isNull() ? index.data(Qt::DisplayRole).toString()
                                                             : FGrid.AbgelehnterText;
        // Used up at once, so that the next editor shows the value of its own cell again.
        FGrid.AbgelehnterText = QString();
        // findText gives -1 for a name missing from the list; max turns that into 0, which
        // preselects the first store.
        if (auto *lager = qobject_cast<QComboBox *>(editor))
            lager->setCurrentIndex(std::max(0, lager->findText(text)));
        else if (auto *zeile = qobject_cast<QLineEdit *>(editor))
            zeile->setText(text);
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // The model receives the store's name; LagerSetzen later turns it into the record number.
        if (auto *lager = qobject_cast<QComboBox *>(editor))
            model->setData(index, lager->currentText());
        else if (auto *zeile = qobject_cast<QLineEdit *>(editor))
            model->setData(index, zeile->text());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    TfraGridQG3Inventur &FGrid;
};

} // namespace

void TfraGridQG3Inventur::StartCreate()
{
    TfraGridQG3::StartCreate();
    TGridView view;
    view.Name = QStringLiteral("grdInventur");
    // The order must match the enum TSpalte, since cells are read and dispatched by these indexes.
    // A column inserted here without its enumerator would shift, for example, the booked flag that
    // CanEditCell reads at index 9.
    view.Columns = {LagerGridSpalte("colARTARTIKELNR", "ARTARTIKELNR", "Artikelnr.", 90),
                    LagerGridSpalte("colARTEAN", "ARTEAN", "EAN", 100),
                    LagerGridSpalte("colARTBEZEICHNUNG", "ARTBEZEICHNUNG", "Bezeichnung", 180),
                    LagerGridSpalte("colAGRPGRUPPE", "AGRPGRUPPE", "Gruppe", 80),
                    // The store's name shown for its record number: the choice writes LAGERLFDNR.
                    LagerGridSpalte("colLAGERLFDNR", "LGRLAGER", "Lager", 90),
                    LagerGridSpalte("colZAEHLDATUM", "ZAEHLDATUM", "Zähldatum", 110),
                    LagerGridSpalte("colBESTANDINVENTUR", "BESTANDINVENTUR", "Bestand (Inventur)", 90),
                    LagerGridSpalte("colBESTANDSOLL", "BESTANDSOLL", "Bestand (Soll)", 90),
                    LagerGridSpalte("colclcDIFFERENZ", "clcDIFFERENZ", "Differenz", 80),
                    LagerGridSpalte("colGEBUCHT", "GEBUCHT", "Gebucht", 50),
                    LagerGridSpalte("colERFASSTVON", "ERFASSTVON", "Erfasst von", 60),
                    LagerGridSpalte("colLFDNR", "LFDNR", "", 50, true),
                    LagerGridSpalte("colERFASSTAM", "ERFASSTAM", "Erfasst am", 110),
                    LagerGridSpalte("colARTIKELLFDNR", "ARTIKELLFDNR", "", 50, true)};
    // Editable is only the first condition for typing; CanEditCell narrows it further by the state
    // of each row.
    for (const int spalte : {spArtikelnr, spEAN, spLager, spZaehldatum, spBestandInventur, spErfasstVon, spErfasstAm})
        view.Columns[size_t(spalte)].Editable = true;
    Design.View = view;
    // Gets the address of the copy stored in Design, because the local view ends with this method.
    InitGrid(&Design.View, QStringLiteral("colLFDNR"), QString(), 1);
    GridControl()->setItemDelegate(new TInventurDelegate(*this));
    GridControl()->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::DoubleClicked);
    Model().RowTextColor = [this](int row) { return ZeilenFarbe(row); };
    // Heard before the frame follows the row (which would post the new row):
    // a new row left without article is dropped.
    connect(GridControl()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                // Moving between cells of one row keeps a new row alive. Without a valid previous
                // cell there is no row being left.
                if (previous.isValid() && current.row() != previous.row())
                    LeereZeileVerwerfen();
            });
    // Typing edits where an editor opens and searches elsewhere.
    OnIsAutoSearch = [this](QObject *, bool &autoSearch) {
        const QModelIndex current = GridControl()->currentIndex();
        // Can only switch the search off: a false handed in stays false, even where no editor
        // would open.
        autoSearch = autoSearch && !(current.isValid() && CanEditCell(current.row(), current.column()));
    };
}

void TfraGridQG3Inventur::UserObject(const QString &name, QObject *object)
{
    Q_UNUSED(object);
    // The object is taken from DBObject, not from the argument. If the cast fails, FInventur stays
    // null and Inventur() tries again at each call.
    if (name == u"Inventur")
        FInventur = dynamic_cast<TCustomInventur *>(DBObject);
}

// May return null. Schreiben and the methods reachable without it test for that, while the setters
// dereference the result and depend on the test made before them.
TCustomInventur *TfraGridQG3Inventur::Inventur() const
{
    return FInventur ? FInventur : dynamic_cast<TCustomInventur *>(DBObject);
}

bool TfraGridQG3Inventur::CanEditCell(int row, int column) const
{
    // The order of the tests matters: the bounds and the view are checked before Columns is
    // indexed.
    if (row < 0 || row >= Model().rowCount() || column < 0 || !View() || column >= int(View()->Columns.size())
        || !View()->Columns[size_t(column)].Editable)
        return false;
    if (InventurJa(Model().Value(row, spGebucht)))
        return false;
    const bool hatArtikel = Model().Value(row, spArtikelLfdnr).toLongLong() != 0;
    // Without an article only columns 0 and 1 open; with one they close and the other editable
    // columns open. An article can therefore not be exchanged by typing in a saved row.
    return column == spArtikelnr || column == spEAN ? !hatArtikel : hatArtikel;
}

QColor TfraGridQG3Inventur::ZeilenFarbe(int row) const
{
    // Tested first, so a booked row stays grey even if its count or date is empty.
    if (InventurJa(Model().Value(row, spGebucht)))
        return QColor(Qt::gray);
    // Tests for a missing value, not for zero: a counted stock of 0 is complete and does not turn
    // the row red.
    if (!Model().Value(row, spZaehldatum).isValid() || !Model().Value(row, spBestandInventur).isValid())
        return QColor(Qt::red);
    return {};
}

// ---- writing the cells -------------------------------------------------------------------------

bool TfraGridQG3Inventur::WriteCell(int row, int column, const QString &text)
{
    // Written once the editor has closed: putting the row into edit re-reads
    // it, which resets the grid's rows, and a reset under an open editor
    // moves the grid to another row (which posts the edit half done).
    QTimer::singleShot(0, this, [this, row, column, text] {
        // The grid's moves while the row is written are not the user's.
        const QSignalBlocker still(GridControl()->selectionModel());
        // Nothing may be thrown out of a timer call into Qt's event loop, so errors end here. The
        // row is taken out of edit before the message, or the next entry would meet a half-changed
        // row.
        try {
            Schreiben(row, column, text);
        } catch (const Exception &fehler) {
            if (Inventur() && Inventur()->State() != TDataSetState::dsBrowse)
                Inventur()->Cancel();
            MsgError(fehler.Message());
        }
    });
    // Returned before anything is written, so it tells the model only that the text was taken
    // over. Refusals show up later, through the message and the reopened editor.
    return true;
}

bool TfraGridQG3Inventur::Schreiben(int row, int column, const QString &text)
{
    // The setters called below use Inventur() without a test of their own, so a null must stop
    // here.
    TCustomInventur *inventur = Inventur();
    if (!inventur)
        return false;
    // The remaining editable columns, such as "Erfasst von", need no lookup or recalculation and
    // take the inherited way.
    if (column != spArtikelnr && column != spEAN && column != spLager && column != spZaehldatum
        && column != spBestandInventur)
        return TfraGridQG3::WriteCell(row, column, text);
    TDataSet *rows = Model().DataSet();
    // Translates the grid's row into the data set's row, as the two can differ; a negative result
    // means that no data lies behind the row.
    const int dataRow = Model().DataRow(row);
    if (!rows || dataRow < 0)
        return false;
    // A new row left empty for a cell of another row is dropped.
    if (row != Model().rowCount() - 1)
        LeereZeileVerwerfen();
    // A row being inserted is already the current one. Moving the record number would leave it
    // before it has its article.
    if (inventur->State() != TDataSetState::dsInsert) {
        // Data rows count from 0 and record numbers from 1, so data row 4 is record 5. The move is
        // skipped if the record is already current.
        if (rows->RecNo() != dataRow + 1)
            rows->SetRecNo(dataRow + 1);
        inventur->Edit();
    }
    switch (column) {
    case spArtikelnr:
    case spEAN:
        return ArtikelSetzen(row, column, text, column == spEAN);
    case spLager:
        // The chain stops at the first false: an unknown store is not posted, and the focus is
        // only set after a successful post.
        return LagerSetzen(text) && Speichern() && Bleiben(column);
    case spZaehldatum:
        return ZaehldatumSetzen(text) && Speichern() && Bleiben(column);
    default:
        return BestandSetzen(row, text);
    }
}

bool TfraGridQG3Inventur::Ablehnen(int row, int column, const QString &text, const QString &meldung)
{
    MsgError(meldung);
    // The editor closes when the model refuses: it opens again with the text.
    QTimer::singleShot(0, this, [this, row, column, text] {
        // The index is built when the timer runs, not when it is queued, because the grid's rows
        // may have been reset in between; an index that no longer exists ends the attempt.
        const QModelIndex index = Model().index(row, column);
        if (!index.isValid())
            return;
        // Must be set before edit(), which calls setEditorData of the delegate while it opens the
        // editor.
        AbgelehnterText = text;
        GridControl()->setCurrentIndex(index);
        GridControl()->edit(index);
        // Cleared once more for the case that edit() opened no editor and the text was not used
        // up.
        AbgelehnterText = QString();
    });
    // The constant false lets the caller refuse and leave in one return statement.
    return false;
}

bool TfraGridQG3Inventur::ArtikelSetzen(int row, int column, const QString &text, bool perEAN)
{
    const TInventurArtikel artikel = perEAN ? InventurArtikelZurEAN(text) : InventurArtikelZurNummer(text);
    // Both refusals come before the first change to the row, so a wrong entry leaves its fields as
    // they were.
    if (artikel.Lfdnr == 0)
        return Ablehnen(row, column, text,
                        perEAN ? QStringLiteral("Ein Artikel mit EAN-Code %1 wurde nicht gefunden.").arg(text)
                               : QStringLiteral("Der Artikel %1 wurde nicht gefunden.").arg(text.trimmed()));
    if (!artikel.BestandFuehren)
        return Ablehnen(row, column, text,
                        (perEAN ? QStringLiteral("Vom Artikel %1 wird kein Bestand geführt.")
                                : QStringLiteral("Zum Artikel %1 wird kein Bestand geführt."))
                            .arg(artikel.Artikelnr));
    TCustomInventur &inventur = *Inventur();
    // The article's store is only taken over with a different article; entering the same one again
    // keeps the store the row already has.
    if (inventur.Get_ARTIKELLFDNR() != artikel.Lfdnr) {
        inventur.Set_ARTIKELLFDNR(int(artikel.Lfdnr));
        inventur.Set_LAGERLFDNR(int(artikel.LagerLfdnr));
    }
    // Covers an article without a store of its own: if its store is 0 and the main store has
    // number 3, the row gets 3.
    if (inventur.Get_LAGERLFDNR() == 0)
        inventur.Set_LAGERLFDNR(int(BTGLager().Get_HauptlagerLfdnr()));
    // Has to follow the article and the store, since it reads both back from the row.
    SollNeu();
    if (!Speichern())
        return false;
    // Remembered only for an entry that was saved; NeueZeile uses it to choose the column for the
    // next article.
    LetzteEingabeEAN = perEAN;
    FokusAuf(spBestandInventur);
    return true;
}

bool TfraGridQG3Inventur::LagerSetzen(const QString &text)
{
    // The name must belong to a known store; otherwise the row's store and expected stock stay
    // untouched.
    TBTGLagerItem *lager = BTGLager().FindLager(text);
    if (!lager)
        return false;
    Inventur()->Set_LAGERLFDNR(int(lager->LFDNR));
    SollNeu();
    return true;
}

bool TfraGridQG3Inventur::ZaehldatumSetzen(const QString &text)
{
    TField &feld = Inventur()->FieldByName(QStringLiteral("ZAEHLDATUM"));
    QDate datum;
    QTime zeit;
    // Blank text deletes the date. A time typed with the day is dropped: 14:30 becomes midnight,
    // so the day alone counts.
    if (text.trimmed().isEmpty())
        feld.Clear();
    else if (TryStrToDateTime(text, FormatSettings(), datum, zeit))
        feld.SetAsDateTime(QDateTime(datum, QTime(0, 0)));
    else
        return false;
    // Deleting the date in one row does not forget the last one, which BestandSetzen still offers
    // to rows without a date.
    LetztesZaehldatum = feld.IsNull() ? LetztesZaehldatum : feld.AsDateTime();
    SollNeu();
    return true;
}

bool TfraGridQG3Inventur::BestandSetzen(int row, const QString &text)
{
    TCustomInventur &inventur = *Inventur();
    TField &gezaehlt = inventur.FieldByName(QStringLiteral("BESTANDINVENTUR"));
    // Text that is not a number falls back to the value already in the field: "abc" over a count
    // of 5 leaves 5, and the row is posted all the same.
    gezaehlt.SetAsBcd(MyRoundMenge(FmtStrToBcdDef(text.trimmed(), gezaehlt.AsBcd())));
    TField &zaehldatum = inventur.FieldByName(QStringLiteral("ZAEHLDATUM"));
    // Only a date filled in here calls for SollNeu; the count itself does not enter into the
    // expected stock.
    if (zaehldatum.IsNull() && LetztesZaehldatum.isValid()) {
        zaehldatum.SetAsDateTime(LetztesZaehldatum);
        SollNeu();
    }
    if (!Speichern())
        return false;
    // Reached only after the post, so a rejected row does not send the user on to the next one.
    Weiter(row);
    return true;
}

bool TfraGridQG3Inventur::Speichern()
{
    TCustomInventur &inventur = *Inventur();
    try {
        inventur.Post();
        // The article's and the store's columns of the row as written.
        inventur.RefreshRow();
    } catch (const EDuplicateValue &) {
        // Cancelled before the message, so that the row is no longer in edit while the message box
        // is open.
        inventur.Cancel();
        MsgError(kInventurDublette);
        return false;
    } catch (const Exception &fehler) {
        inventur.Cancel();
        MsgError(fehler.Message());
        return false;
    }
    return true;
}

// Works from the article, store and date as they stand in the row, so it must run after they are
// changed and before Speichern. A missing date is passed on as an invalid QDateTime.
void TfraGridQG3Inventur::SollNeu()
{
    TCustomInventur &inventur = *Inventur();
    const TField &zaehldatum = inventur.FieldByName(QStringLiteral("ZAEHLDATUM"));
    inventur.Set_BCD_BESTANDSOLL(InventurBestandSoll(inventur.Get_ARTIKELLFDNR(), inventur.Get_LAGERLFDNR(),
                                                     zaehldatum.IsNull() ? QDateTime() : zaehldatum.AsDateTime()));
}

// ---- moving on -------------------------------------------------------------------------------

void TfraGridQG3Inventur::Weiter(int row)
{
    // Of five rows, row 3 leads to row 4; row 4 is the last and leads to a new row instead.
    if (row + 1 < Model().rowCount()) {
        QTimer::singleShot(0, this, [this, row] {
            GridControl()->setCurrentIndex(Model().index(row + 1, spBestandInventur));
        });
        return;
    }
    QTimer::singleShot(0, this, [this] { NeueZeile(); });
}

void TfraGridQG3Inventur::LeereZeileVerwerfen()
{
    // Only a row still being inserted is dropped; one that was posted before is never touched
    // here, whatever it lacks.
    TCustomInventur *inventur = Inventur();
    if (inventur && inventur->Get_Active() && inventur->State() == TDataSetState::dsInsert
        && (inventur->Get_ARTIKELLFDNR() == 0 || inventur->Get_LAGERLFDNR() == 0))
        inventur->Cancel();
}

// Returns true so that it can close the chain of conditions in Schreiben.
bool TfraGridQG3Inventur::Bleiben(int column)
{
    FokusAuf(column);
    return true;
}

void TfraGridQG3Inventur::NeueZeile()
{
    TCustomInventur *inventur = Inventur();
    // Starts only from browse state. A second press of Insert therefore does not stack another row
    // on one that is still open.
    if (!inventur || !inventur->Get_Active() || inventur->State() != TDataSetState::dsBrowse)
        return;
    {
        // The grid shows the rows anew; its moves meanwhile are not the user's.
        const QSignalBlocker still(GridControl()->selectionModel());
        inventur->Append();
    }
    // Called after the blocker has ended, and queued besides, so the move into the new row is
    // signalled normally.
    FokusAuf(LetzteEingabeEAN ? spEAN : spArtikelnr);
}

void TfraGridQG3Inventur::FokusAuf(int column)
{
    QTimer::singleShot(0, this, [this, column] {
        // A row being appended is the last one.
        TDataSet *rows = Model().DataSet();
        const bool neu = Inventur() && Inventur()->State() == TDataSetState::dsInsert;
        // An inserted row has no position to rely on, so -1 stands for it, and the next line turns
        // that into the last row. Otherwise record 5 is data row 4, which ViewRow translates into
        // the grid's row.
        const int row = rows && !neu ? Model().ViewRow(rows->RecNo() - 1) : -1;
        const QModelIndex index = Model().index(row >= 0 ? row : Model().rowCount() - 1, column);
        if (index.isValid())
            GridControl()->setCurrentIndex(index);
    });
}

bool TfraGridQG3Inventur::ArtikelAnhaengen(qint64 artikelLfdnr)
{
    TCustomInventur &inventur = *Inventur();
    const TInventurArtikel artikel = InventurArtikelAus(
        TBoundStatement(*PrgData().Provider, QStringLiteral("select LFDNR, ARTIKELNR, BESTANDFUEHREN, LAGERLFDNR from "
                                                            "ARTIKEL where LFDNR=:LFDNR"))
            .Row({{QStringLiteral("LFDNR"), artikelLfdnr}}));
    // Ends without a message, unlike the case of an article that keeps no stock.
    if (artikel.Lfdnr == 0)
        return false;
    if (!artikel.BestandFuehren) {
        MsgError(QStringLiteral("Zum Artikel %1 wird kein Bestand geführt.").arg(artikel.Artikelnr));
        return false;
    }
    {
        // Append resets the grid's selection; if the signals got through, LeereZeileVerwerfen
        // could drop the row before it has its article.
        const QSignalBlocker still(GridControl()->selectionModel());
        inventur.Append();
        inventur.Set_ARTIKELLFDNR(int(artikel.Lfdnr));
        inventur.Set_LAGERLFDNR(int(artikel.LagerLfdnr != 0 ? artikel.LagerLfdnr : BTGLager().Get_HauptlagerLfdnr()));
        // The new row has no count date at this point unless the object supplied one; the expected
        // stock is calculated again once a date is entered.
        SollNeu();
        if (!Speichern())
            return false;
    }
    FokusAuf(spBestandInventur);
    return true;
}

void TfraGridQG3Inventur::GridKeyDown(int &key, Qt::KeyboardModifiers shift)
{
    TfraGridQG3::GridKeyDown(key, shift);
    const QModelIndex current = GridControl()->currentIndex();
    // An empty grid has no current cell and counts as being on the last row, so Down also starts
    // the very first row.
    const bool letzte = !current.isValid() || current.row() == Model().rowCount() - 1;
    if ((key == Qt::Key_Down && letzte) || key == Qt::Key_Insert) {
        NeueZeile();
        // Marks the key as used, so that it does not move the grid as well.
        key = 0;
    }
}
