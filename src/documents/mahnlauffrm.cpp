/*
 * Runs a window that computes the items due for dunning into an item model and prints their
 * letters. OpenMDIForm calls Berechnen, which lets MahnlaufErstellen fill a vector and turns each
 * entry into a model row through Zeile. From then on marks, totals, printing and the jump to other
 * windows read the cells' Qt::UserRole values, not the shown text. Drucken passes the chosen rows
 * to a TDruckenMahnung and, through its NachStempel callback, has Entfernen take them out of the
 * list once they are stamped.
 */
#include "documents/mahnlauffrm.h"

#include "base/format.h"
#include "base/formatdatetime.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "db/prgdata.h"
#include "documents/druckenmahnung.h"
#include "documents/opatrbstfrm.h"
#include "documents/opmahnparafrm.h"
#include "forms/moduleregistry.h"
#include "forms/znformrights.h"
#include "forms/znprogressform.h"
#include "printwindows/druckenfrm.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Both arrays run parallel to TSpalte, 17 entries each; a column added or moved in one place has
// to be added or moved in all three and in Zeile, or values land under the wrong heading.
const char *const kFelder[] = {"OFFPOSLFDNR", "AUFTRAGLFDNR", "KUNDENLFDNR", "MARK",          "KUNDENNR",
                               "VORNAME",     "NAME",         "NAME2",       "AUFTRAGNR",     "DATUM",
                               "FAELLIGAM",   "OFFENERBETRAG", "MAHNSTUFE",  "MAHNGEBUEHR",   "MAHNZINSBETRAG",
                               "MAHNZINSTAGE", "MAHNZINSEN"};
const char *const kCaptions[] = {"", "", "", "m.", "Kundennr.", "Vorname", "Name", "Name 2", "Auftragnr.", "Datum",
                                 "Fällig am", "Offener Betrag", "Mahnstufe", "Mahngebühr", "Zinsbetrag", "Zinstage",
                                 "Mahnzinsen"};

// Text and value are stored apart: the view shows the display role, while Mark and the other
// readers take Qt::UserRole.
QStandardItem *Text(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setData(text, Qt::UserRole);
    item->setEditable(false);
    return item;
}

