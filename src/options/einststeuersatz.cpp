/*
 * Keeps the tax rates of one pooled TStSatz object on screen and writes each change as soon as it
 * is confirmed. The constructor only builds widgets; the first load opens the object and connects
 * the grid and the fields to it, so the button handlers rely on that load having run. New, change
 * and account editing put the object into insert or edit state and then meet in Bearbeiten, while
 * deleting runs its own checks. Both routes end in StSatzGeschrieben, which refreshes what the
 * rest of the program holds of the rates.
 */
#include "options/einststeuersatz.h"

#include "base/format.h"
#include "base/zdappexception.h"
#include "base/zddataset.h"
#include "base/zdmsgbox.h"
#include "base/zdvclutils.h"
#include "db/znobjectdataset.h"
#include "forms/znbaseeditdlg.h"
#include "forms/zndbedits.h"
#include "model/modelcontext.h"
#include "options/stsatzeditfrm.h"
#include "options/stsatzktoeditfrm.h"
#include "schema/btglobalsmod.h"
#include "schema/miscdbmod.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

void TfraGridQG5StSatz::StartCreate()
{
    TfraGridQG5Einst::StartCreate();
    DesignEinst("grdStSatz", {{"STEUERSATZ", "Steuersatz", 70},
                              {"BEZEICHNUNG", "Bezeichnung", 230},
                              {"STEUER", "Steuer %", 70},
                              {"GUELTIGAB", "Gültig ab", 80},
                              {"STEUERALT", "Steuer alt", 70}});
}

