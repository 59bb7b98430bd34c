/*
 * Asks the user about a position being entered in a document, in three modal dialogs for stock,
 * part list and price. In each one a static ShowDialog creates the form, Init calls Prepare to
 * fill the widgets, and exec waits for the answer. A refused form, a failed Prepare and a
 * cancelled dialog all come back as false, so callers cannot tell them apart.
 * RegisterPositionsDialoge wraps the dialogs as services that take their arguments from a variant
 * map.
 */
#include "documents/positionsdialoge.h"

#include "base/znbcd.h"
#include "db/prgdata.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "model/btobj.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The buttons trigger the dialog's actions instead of closing it themselves, so whatever is
// connected to an action also runs for its button. The OK button is the default and answers Enter.
// The layout is returned without a parent; the caller must add it to another layout, which then
// owns it.
QHBoxLayout *Knoepfe(QWidget *owner, QAction *ok, const QString &okText, QAction *cancel, const QString &cancelText)
{
    auto *layout = new QHBoxLayout;
    layout->addStretch();
    auto *okButton = new QPushButton(okText, owner);
    okButton->setDefault(true);
    auto *cancelButton = new QPushButton(cancelText, owner);
    QObject::connect(okButton, &QPushButton::clicked, ok, &QAction::trigger);
    QObject::connect(cancelButton, &QPushButton::clicked, cancel, &QAction::trigger);
    layout->addWidget(okButton);
    layout->addWidget(cancelButton);
    return layout;
}

// The number travels through the variant map as text and is parsed straight into a TBcd, so it
// never passes through a binary floating-point value.
TBcd MengeArg(const QVariantMap &arguments) { return TBcd::Parse(arguments.value(ArgMenge).toString()); }

// A light red: the black text of a row stays readable on it (pure red
// leaves the text barely apart from its ground).
const QColor kRot(255, 112, 112);
const QColor kOrange(255, 136, 0);
const QColor kGelb(255, 204, 0);

} // namespace

// ---- stock check ---------------------------------------------------------------------------------

TfrmBestandPruefen::TfrmBestandPruefen(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmBestandPruefen"));
    setWindowTitle(QStringLiteral("Bestandsprüfung"));
    lblTitel = new QLabel(this);
    auto *werte = new QGridLayout;
    int zeile = 0;
    // zeile is captured by reference and advanced by each call, so the order of the calls below is
    // the order of the lines on screen. The lines read as a calculation, which the signs in the
    // captions depend on.
    auto wert = [&](const char *caption) {
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignRight);
        werte->addWidget(new QLabel(QString::fromUtf8(caption), this), zeile, 0);
        werte->addWidget(label, zeile++, 1);
        return label;
    };
    lblBestand = wert("Bestand:");
    lblReserviert = wert("- Reserviert:");
    lblMindestbestand = wert("Mindestbestand:");
    lblBestellt = wert("+ Bestellt:");
    lblVerfuegbar = wert("= Verfügbar:");
    lblAenderung = wert("Änderung:");
    lblBestandNeu = wert("= Bestand neu:");
    lblFehlend = wert("fehlende Menge:");
    auto *main = new QVBoxLayout(this);
    main->addWidget(lblTitel);
    main->addLayout(werte);
    main->addWidget(new QLabel(QStringLiteral("Eingegebene Verkaufsmenge dennoch beibehalten?"), this));
    main->addLayout(Knoepfe(this, actBtnOk, QStringLiteral("&Ja"), actBtnCancel, QStringLiteral("&Nein")));
}

bool TfrmBestandPruefen::ShowDialog(qint64 artikelLfdnr, const TBcd &menge)
{
    // CreateBaseForm yields null when the form is refused, hence the test before Init. TFormPtr
    // frees the window when the function returns.
    TFormPtr<TfrmBestandPruefen> dialog = CreateBaseForm<TfrmBestandPruefen>();
    return dialog && dialog->Init(artikelLfdnr, menge);
}

