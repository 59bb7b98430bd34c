/*
 * Shows the articles bought by one customer or from one supplier, as a list of positions and as a
 * summary on a second page. FLieferant, fixed at construction, picks the address object, the grid,
 * the filter key and the print variant. The boxes and the year field feed both pages: ListeLaden
 * turns them into filters of FPositionen, SummenFilter into a filter for FSummen. The summary is
 * read when its page is first shown and from then on again with each load of the list. Print and
 * go-to act on the page in front.
 */
#include "addresses/kunartfrm.h"

#include "addresses/kontaktfenster.h"
#include "addresses/kunartdruckfrm.h"
#include "addresses/kunartgrid.h"
#include "addresses/kunartsumme.h"
#include "base/exceptionname.h"
#include "base/format.h"
#include "base/stringlist.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/headertitles.h"
#include "db/field.h"
#include "forms/belegfilterboxen.h"
#include "forms/positionsbefehle.h"
#include "forms/zngridbasefra.h"
#include "forms/zngridfooter.h"
#include "forms/zngridmodel.h"
#include "model/adressen.h"
#include "model/btobj.h"
#include "schema/boundstatement.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

TfrmKunArtBasis::TfrmKunArtBasis(bool lieferant, QWidget *parent) : TfrmAdrNebenfenster(parent), FLieferant(lieferant)
{
    setWindowTitle(lieferant ? QStringLiteral("Artikelkäufe beim Lieferanten") : QStringLiteral("Artikelkäufe des Kunden"));
}

QString TfrmKunArtBasis::FilterKey() const
{
    // Separate keys keep the customer window and the supplier window from overwriting each other's
    // saved boxes and year.
    return FLieferant ? QStringLiteral("LfrArtFilter") : QStringLiteral("KunArtFilter");
}

void TfrmKunArtBasis::StartCreate()
{
    TfrmAdrNebenfenster::StartCreate();
    FPositionen = TKunArt::GetObj();
    TCustomAdressen *adresse = FLieferant ? static_cast<TCustomAdressen *>(TLieferant::GetObj())
                                          : static_cast<TCustomAdressen *>(TKunde::GetObj());
    TfraGridBase *grid = FLieferant ? static_cast<TfraGridBase *>(TfraGridBase::GetGridFrame<TfraGridQG5LfrArt>(this, FPositionen))
                                    : TfraGridBase::GetGridFrame<TfraGridQG5KunArt>(this, FPositionen);
    SetObjekte(adresse, FPositionen, grid, false);
    // Ties the positions to the address object, so ListeLaden sets no address filter itself.
    // StartDestroy undoes the link.
    FPositionen->Set_LinkAdressen(adresse);
    FSummen = new TKunArtSummen(this);
    // CreateControls needs FSummen as the model of grdSumme, so the model is made first.
    // ReadFromFilterList writes into Boxen and edtJahr, so both Create calls have to run before
    // ReadFilter.
    CreateControls();
    CreateAktionen();
    grid->OnGridDblClick = [this](QObject *) { RunReportingErrors([this] { GeheZu(); }); };
    grid->LoadGridSettings();
    // The saved boxes are read without loading: the address's display loads.
    ReadFilter(FilterKey());
    // From here on a click in Boxen reloads the list; while FStart is set, the Geklickt handler
    // ignores it.
    FStart = false;
}

void TfrmKunArtBasis::StartDestroy()
{
    // Without Boxen the window was never built up to its controls, and there are no settings to
    // save.
    if (Boxen) {
        WriteFilter(FilterKey());
        ActiveGridFrame->SaveGridSettings();
    }
    if (FPositionen)
        FPositionen->Set_LinkAdressen(nullptr);
    // The print dialog prints from this window's list: it goes with it.
    if (FDruckDialog) {
        // With the null list the dialog's Drucken returns at once, even if the dialog outlives the
        // close call for a moment.
        FDruckDialog->Init(FLieferant, {}, 0, nullptr);
        FDruckDialog->close();
    }
    TfrmAdrNebenfenster::StartDestroy();
    // HatPosition tests this pointer, so a late call finds no position instead of using the old
    // object.
    FPositionen = nullptr;
}

