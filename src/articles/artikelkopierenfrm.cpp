/*
 * Runs the dialog that completes an article copy. The new article already exists as the active
 * object when the window opens, while the source is read through a second article object, FQuelle.
 * OK copies the chosen data into the new article; closing without OK deletes it. FErledigt records
 * that the new article is settled, so the close that follows doesn't delete it. OpenMDIDialog has
 * to run before Ok, because it sets the source key and the remembered number.
 */
#include "articles/artikelkopierenfrm.h"

#include "articles/artikelfrm.h"
#include "articles/dialogknoepfe.h"
#include "base/dberror.h"
#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/formhelpers.h"
#include "model/artikelkopieren.h"
#include "model/artikelobj.h"
#include "model/btobj_articles.h"
#include "schema/btsetupobj.h"
#include "schema/setupstores.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

namespace {

// The options with their keys of the user's settings and their defaults.
struct TKopierOption {
    const char *Caption;
    const char *Key;
    bool TArtikelKopierOptionen::*Wert;
};

// StartCreate pairs these entries with its checkbox pointers by index, so both lists need the same
// order and length. A new option also needs its line in Optionen().
const TKopierOption kKopierOptionen[] = {
    {"alle Artikel&felder kopieren", "ArtCopyAlle", &TArtikelKopierOptionen::Alle},
    {"&Stückliste kopieren", "ArtCopyStlst", &TArtikelKopierOptionen::Stueckliste},
    {"&Kunden-Preise kopieren", "ArtCopyKunPreis", &TArtikelKopierOptionen::KunPreise},
    {"&Lieferanten-Preise kopieren", "ArtCopyLfrPreis", &TArtikelKopierOptionen::LfrPreise},
    {"&Bild kopieren", "ArtCopyBild", &TArtikelKopierOptionen::Bild},
    {"Neu &erstellten Artikel aufrufen", "ArtCopyAufruf", &TArtikelKopierOptionen::Aufruf},
};

QLineEdit *KopierenFeld(const char *name, bool readOnly)
{
    // Created without a parent; adding the field to the group box's form layout gives it one.
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(readOnly);
    return edit;
}

} // namespace

TfrmArtikelKopieren::~TfrmArtikelKopieren() = default;