namespace Options {

namespace {

// The tax rates were written: the shared tax-rate object and the cached tax
// list read them again.
void StSatzGeschrieben()
{
    // Each holder is refreshed only if it already exists, so one that is not there is left alone.
    if (BTGlobalsExist())
        BTGStSatz().MustReload();
    if (DefaultStSatzExists())
        OpenDefaultStSatz();
}

// The comma is passed explicitly, so the messages show a rate as 7,5 whatever separator is set on
// the system page.
QString ProzentText(const TBcd &prozent)
{
    return prozent.ToString(-1, u',');
}

} // namespace

TEinstSteuersatz::TEinstSteuersatz(TfrmEinstellungen &dialog) : TEinstSeite(dialog, QStringLiteral("Steuersätze"))
{
    QGridLayout *liste = Gruppe(QString());
    grdStSatz = TfraGridBase::GetGridFrame<TfraGridQG5StSatz>(this, nullptr);
    grdStSatz->setObjectName(QStringLiteral("grdStSatz"));
    liste->addWidget(grdStSatz, 0, 0, 1, 2);
    FSource = new TzdDataSource(this);
    // The row is read before the label goes in, because adding a widget raises rowCount(); label
    // and edit thus share a row and the next call starts a new one. The edits are read-only since
    // changes go through the dialogs.
    const auto feld = [this, liste](const QString &caption, const char *name, const char *field) {
        TZNwwDBEdit *edit = NewDBEdit(this, FSource, QLatin1String(name), QLatin1String(field));
        edit->setReadOnly(true);
        const int row = liste->rowCount();
        liste->addWidget(new QLabel(caption, this), row, 0);
        liste->addWidget(edit, row, 1);
        return edit;
    };
    dbedtSteuersatz = feld(QStringLiteral("Steuersatz"), "dbedtAnzSteuersatz", "STEUERSATZ");
    dbedtSteuersatzEG = feld(QStringLiteral("verwendeter St.Satz für Europ.Währ.Union"), "dbedtAnzSteuersatzEG",
                             "STEUERSATZEG");
    dbedtSteuersatzSonst = feld(QStringLiteral("verwendeter Steuersatz sonstiges Ausland"), "dbedtAnzSteuersatzSonst",
                                "STEUERSATZSONST");
    auto *knoepfe = new QHBoxLayout;
    btnStSatzNeu = Knopf(knoepfe, QStringLiteral("&Neu"), "btnStSatzNeu", [this] { btnStSatzNeuClick(); });
    btnStSatzAendern =
        Knopf(knoepfe, QStringLiteral("Änd&ern"), "btnStSatzAendern", [this] { btnStSatzAendernClick(); });
    btnStSatzLoeschen =
        Knopf(knoepfe, QStringLiteral("&Löschen"), "btnStSatzLoeschen", [this] { btnStSatzLoeschenClick(); });
    btnFibuKonten = Knopf(knoepfe, QStringLiteral("Fibu-&Konten"), "btnFibuKonten", [this] { btnFibuKontenClick(); });
    knoepfe->addStretch();
    liste->addLayout(knoepfe, liste->rowCount(), 0, 1, 2);
}

// The grid and FSource are children of the page and are deleted by the base class, after FRows and
// FStSatz are already gone. They therefore have to be detached here, while both still exist.
TEinstSteuersatz::~TEinstSteuersatz()
{
    // The list and the fields let go before the object goes back to its pool.
    grdStSatz->SetDataSource(nullptr);
    FSource->SetDataSet(nullptr);
    // FRows is null when the page was never loaded.
    if (FRows)
        FRows->Detach();
}

// Acts once, on the first load. Saving has nothing to do because the dialogs have already written,
// and a later load keeps the object that the grid and the fields are bound to.
void TEinstSteuersatz::LSSteuersatz(bool load)
{
    if (!load || FStSatz)
        return;
    FStSatz = TStSatz::GetObjHandle();
    // The object is opened before the grid and the data set are put on top of it.
    OpenEinstObjekt(*FStSatz);
    grdStSatz->SetDataSource(FStSatz.get());
    FRows = std::make_unique<TZNObjectDataSet>(*FStSatz);
    FSource->SetDataSet(FRows.get());
}

// Expects FStSatz in insert or edit state, set by the caller. A dialog that is not confirmed skips
// the refresh.
void TEinstSteuersatz::Bearbeiten(const TFormClass &dialogClass)
{
    if (TfrmZNBaseEditDialog::SimpleEdit(dialogClass, FStSatz.get(), nullptr))
        StSatzGeschrieben();
}

void TEinstSteuersatz::btnStSatzNeuClick()
{
    FStSatz->Insert();
    Bearbeiten(TFormClass::Of<TfrmStSatzedit>());
}

void TEinstSteuersatz::btnStSatzAendernClick()
{
    Aendern(TFormClass::Of<TfrmStSatzedit>());
}

// Takes the same path as changing a rate, so the accounts dialog also needs an existing rate.
void TEinstSteuersatz::btnFibuKontenClick()
{
    Aendern(TFormClass::Of<TfrmStsatzKtoEdit>());
}

void TEinstSteuersatz::Aendern(const TFormClass &dialogClass)
{
    if (!FStSatz->ExistsDS()) {
        MsgBox(this, QStringLiteral("Bitte erst einen Steuersatz über den Neu-Schalter anlegen!"), MB_OK);
        return;
    }
    FStSatz->Edit();
    Bearbeiten(dialogClass);
}

void TEinstSteuersatz::btnStSatzLoeschenClick()
{
    if (!FStSatz->ExistsDS())
        return;
    // With a single rate left the user gets this message instead of a question; from two rates on,
    // deleting may go ahead.
    if (FStSatz->GetCount() < 2) {
        MsgBox(this,
               QStringLiteral("Der Steuersatz kann nicht gelöscht werden,\r\n"
                              "da mindestens ein Steuersatz vorhanden sein muss!"),
               MB_OK | MB_ICONSTOP);
        return;
    }
    if (!LoeschenBestaetigt())
        return;
    FStSatz->Delete();
    // Deleting does not pass through Bearbeiten, so the refresh is called here.
    StSatzGeschrieben();
}

bool TEinstSteuersatz::LoeschenBestaetigt()
{
    // Code and percentage are read once, so that the question and the later warning name the same
    // rate.
    const QString code = FStSatz->Get_STEUERSATZ();
    const QString prozent = ProzentText(FStSatz->Get_STEUER());
    if (MsgBoxKeepingData(this, SFormat(QStringLiteral("Möchten Sie den Steuersatz %s (%s%%) wirklich löschen?"),
                                        {code, prozent}),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return false;
    // Two-character codes are substitutes: articles and positions never carry them.
    if (code.trimmed().size() != 1)
        return true;
    int artikel = 0, positionen = 0;
    {
        // The guard ends the wait state even if a count throws, and the block ends it before the
        // warning can open.
        StartWait();
        const auto stop = qScopeGuard([] { StopWait(); });
        artikel = CountArtikelByStSatz(code);
        positionen = CountAtrposByStSatz(code);
    }
    // An unused rate needs no second question. With 3 articles and 0 positions the sum is 3 and
    // the warning appears, with No as its default.
    if (artikel + positionen < 1)
        return true;
    const QString warnung = SFormat(QStringLiteral("Der Steuersatz %s  (%s%%) wird schon genutzt.\r\n"
                                                   "(Er ist in %s Artikel und %s Auftragspositionen vorhanden.)\r\n"
                                                   "Möchten Sie den Steuersatz wirklich löschen?"),
                                    {code, prozent, QString::number(artikel), QString::number(positionen)});
    return MsgBoxKeepingData(this, warnung, QStringLiteral("Warnung"), MB_YESNO | MB_ICONWARNING, mrNo) == mrYes;
}

TEinstPage MakeEinstSteuersatz(TfrmEinstellungen &dialog)
{
    auto *page = new TEinstSteuersatz(dialog);
    return MakeEinstPage(page, &TEinstSteuersatz::LSSteuersatz);
}

} // namespace Options