void TfrmKunArtBasis::CreateControls()
{
    Boxen = new TBelegFilterBoxen(FLieferant, this);
    Inhalt->addWidget(Boxen);
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    tsListe = new QWidget;
    tsListe->setObjectName(QStringLiteral("tsListe"));
    auto *liste = new QVBoxLayout(tsListe);
    liste->addWidget(ActiveGridFrame, 1);
    panText = new TPositionsText;
    liste->addWidget(panText);
    tsSumme = new QWidget;
    tsSumme->setObjectName(QStringLiteral("tsSumme"));
    auto *summe = new QVBoxLayout(tsSumme);
    grdSumme = new QTableView;
    grdSumme->setObjectName(QStringLiteral("grdSumme"));
    grdSumme->setModel(FSummen);
    grdSumme->setSortingEnabled(true);
    // As sorting is already enabled, setting the indicator also sorts: the summary starts
    // ascending by its first column.
    grdSumme->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    grdSumme->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSumme->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSumme->verticalHeader()->hide();
    fraSummeFooter = new TGridFooterBar;
    fraSummeFooter->SetHeader(grdSumme->horizontalHeader());
    lblSummeAnzahl = new QLabel;
    lblSummeAnzahl->setObjectName(QStringLiteral("lblSummeAnzahl"));
    summe->addWidget(grdSumme, 1);
    summe->addWidget(fraSummeFooter);
    summe->addWidget(lblSummeAnzahl);
    pgcMain->addTab(tsListe, QStringLiteral("Liste"));
    pgcMain->addTab(tsSumme, QStringLiteral("Zusammenfassung"));
    Inhalt->addWidget(pgcMain, 1);
    // Titles and totals hang on the model's reset, so SummeAufbauen sets only the count label.
    connect(FSummen, &QAbstractItemModel::modelReset, this, [this] {
        KeepHeaderTitlesWhole(*grdSumme->horizontalHeader());
        ZeigeSummenFooter();
    });
    connect(pgcMain, &QTabWidget::currentChanged, this, [this] { RunReportingErrors([this] { SeiteGewechselt(); }); });
    connect(Boxen, &TBelegFilterBoxen::Geklickt, this, [this] {
        if (!FStart)
            RunReportingErrors([this] { ListeLaden(); });
    });
    resize(760, 520);
}

void TfrmKunArtBasis::CreateAktionen()
{
    AddToolbar({0});
    actTBGoto->setToolTip(QStringLiteral("Artikel bearbeiten"));
    actTBSuche->setText(FLieferant ? QStringLiteral("Suche beginnen") : QStringLiteral("Su&che beginnen"));
    actTBSernrPosition->setText(QStringLiteral("Ser.Nr. zu &Position"));
    CreateToolbarButtons({actTBRefresh, actTBGoto, actTBDrucken});
    edtJahr = new QLineEdit(this);
    edtJahr->setObjectName(QStringLiteral("edtJahr"));
    edtJahr->setMaximumWidth(50);
    auto *jahr = new QLabel(QStringLiteral("Jahr"), this);
    PlaceToolbarControl(jahr);
    PlaceToolbarControl(edtJahr);
    CreateToolbarButton(actTBSuche, true);
    CreateToolbarButton(actTBSernrPosition, true);
    // Only the customer window gets this button, although the action is wired for both below.
    if (!FLieferant)
        CreateToolbarButton(actTBSernrSearch, true);
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
    // Removes every earlier slot of the action before connecting the handler; otherwise one click
    // could run two of them. RunReportingErrors wraps the call, so handlers may throw.
    const auto run = [this](QAction *action, void (TfrmKunArtBasis::*handler)()) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    };
    run(actTBRefresh, &TfrmKunArtBasis::ListeLaden);
    run(actTBSuche, &TfrmKunArtBasis::ListeLaden);
    run(actTBGoto, &TfrmKunArtBasis::GeheZu);
    run(actTBDrucken, &TfrmKunArtBasis::Drucken);
    run(actTBSernrPosition, &TfrmKunArtBasis::SernrZuPosition);
    run(actTBSernrSearch, &TfrmKunArtBasis::SucheSernr);
    const auto seite = [this](const char *name, Qt::Key key, void (TfrmKunArtBasis::*handler)()) {
        auto *a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(QKeySequence(Qt::CTRL | key));
        // The shortcut works only while the focus is inside this window, so Ctrl+1 and Ctrl+2 do
        // not clash with the same keys in another one.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    seite("actSeiteListe", Qt::Key_1, &TfrmKunArtBasis::ZeigeListe);
    seite("actSeiteSumme", Qt::Key_2, &TfrmKunArtBasis::ZeigeZusammenfassung);
}

