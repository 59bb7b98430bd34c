/*
 * Asks the user for the details of a payment or of a deletion and hands them back; nothing is
 * booked or deleted here. Both dialogs take the same path: ShowDialog creates the form, Init fills
 * it through Prepare, runs it and lets Finish write the entries back. Finish runs after OK alone,
 * so a cancelled dialog leaves the caller's record as it was. RegisterOPDialoge offers both as
 * services that carry the record in and out as a map.
 */
#include "documents/opdialoge.h"

#include "controls/zddateedit.h"
#include "base/formatsettings.h"
#include "base/zdmsgbox.h"
#include "base/znbcd.h"
#include "controls/zdhelpcontext.h"
#include "forms/ledranoauswahl.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "posting/opskonto.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

TzdDateEdit *OPDatum(QWidget *owner)
{
    auto *edit = new TzdDateEdit(owner);
    edit->LeerErlauben();
    return edit;
}

// An empty field gives an invalid QDateTime, which btnOkClick tests for; a filled one gives
// midnight of its day.
QDateTime OPDatumWert(const TzdDateEdit *edit)
{
    return edit->Datum().isValid() ? QDateTime(edit->Datum(), QTime(0, 0)) : QDateTime();
}

// Rounds to the places that are shown: 1234.5 with two decimals, a decimal comma and a thousands
// point gives "1.234,50".
QString OPBetrag(const TBcd &betrag, int dezimalen)
{
    return betrag.Round(dezimalen).ToFormatted(dezimalen, FormatSettings().DecimalSeparator,
                                               FormatSettings().ThousandSeparator);
}

// A typed amount, thousands separators allowed ("1.234,50").
bool OPLesen(const QString &text, TBcd &wert)
{
    // The thousands separators are taken out before the conversion, so "1.234,50" is read as
    // "1234,50". This lets an amount written by OPBetrag be read back.
    QString ohne = text.trimmed();
    ohne.remove(FormatSettings().ThousandSeparator);
    return TryStrToBcd(ohne, wert);
}

// Finds the number of decimals by rounding a sample and counting what is left: rounding to two
// places gives 0.12 and so 2. The digits of the sample rise from 1 to 9, so rounding it to one to
// eight places leaves no trailing zero that could falsify the count.
int OPGPreisDezimalen() { return MyRoundGPreis(TBcd::Parse(QStringLiteral("0.123456789"))).Scale(); }
int OPPreisDezimalen() { return MyRoundPreis(TBcd::Parse(QStringLiteral("0.123456789"))).Scale(); }

// OK, Abbruch and Hilfe, right-aligned; Hilfe shows the dialog's help topic.
QHBoxLayout *OPKnoepfe(QWidget *owner, QPushButton *&ok, QPushButton *&cancel, QPushButton *&help, QAction *hilfe)
{
    auto *layout = new QHBoxLayout;
    layout->addStretch();
    ok = new QPushButton(QStringLiteral("OK"), owner);
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Abbruch"), owner);
    help = new QPushButton(QStringLiteral("&Hilfe"), owner);
    QObject::connect(help, &QPushButton::clicked, hilfe, &QAction::trigger);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    layout->addWidget(help);
    return layout;
}

} // namespace

// ---- payment -------------------------------------------------------------------------------------

