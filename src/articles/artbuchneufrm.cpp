/*
 * Lets the user book one stock change of an article by hand and shows the resulting figures before
 * anything is stored. StartCreate builds the controls and restores the last kind; both open
 * methods end in Oeffnen, which sets the article number, fills the stores and starts the first
 * calculation. From then on a change of kind, store or amount leads to Rechnen, which hands the
 * current input to ArtbuchneuRechnen and prints the answer. Ok passes the same input to
 * ArtbuchneuBuchen, whose result decides whether the dialog closes. The chosen kind lives in the
 * radio buttons alone and is read back through Art.
 */
#include "articles/artbuchneufrm.h"

#include "base/zdmsgbox.h"

#include "articles/dialogknoepfe.h"
#include "base/zdappexception.h"
#include "base/znbcd.h"
#include "controls/zddateedit.h"
#include "forms/moduleregistry.h"
#include "model/btobj.h"
#include "model/modelclock.h"
#include "schema/btglobalsmod.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The key holds the numeric value of TArtbuchArt, so reordering that enum would change the meaning
// of values already stored.
const QString kArtbuchArt = QStringLiteral("ArtbuchArt");

QLineEdit *ArtbuchneuFeld(QWidget *parent, const char *name, bool readOnly)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(readOnly);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

void TfrmArtbuchneu::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtbuchneu"));
    setWindowTitle(QStringLiteral("Neue Artikelbuchung"));
    SavePosition = false;
    SaveGrid = false;

    cbxLager = new QComboBox(this);
    cbxLager->setObjectName(QStringLiteral("cbxLager"));
    auto *art = new QGroupBox(QStringLiteral("Buchungsart"), this);
    rbZugang = new QRadioButton(QStringLiteral("&Zugang/Abgang"), art);
    rbInventur = new QRadioButton(QStringLiteral("&Inventurbuchung"), art);
    rbUmbuchung = new QRadioButton(QStringLiteral("&Lagerumbuchung"), art);
    auto *arten = new QButtonGroup(this);
    auto *artLayout = new QVBoxLayout(art);
    int id = 0;
    for (QRadioButton *knopf : {rbZugang, rbInventur, rbUmbuchung}) {
        arten->addButton(knopf, id++);
        artLayout->addWidget(knopf);
    }
    rbZugang->setChecked(true);
    // idClicked comes only from a user's click, not from setChecked, which is why SetArt calls
    // ArtGewechselt itself.
    connect(arten, &QButtonGroup::idClicked, this, [this] { RunReportingErrors([this] { ArtGewechselt(); }); });

    panZiellager = new QGroupBox(QStringLiteral("Ziellager"), this);
    cbxZiellager = new QComboBox(panZiellager);
    cbxZiellager->setObjectName(QStringLiteral("cbxZiellager"));
    (new QVBoxLayout(panZiellager))->addWidget(cbxZiellager);

    edtErstes = ArtbuchneuFeld(this, "edtErstes", true);
    edtZweites = ArtbuchneuFeld(this, "edtZweites", false);
    edtDrittes = ArtbuchneuFeld(this, "edtDrittes", true);
    edtGesamt = ArtbuchneuFeld(this, "edtGesamt", true);
    edtBemerkung = new QLineEdit(this);
    edtBemerkung->setObjectName(QStringLiteral("edtBemerkung"));
    edtDatum = new TzdDateEdit(this);
    edtDatum->setObjectName(QStringLiteral("edtDatum"));
    lblErstes = new QLabel(this);
    lblZweites = new QLabel(this);
    lblDrittes = new QLabel(this);

    auto *felder = new QFormLayout;
    felder->addRow(QStringLiteral("Lager"), cbxLager);
    felder->addRow(art);
    felder->addRow(panZiellager);
    felder->addRow(lblErstes, edtErstes);
    felder->addRow(lblZweites, edtZweites);
    felder->addRow(lblDrittes, edtDrittes);
    felder->addRow(QStringLiteral("Gesamt-Bestand"), edtGesamt);
    felder->addRow(QStringLiteral("Bemerkung"), edtBemerkung);
    felder->addRow(QStringLiteral("Buchungsdatum"), edtDatum);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addLayout(DialogKnoepfe(*this, QStringLiteral("&Ok"), [this] { Ok(); }).Zeile);

    for (QComboBox *combo : {cbxLager, cbxZiellager})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { RunReportingErrors([this] { Rechnen(); }); });
    // editingFinished comes on Return or when the field loses focus, so half-typed amounts are not
    // calculated.
    connect(edtZweites, &QLineEdit::editingFinished, this, [this] { RunReportingErrors([this] { Rechnen(); }); });

    // Without setup stores, or with a stored number outside 0 to 2, the kind falls back to 0: a
    // stored 7 or -1 gives 0, a stored 2 stays 2.
    const int gespeichert = SetupStoresExist() ? UserSetup().ReadIntegerDef(kArtbuchArt, 0) : 0;
    SetArt(TArtbuchArt(gespeichert >= 0 && gespeichert <= 2 ? gespeichert : 0));
}

