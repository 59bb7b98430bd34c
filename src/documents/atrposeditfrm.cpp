/*
 * Shows one position in a modal dialog and writes changes to the node while the dialog is still
 * open. Init ties the dialog to a node and its grid, and Fuellen copies the node into the
 * controls. Leaving a field runs FeldVerlassen, which passes the modified fields to the grid's
 * handlers and then fills the controls again; the check box and the store list have handlers of
 * their own. FUpdate is above zero while the code itself changes controls, which keeps these
 * handlers quiet. The grid's APTCanEdit may replace the node or set it to null, so FNode is passed
 * by reference and checked afterwards.
 */
#include "documents/atrposeditfrm.h"

#include "base/znbcd.h"
#include "controls/formhelpers.h"
#include "db/prgdata.h"
#include "documents/atrposgrid.h"
#include "model/atrbstobj.h"
#include "posting/atrpostree.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

QString KindText(const TAPNode *node)
{
    switch (node->NodeKind) {
    case TAPNodeKind::ZS: return QStringLiteral("Zwischensumme");
    case TAPNodeKind::ZSB: return QStringLiteral("Zwischensumme Bereich");
    case TAPNodeKind::AP: return QStringLiteral("Alternativposition");
    case TAPNodeKind::Text: return QStringLiteral("Textposition");
    case TAPNodeKind::Bem: return QStringLiteral("Bemerkung");
    case TAPNodeKind::Pos: break;
    }
    return QStringLiteral("Position");
}

// Wide enough for an amount of millions with its sign and separators: the
// fields beside the small "%" labels would else cut a price to its last
// digits ("00,00" for 100,00).
int BetragsBreite(const QLineEdit &feld)
{
    return feld.fontMetrics().horizontalAdvance(QStringLiteral("-9.999.999,99")) + 12;
}

} // namespace

// Builds an edit field wired to the shared exit handler. The event filter sees Enter before the
// field does and moves the focus, so editingFinished then comes from the loss of focus.
QLineEdit *TfrmAtrposEdit::Feld(const char *name)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    connect(edit, &QLineEdit::editingFinished, this, [this] { FeldVerlassen(); });
    edit->installEventFilter(this);
    return edit;
}