void TfrmKunArtBasis::WriteToFilterList(TStringList &list) const
{
    Boxen->Schreiben(list);
    list.SetValues(QStringLiteral("Jahr"), edtJahr->text());
}

void TfrmKunArtBasis::ReadFromFilterList(const TStringList &list)
{
    Boxen->Lesen(list);
    edtJahr->setText(list.Values(QStringLiteral("Jahr")));
}

int TfrmKunArtBasis::Jahr() const
{
    // Blanks around the number are allowed: " 2024 " gives 2024, while an empty field or "24a"
    // gives 0.
    bool ok = false;
    const int jahr = edtJahr->text().trimmed().toInt(&ok);
    return ok ? jahr : 0;
}

void TfrmKunArtBasis::ListeOeffnen()
{
    ListeLaden();
}

void TfrmKunArtBasis::ListeLaden()
{
    // The order matters: close, reset, set the filters, take the sort order from the grid, and
    // only then open, so that the query runs once with everything in place.
    TKunArt &p = *FPositionen;
    p.Close();
    p.InitFilter();
    p.Set_FltPos(true);
    if (!FLieferant)
        p.Set_FltPositionAnzeigen(1);
    p.Set_FltJahr(Jahr());
    p.Set_FltArten(Boxen->Arten());
    p.Set_FltGebucht(Boxen->Gebucht());
    p.Set_FltErledigt(Boxen->Erledigt());
    ActiveGridFrame->OrderByGrid(&p);
    p.Open();
    panText->SetAnzahl(ActiveGridFrame->Model().rowCount());
    // A summary not yet looked at stays unread; SeiteGewechselt builds it when needed. One already
    // open is read again here, so that both pages show the same filter.
    if (FSummen->Offen())
        SummeAufbauen();
    DoPrintData();
}

TKunArtSummenFilter TfrmKunArtBasis::SummenFilter() const
{
    TKunArtSummenFilter f;
    f.Lieferant = FLieferant;
    // 0 stands for no address. Boxes and year are read afresh on each call and come from the same
    // controls as in ListeLaden.
    f.Adresse = HatAdresse() ? Adresse()->Get_LFDNR() : 0;
    f.Arten = Boxen->ArtNummern();
    f.Gebucht = Boxen->Gebucht();
    f.Erledigt = Boxen->Erledigt();
    f.Jahr = Jahr();
    return f;
}

void TfrmKunArtBasis::SummeAufbauen()
{
    // A failed read is reported here and goes no further, so ListeLaden still reaches DoPrintData
    // and the label shows the rows the model then holds.
    try {
        FSummen->Lesen(FPositionen->ZNDBProvider(), SummenFilter());
    } catch (const std::exception &e) {
        MsgError(this, Format(QStringLiteral("Mandanten Auftragspositionen konnte nicht geöffnet werden!\r\n%s: %s"),
                              {ExceptionClassName(e), ExceptionText(e)}));
    }
    lblSummeAnzahl->setText(QStringLiteral("Positionen: %1").arg(FSummen->rowCount()));
}

void TfrmKunArtBasis::ZeigeSummenFooter()
{
    std::map<int, QString> texte;
    // Column 0 gets no total. With four columns, the footer is given texts for columns 1, 2 and 3.
    for (int column = 1; column < FSummen->columnCount(); ++column)
        texte[column] = FSummen->Summe(column);
    fraSummeFooter->SetTexts(std::move(texte));
}