TfrmOPZahlE::TfrmOPZahlE(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmOPZahlE"));
    SetHelpContext(this, HelpContext);
    GroupBox1 = new QGroupBox(this);
    auto *grid = new QGridLayout(GroupBox1);
    int zeile = 0;
    lblZahltext = new QLabel(QStringLiteral("Alle markierten offenen Posten als bezahlt verbuchen"), GroupBox1);
    grid->addWidget(lblZahltext, zeile++, 0, 1, 3);
    // Puts a label and its edit into the current row and moves zeile on. It holds zeile by
    // reference, so the order of the calls is the order of the rows.
    const auto feld = [&](QLabel *&label, const QString &text, QLineEdit *&edit) {
        label = new QLabel(text, GroupBox1);
        edit = new QLineEdit(GroupBox1);
        grid->addWidget(label, zeile, 0);
        grid->addWidget(edit, zeile++, 1);
    };
    feld(lblZahlBetrag, QStringLiteral("Zahlbetrag"), edtZahlBetrag);
    edtZahlBetrag->setAlignment(Qt::AlignRight);
    lblWae = new QLabel(FormatSettings().CurrencyString, GroupBox1);
    // feld has already moved on to the next row, so zeile - 1 is the row of the amount and the
    // currency lands beside it.
    grid->addWidget(lblWae, zeile - 1, 2);
    lblSkonto = new QLabel(GroupBox1);
    lblSkontoBis = new QLabel(GroupBox1);
    auto *skonto = new QHBoxLayout;
    skonto->addWidget(lblSkonto);
    skonto->addWidget(lblSkontoBis);
    skonto->addStretch();
    grid->addLayout(skonto, zeile++, 1, 1, 2);
    lblZahlEingangDatum = new QLabel(QStringLiteral("Buchungsdatum"), GroupBox1);
    dtpZahlEingangDatum = OPDatum(GroupBox1);
    grid->addWidget(lblZahlEingangDatum, zeile, 0);
    grid->addWidget(dtpZahlEingangDatum, zeile++, 1);
    feld(lblZahlErlKto, QStringLiteral("Kundenkonto"), edtZahlErlKto);
    feld(lblZahlGeldKto, QStringLiteral("Geldkonto"), edtZahlGeldKto);
    const QIcon suchen = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    actZahlErlKtoDlg = edtZahlErlKto->addAction(suchen, QLineEdit::TrailingPosition);
    actZahlGeldKtoDlg = edtZahlGeldKto->addAction(suchen, QLineEdit::TrailingPosition);
    connect(actZahlErlKtoDlg, &QAction::triggered, this, [this] { edtZahlErlKtoCustomDlg(); });
    connect(actZahlGeldKtoDlg, &QAction::triggered, this, [this] { edtZahlGeldKtoCustomDlg(); });
    feld(lblZahlBeleg, QStringLiteral("Beleg"), edtZahlBeleg);
    lblZahlBuchtxt = new QLabel(QStringLiteral("Buchungstext"), GroupBox1);
    lblZahlBuchtxt->setWordWrap(true);
    grid->addWidget(lblZahlBuchtxt, zeile++, 0, 1, 3);
    edtZahlBuchtxt = new QLineEdit(GroupBox1);
    grid->addWidget(edtZahlBuchtxt, zeile++, 0, 1, 3);
    lblSchnittstelle = new QLabel(this);
    auto *main = new QVBoxLayout(this);
    main->addWidget(GroupBox1);
    main->addWidget(lblSchnittstelle);
    main->addLayout(OPKnoepfe(this, btnOk, btnCancel, btnHelp, actHelp));
    // The dialog is accepted through actBtnOk, and this is triggered only when btnOkClick agrees.
    // A refused entry therefore leaves the dialog open with the texts still in it.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (btnOkClick())
            actBtnOk->trigger();
    });
    connect(btnCancel, &QPushButton::clicked, actBtnCancel, &QAction::trigger);
    connect(dtpZahlEingangDatum, &QDateEdit::dateChanged, this, [this] { DatumGeaendert(); });
}

// A form that could not be created counts as cancelled.
bool TfrmOPZahlE::ShowDialog(TOPZahlE &daten)
{
    TFormPtr<TfrmOPZahlE> dialog = CreateBaseForm<TfrmOPZahlE>();
    return dialog && dialog->Init(daten);
}

bool TfrmOPZahlE::Init(TOPZahlE &daten)
{
    Prepare(daten);
    if (exec() != QDialog::Accepted)
        return false;
    Finish(daten);
    return true;
}