bool TfrmBestandPruefen::Prepare(qint64 artikelLfdnr, const TBcd &menge)
{
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    // Fails before any label is set, so a missing article leaves the dialog unfilled and Init does
    // not show it.
    if (!artikel->OpenLfdnr(artikelLfdnr))
        return false;
    const TBcd bestand = artikel->Get_BCD_BESTAND();
    // Available is stock less reservations plus orders less the minimum stock. With stock 10,
    // reserved 4, ordered 3 and minimum 2 that is 10 - 4 + 3 - 2 = 7.
    const TBcd verfuegbar = bestand - artikel->Get_BCD_RESERVIERT() + artikel->Get_BCD_BESTELLT()
                            - artikel->Get_BCD_BESTANDMINDEST();
    lblTitel->setText(QStringLiteral("Der Bestand des Artikels \"%1\" reicht nicht mehr aus!")
                          .arg(artikel->Get_ARTIKELNR().trimmed()));
    lblBestand->setText(MyPrintMenge(bestand));
    lblReserviert->setText(MyPrintMenge(artikel->Get_BCD_RESERVIERT()));
    lblMindestbestand->setText(MyPrintMenge(artikel->Get_BCD_BESTANDMINDEST()));
    lblBestellt->setText(MyPrintMenge(artikel->Get_BCD_BESTELLT()));
    lblVerfuegbar->setText(MyPrintMenge(verfuegbar));
    lblAenderung->setText(MyPrintMenge(-menge));
    // Counted from the plain stock, not from the available quantity. With stock 10, 7 available
    // and 9 entered, the new stock is 1 although 2 are missing.
    lblBestandNeu->setText(MyPrintMenge(bestand - menge));
    // Nothing here checks that the stock really falls short: entering 5 with 7 available would
    // show -2. The caller decides when the dialog is needed.
    lblFehlend->setText(MyPrintMenge(menge - verfuegbar));
    return true;
}

bool TfrmBestandPruefen::Init(qint64 artikelLfdnr, const TBcd &menge)
{
    // The modal loop starts only after a successful Prepare.
    return Prepare(artikelLfdnr, menge) && exec() == QDialog::Accepted;
}

// ---- part list ------------------------------------------------------------------------------------

TfrmAtrArtstlst::TfrmAtrArtstlst(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmAtrArtstlst"));
    setWindowTitle(QStringLiteral("Artikelstückliste hinzufügen"));
    setSizeGripEnabled(true);
    lblArtikelnr = new QLabel(this);
    lblBezeichnung = new QLabel(this);
    lblText = new QLabel(this);
    lblPassiv = new QLabel(QStringLiteral("Warnung: passiver Artikel in Stückliste vorhanden"), this);
    lblSperre = new QLabel(QStringLiteral("Warnung: Artikelsperre vorhanden"), this);
    lvArtikel = new QTreeWidget(this);
    lvArtikel->setRootIsDecorated(false);
    lvArtikel->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvArtikel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The ten headers must stay in the order of the column numbers 0 to 9 that Prepare fills.
    lvArtikel->setHeaderLabels({QStringLiteral("Artikelnr."), QStringLiteral("Bezeichnung"),
                                QStringLiteral("Kundenpreis"), QStringLiteral("Einheit"),
                                QStringLiteral("Menge benötigt"), QStringLiteral("Menge vorhanden"),
                                QStringLiteral("Lager"), QStringLiteral("Menge im Lager"),
                                QStringLiteral("Bestand führen"), QStringLiteral("Kundensperre")});
    auto *kopf = new QGridLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Hauptartikel:"), this), 0, 0);
    kopf->addWidget(lblArtikelnr, 0, 1);
    kopf->addWidget(lblBezeichnung, 1, 1);
    kopf->addWidget(lblText, 2, 1);
    // Builds one legend line with a colour sample. A label does not paint its palette's window
    // colour by itself, so autoFillBackground is needed for the sample to show.
    auto legende = [this](const QColor &farbe, const QString &text) {
        auto *zeile = new QHBoxLayout;
        auto *muster = new QLabel(this);
        muster->setFixedSize(16, 12);
        muster->setAutoFillBackground(true);
        QPalette p = muster->palette();
        p.setColor(QPalette::Window, farbe);
        muster->setPalette(p);
        zeile->addWidget(muster);
        zeile->addWidget(new QLabel(text, this), 1);
        return zeile;
    };
    auto *main = new QVBoxLayout(this);
    main->addLayout(kopf);
    main->addWidget(lvArtikel, 1);
    main->addWidget(lblPassiv);
    main->addWidget(lblSperre);
    // The legend uses the same colour constants as the rows in Prepare, so the two agree when a
    // colour is changed.
    main->addLayout(legende(kRot, QStringLiteral("Die benötigte Menge ist größer als der vorhandene Bestand, wobei "
                                                 "auch eine Reservierung und der Mindestbestand berücksichtigt wird")));
    main->addLayout(legende(kOrange, QStringLiteral("Die benötigte Menge ist größer als der Bestand des gewählten Lagers")));
    main->addLayout(legende(kGelb, QStringLiteral("Die Artikelsperre ist aktiv")));
    main->addLayout(Knoepfe(this, actBtnOk, QStringLiteral("Über&nehmen"), actBtnCancel, QStringLiteral("&Abbruch")));
    resize(760, 420);
}