void TfrmKunArtBasis::ZeigeListe() { pgcMain->setCurrentWidget(tsListe); }

void TfrmKunArtBasis::ZeigeZusammenfassung() { pgcMain->setCurrentWidget(tsSumme); }

void TfrmKunArtBasis::SeiteGewechselt()
{
    // Printing and the serial numbers of a position need a row of the list, so both actions are
    // off on the summary page.
    const bool liste = pgcMain->currentWidget() == tsListe;
    actTBDrucken->setEnabled(liste);
    actTBSernrPosition->setEnabled(liste);
    if (!liste && !FSummen->Offen())
        SummeAufbauen();
}

void TfrmKunArtBasis::PrintData()
{
    TfrmAdrNebenfenster::PrintData();
    panText->Zeige(FPositionen);
}

// The order of the tests matters: the pointer first, then whether the list is open, and only then
// whether it stands on a record.
bool TfrmKunArtBasis::HatPosition() const { return FPositionen && FPositionen->Get_Active() && FPositionen->ExistsDS(); }

void TfrmKunArtBasis::GeheZu()
{
    if (pgcMain->currentWidget() == tsSumme) {
        const QModelIndex index = grdSumme->currentIndex();
        if (!index.isValid())
            return;
        // The summary row is asked only for its article number, so the key is looked up first.
        // FSummen is the view's model without a proxy, so the view's row is also the model's row.
        // If no article has that number, no window opens.
        const QVariant artikel = SelectValue(FPositionen->ZNDBProvider(),
                                             QStringLiteral("select LFDNR from ARTIKEL where ARTIKELNR=:NR"),
                                             {{QStringLiteral("NR"), FSummen->Zeile(index.row()).Artikelnr}});
        if (artikel.isValid())
            OeffneFenster(QStringLiteral("TfrmArtikel"), this, artikel.toLongLong());
        return;
    }
    if (!HatPosition())
        return;
    const TField *spalte = ActiveGridFrame->FocusedField();
    // The focused column decides for customers: on ARTIKELNR or BEZEICHNUNG, or with no column
    // focused, the article opens; on another column, such as a date, the order opens. For
    // suppliers it is the article whatever the column.
    const bool artikel = FLieferant || !spalte || spalte->FieldName() == u"ARTIKELNR" || spalte->FieldName() == u"BEZEICHNUNG";
    if (artikel)
        OeffneFenster(QStringLiteral("TfrmArtikel"), this, FPositionen->Get_ARTIKELLFDNR());
    else
        OeffneFenster(QStringLiteral("TfrmAuftrag"), this, FPositionen->Get_AUFTRAGLFDNR());
}

void TfrmKunArtBasis::SernrZuPosition()
{
    // Tests the page itself as well, since the method can also be called without going through the
    // disabled action.
    if (pgcMain->currentWidget() == tsListe && HatPosition())
        ZeigeBelegPosition(QStringLiteral("TfrmAtrBstSernr"), this, FPositionen->Get_AUFTRAGLFDNR(), FPositionen->Get_LFDNR());
}

void TfrmKunArtBasis::SucheSernr()
{
    SucheSeriennummer(this);
}

void TfrmKunArtBasis::Drucken()
{
    if (pgcMain->currentWidget() != tsListe)
        return;
    // The cast holds because the dialog is requested by this very class. The pointer is kept so
    // that StartDestroy can take the list away from the dialog.
    FDruckDialog = static_cast<TfrmKunArtDruck *>(GetMDIDialog(TFormClass::Of<TfrmKunArtDruck>(), this, 0, 0));
    // Init runs on each call, so a further print takes the current sort order and address. The
    // dialog works on FPositionen itself, not on a copy.
    if (FDruckDialog)
        FDruckDialog->Init(FLieferant, ActiveGridFrame->OrderByData(), HatAdresse() ? Adresse()->Get_LFDNR() : 0,
                           FPositionen);
}