// The counter account is a customer's account (kind 4) when its caption
// says so ("Kundenkonto"), else a supplier's or revenue account (kind 2).
void TfrmOPZahlE::edtZahlErlKtoCustomDlg()
{
    // The caption set by Prepare is data here: a new wording that changes its first letter also
    // changes which accounts are offered. If nothing is chosen, the field keeps its text.
    if (const auto konto = LedranoKontoWaehlen(lblZahlErlKto->text().startsWith(QLatin1Char('K')) ? 4 : 2))
        edtZahlErlKto->setText(*konto);
}

void TfrmOPZahlE::edtZahlGeldKtoCustomDlg()
{
    if (const auto konto = LedranoKontoWaehlen(1))
        edtZahlGeldKto->setText(*konto);
}

QDateTime TfrmOPZahlE::Datum() const { return OPDatumWert(dtpZahlEingangDatum); }

void TfrmOPZahlE::SetDatum(const QDateTime &datum)
{
    dtpZahlEingangDatum->SetDatum(datum.date());
}

// Serves two cases. With AnzahlMarkierte above 0 the marked items are paid together, and amount,
// discount, voucher and posting text are hidden; with 0 a single item is paid and its amount can
// be edited.
void TfrmOPZahlE::Prepare(const TOPZahlE &daten)
{
    // The copy is what DatumGeaendert and btnOkClick compare the entries with, so it has to be set
    // before either of them runs.
    FDaten = daten;
    const bool markiert = daten.AnzahlMarkierte > 0;
    const QString aktiv = SysSetup().ReadString(QStringLiteral("FibuAktiv")).trimmed().toUpper();
    // Any setting other than "N" counts as active bookkeeping, "HX" included. Spaces and small
    // letters make no difference, as the value is trimmed and put in capitals first.
    const bool fibu = aktiv != QLatin1String("N");
    setWindowTitle(daten.Verkauf ? QStringLiteral("Zahlungseingang buchen") : QStringLiteral("Zahlungsausgang buchen"));
    lblZahltext->setVisible(markiert);
    for (QWidget *w : {static_cast<QWidget *>(lblZahlBetrag), static_cast<QWidget *>(edtZahlBetrag),
                       static_cast<QWidget *>(lblWae)})
        w->setVisible(!markiert);
    edtZahlBetrag->setText(OPBetrag(daten.Zahlbetrag, OPGPreisDezimalen()));
    // The discount line needs a single item, an amount other than zero and a valid deadline; if
    // one of them is missing, both labels stay hidden.
    const bool skonto = !markiert && !daten.SkontoBetrag.IsZero() && daten.SkontoBis.isValid();
    lblSkonto->setVisible(skonto);
    lblSkontoBis->setVisible(skonto);
    lblSkonto->setText(QStringLiteral("Skonto: %1 %2 bis ")
                           .arg(OPBetrag(daten.SkontoBetrag, OPGPreisDezimalen()), FormatSettings().CurrencyString));
    lblSkontoBis->setText(daten.SkontoBis.date().toString(FormatSettings().ShortDateFormat));
    SetDatum(daten.Datum);
    // Purchase gives the supplier's account. Sales gives the customer's account, except for a
    // single item under "HX", which gives the revenue account. The lookup of the counter account
    // reads its kind from this caption.
    lblZahlErlKto->setText(!daten.Verkauf                           ? QStringLiteral("Lieferantenkonto")
                           : markiert || aktiv != QLatin1String("HX") ? QStringLiteral("Kundenkonto")
                                                                      : QStringLiteral("Erlöskonto"));
    for (QWidget *w : {static_cast<QWidget *>(lblZahlErlKto), static_cast<QWidget *>(edtZahlErlKto),
                       static_cast<QWidget *>(lblZahlGeldKto), static_cast<QWidget *>(edtZahlGeldKto)})
        w->setVisible(fibu);
    const bool ledrano = fibu && LedranoSichtbar();
    actZahlErlKtoDlg->setVisible(ledrano);
    actZahlGeldKtoDlg->setVisible(ledrano);
    for (QWidget *w : {static_cast<QWidget *>(lblZahlBeleg), static_cast<QWidget *>(edtZahlBeleg),
                       static_cast<QWidget *>(edtZahlBuchtxt)})
        w->setVisible(fibu && !markiert);
    // This label has two uses: it is the heading of the posting text for a single item and the
    // summary of the marked ones. That is why it also shows without bookkeeping when items are
    // marked.
    lblZahlBuchtxt->setVisible(fibu || markiert);
    // Three marked items with payments of 250 in all give "Markierte offene Posten: 3. Summe der
    // Zahlungen: 250,00" and the currency, if prices have two decimals and a decimal comma.
    if (markiert)
        lblZahlBuchtxt->setText(QStringLiteral("Markierte offene Posten: %1. Summe der Zahlungen: %2 %3")
                                    .arg(daten.AnzahlMarkierte)
                                    .arg(OPBetrag(daten.SummeMarkierte, OPPreisDezimalen()), FormatSettings().CurrencyString));
    edtZahlErlKto->setText(daten.ErloesKto);
    edtZahlGeldKto->setText(daten.GeldKto);
    edtZahlBeleg->setText(daten.Beleg);
    edtZahlBuchtxt->setText(daten.Buchungstext);
    lblSchnittstelle->setText(QStringLiteral("Schnittstelle ")
                              + (aktiv == QLatin1String("HX") ? QStringLiteral("zu\r\nHalvex ist aktiv.")
                                 : fibu                       ? QStringLiteral("zur Fibu/Datev ist aktiv.")
                                                              : QStringLiteral("zur Buchhaltung ist nicht aktiv.")));
    // The date signal comes on a change, and the date set above may equal the one already in the
    // field. The colour of the deadline is therefore worked out once here.
    DatumGeaendert();
    // The dialog is not on screen yet, so isVisible would be false for every field. isVisibleTo
    // tells whether the amount will show once the dialog does.
    if (edtZahlBetrag->isVisibleTo(this))
        edtZahlBetrag->setFocus();
    else
        dtpZahlEingangDatum->setFocus();
}