void TfrmArtikelKopieren::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtikelKopieren"));
    setWindowTitle(QStringLiteral("Artikel kopieren"));
    SaveGrid = false;
    // A separate object lets the source be read while the active object stays on the new article.
    // StartDestroy gives it back.
    FQuelle = TArtikel::GetObj();

    auto *quelle = new QGroupBox(QStringLiteral("Zu kopierender Artikel"), this);
    auto *quelleLayout = new QFormLayout(quelle);
    edtQuelleNr = KopierenFeld("edtQuelleNr", true);
    edtQuelleBezeichnung = KopierenFeld("edtQuelleBezeichnung", true);
    quelleLayout->addRow(Beschriftung(QStringLiteral("Artikelnummer"), edtQuelleNr), edtQuelleNr);
    quelleLayout->addRow(Beschriftung(QStringLiteral("Bezeichnung"), edtQuelleBezeichnung), edtQuelleBezeichnung);
    auto *ziel = new QGroupBox(QStringLiteral("Ziel"), this);
    auto *zielLayout = new QFormLayout(ziel);
    edtNeueNr = KopierenFeld("edtNeueNr", false);
    zielLayout->addRow(Beschriftung(QStringLiteral("&Neue Artikelnummer"), edtNeueNr), edtNeueNr);
    // The field is left also as the window closes (Escape, Ctrl+F4, the X):
    // hidden, or after the copy was dropped and the article object stands on
    // the source again. The number then goes nowhere.
    connect(edtNeueNr, &QLineEdit::editingFinished, this, [this] {
        // setText() clears the modified flag, so only a number the user typed gets through, not
        // one filled in by the dialog.
        if (edtNeueNr->isModified() && !FErledigt && isVisible())
            RunReportingErrors([this] { NummerGeaendert(); });
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(quelle);
    layout->addWidget(ziel);
    QCheckBox **boxen[] = {&cbxAlle, &cbxStueckliste, &cbxKunPreise, &cbxLfrPreise, &cbxBild, &cbxAufruf};
    const TArtikelKopierOptionen vorgabe;
    for (size_t i = 0; i < std::size(kKopierOptionen); ++i) {
        const TKopierOption &option = kKopierOptionen[i];
        auto *box = new QCheckBox(QString::fromUtf8(option.Caption), this);
        box->setObjectName(QStringLiteral("cbx") + QLatin1String(option.Key));
        const bool wert = vorgabe.*option.Wert;
        // Without setup stores the box takes the default of a freshly constructed options record.
        box->setChecked(SetupStoresExist() ? UserSetup().ReadBoolDef(QLatin1String(option.Key), wert) : wert);
        *boxen[i] = box;
        layout->addWidget(box);
    }

    // "&Abbruch" closes, and closing without OK deletes the new article.
    const TDialogKnoepfe knoepfe = DialogKnoepfe(*this, QStringLiteral("&OK"), [this] { Ok(); }, false);
    btnOk = knoepfe.Ok;
    btnAbbruch = knoepfe.Abbruch;
    layout->addLayout(knoepfe.Zeile);
}

void TfrmArtikelKopieren::StartDestroy()
{
    DropPool(FQuelle);
    TfrmZNBaseMDI::StartDestroy();
}

void TfrmArtikelKopieren::OptionenSpeichern() const
{
    if (!SetupStoresExist())
        return;
    const TArtikelKopierOptionen gewaehlt = Optionen();
    for (const TKopierOption &option : kKopierOptionen)
        UserSetup().WriteBool(QLatin1String(option.Key), gewaehlt.*option.Wert);
}

TArtikelKopierOptionen TfrmArtikelKopieren::Optionen() const
{
    TArtikelKopierOptionen optionen;
    optionen.Alle = cbxAlle->isChecked();
    optionen.Stueckliste = cbxStueckliste->isChecked();
    optionen.KunPreise = cbxKunPreise->isChecked();
    optionen.LfrPreise = cbxLfrPreise->isChecked();
    optionen.Bild = cbxBild->isChecked();
    optionen.Aufruf = cbxAufruf->isChecked();
    return optionen;
}

TCustomArtikel *TfrmArtikelKopieren::Neu() const
{
    // Null when there is no active object or it isn't an article; OpenMDIDialog and
    // VerworfenOderErledigt test for that before going on.
    return dynamic_cast<TCustomArtikel *>(ActiveZNDBObj);
}

void TfrmArtikelKopieren::OpenMDIDialog(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIDialog(lfdnr);
    // Set before the checks below, since closing from there can reach Verwerfen, which shows this
    // record again.
    FQuelleLfdnr = lfdnr;
    // If the new article is missing, FErledigt becomes true and close() deletes nothing. If only
    // the source can't be opened, it becomes false and close() deletes the new article.
    if (!Neu() || !Neu()->ExistsDS() || !FQuelle->OpenLfdnr(lfdnr)) {
        // Nothing to copy from or into: what the copy command made goes again.
        FErledigt = !Neu() || !Neu()->ExistsDS();
        close();
        return;
    }
    edtQuelleNr->setText(FQuelle->Get_ARTIKELNR().trimmed());
    edtQuelleBezeichnung->setText(FQuelle->Get_BEZEICHNUNG());
    // Kept exactly as stored, because it may be written back; only the displayed text is trimmed.
    FGemerkt = Neu()->Get_ARTIKELNR();
    edtNeueNr->setText(FGemerkt.trimmed());
    edtNeueNr->setFocus();
}

void TfrmArtikelKopieren::NummerGeaendert()
{
    // Cleared first: the message box below takes the focus from the field, and a second
    // editingFinished would otherwise start this check again.
    edtNeueNr->setModified(false);
    const bool gross = SysSetup().ReadBoolDef(QStringLiteral("ArtNrGross"), false);
    const QString getippt = edtNeueNr->text().trimmed();
    bool frei = false;
    try {
        frei = ArtikelnrSchreiben(*Neu(), getippt, gross, FGemerkt);
    } catch (const std::exception &) {
        // Shown by the caller; the number that is stored stays the dialog's.
        Neu()->Set_ARTIKELNR(FGemerkt);
        edtNeueNr->setText(FGemerkt.trimmed());
        throw;
    }
    // False means the number is already in use, so the remembered one stays. With ArtNrGross set,
    // a typed "ab12" is reported as "AB12".
    if (frei)
        FGemerkt = Neu()->Get_ARTIKELNR();
    else
        MsgBox(this, Format(QStringLiteral("Die Artikelnr %s gibt es schon."), {gross ? getippt.toUpper() : getippt}),
               MB_OK | MB_ICONWARNING);
    Neu()->Edit();
    // Shows the number the article holds now, whatever was typed.
    edtNeueNr->setText(Neu()->Get_ARTIKELNR().trimmed());
}

void TfrmArtikelKopieren::Ok()
{
    // A typed number not yet processed is written first. If that throws, nothing is copied and the
    // dialog stays open.
    if (edtNeueNr->isModified())
        NummerGeaendert();
    const TArtikelKopierOptionen optionen = Optionen();
    const qint64 neu = Neu()->Get_LFDNR();
    ArtikelKopieren(*Neu(), FQuelleLfdnr, optionen);
    // Set only once the copy has returned: after an exception, closing still deletes the new
    // article. It must precede close(), which checks it.
    FErledigt = true;
    // With source 10 and new article 25, a ticked "aufrufen" box shows 25, otherwise 10.
    Zeige(optionen.Aufruf ? neu : FQuelleLfdnr);
    close();
}

void TfrmArtikelKopieren::Verwerfen()
{
    if (FErledigt)
        return;
    TCustomArtikel *neu = Neu();
    // A pending edit or insert is cancelled before the record is deleted.
    if (neu->State() != TDataSetState::dsBrowse)
        neu->Cancel();
    neu->Delete();
    // Reached only if the delete succeeded, so after a failure the next close tries again.
    FErledigt = true;
    Zeige(FQuelleLfdnr);
}

// Closed without OK: as "&Abbruch". A failed delete has been shown and keeps the dialog.
bool TfrmArtikelKopieren::VerworfenOderErledigt()
{
    // Without an article object (a window not opened for a copy) there is nothing to drop.
    if (FErledigt || !Neu())
        return true;
    // Called from Qt event handling, which exceptions must not leave; the error is reported here
    // and false keeps the window open.
    try {
        Verwerfen();
        return true;
    } catch (...) {
        ApplicationHandleException(std::current_exception());
        return false;
    }
}

void TfrmArtikelKopieren::closeEvent(QCloseEvent *event)
{
    if (!VerworfenOderErledigt()) {
        event->ignore();
        return;
    }
    // The ticked options are remembered even when the copy itself was dropped.
    OptionenSpeichern();
    TfrmZNBaseMDI::closeEvent(event);
}

// Escape ends the window here without a close event: the copy goes as well.
void TfrmArtikelKopieren::done(int result)
{
    if (VerworfenOderErledigt())
        TfrmZNBaseMDI::done(result);
}

void TfrmArtikelKopieren::Zeige(qint64 lfdnr)
{
    // Null if the caller is not an article window; then only the article object is moved.
    // Otherwise that window opens a record FindLfdnr didn't find, and redraws in either case.
    auto *fenster = qobject_cast<TfrmArtikel *>(Caller());
    if (!Neu()->FindLfdnr(lfdnr) && fenster)
        fenster->OpenActiveZNDBObj(true, lfdnr, 0);
    if (fenster)
        fenster->DoPrintData();
}