TfrmAtrposEdit::TfrmAtrposEdit(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmAtrposEdit"));
    setWindowTitle(QStringLiteral("Position"));
    lblPosArt = new QLabel(this);
    lblPosArt->setObjectName(QStringLiteral("lblPosArt"));
    lblArtikelnr = new QLabel(this);
    lblArtikelnr->setObjectName(QStringLiteral("lblArtikelnr"));
    edtEAN = Feld("edtEAN");
    edtBezeichnung = Feld("edtBezeichnung");
    comLager = new QComboBox(this);
    comLager->setObjectName(QStringLiteral("comLager"));
    memText = new QPlainTextEdit(this);
    memText->setObjectName(QStringLiteral("memText"));
    memText->installEventFilter(this);
    edtMenge = Feld("edtMenge");
    edtEPreis = Feld("edtEPreis");
    edtEPreis->setMinimumWidth(BetragsBreite(*edtEPreis));
    edtclcGPreis = Feld("edtclcGPreis");
    edtclcGPreis->setReadOnly(true);
    edtPreiseinheit = Feld("edtPreiseinheit");
    edtRabatt = Feld("edtRabatt");
    edtclcRabattbetrag = Feld("edtclcRabattbetrag");
    edtProvision = Feld("edtProvision");
    edtProvisionsbetrag = Feld("edtProvisionsbetrag");
    edtErtragProzent = Feld("edtErtragProzent");
    edtErtrag = Feld("edtErtrag");
    edtErtrag->setMinimumWidth(BetragsBreite(*edtErtrag));
    edtErtragskto = Feld("edtErtragskto");
    edtEKPreis = Feld("edtEKPreis");
    edtGewicht = Feld("edtGewicht");
    cbxSKONTIERBAR = new QCheckBox(QStringLiteral("Skontierbar"), this);
    cbxSKONTIERBAR->setObjectName(QStringLiteral("cbxSKONTIERBAR"));
    lblProvision = new QLabel(this);
    lblErtragskto = new QLabel(this);
    lblWaehrung = new QLabel(this);

    auto *g = new QGridLayout;
    int zeile = 0;
    // Adds one grid row: the caption, then up to three widgets in columns 1 to 3. A label passed
    // in replaces the caption built from the text, for rows whose caption Init sets later.
    const auto reihe = [&](const QString &text, QWidget *a, QWidget *b = nullptr, QWidget *c = nullptr,
                           QLabel *label = nullptr) {
        QLabel *l = label ? label : Beschriftung(text, a);
        g->addWidget(l, zeile, 0);
        g->addWidget(a, zeile, 1);
        if (b)
            g->addWidget(b, zeile, 2);
        if (c)
            g->addWidget(c, zeile, 3);
        ++zeile;
        return l;
    };
    reihe(QStringLiteral("Art"), lblPosArt);
    reihe(QStringLiteral("Artikelnr."), lblArtikelnr);
    QLabel *eanLabel = reihe(QStringLiteral("EAN"), edtEAN);
    reihe(QStringLiteral("Bezeichnung"), edtBezeichnung);
    reihe(QStringLiteral("Lager"), comLager);
    reihe(QStringLiteral("Text"), memText);
    reihe(QStringLiteral("Men x EP=GP"), edtMenge, edtEPreis, edtclcGPreis);
    reihe(QStringLiteral("Preiseinheit"), edtPreiseinheit);
    reihe(QStringLiteral("Rabatt"), edtRabatt, new QLabel(QStringLiteral("%"), this), edtclcRabattbetrag);
    reihe(QString(), edtProvision, new QLabel(QStringLiteral("%"), this), edtProvisionsbetrag, lblProvision);
    // The margin as percentage and as net amount, each under its caption.
    auto *ertragNetto = new QWidget(this);
    auto *netto = new QHBoxLayout(ertragNetto);
    netto->setContentsMargins(0, 0, 0, 0);
    netto->addWidget(Beschriftung(QStringLiteral("Ertrag netto"), edtErtrag));
    netto->addWidget(edtErtrag, 1);
    QLabel *ertrag =
        reihe(QStringLiteral("Ertrag"), edtErtragProzent, new QLabel(QStringLiteral("%"), this), ertragNetto);
    reihe(QString(), edtErtragskto, nullptr, nullptr, lblErtragskto);
    QLabel *ek = reihe(QStringLiteral("EK-Preis pro St."), edtEKPreis, lblWaehrung);
    reihe(QStringLiteral("Gewicht pro St."), edtGewicht);
    // The check box carries its own caption, so it sits in column 1 without a label and moves the
    // row counter on itself.
    g->addWidget(cbxSKONTIERBAR, zeile++, 1);
    // Init shows these together for a sales document and hides them for a purchase document.
    FVerkaufsFelder = {lblProvision, edtProvision,  edtProvisionsbetrag, ertrag,      edtErtragProzent,
                       ertragNetto,  lblErtragskto, edtErtragskto,       ek,          edtEKPreis,
                       lblWaehrung};
    // The EAN caption has no member; Init finds it again by this name.
    eanLabel->setObjectName(QStringLiteral("lblEAN"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(g);
    auto *knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QStringLiteral("&Hilfe"), QDialogButtonBox::HelpRole);
    // OK just closes the dialog: the values were already applied when their fields were left.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(knoepfe);
    // toggled also fires when Fuellen sets the check mark, so the handler depends on FUpdate. The
    // store list uses activated, which only a choice by the user triggers.
    connect(cbxSKONTIERBAR, &QCheckBox::toggled, this, [this] { cbxSKONTIERBARClick(); });
    connect(comLager, qOverload<int>(&QComboBox::activated), this, [this] { comLagerChange(); });
}

// Call it once per dialog: the stores are appended to comLager without emptying it first.
void TfrmAtrposEdit::Init(TAPNode *node, TAtrposGrid &grid, bool verkauf)
{
    FNode = node;
    FGrid = &grid;
    for (QWidget *w : FVerkaufsFelder)
        w->setVisible(verkauf);
    const TCustomAtrBst *beleg = node->RootNode ? node->RootNode->Bst : nullptr;
    // Without a document, or with a basis other than "U", the commission caption is "v.E.".
    const bool umsatz =
        beleg && beleg->FieldByName(QStringLiteral("PROVISIONSBASIS")).AsString().trimmed() == u"U";
    lblProvision->setText(umsatz ? QStringLiteral("Provision v.U.") : QStringLiteral("Provision v.E."));
    lblErtragskto->setText(verkauf ? QStringLiteral("Ertragskonto") : QStringLiteral("Aufwandskonto"));
    // The fallback is !verkauf: with no saved setting, the EAN shows for purchases and stays
    // hidden for sales.
    const bool ean = UserSetup().ReadBoolDef(verkauf ? QStringLiteral("AtrposEANAnzeigen")
                                                     : QStringLiteral("BstposEANAnzeigen"),
                                             !verkauf);
    edtEAN->setVisible(ean);
    if (QWidget *label = findChild<QWidget *>(QStringLiteral("lblEAN")))
        label->setVisible(ean);
    {
        ++FUpdate;
        const auto ende = qScopeGuard([this] { --FUpdate; });
        TBTGLager &lager = BTGLager();
        for (int i = 0; i < lager.count(); ++i)
            comLager->addItem(lager.Get_Items(i)->LAGER, lager.Get_Items(i)->LFDNR);
    }
    lblWaehrung->setText(PrgData().Waehrung);
    // MaxLength returns 0 when it knows no limit; 32767 is then the usual upper limit of a
    // QLineEdit.
    edtEAN->setMaxLength(grid.MaxLength(TAtrposGrid::spEAN) > 0 ? grid.MaxLength(TAtrposGrid::spEAN) : 32767);
    edtBezeichnung->setMaxLength(grid.MaxLength(TAtrposGrid::spBezeichnung) > 0
                                     ? grid.MaxLength(TAtrposGrid::spBezeichnung)
                                     : 32767);
    // Code 21 is the revenue account, which has no grid column but does have a length read in the
    // grid's SetRoot.
    edtErtragskto->setMaxLength(grid.MaxLength(21) > 0 ? grid.MaxLength(21) : 32767);
    Fuellen();
    edtBezeichnung->setFocus();
}

// Filling the controls also resets their modified marks, because QLineEdit::setText clears its
// own. The next FeldVerlassen therefore picks up just what was typed since.
void TfrmAtrposEdit::Fuellen()
{
    // A counter instead of a flag: FeldVerlassen already holds it when it calls this, and the
    // inner release must not let the handlers loose early.
    ++FUpdate;
    const auto ende = qScopeGuard([this] { --FUpdate; });
    const TAPNode &n = *FNode;
    lblPosArt->setText(KindText(&n));
    lblArtikelnr->setText(n.ARTIKELNR);
    edtEAN->setText(n.EAN);
    edtBezeichnung->setText(n.BEZEICHNUNG);
    // An unknown store gives -1 and leaves the box without a selection.
    comLager->setCurrentIndex(comLager->findData(n.LAGERLFDNR));
    memText->setPlainText(n.TEXT);
    memText->document()->setModified(false);
    edtMenge->setText(MyPrintMenge(n.MENGE).trimmed());
    edtEPreis->setText(MyPrintPreis(n.EPREIS).trimmed());
    edtclcGPreis->setText(MyPrintGPreis(n.clcGPreis).trimmed());
    edtPreiseinheit->setText(MyPrintMenge(n.PREISEINHEIT).trimmed());
    edtRabatt->setText(MyPrint(n.RABATT, 2, 0).trimmed());
    edtclcRabattbetrag->setText(MyPrintPreis(n.clcRabattbetrag).trimmed());
    edtProvision->setText(MyPrint(n.PROVISION, 2, 0).trimmed());
    edtProvisionsbetrag->setText(MyPrintPreis(n.PROVISIONSBETRAG).trimmed());
    edtErtragProzent->setText(MyPrint(n.clcErtragProzent, 2, 0).trimmed());
    edtErtrag->setText(MyPrintPreis(n.ERTRAG).trimmed());
    edtErtragskto->setText(n.ERTRAGSKTO);
    edtEKPreis->setText(MyPrintPreis(n.EKPREIS).trimmed());
    edtGewicht->setText(MyPrintMenge(n.GEWICHTPROSTUECK).trimmed());
    cbxSKONTIERBAR->setChecked(n.SKONTIERBAR);
}

// Goes through all editable fields and not just the one that was left; the modified marks decide
// which of them are applied.
void TfrmAtrposEdit::FeldVerlassen()
{
    if (FUpdate > 0 || !FNode)
        return;
    // A question a value raises (the sales price's write-back) takes the
    // focus away from the field once more: that leaving is this one.
    ++FUpdate;
    const auto fertig = qScopeGuard([this] { --FUpdate; });
    TAtrposWerte &werte = FGrid->Werte();
    // A reference to the member on purpose: APTCanEdit may read the document anew and put the
    // newly found node here, and the value calls after it must work on that one.
    TAPNode *&node = FNode;
    bool geaendert = false;
    // Each modified field in the fixed order, when its code may be edited.
    const auto anwenden = [&](bool modified, int code, const std::function<void()> &wert) {
        if (!modified)
            return;
        geaendert = true;
        // If the position is gone, node is null from here on. APTCanEdit then refuses the
        // remaining fields, so no handler sees the null, and the check after the list closes the
        // dialog.
        if (FGrid->APTCanEdit(node, code))
            wert();
    };
    const auto feld = [&](QLineEdit *edit, int code, void (TAtrposWerte::*handler)(TAPNode *, const QString &)) {
        anwenden(edit->isModified(), code, [&] { (werte.*handler)(node, edit->text()); });
    };
    feld(edtPreiseinheit, 14, &TAtrposWerte::PreiseinheitChangeValue);
    // false turns off the lookup: the dialog has no list to offer, so the code is stored as typed.
    anwenden(edtEAN->isModified(), TAtrposGrid::spEAN, [&] { FGrid->EANChangeValue(node, edtEAN->text(), false); });
    anwenden(edtBezeichnung->isModified(), TAtrposGrid::spBezeichnung,
             [&] { FGrid->BezeichnungChangeValue(node, edtBezeichnung->text(), false); });
    // Must come after the description: that handler copies the description into an empty long
    // text, and a long text typed here has to win over the copy.
    anwenden(memText->document()->isModified(), 15, [&] { node->TEXT = memText->toPlainText(); });
    feld(edtMenge, TAtrposGrid::spMenge, &TAtrposWerte::MengeChangeValue);
    feld(edtEPreis, TAtrposGrid::spEPreis, &TAtrposWerte::EPreisChangeValue);
    feld(edtRabatt, TAtrposGrid::spRabatt, &TAtrposWerte::RabattChangeValue);
    feld(edtclcRabattbetrag, 16, &TAtrposWerte::clcRabattbetragChangeValue);
    feld(edtProvision, 17, &TAtrposWerte::ProvisionChangeValue);
    feld(edtProvisionsbetrag, 18, &TAtrposWerte::ProvisionsBetragChangeValue);
    feld(edtErtragProzent, 19, &TAtrposWerte::clcErtragProzentChangeValue);
    feld(edtErtrag, 20, &TAtrposWerte::ErtragChangeValue);
    anwenden(edtErtragskto->isModified(), 21, [&] { node->ERTRAGSKTO = edtErtragskto->text(); });
    feld(edtEKPreis, 22, &TAtrposWerte::EKPreisChangeValue);
    feld(edtGewicht, 23, &TAtrposWerte::GewichtChangeValue);
    if (!FNode)
        return PositionVerloren();
    if (geaendert)
        node->Changed = true;
    // Handlers may refuse, round or derive values; showing the node again replaces the typed text
    // with what it really holds.
    Fuellen();
}

// Refused: Fuellen sets the check mark back to the node's value, and FUpdate stops that from
// calling this again. Accepted: PositionGeaendert also recalculates the totals and shows them.
void TfrmAtrposEdit::cbxSKONTIERBARClick()
{
    if (FUpdate > 0 || !FNode)
        return;
    if (!FGrid->APTCanEdit(FNode, 24)) {
        FNode ? Fuellen() : PositionVerloren();
        return;
    }
    FNode->SKONTIERBAR = cbxSKONTIERBAR->isChecked();
    FGrid->PositionGeaendert(FNode);
}

void TfrmAtrposEdit::comLagerChange()
{
    if (FUpdate > 0 || !FNode || comLager->currentIndex() < 0)
        return;
    if (!FGrid->APTCanEdit(FNode, TAtrposGrid::spLager)) {
        FNode ? Fuellen() : PositionVerloren();
        return;
    }
    // Number and name are set together because the node holds both. No totals are recalculated
    // here.
    FNode->LAGERLFDNR = comLager->currentData().toLongLong();
    FNode->LagerName = comLager->currentText();
    FNode->Changed = true;
}

// QPlainTextEdit has no editingFinished, so its loss of focus is caught here. For the line edits
// Enter is swallowed; otherwise it would reach the dialog and press the default button.
bool TfrmAtrposEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == memText && event->type() == QEvent::FocusOut)
        FeldVerlassen();
    // Enter moves on, except in the long text.
    if (watched != memText && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return TfrmZNBaseDialog::eventFilter(watched, event);
}

// Returns without showing anything when no form was created. Init must run before exec, since the
// handlers need the node and the grid.
void TfrmAtrposEdit::ShowDialog(TAPNode *node, TAtrposGrid &grid, bool verkauf)
{
    TFormPtr<TfrmAtrposEdit> dialog = CreateBaseForm<TfrmAtrposEdit>();
    if (!dialog)
        return;
    dialog->Init(node, grid, verkauf);
    dialog->exec();
}

// The document was read anew without the position (deleted elsewhere): the
// dialog has nothing left to show or change.
void TfrmAtrposEdit::PositionVerloren()
{
    reject();
}