// Turns the discount deadline red when the booking date lies after it. The deadline itself is
// still in time: with 10 June as the deadline, 10 June keeps the normal colour and 11 June is red.
// A missing date on either side also gives the normal colour.
void TfrmOPZahlE::DatumGeaendert()
{
    const bool spaeter = FDaten.SkontoBis.isValid() && Datum().isValid() && Datum().date() > FDaten.SkontoBis.date();
    QPalette palette = lblSkontoBis->palette();
    palette.setColor(QPalette::WindowText, spaeter ? QColor(255, 0, 0) : this->palette().color(QPalette::WindowText));
    lblSkontoBis->setPalette(palette);
}

// Checks the entries from top to bottom and stops at the first one refused, putting the focus on
// its field. True lets the dialog close.
bool TfrmOPZahlE::btnOkClick()
{
    if (!Datum().isValid()) {
        dtpZahlEingangDatum->setFocus();
        MsgBox(this, QStringLiteral("Bitte geben Sie das Buchungsdatum ein!"), MB_OK | MB_ICONERROR);
        return false;
    }
    TBcd betrag;
    // An amount that is no number is not the whole open amount: the user is asked for it.
    if (FDaten.AnzahlMarkierte == 0 && !OPLesen(edtZahlBetrag->text(), betrag)) {
        edtZahlBetrag->setFocus();
        MsgBox(this,
               QStringLiteral("Der Zahlbetrag \"%1\" ist kein Betrag.\r\nBitte geben Sie den Betrag ein, der gezahlt "
                              "wurde.")
                   .arg(edtZahlBetrag->text().trimmed()),
               MB_OK | MB_ICONERROR);
        return false;
    }
    // An amount up to what is owed without the discount pays the item: inside
    // the deadline the customer only took less discount. "Nein" puts back
    // what is open on the booking date, the discount deducted inside the deadline.
    const TBcd grenze = std::max(FDaten.OffenOhneSkonto.Abs(), FDaten.OffenerBetrag.Abs());
    // Absolute values let the same test serve negative items, and both sides are rounded to four
    // places so that smaller differences raise no question. With 100.00 open without the discount
    // and 98.00 with it the limit is 100.00: 99.00 passes, 100.01 brings the question.
    if (FDaten.AnzahlMarkierte == 0 && betrag.Abs().Round(4) > grenze.Round(4)
        && MsgBox(this, QStringLiteral("Der Zahlbetrag ist höher als der offene Betrag!\r\n\r\nMöchten Sie den "
                                       "Zahlbetrag dennoch beibehalten?"),
                  QStringLiteral("Achtung"), MB_YESNO | MB_ICONWARNING)
               != mrYes) {
        // The amount is replaced and the dialog stays open, so the user sees the new figure and
        // has to press OK again.
        edtZahlBetrag->setText(OPBetrag(FDaten.OffenAm(Datum()), OPPreisDezimalen()));
        edtZahlBetrag->setFocus();
        return false;
    }
    // The caller decides through this text whether a money account is required: if it holds a
    // message, an empty account is refused outright. The check after it, for "HX", merely asks and
    // lets the user go on.
    if (!FDaten.GeldKtoFehlt.isEmpty() && edtZahlGeldKto->text().trimmed().isEmpty()) {
        MsgBox(this, FDaten.GeldKtoFehlt, MB_OK | MB_ICONWARNING);
        edtZahlGeldKto->setFocus();
        return false;
    }
    if (SysSetup().ReadString(QStringLiteral("FibuAktiv")).trimmed().toUpper() == QLatin1String("HX")
        && edtZahlGeldKto->text().trimmed().isEmpty()
        && MsgBox(this, QStringLiteral("Sie haben noch kein Geldkonto eingetragen!\r\n\r\nZahlung jetzt wirklich "
                                       "durchführen?"),
                  QStringLiteral("Achtung"), MB_YESNO | MB_ICONWARNING)
               != mrYes) {
        edtZahlGeldKto->setFocus();
        return false;
    }
    return true;
}

