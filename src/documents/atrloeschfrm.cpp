/*
 * Asks which orders or purchase orders to delete and what to undo with them, then carries out the
 * deletion. ShowDialog creates the dialog, Prepare fits it to the facts of the call, and the modal
 * loop runs until OK succeeds or the user cancels. OK passes through three gates: a chosen scope,
 * the list of documents for it, and a confirmation. Only then does AtrLoeschen run, and only after
 * it has returned is the dialog accepted.
 */
#include "documents/atrloeschfrm.h"

#include "db/znpoolobject.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/btobj.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

TfrmAtrLoesch::TfrmAtrLoesch(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmAtrLoesch"));
    auto *layout = new QVBoxLayout(this);
    auto *optionen = new QGroupBox(this);
    auto *optionenLayout = new QVBoxLayout(optionen);
    // Builds one option box in a row of its own; einzug indents it, so the 20 of the two Fibu
    // boxes shows them as belonging to the box above.
    const auto box = [&](const char *name, const QString &text, int einzug) {
        auto *cbx = new QCheckBox(text, optionen);
        cbx->setObjectName(QLatin1String(name));
        auto *zeile = new QHBoxLayout;
        zeile->addSpacing(einzug);
        zeile->addWidget(cbx);
        optionenLayout->addLayout(zeile);
        return cbx;
    };
    cbxArtBuchRueck = box("cbxArtBuchRueck", QStringLiteral("Artikelbuchungen rückgängig machen"), 0);
    cbxOPLoeschen = box("cbxOPLoeschen", QStringLiteral("Offene Posten löschen"), 0);
    cbxOPLoeschenFibu = box("cbxOPLoeschenFibu", QStringLiteral("auch in der Fibu löschen/stornieren"), 20);
    cbxZahlungenLoeschen = box("cbxZahlungenLoeschen", QStringLiteral("Zahlungen löschen"), 0);
    cbxZahlungenLoeschenFibu = box("cbxZahlungenLoeschenFibu", QStringLiteral("auch in der Fibu"), 20);
    layout->addWidget(optionen);
    auto *auswahl = new QGroupBox(this);
    auto *auswahlLayout = new QVBoxLayout(auswahl);
    const auto radio = [&](const char *name) {
        auto *rbt = new QRadioButton(auswahl);
        rbt->setObjectName(QLatin1String(name));
        auswahlLayout->addWidget(rbt);
        return rbt;
    };
    rbtDelSingle = radio("rbtDelSingle");
    rbtDelAll = radio("rbtDelAll");
    rbtDelMark = radio("rbtDelMark");
    layout->addWidget(auswahl);
    for (QRadioButton *rbt : {rbtDelAll, rbtDelMark})
        connect(rbt, &QRadioButton::toggled, this, [this](bool an) {
            // toggled also fires when a button loses its check, for instance on changing from all
            // to marked; only the newly checked button counts.
            if (an)
                AlleOptionenFrei();
        });
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    auto *abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    abbruch->setObjectName(QStringLiteral("btnCancel"));
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch);
    layout->addLayout(knoepfe);
    // Removes the connections from the OK action to this dialog that already exist at this point.
    // Otherwise they would run beside the handler connected next, which must be able to keep the
    // dialog open.
    disconnect(actBtnOk, &QAction::triggered, this, nullptr);
    connect(actBtnOk, &QAction::triggered, this, [this] { RunReportingErrors([this] { actBtnOkExecute(); }); });
    connect(ok, &QPushButton::clicked, actBtnOk, &QAction::trigger);
    connect(abbruch, &QPushButton::clicked, actBtnCancel, &QAction::trigger);
}

bool TfrmAtrLoesch::ShowDialog(const TAtrLoeschFakten &fakten)
{
    TFormPtr<TfrmAtrLoesch> dialog = CreateBaseForm<TfrmAtrLoesch>();
    // A dialog that could not be created looks like a cancelled one to the caller.
    if (!dialog)
        return false;
    dialog->Prepare(fakten);
    return dialog->exec() == QDialog::Accepted;
}