bool TfrmAtrArtstlst::ShowDialog(qint64 belegLfdnr, qint64 artikelLfdnr, const TBcd &menge)
{
    TFormPtr<TfrmAtrArtstlst> dialog = CreateBaseForm<TfrmAtrArtstlst>();
    return dialog && dialog->Init(belegLfdnr, artikelLfdnr, menge);
}

bool TfrmAtrArtstlst::Prepare(qint64 belegLfdnr, qint64 artikelLfdnr, const TBcd &menge)
{
    TZNObjHandle<TAtrBst> beleg = TAtrBst::GetObjHandle();
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    // Both records must open, since the list needs the article as well as the document's date and
    // customer.
    if (!beleg->OpenLfdnr(belegLfdnr) || !artikel->OpenLfdnr(artikelLfdnr))
        return false;
    lblArtikelnr->setText(artikel->Get_ARTIKELNR());
    lblBezeichnung->setText(artikel->Get_BEZEICHNUNG());
    lblText->setText(artikel->Get_TEXT());
    // If the list cannot be built, the article labels are already set but the tree is untouched.
    // Init then returns false without showing the window.
    if (!FListe.Build(artikelLfdnr, menge, beleg->Get_DATUM(), beleg->Get_KUNDENLFDNR()))
        return false;
    lblPassiv->setVisible(FListe.HatPassive());
    lblSperre->setVisible(FListe.HatSperre());
    // Emptied first, so a second Prepare does not append to the rows of the first.
    lvArtikel->clear();
    for (const TArtstlstdata &e : FListe.Entries()) {
        auto *item = new QTreeWidgetItem(lvArtikel);
        item->setText(0, e.Artikelnr);
        item->setText(1, e.Bezeichnung);
        // An article without a price gets an empty cell, which keeps it apart from one whose price
        // is zero.
        item->setText(2, e.HatPreis ? MyPrintPreis(e.Preis) : QString());
        item->setText(3, e.Einheit);
        item->setText(4, MyPrintMenge(e.Menge));
        item->setText(5, MyPrintMenge(e.Bestand));
        // A dash in both columns means that no store applies to the article; a store that is
        // merely empty shows its name and a quantity of zero.
        item->setText(6, e.HatLager ? e.Lager : QStringLiteral("-"));
        item->setText(7, e.HatLager ? MyPrintMenge(e.LagerBestand) : QStringLiteral("-"));
        item->setText(8, e.BestandFuehren ? QStringLiteral("X") : QString());
        item->setText(9, e.Gesperrt ? QStringLiteral("X") : QString());
        // Farbe returns one colour for the entry, so a row shows a single warning even if several
        // apply. A locked article painted red is still recognisable by the X in the last column.
        const TArtstlstFarbe farbe = TArtstlstListe::Farbe(e);
        if (farbe != TArtstlstFarbe::Keine) {
            // Whatever is neither red nor orange ends up yellow here, so a further value of
            // TArtstlstFarbe needs its own branch.
            const QColor c = farbe == TArtstlstFarbe::Rot ? kRot : farbe == TArtstlstFarbe::Orange ? kOrange : kGelb;
            // The text is black on every warning colour, whatever the desktop's text colour is.
            for (int i = 0; i < lvArtikel->columnCount(); ++i) {
                item->setBackground(i, c);
                item->setForeground(i, QColor(Qt::black));
            }
        }
    }
    return true;
}

bool TfrmAtrArtstlst::Init(qint64 belegLfdnr, qint64 artikelLfdnr, const TBcd &menge)
{
    return Prepare(belegLfdnr, artikelLfdnr, menge) && exec() == QDialog::Accepted;
}

// ---- price write-back -----------------------------------------------------------------------------

TfrmVKPreisChangeValue::TfrmVKPreisChangeValue(QWidget *parent) : TfrmZNBaseDialog(parent)
{
    setObjectName(QStringLiteral("frmVKPreisChangeValue"));
    setWindowTitle(QStringLiteral("VK-Preis ändern"));
    // The boxes get no text here, because their captions depend on the side and the price that
    // Prepare receives.
    chkArtikelstamm = new QCheckBox(this);
    chkArtikelpreise = new QCheckBox(this);
    auto *main = new QVBoxLayout(this);
    main->addWidget(chkArtikelstamm);
    main->addWidget(chkArtikelpreise);
    main->addLayout(Knoepfe(this, actBtnOk, QStringLiteral("OK"), actBtnCancel, QStringLiteral("Abbruch")));
}