// For marked items Zahlbetrag is left alone, as its field was hidden. The other fields are read
// back even when hidden and then return what Prepare put into them.
void TfrmOPZahlE::Finish(TOPZahlE &daten) const
{
    TBcd betrag;
    // OK refuses an entry that cannot be read; read back without it, such an entry keeps the amount passed in.
    if (daten.AnzahlMarkierte == 0 && OPLesen(edtZahlBetrag->text(), betrag))
        daten.Zahlbetrag = betrag;
    daten.Datum = Datum();
    daten.ErloesKto = edtZahlErlKto->text();
    daten.GeldKto = edtZahlGeldKto->text();
    daten.Beleg = edtZahlBeleg->text();
    daten.Buchungstext = edtZahlBuchtxt->text();
}

// ---- delete ----------------------------------------------------------------------------------------

TfrmOPLoesch::TfrmOPLoesch(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmOPLoesch"));
    SetHelpContext(this, HelpContext);
    setWindowTitle(QStringLiteral("Den angewählten offenen Posten löschen?"));
    // Two pages hold the same question, a short one without bookkeeping and a longer one with it.
    // Prepare picks the page, and each has its own OK, cancel and help buttons.
    pgcMain = new QStackedWidget(this);
    tsStandard = new QWidget(pgcMain);
    tsErweitert = new QWidget(pgcMain);
    pgcMain->addWidget(tsStandard);
    pgcMain->addWidget(tsErweitert);
    // Both blocks below reuse these pointers, so names and connections for the first page's
    // buttons must be set before the second block overwrites them.
    QPushButton *ok = nullptr, *cancel = nullptr, *help = nullptr;
    {
        auto *layout = new QVBoxLayout(tsStandard);
        cbxDelOP = new QCheckBox(QStringLiteral("Offenen Posten löschen"), tsStandard);
        cbxDelZahl = new QCheckBox(QStringLiteral("Zahlungen löschen"), tsStandard);
        layout->addWidget(cbxDelOP);
        layout->addWidget(cbxDelZahl);
        layout->addLayout(OPKnoepfe(tsStandard, ok, cancel, help, actHelp));
        ok->setObjectName(QStringLiteral("btnOk"));
        // This page offers no write-off, so its OK needs no check and accepts directly; the OK of
        // the other page goes through btnOkClick.
        connect(ok, &QPushButton::clicked, actBtnOk, &QAction::trigger);
        connect(cancel, &QPushButton::clicked, actBtnCancel, &QAction::trigger);
    }
    {
        auto *grid = new QGridLayout(tsErweitert);
        cbxDelOP2 = new QCheckBox(QStringLiteral("Offenen Posten löschen"), tsErweitert);
        cbxDelOPFibu = new QCheckBox(QStringLiteral("auch in der Fibu"), tsErweitert);
        cbxDelZahl2 = new QCheckBox(QStringLiteral("Zahlungen löschen"), tsErweitert);
        cbxDelZahlFibu = new QCheckBox(QStringLiteral("auch in der Fibu"), tsErweitert);
        cbxAusbuchen = new QCheckBox(QStringLiteral("ausbuchen:"), tsErweitert);
        lblFoerderungsverluste = new QLabel(QStringLiteral("Forderungsverluste"), tsErweitert);
        lblKonto = new QLabel(QStringLiteral("Konto"), tsErweitert);
        edtKonto = new QLineEdit(tsErweitert);
        lblDatum = new QLabel(QStringLiteral("Datum"), tsErweitert);
        dtpDatum = OPDatum(tsErweitert);
        grid->addWidget(cbxDelOP2, 0, 0);
        grid->addWidget(cbxDelOPFibu, 0, 1);
        grid->addWidget(cbxDelZahl2, 1, 0);
        grid->addWidget(cbxDelZahlFibu, 1, 1);
        grid->addWidget(cbxAusbuchen, 2, 0);
        grid->addWidget(lblFoerderungsverluste, 2, 1);
        grid->addWidget(lblKonto, 3, 0);
        grid->addWidget(edtKonto, 3, 1);
        grid->addWidget(lblDatum, 4, 0);
        grid->addWidget(dtpDatum, 4, 1);
        auto *knoepfe = OPKnoepfe(tsErweitert, ok, cancel, help, actHelp);
        ok->setObjectName(QStringLiteral("btnOK2"));
        grid->addLayout(knoepfe, 5, 0, 1, 2);
        connect(ok, &QPushButton::clicked, this, [this] {
            if (btnOkClick())
                actBtnOk->trigger();
        });
        connect(cancel, &QPushButton::clicked, actBtnCancel, &QAction::trigger);
    }
    auto *main = new QVBoxLayout(this);
    main->addWidget(pgcMain);
}

