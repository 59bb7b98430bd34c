/*
 * Shows the payment and delivery methods and edits them directly in their database objects, so
 * nothing waits for the options dialog to be stored. The first load fetches and opens both
 * objects, and the page holds them until its destructor; the click handlers depend on that load
 * having run. The payment object feeds its grid and, wrapped as a data set, the two read-only
 * footer texts. After a successful write or deletion the cached lists are told to reload.
 */
#include "options/einstallgemein3.h"

#include "base/format.h"
#include "base/zddataset.h"
#include "base/zdinputdlg.h"
#include "base/zdmsgbox.h"
#include "base/zndb.h"
#include "db/znobjectdataset.h"
#include "forms/znbaseeditdlg.h"
#include "forms/zndbedits.h"
#include "options/zahlweiseeditfrm.h"
#include "schema/btglobalsmod.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

void TfraGridQG5Zahlweise::StartCreate()
{
    TfraGridQG5Einst::StartCreate();
    DesignEinst("grdZahlweise", {{"ZAHLWEISE", "Zahlweise", 200}});
}

void TfraGridQG5Lieferart::StartCreate()
{
    TfraGridQG5Einst::StartCreate();
    DesignEinst("grdLieferart", {{"LIEFERART", "Lieferart", 200}});
}

namespace Options {

namespace {

// The cached lists of delivery and payment methods follow every write.
void ListenNeuLesen()
{
    // Without the globals there are no cached lists to renew, and the accessors below are not
    // called.
    if (!BTGlobalsExist())
        return;
    // Both lists are marked whichever table changed, so callers need not say which one it was.
    BTGLieferart().MustReload();
    BTGZahlweise().MustReload();
}

// Makes a read-only memo bound to one field. The source may still be without a data set: the
// page's constructor passes an empty one, and the texts appear once LSAllgemein3 has filled it.
TZNDBMemo *NurLesen(QWidget *parent, TzdDataSource *source, const char *name, const char *field)
{
    auto *memo = new TZNDBMemo(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->SetDataSource(source);
    memo->SetDataField(QLatin1String(field));
    return memo;
}

// Deletes the current row after Yes to the question.
void Loeschen(QWidget *owner, TZNDBObject &object, const QString &frage)
{
    // Without a current row the question is not even asked, and any answer but mrYes keeps the
    // row.
    if (!object.ExistsDS() || MsgBoxKeepingData(owner, frage, MB_YESNO | MB_ICONQUESTION, mrNo) != mrYes)
        return;
    object.Delete();
    ListenNeuLesen();
}

} // namespace

// Builds the widgets only; the grids and texts stay without data until LSAllgemein3(true).
TEinstAllgemein3::TEinstAllgemein3(TfrmEinstellungen &dialog)
    : TEinstSeite(dialog, QStringLiteral("Allgemein - Lieferart / Zahlweise"))
{
    QGridLayout *zahlweise = Gruppe(QStringLiteral("Zahlweise"));
    grdZahlweise = TfraGridBase::GetGridFrame<TfraGridQG5Zahlweise>(this, nullptr);
    grdZahlweise->setObjectName(QStringLiteral("grdZahlweise"));
    zahlweise->addWidget(grdZahlweise, 0, 0);
    auto *zahlweiseKnoepfe = new QVBoxLayout;
    btnZahlweiseNeu = Knopf(zahlweiseKnoepfe, QStringLiteral("Neu"), "btnZahlweiseNeu",
                            [this] { btnZahlweiseNeuClick(); });
    btnZahlweiseAendern = Knopf(zahlweiseKnoepfe, QStringLiteral("Ändern"), "btnZahlweiseAendern",
                                [this] { btnZahlweiseAendernClick(); });
    btnZahlweiseLoeschen = Knopf(zahlweiseKnoepfe, QStringLiteral("Löschen"), "btnZahlweiseLoeschen",
                                 [this] { btnZahlweiseLoeschenClick(); });
    zahlweiseKnoepfe->addStretch();
    zahlweise->addLayout(zahlweiseKnoepfe, 0, 1);

    QGridLayout *lieferart = Gruppe(QStringLiteral("Lieferart"));
    auto *lieferartKnoepfe = new QVBoxLayout;
    btnLieferartNeu = Knopf(lieferartKnoepfe, QStringLiteral("Neu"), "btnLieferartNeu",
                            [this] { btnLieferartNeuClick(); });
    btnLieferartAendern = Knopf(lieferartKnoepfe, QStringLiteral("Ändern"), "btnLieferartAendern",
                                [this] { btnLieferartAendernClick(); });
    btnLieferartLoeschen = Knopf(lieferartKnoepfe, QStringLiteral("Löschen"), "btnLieferartLoeschen",
                                 [this] { btnLieferartLoeschenClick(); });
    lieferartKnoepfe->addStretch();
    lieferart->addLayout(lieferartKnoepfe, 0, 0);
    grdLieferart = TfraGridBase::GetGridFrame<TfraGridQG5Lieferart>(this, nullptr);
    grdLieferart->setObjectName(QStringLiteral("grdLieferart"));
    lieferart->addWidget(grdLieferart, 0, 1);

    // Both texts hang on this one source, so they belong to the same payment method at any time.
    FZahlweiseSource = new TzdDataSource(this);
    dbmemAtrFusstext = NurLesen(this, FZahlweiseSource, "dbmemAtrFusstext", "ATRFUSSTEXT");
    Gruppe(QStringLiteral("Fusstext für Aufträge-Formulare"))->addWidget(dbmemAtrFusstext, 0, 0);
    dbmemBstFusstext = NurLesen(this, FZahlweiseSource, "dbmemBstFusstext", "BSTFUSSTEXT");
    Gruppe(QStringLiteral("Fusstext für Bestellungen-Formulare"))->addWidget(dbmemBstFusstext, 0, 0);
}

TEinstAllgemein3::~TEinstAllgemein3()
{
    // The lists and the texts let go before the objects go back to their pools.
    grdZahlweise->SetDataSource(nullptr);
    grdLieferart->SetDataSource(nullptr);
    // The source is a child of this page, and Qt deletes it only in the base destructor, after the
    // members are gone. It must therefore drop the data set before FZahlweiseRows is destroyed.
    FZahlweiseSource->SetDataSet(nullptr);
    // Null if the page was never loaded. Being declared after the two handles, the data set is
    // destroyed before them.
    if (FZahlweiseRows)
        FZahlweiseRows->Detach();
}

// Storing has nothing to do, as each change is posted when it is made. Loading fetches an object
// only while its handle is empty, so loading again keeps the open lists.
void TEinstAllgemein3::LSAllgemein3(bool load)
{
    if (!load)
        return;
    if (!FLieferart) {
        FLieferart = TLieferart::GetObjHandle();
        OpenEinstObjekt(*FLieferart);
        grdLieferart->SetDataSource(FLieferart.get());
    }
    if (!FZahlweise) {
        FZahlweise = TZahlweise::GetObjHandle();
        OpenEinstObjekt(*FZahlweise);
        grdZahlweise->SetDataSource(FZahlweise.get());
        // The texts are bound through a data source, which takes a data set; the wrapper gives
        // them one over the very object the grid shows.
        FZahlweiseRows = std::make_unique<TZNObjectDataSet>(*FZahlweise);
        FZahlweiseSource->SetDataSet(FZahlweiseRows.get());
    }
}

// ---- payment methods ----------------------------------------------------------------------------

void TEinstAllgemein3::btnZahlweiseNeuClick()
{
    // The row is in insert state before the dialog opens, and the dialog edits that same object.
    // The cached lists are renewed only if SimpleEdit returns true.
    FZahlweise->Insert();
    if (TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmZahlweiseEdit>(), FZahlweise.get(), nullptr))
        ListenNeuLesen();
}

void TEinstAllgemein3::btnZahlweiseAendernClick()
{
    if (!FZahlweise->ExistsDS()) {
        MsgBox(this, QStringLiteral("Bitte erst eine Zahlweise über den Neu-Schalter anlegen!"), MB_OK);
        return;
    }
    FZahlweise->Edit();
    if (TfrmZNBaseEditDialog::SimpleEdit(TFormClass::Of<TfrmZahlweiseEdit>(), FZahlweise.get(), nullptr))
        ListenNeuLesen();
}

void TEinstAllgemein3::btnZahlweiseLoeschenClick()
{
    // Loeschen checks this too, but the question needs the current row's name before Loeschen is
    // entered.
    if (FZahlweise->ExistsDS())
        Loeschen(this, *FZahlweise,
                 SFormat(QStringLiteral("Möchten Sie die Zahlweise %s wirklich löschen?"),
                         {FZahlweise->Get_ZAHLWEISE()}));
}

// ---- delivery methods ---------------------------------------------------------------------------

void TEinstAllgemein3::btnLieferartNeuClick()
{
    QString name;
    // The name is asked for before Insert, so giving up or entering only blanks leaves nothing to
    // undo.
    if (!InputQuery(QStringLiteral("Neue Lieferart"), QStringLiteral("Lieferart"), name) || name.trimmed().isEmpty())
        return;
    FLieferart->Insert();
    LieferartSpeichern(name);
}

void TEinstAllgemein3::btnLieferartAendernClick()
{
    if (!FLieferart->ExistsDS()) {
        MsgBox(this, QStringLiteral("Bitte erst eine Lieferart über den Neu-Schalter anlegen!"), MB_OK);
        return;
    }
    FLieferart->Edit();
    QString name = FLieferart->Get_LIEFERART();
    if (!InputQuery(QStringLiteral("Lieferart ändern"), QStringLiteral("Lieferart"), name) || name.trimmed().isEmpty()) {
        // Here Edit came before the input dialog, so giving up must cancel it, or the row would
        // stay in edit state.
        FLieferart->Cancel();
        return;
    }
    LieferartSpeichern(name);
}

// Expects the object in insert or edit state, as both callers leave it.
void TEinstAllgemein3::LieferartSpeichern(const QString &name)
{
    try {
        FLieferart->Set_LIEFERART(name);
        FLieferart->Post();
    } catch (const std::exception &e) {
        // Nothing stays half-edited: the insert or change is dropped.
        FLieferart->Cancel();
        // Only a name that exists already becomes a message; any other error is passed on
        // unchanged by the bare throw, after the row has been cancelled.
        if (!IsUniqueException(e))
            throw;
        MsgBox(this, QStringLiteral("Es existiert schon eine Lieferart mit dem Namen!"), MB_OK | MB_ICONWARNING);
        return;
    }
    // Reached only after a successful Post, since the handler above either returns or throws.
    ListenNeuLesen();
}

void TEinstAllgemein3::btnLieferartLoeschenClick()
{
    if (FLieferart->ExistsDS())
        Loeschen(this, *FLieferart,
                 SFormat(QStringLiteral("Möchten Sie die Lieferart %s wirklich löschen?"),
                         {FLieferart->Get_LIEFERART()}));
}

TEinstPage MakeEinstAllgemein3(TfrmEinstellungen &dialog)
{
    auto *page = new TEinstAllgemein3(dialog);
    return MakeEinstPage(page, &TEinstAllgemein3::LSAllgemein3);
}

} // namespace Options