QStandardItem *Zahl(qint64 wert)
{
    auto *item = new QStandardItem(QString::number(wert));
    item->setData(wert, Qt::UserRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

// The TBcd goes in unformatted, so sums and letters work with the exact amount and not with the
// formatted text.
QStandardItem *Betrag(const TBcd &wert)
{
    auto *item = new QStandardItem(MyPrintGPreis(wert).trimmed());
    item->setData(QVariant::fromValue(wert), Qt::UserRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

QStandardItem *Datum(const QDateTime &wert)
{
    const QString format = PrgData().FormatDatum.isEmpty() ? QStringLiteral("dd.mm.yyyy") : PrgData().FormatDatum;
    auto *item = new QStandardItem(wert.isValid() ? FormatDateTime(format, wert) : QString());
    item->setData(wert, Qt::UserRole);
    item->setEditable(false);
    return item;
}

// Holds no Qt::UserRole value. Reading it gives an invalid QVariant, which converts to a default
// TBcd or to 0, so ZeigeSummen and Drucken need no test for rows without interest.
QStandardItem *Leer()
{
    auto *item = new QStandardItem;
    item->setEditable(false);
    return item;
}

} // namespace

TfrmMahnlauf::TfrmMahnlauf(QWidget *parent) : TfrmZNBaseMDI(parent)
{
    setWindowTitle(QStringLiteral("Offene Posten: Fällige Mahnungen"));
}

TfrmMahnlauf::~TfrmMahnlauf() = default;

QStringList TfrmMahnlauf::Felder()
{
    QStringList felder;
    for (const char *feld : kFelder)
        felder << QLatin1String(feld);
    return felder;
}

void TfrmMahnlauf::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    SaveGrid = false;
    cdsOffposMa = new QStandardItemModel(0, colAnzahl, this);
    for (int spalte = 0; spalte < colAnzahl; ++spalte) {
        cdsOffposMa->setHeaderData(spalte, Qt::Horizontal, QString::fromUtf8(kCaptions[spalte]));
        cdsOffposMa->setHeaderData(spalte, Qt::Horizontal, QLatin1String(kFelder[spalte]), Qt::UserRole);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grdOffposMa = new QTableView;
    grdOffposMa->setObjectName(QStringLiteral("grdOffposMa"));
    grdOffposMa->setModel(cdsOffposMa);
    grdOffposMa->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdOffposMa->setSelectionMode(QAbstractItemView::SingleSelection);
    // The hidden columns still carry the keys that OffposLfdnr and EintragBearbeiten read.
    for (int spalte : {colOFFPOSLFDNR, colAUFTRAGLFDNR, colKUNDENLFDNR})
        grdOffposMa->setColumnHidden(spalte, true);
    grdOffposMa->installEventFilter(this);
    layout->addWidget(grdOffposMa, 1);
    lblSummen = new QLabel;
    lblSummen->setObjectName(QStringLiteral("lblSummen"));
    layout->addWidget(lblSummen);
    // Room for the toolbar in one row and every column of the list.
    resize(1000, 420);

    actAlleDrucken = new QAction(QStringLiteral("alle Mahnungen &drucken"), this);
    actMarkierteDrucken = new QAction(QStringLiteral("markierte Mahnungen d&rucken"), this);
    actMarkierungenEntfernen = new QAction(QStringLiteral("Markierungen &entfernen"), this);
    actMahnvorgaben = new QAction(QStringLiteral("Mahn&vorgaben"), this);
    const std::pair<QAction *, std::function<void()>> aktionen[] = {
        {actAlleDrucken, [this] { Drucken(false); }},
        {actMarkierteDrucken, [this] { Drucken(true); }},
        {actMarkierungenEntfernen, [this] { MarkierungenEntfernen(); }},
        {actMahnvorgaben, [this] { Mahnvorgaben(); }},
    };
    // The handler is copied into the connection because the array is gone when StartCreate
    // returns.
    for (const auto &[action, handler] : aktionen)
        connect(action, &QAction::triggered, this, [handler] { RunReportingErrors(handler); });
    // Drops the connections made before, so that the action runs just the handler below and not an
    // inherited one as well.
    disconnect(actTBGoto, &QAction::triggered, nullptr, nullptr);
    connect(actTBGoto, &QAction::triggered, this, [this] { RunReportingErrors([this] { EintragBearbeiten(); }); });
    AddToolbar({});
    CreateToolbarButtons({actTBGoto});
    for (QAction *action : {actAlleDrucken, actMarkierteDrucken, actMarkierungenEntfernen, actMahnvorgaben})
        CreateToolbarButton(action, true);
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}

void TfrmMahnlauf::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    Berechnen();
}

// The cells are appended by position and have to follow TSpalte: 14 up to the fee, then 3 for the
// interest. Without interest empty cells take their place, so that each row has its 17 items and
// item() finds a cell for every column.
void TfrmMahnlauf::Zeile(const TMahnlaufZeile &z)
{
    QList<QStandardItem *> row;
    row << Zahl(z.OffposLfdnr) << Zahl(z.AuftragLfdnr) << Zahl(z.KundenLfdnr) << Text(z.Mark) << Text(z.Kundennr)
        << Text(z.Vorname) << Text(z.Name) << Text(z.Name2) << Text(z.Auftragnr) << Datum(z.Datum)
        << Datum(z.FaelligAm) << Betrag(z.OffenerBetrag) << Zahl(z.Mahnstufe)
        << (z.HatGebuehr ? Betrag(z.Mahngebuehr) : Leer());
    if (z.HatZinsen)
        row << Betrag(z.Zinsen.Betrag) << Zahl(z.Zinsen.Tage) << Betrag(z.Zinsen.Satz);
    else
        row << Leer() << Leer() << Leer();
    cdsOffposMa->appendRow(row);
}

// Adds up what stands in the model now, so it has to run again after rows were added or removed;
// Berechnen and Entfernen do so.
void TfrmMahnlauf::ZeigeSummen()
{
    TBcd offen, zinsen;
    qint64 tage = 0;
    for (int row = 0; row < cdsOffposMa->rowCount(); ++row) {
        offen += cdsOffposMa->item(row, colOFFENERBETRAG)->data(Qt::UserRole).value<TBcd>();
        zinsen += cdsOffposMa->item(row, colMAHNZINSBETRAG)->data(Qt::UserRole).value<TBcd>();
        tage += cdsOffposMa->item(row, colMAHNZINSTAGE)->data(Qt::UserRole).toLongLong();
    }
    lblSummen->setText(QStringLiteral("Offener Betrag: %1   Zinsbetrag: %2   Zinstage: %3")
                           .arg(MyPrintGPreis(offen).trimmed(), MyPrintGPreis(zinsen).trimmed())
                           .arg(tage));
}

void TfrmMahnlauf::Berechnen()
{
    cdsOffposMa->removeRows(0, cdsOffposMa->rowCount());
    std::vector<TMahnlaufZeile> liste;
    setEnabled(false);
    // Runs on each way out of the function, also when MahnlaufErstellen throws: with three entries
    // made before the error, three rows are shown and totalled. liste is declared earlier and is
    // therefore still alive here. The window is enabled before the focus is set, since a disabled
    // widget does not take it.
    const auto ende = qScopeGuard([this, &liste] {
        StopProgressForm();
        // An error keeps the rows made before it.
        for (const TMahnlaufZeile &zeile : liste)
            Zeile(zeile);
        ZeigeSummen();
        setEnabled(true);
        if (cdsOffposMa->rowCount() > 0)
            grdOffposMa->setCurrentIndex(cdsOffposMa->index(0, colMARK));
        // Disabled while it worked, the window lost the keys: the list takes
        // them again (Escape closes the window without a click first).
        grdOffposMa->setFocus();
    });
    TMahnlaufFortschritt fortschritt;
    fortschritt.Start = [](int schritte) { StartProgressForm(QStringLiteral("Erstelle Mahnlauf"), schritte, 1); };
    fortschritt.Schritt = [] { StepProgressForm(); };
    MahnlaufErstellen(liste, fortschritt);
    if (liste.empty())
        MsgBox(this, QStringLiteral("Es sind keine offenen Posten zur Mahnung fällig!"), QStringLiteral("Mahnlauf"),
               MB_OK | MB_ICONINFORMATION);
}

void TfrmMahnlauf::Entfernen(const QSet<qint64> &posten)
{
    // Goes from the last row up, because removeRow shifts the rows below: removing row 2 on the
    // way down would make the old row 3 the new row 2 and skip it.
    for (int row = cdsOffposMa->rowCount() - 1; row >= 0; --row)
        if (posten.contains(OffposLfdnr(row)))
            cdsOffposMa->removeRow(row);
    ZeigeSummen();
}

QString TfrmMahnlauf::Mark(int row) const
{
    return cdsOffposMa->item(row, colMARK)->data(Qt::UserRole).toString();
}

qint64 TfrmMahnlauf::OffposLfdnr(int row) const
{
    return cdsOffposMa->item(row, colOFFPOSLFDNR)->data(Qt::UserRole).toLongLong();
}

// Both roles are written: the view shows the text, Mark reads the value.
void TfrmMahnlauf::SetMark(int row, const QString &mark)
{
    QStandardItem *item = cdsOffposMa->item(row, colMARK);
    item->setText(mark);
    item->setData(mark, Qt::UserRole);
}

// Collects the letters row by row, hands over the values computed in the list and opens the print
// window. With nurMarkierte set, rows whose mark is not "J" are passed over; an empty list ends it
// silently.
void TfrmMahnlauf::Drucken(bool nurMarkierte)
{
    if (cdsOffposMa->rowCount() == 0)
        return;
    auto drucken = std::make_unique<TDruckenMahnung>(QStringLiteral("L"));
    QSet<qint64> posten;
    for (int row = 0; row < cdsOffposMa->rowCount(); ++row) {
        if (nurMarkierte && Mark(row) != u"J")
            continue;
        // Add can return null; such a row gets no letter and is not put into posten, so it stays
        // in the list after the print.
        TOffposMaDetail *detail = drucken->Add(OffposLfdnr(row));
        if (!detail)
            continue;
        posten.insert(OffposLfdnr(row));
        const auto wert = [this, row](int spalte) { return cdsOffposMa->item(row, spalte)->data(Qt::UserRole); };
        detail->Mahnzinsen = wert(colMAHNZINSEN).value<TBcd>();
        detail->Mahnzinstage = wert(colMAHNZINSTAGE).toInt();
        detail->Mahnzinsbetrag = wert(colMAHNZINSBETRAG).value<TBcd>();
        detail->Mahnstufe = wert(colMAHNSTUFE).toInt();
        detail->FaelligAm = wert(colFAELLIGAM).toDateTime();
    }
    if (nurMarkierte && posten.isEmpty()) {
        MsgBox(this, QStringLiteral("Es sind keine Mahnungen markiert!"), MB_OK | MB_ICONINFORMATION);
        return;
    }
    drucken->Init();
    // A letter really printed stamps its items with their level: they
    // leave the list, so that a second print does not send those levels
    // again. The rest of the list stays as it was computed.
    QPointer<TfrmMahnlauf> fenster(this);
    // The callback holds a QPointer, which turns null when the window is destroyed, and its own
    // copy of the keys, since both locals are gone once Drucken returns.
    drucken->NachStempel = [fenster, posten] {
        if (fenster)
            fenster->Entfernen(posten);
    };
    ShowDrucken(this, QStringLiteral("Mahnung"), std::move(drucken), false);
    // TfrmOPAtrBst::RcvFormMessage answers code 103 by reopening its marks.
    SendFormClassMessage(this, TFormClass::Of<TfrmOPAtrBst>(), 103);
}

void TfrmMahnlauf::MarkierungenEntfernen()
{
    if (cdsOffposMa->rowCount() == 0)
        return;
    if (MsgBoxKeepingData(this, QStringLiteral("Möchten Sie jetzt alle Markierungen entfernen?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    const QModelIndex aktuell = grdOffposMa->currentIndex();
    int anzahl = 0;
    // Whatever is not "N" counts as a mark and is reset, so anzahl is the number of cells really
    // changed.
    for (int row = 0; row < cdsOffposMa->rowCount(); ++row)
        if (Mark(row) != u"N") {
            SetMark(row, QStringLiteral("N"));
            ++anzahl;
        }
    grdOffposMa->setCurrentIndex(aktuell);
    MsgBox(this, Format(QStringLiteral("Es wurden %s Markierungen entfernt!"), Format(QStringLiteral("%.0n"), double(anzahl))),
           MB_OK | MB_ICONINFORMATION);
}

void TfrmMahnlauf::Mahnvorgaben()
{
    if (FormPasswordOK(53259))
        GetMDIForm<TfrmOPMahnPara>(this);
}

void TfrmMahnlauf::EintragBearbeiten()
{
    const QModelIndex index = grdOffposMa->currentIndex();
    if (cdsOffposMa->rowCount() == 0 || !index.isValid())
        return;
    const int row = index.row();
    // The current column picks the target: customer number and name lead to the customer, each
    // other column to the open item.
    const bool kunde = index.column() == colKUNDENNR || index.column() == colNAME;
    const auto wert = [this, row](int spalte) { return cdsOffposMa->item(row, spalte)->data(Qt::UserRole).toLongLong(); };
    const qint64 auftrag = wert(colAUFTRAGLFDNR);
    const QString klasse = kunde ? QStringLiteral("TfrmKunden") : QStringLiteral("TfrmOPAtr");
    // Without a document the open-item window takes the item's own key.
    const qint64 lfdnr = kunde ? wert(colKUNDENLFDNR) : auftrag != 0 ? auftrag : wert(colOFFPOSLFDNR);
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(klasse))
        GetMDIForm(*cls, this, 0, lfdnr, false);
}

void TfrmMahnlauf::MarkeUmschalten()
{
    const QModelIndex index = grdOffposMa->currentIndex();
    if (cdsOffposMa->rowCount() == 0 || !index.isValid())
        return;
    // Anything but "J" becomes "J". On the last row the cursor stays, elsewhere it goes one down
    // in the same column, so repeated keys mark a run of rows.
    SetMark(index.row(), Mark(index.row()) == u"J" ? QStringLiteral("N") : QStringLiteral("J"));
    if (index.row() + 1 < cdsOffposMa->rowCount())
        grdOffposMa->setCurrentIndex(cdsOffposMa->index(index.row() + 1, index.column()));
}

void TfrmMahnlauf::MarkeSetzen()
{
    const QModelIndex index = grdOffposMa->currentIndex();
    if (cdsOffposMa->rowCount() > 0 && index.isValid())
        SetMark(index.row(), QStringLiteral("J"));
}

bool TfrmMahnlauf::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grdOffposMa && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers are compared as a whole, so Alt+Shift+M is not taken. Returning true keeps
        // the key from the table view, which would use it for its own search or selection.
        if (key->key() == Qt::Key_M && key->modifiers() == Qt::AltModifier) {
            MarkeUmschalten();
            return true;
        }
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            MarkeSetzen();
            return true;
        }
    }
    return TfrmZNBaseMDI::eventFilter(watched, event);
}