bool TfrmOPLoesch::ShowDialog(TOPLoesch &daten)
{
    TFormPtr<TfrmOPLoesch> dialog = CreateBaseForm<TfrmOPLoesch>();
    return dialog && dialog->Init(daten);
}

bool TfrmOPLoesch::Init(TOPLoesch &daten)
{
    Prepare(daten);
    if (exec() != QDialog::Accepted)
        return false;
    Finish(daten);
    return true;
}

void TfrmOPLoesch::Prepare(const TOPLoesch &daten)
{
    // Kept because btnOkClick and Finish must work on the page that was shown.
    FErweitert = daten.FibuAktiv;
    pgcMain->setCurrentWidget(FErweitert ? tsErweitert : tsStandard);
    // Both pages are filled whichever one is shown, so the choice of page has no effect on the
    // values.
    cbxDelOP->setChecked(daten.DelOP);
    cbxDelZahl->setChecked(daten.DelZahl);
    // With no payments on the item there is nothing to delete, so the box is greyed; its tick
    // still shows the value passed in.
    cbxDelZahl->setEnabled(daten.HatZahlungen);
    cbxDelOP2->setChecked(daten.DelOP);
    cbxDelOPFibu->setChecked(daten.DelOPFibu);
    cbxDelOPFibu->setEnabled(daten.DarfStornieren);
    cbxAusbuchen->setChecked(daten.Ausbuchen);
    edtKonto->setText(daten.Konto);
    dtpDatum->SetDatum(daten.Datum.date());
    // The write-off and its fields are enabled as one group, so account and date cannot be edited
    // when a write-off is not allowed.
    for (QWidget *w : {static_cast<QWidget *>(cbxAusbuchen), static_cast<QWidget *>(lblKonto),
                       static_cast<QWidget *>(edtKonto), static_cast<QWidget *>(lblDatum),
                       static_cast<QWidget *>(dtpDatum), static_cast<QWidget *>(lblFoerderungsverluste)})
        w->setEnabled(daten.DarfAusbuchen);
    cbxDelZahl2->setChecked(daten.DelZahl);
    cbxDelZahl2->setEnabled(daten.HatZahlungen);
    cbxDelZahlFibu->setChecked(daten.DelZahlFibu);
    cbxDelZahlFibu->setEnabled(daten.HatZahlungen);
    (FErweitert ? cbxDelOP2 : cbxDelOP)->setFocus();
}