// The two flags go both ways: they preset the boxes and, after OK, carry the user's choices back.
bool TfrmVKPreisChangeValue::ShowDialog(bool verkauf, const TBcd &preis, bool &toArtikelstamm, bool &toArtikelpreise)
{
    TFormPtr<TfrmVKPreisChangeValue> dialog = CreateBaseForm<TfrmVKPreisChangeValue>();
    return dialog && dialog->Init(verkauf, preis, toArtikelstamm, toArtikelpreise);
}

void TfrmVKPreisChangeValue::Prepare(bool verkauf, const TBcd &preis, bool toArtikelstamm, bool toArtikelpreise)
{
    // A purchase document changes a purchase price.
    setWindowTitle(verkauf ? QStringLiteral("VK-Preis ändern") : QStringLiteral("EK-Preis ändern"));
    // Formatted once for the caption of the first box. The two-argument form of arg fills %1 and
    // %2 in a single pass, so a percent sign in the amount or currency is not taken for a
    // placeholder.
    const QString betrag = MyPrintPreis(preis);
    chkArtikelstamm->setText(verkauf ? QStringLiteral("VK-Preis (%1 %2) als Standard-VK im Artikelstamm eintragen")
                                           .arg(betrag, PrgData().Waehrung)
                                     : QStringLiteral("EK-Preis (%1 %2) als Standard-EK im Artikelstamm eintragen")
                                           .arg(betrag, PrgData().Waehrung));
    chkArtikelpreise->setText(verkauf ? QStringLiteral("VK-Preis als Kundenpreis speichern")
                                      : QStringLiteral("EK-Preis als Lieferantenpreis speichern"));
    chkArtikelstamm->setChecked(toArtikelstamm);
    chkArtikelpreise->setChecked(toArtikelpreise);
}

void TfrmVKPreisChangeValue::Finish(bool &toArtikelstamm, bool &toArtikelpreise) const
{
    toArtikelstamm = chkArtikelstamm->isChecked();
    toArtikelpreise = chkArtikelpreise->isChecked();
}

bool TfrmVKPreisChangeValue::Init(bool verkauf, const TBcd &preis, bool &toArtikelstamm, bool &toArtikelpreise)
{
    Prepare(verkauf, preis, toArtikelstamm, toArtikelpreise);
    // After a cancel the caller's flags keep the values they came with, because only Finish writes
    // to them.
    if (exec() != QDialog::Accepted)
        return false;
    Finish(toArtikelstamm, toArtikelpreise);
    return true;
}

// ---- registration ---------------------------------------------------------------------------------

void RegisterPositionsDialoge()
{
    TModuleRegistry &registry = ModuleRegistry();
    registry.RegisterWindowClass(TFormClass::Of<TfrmBestandPruefen>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmAtrArtstlst>());
    registry.RegisterWindowClass(TFormClass::Of<TfrmVKPreisChangeValue>());
    // Answers true only for "Ja", so a missing article or a refused window counts as not keeping
    // the quantity.
    registry.RegisterService(ServiceBestandPruefen, [](const QVariantMap &arguments) -> QVariant {
        return TfrmBestandPruefen::ShowDialog(arguments.value(ArgArtikel).toLongLong(), MengeArg(arguments));
    });
    registry.RegisterService(ServiceAtrArtstlst, [](const QVariantMap &arguments) -> QVariant {
        return TfrmAtrArtstlst::ShowDialog(arguments.value(ArgBeleg).toLongLong(),
                                           arguments.value(ArgArtikel).toLongLong(), MengeArg(arguments));
    });
    // The unit price arrives under ArgMenge, the same key that holds the quantity for the other
    // two services. The two flags are copied into locals because ShowDialog writes its result into
    // them.
    registry.RegisterService(ServiceVKPreisChangeValue, [](const QVariantMap &arguments) -> QVariant {
        bool stamm = arguments.value(ArgToArtikelstamm).toBool();
        bool preise = arguments.value(ArgToArtikelpreise).toBool();
        // A cancel returns an invalid variant, while OK returns a map even when both boxes are
        // clear. The caller can therefore tell "cancelled" from "confirmed, but store the price
        // nowhere".
        if (!TfrmVKPreisChangeValue::ShowDialog(arguments.value(ArgVerkauf).toBool(), MengeArg(arguments), stamm,
                                                preise))
            return {};
        return QVariantMap{{ArgToArtikelstamm, stamm}, {ArgToArtikelpreise, preise}};
    });
}