void TfrmArtbuchneu::StartDestroy()
{
    // The kind is written whenever the window goes, whether or not something was booked.
    if (SetupStoresExist())
        UserSetup().WriteInteger(kArtbuchArt, int(Art()));
    TfrmZNBaseMDI::StartDestroy();
}

void TfrmArtbuchneu::OpenMDIDialog(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIDialog(lfdnr);
    // The caller's current record wins over the number passed in; lfdnr counts only when there is
    // no active object or it has no record.
    Oeffnen(ActiveZNDBObj && ActiveZNDBObj->ExistsDS() ? ActiveZNDBObj->Get_LFDNR() : lfdnr);
}

void TfrmArtbuchneu::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    Oeffnen(lfdnr);
}

// Sets the article number first, because Rechnen does nothing while it is 0. The stores must be
// filled before ArtGewechselt, since the first calculation reads the selected stores from both
// boxes.
void TfrmArtbuchneu::Oeffnen(qint64 artikelLfdnr)
{
    FArtikelLfdnr = artikelLfdnr;
    TZNObjHandle<TQArtikel> artikel = TQArtikel::GetObjHandle();
    const bool gefunden = artikel->OpenLfdnr(artikelLfdnr);
    if (!gefunden || BTGLager().count() == 0) {
        // Nothing to book into: the dialog goes as it came, and says why.
        MsgBox(parentWidget(),
               gefunden ? QStringLiteral("Es ist noch kein Lager angelegt. Legen Sie zuerst in der "
                                         "Artikelverwaltung unter \"Lager\" ein Lager an.")
                        : QStringLiteral("Der Artikel wurde nicht gefunden. Er wurde vielleicht inzwischen gelöscht."),
               MB_OK | MB_ICONINFORMATION);
        // The close waits for the event loop, so that the window is not closed while it is still
        // being opened.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    setWindowTitle(QStringLiteral("Neue Artikelbuchung (%1:%2)")
                       .arg(artikel->Get_ARTIKELNR().trimmed(), artikel->Get_BEZEICHNUNG()));
    // Both boxes start on the article's own store, so for a transfer the user has to change at
    // least one of them to get two different stores.
    FuelleLager(cbxLager, artikel->Get_LAGERLFDNR());
    FuelleLager(cbxZiellager, artikel->Get_LAGERLFDNR());
    edtDatum->setDate(ModelToday().date());
    ArtGewechselt();
    edtZweites->setFocus();
}