// A write-off needs the account of the bad debts it goes to.
bool TfrmOPLoesch::btnOkClick()
{
    // The account is demanded in a single case: on the long page, with the write-off box enabled
    // and ticked and the account blank. Spaces alone count as blank.
    if (!FErweitert || !cbxAusbuchen->isEnabled() || !cbxAusbuchen->isChecked()
        || !edtKonto->text().trimmed().isEmpty())
        return true;
    MsgBox(this, OpAusbuchenOhneKonto(), MB_OK | MB_ICONWARNING);
    edtKonto->setFocus();
    return false;
}

// The short page returns its two ticks and leaves the bookkeeping flags, the write-off, the
// account and the date as the caller passed them.
void TfrmOPLoesch::Finish(TOPLoesch &daten) const
{
    if (!FErweitert) {
        daten.DelOP = cbxDelOP->isChecked();
        daten.DelZahl = cbxDelZahl->isChecked();
        return;
    }
    daten.DelOP = cbxDelOP2->isChecked();
    daten.DelOPFibu = cbxDelOPFibu->isChecked();
    daten.DelZahl = cbxDelZahl2->isChecked();
    daten.DelZahlFibu = cbxDelZahlFibu->isChecked();
    daten.Ausbuchen = cbxAusbuchen->isChecked();
    daten.Konto = edtKonto->text();
    daten.Datum = OPDatumWert(dtpDatum);
}

// ---- registration ---------------------------------------------------------------------------------

void RegisterOPDialoge()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterWindowClass(TFormClass::Of<TfrmOPZahlE>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmOPLoesch>());
    // A service call takes the record as a map and returns it the same way with the user's
    // entries. An invalid QVariant means that the user cancelled, so callers have to test for it
    // before reading the result.
    registry.RegisterService(ServiceOPZahlE, [](const QVariantMap &arguments) -> QVariant {
        TOPZahlE daten;
        daten.FromMap(arguments);
        if (!TfrmOPZahlE::ShowDialog(daten))
            return {};
        return daten.ToMap();
    });
    // Follows the same contract as the payment service: a map after OK, an invalid QVariant after
    // a cancel.
    registry.RegisterService(ServiceOPLoesch, [](const QVariantMap &arguments) -> QVariant {
        TOPLoesch daten;
        daten.FromMap(arguments);
        if (!TfrmOPLoesch::ShowDialog(daten))
            return {};
        return daten.ToMap();
    });
}