void TfrmAtrLoesch::Prepare(const TAtrLoeschFakten &fakten)
{
    // Kept for OK, which needs the document's number and the kind of document again.
    FFakten = fakten;
    const bool a = fakten.Auftrag;
    setWindowTitle(a ? QStringLiteral("Auftrag/Aufträge löschen?") : QStringLiteral("Bestellung/Bestellungen löschen?"));
    rbtDelSingle->setText(a ? QStringLiteral("aktueller Auftrag") : QStringLiteral("aktuelle Bestellung"));
    rbtDelAll->setText(a ? QStringLiteral("alle Aufträge") : QStringLiteral("alle Bestellungen"));
    rbtDelMark->setText(a ? QStringLiteral("markierte Aufträge") : QStringLiteral("markierte Bestellungen"));
    // Ticks are cleared before the boxes are enabled or hidden, so none is left over from an
    // earlier use.
    for (QCheckBox *cbx : {cbxArtBuchRueck, cbxOPLoeschen, cbxOPLoeschenFibu, cbxZahlungenLoeschen,
                           cbxZahlungenLoeschenFibu})
        cbx->setChecked(false);
    cbxArtBuchRueck->setEnabled(fakten.Gebucht);
    cbxOPLoeschen->setEnabled(fakten.OPVorhanden);
    // Two separate conditions: the box is shown only if deleting in the Fibu is possible at all,
    // and can be ticked only if the document has been passed on to it.
    cbxOPLoeschenFibu->setVisible(fakten.OPFibuLoeschenMoeglich);
    cbxOPLoeschenFibu->setEnabled(fakten.FibuUebergeben);
    cbxZahlungenLoeschen->setEnabled(fakten.ZahlungenVorhanden);
    cbxZahlungenLoeschenFibu->setVisible(fakten.ZahlungenFibuLoeschenMoeglich);
    cbxZahlungenLoeschenFibu->setEnabled(fakten.ZahlungenVorhanden);
    // Nothing is chosen when the dialog opens: OK alone deletes nothing.
    for (QRadioButton *rbt : {rbtDelSingle, rbtDelAll, rbtDelMark})
        rbt->setAutoExclusive(false), rbt->setChecked(false), rbt->setAutoExclusive(true);
}

// The limits set by Prepare come from the facts of the call. When all or marked documents are to
// be deleted they no longer apply, and every option is offered.
void TfrmAtrLoesch::AlleOptionenFrei()
{
    for (QCheckBox *cbx : {cbxArtBuchRueck, cbxOPLoeschen, cbxOPLoeschenFibu, cbxZahlungenLoeschen,
                           cbxZahlungenLoeschenFibu}) {
        cbx->setEnabled(true);
        cbx->setVisible(true);
    }
}

TAtrLoeschOptionen TfrmAtrLoesch::Optionen() const
{
    // A box that is not offered does not count, even when ticked before.
    const auto an = [](const QCheckBox *cbx) { return cbx->isChecked() && cbx->isEnabled() && !cbx->isHidden(); };
    TAtrLoeschOptionen o;
    o.ArtBuchRueck = an(cbxArtBuchRueck);
    o.OPLoeschen = an(cbxOPLoeschen);
    o.OPLoeschenFibu = an(cbxOPLoeschenFibu);
    o.ZahlungenLoeschen = an(cbxZahlungenLoeschen);
    // Counts only together with its parent box: with "Zahlungen löschen" not ticked the result is
    // false, even if the Fibu box is ticked.
    o.ZahlungenLoeschenFibu = o.ZahlungenLoeschen && an(cbxZahlungenLoeschenFibu);
    return o;
}

// Each early return leaves the dialog open with its settings, so the user can choose again or
// cancel.
void TfrmAtrLoesch::actBtnOkExecute()
{
    TAtrLoeschUmfang umfang;
    if (rbtDelSingle->isChecked())
        umfang = TAtrLoeschUmfang::Aktuell;
    else if (rbtDelAll->isChecked())
        umfang = TAtrLoeschUmfang::Alle;
    else if (rbtDelMark->isChecked())
        umfang = TAtrLoeschUmfang::Markierte;
    else
        return;
    TZNObjHandle<TAtrBst> verbindung = TAtrBst::GetObjHandle();
    const TAtrLoeschOptionen optionen = Optionen();
    // The list is fetched once, before the question. The number confirmed and the documents handed
    // to AtrLoeschen are therefore the same, even if marks change meanwhile.
    const QList<qint64> liste =
        AtrLoeschListe(verbindung->ZNDBProvider(), FFakten.Auftrag, umfang, FFakten.Lfdnr);
    if (!AtrLoeschBestaetigt(FFakten.Auftrag, umfang, int(liste.size()), optionen.ArtBuchRueck))
        return;
    {
        // Locks the dialog during the deletion, so that OK cannot be pressed a second time. The
        // guard unlocks it at the end of this block, also when AtrLoeschen throws; the dialog then
        // stays open, as the accept below is not reached.
        setEnabled(false);
        const auto frei = qScopeGuard([this] { setEnabled(true); });
        // The last argument is true only for the current document, not for a list of all or marked
        // ones that happens to hold one entry.
        FErgebnis = AtrLoeschen(*verbindung, FFakten.Auftrag, liste, optionen, umfang == TAtrLoeschUmfang::Aktuell);
    }
    ModalOrClose(QDialog::Accepted);
}

void RegisterAtrLoesch()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterWindowClass(TFormClass::Of<TfrmAtrLoesch>());
    // Lets other modules open the dialog through the registry without knowing its class. The facts
    // arrive as a map, and the answer is true only if the dialog was accepted.
    registry.RegisterService(ServiceAtrLoesch, [](const QVariantMap &arguments) -> QVariant {
        return TfrmAtrLoesch::ShowDialog(TAtrLoeschFakten::FromMap(arguments));
    });
}