void TfrmArtbuchneu::FuelleLager(QComboBox *combo, qint64 lagerLfdnr)
{
    // Clearing and filling would otherwise fire currentIndexChanged and run Rechnen on a
    // half-filled list; the caller calculates once afterwards.
    const QSignalBlocker block(combo);
    combo->clear();
    TBTGLager &lager = BTGLager();
    for (int i = 0; i < lager.count(); ++i)
        combo->addItem(lager.Get_Items(i)->LAGER, lager.Get_Items(i)->LFDNR);
    // A store not in the cache: the first one.
    combo->setCurrentIndex(std::max(0, combo->findData(lagerLfdnr)));
}

qint64 TfrmArtbuchneu::LagerOf(const QComboBox *combo) const
{
    // The item data is the store's LFDNR set in FuelleLager; a box without a current item gives 0.
    return combo->currentData().toLongLong();
}

TArtbuchArt TfrmArtbuchneu::Art() const
{
    return rbInventur->isChecked() ? TArtbuchArt::Inventur
           : rbUmbuchung->isChecked() ? TArtbuchArt::Umbuchung
                                      : TArtbuchArt::ZugangAbgang;
}

void TfrmArtbuchneu::SetArt(TArtbuchArt art)
{
    (art == TArtbuchArt::Inventur ? rbInventur : art == TArtbuchArt::Umbuchung ? rbUmbuchung : rbZugang)->setChecked(true);
    ArtGewechselt();
}

// Brings captions, remark and the target store box in line with the kind, then recalculates. The
// remark is set to the kind's own text each time, replacing what the field held.
void TfrmArtbuchneu::ArtGewechselt()
{
    const TArtbuchneuBeschriftung text = ArtbuchneuBeschriftung(Art());
    lblErstes->setText(QString::fromUtf8(text.Erstes));
    lblZweites->setText(QString::fromUtf8(text.Zweites));
    lblDrittes->setText(QString::fromUtf8(text.Drittes));
    edtBemerkung->setText(QString::fromUtf8(text.Bemerkung));
    panZiellager->setVisible(Art() == TArtbuchArt::Umbuchung);
    Rechnen();
}

void TfrmArtbuchneu::Rechnen()
{
    // StartCreate already gets here through SetArt, before an article is known; the figures stay
    // empty until Oeffnen has set the number.
    if (FArtikelLfdnr == 0)
        return;
    // Only edtZweites is input, and it goes over as text; the other three figures are results and
    // their fields are read-only.
    const TArtbuchneuZahlen z =
        ArtbuchneuRechnen(Art(), FArtikelLfdnr, LagerOf(cbxLager), LagerOf(cbxZiellager), edtZweites->text());
    edtErstes->setText(MyPrintMenge(z.Erstes()).trimmed());
    edtDrittes->setText(MyPrintMenge(z.Drittes()).trimmed());
    edtGesamt->setText(MyPrintMenge(z.Gesamt()).trimmed());
}

void TfrmArtbuchneu::Ok()
{
    // Ok can be reached before the amount field has reported its last change, so the figures are
    // brought up to date with the text that is about to be booked.
    Rechnen();
    const TArtbuchneu buchung{FArtikelLfdnr,
                              Art(),
                              LagerOf(cbxLager),
                              LagerOf(cbxZiellager),
                              edtZweites->text(),
                              edtDatum->date().startOfDay(),
                              edtBemerkung->text()};
    // Gebucht and Verworfen both close the dialog, but only a real booking notifies the article
    // windows. Eingabe puts the user back into the amount field, and Offen leaves the dialog as it
    // stands.
    switch (ArtbuchneuBuchen(buchung)) {
    case TArtbuchneuErgebnis::Gebucht:
        // The window class is looked up by name, so this dialog needs no include of the article
        // window; if it is not registered, the message is skipped and the dialog still closes.
        if (const TFormClass *artikel = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtikel")))
            SendFormClassMessage(this, *artikel, 102, FArtikelLfdnr);
        close();
        break;
    case TArtbuchneuErgebnis::Verworfen:
        close();
        break;
    case TArtbuchneuErgebnis::Eingabe:
        edtZweites->setFocus();
        break;
    case TArtbuchneuErgebnis::Offen:
        break;
    }
}
