// The editor's command menu "Aktionen" and the menu of its New button, the
// same in the sales and the purchase window: new, copy into and continue as
// every kind of both sides, posting, cancelling, deleting through the
// deletion dialog, the document folder and the positions of another
// document. The kind entries carry the kind names of the settings; they are
// named when the settings are read, since the names are not known before.

#include "documents/atrbst.h"

#include "base/zdappexception.h"
#include "controls/zdspeedbutton.h"
#include "forms/moduleregistry.h"
#include "forms/moduleservices.h"
#include "forms/znformrights.h"

#include <QCursor>

#include <QAction>
#include <QMenu>

namespace {

void Verbinde(QAction *action, QObject *context, std::function<void()> handler)
{
    QObject::connect(action, &QAction::triggered, context,
                     [handler = std::move(handler)] { RunReportingErrors(handler); });
}

// The kind tags in menu order: the sales kinds with the collective invoice
// after the invoice (new documents of the sales window only), then the
// purchase kinds.
QList<int> ArtTags(bool mitSammelrechnung)
{
    QList<int> tags{1, 2, 3, 4};
    if (mitSammelrechnung)
        tags << 9;
    tags << 5 << 6 << 11 << 12 << 13 << 14 << 15;
    return tags;
}

QString ArtName(const TAtrBstNamen &namen, int tag)
{
    if (tag == 9)
        return namen.SR;
    return tag > 10 ? namen.Bst[std::size_t(tag - 11)] : namen.Atr[std::size_t(tag - 1)];
}

} // namespace

void TfrmAtrBst::CreateBefehle()
{
    menAktionen = AddMainMenuItem(QStringLiteral("&Aktionen"), 40);
    menAtrNeu = menAktionen->addMenu(QStringLiteral("&Neu"));
    menAtrNeu->setObjectName(QStringLiteral("menAtrNeu"));
    menKopieren = menAktionen->addMenu(QStringLiteral("&Kopieren in"));
    menKopieren->setObjectName(QStringLiteral("menKopieren"));
    menFortfuehren = menAktionen->addMenu(QStringLiteral("&Fortführen als"));
    menFortfuehren->setObjectName(QStringLiteral("miAtrBstFortfuehren"));
    const auto eintrag = [this](QMenu *menu, int tag, const QString &objekt, void (TfrmAtrBst::*handler)(int)) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(objekt.arg(tag));
        action->setData(tag);
        Verbinde(action, this, [this, handler, tag] { (this->*handler)(tag); });
        return action;
    };
    for (int tag : ArtTags(FIsAuftrag))
        actAtrNeu << eintrag(menAtrNeu, tag, QStringLiteral("actAtrNeu%1"), &TfrmAtrBst::actAtrNeuExecute);
    for (int tag : ArtTags(false)) {
        actAtrCP << eintrag(menKopieren, tag, QStringLiteral("actAtrCP%1"), &TfrmAtrBst::actAtrCPExecute);
        actAtrFF << eintrag(menFortfuehren, tag, QStringLiteral("actAtrFF%1"), &TfrmAtrBst::actAtrFFExecute);
    }
    menAtrNeuPopup = new QMenu(this);
    menAtrNeuPopup->setObjectName(QStringLiteral("menAtrNeuPopup"));
    menAtrNeuPopup->addActions(actAtrNeu);
    QMenu *fortfuehren = menAtrNeuPopup->addMenu(QStringLiteral("&Fortführen"));
    fortfuehren->addActions(actAtrFF);
    menAtrNeuPopup->addMenu(QStringLiteral("&Kopieren"))->addActions(actAtrCP);
    for (QMenu *menu : {menFortfuehren, fortfuehren, menAktionen})
        connect(menu, &QMenu::aboutToShow, this, [this] { FortfuehrenVorbereiten(); });
    connect(menAktionen, &QMenu::aboutToShow, this, [this] { AktionenVorbereiten(); });

    menAktionen->addSeparator();
    const auto aktion = [this](const QString &text, const char *name, void (TfrmAtrBst::*handler)()) {
        QAction *action = menAktionen->addAction(text);
        action->setObjectName(QLatin1String(name));
        Verbinde(action, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    actMenAtrBuchen = aktion(QStringLiteral("Buchen"), "actMenAtrBuchen", &TfrmAtrBst::actMenAtrBuchenExecute);
    actMenAtrStornieren =
        aktion(QStringLiteral("&Stornieren"), "actMenAtrStornieren", &TfrmAtrBst::actMenAtrStornierenExecute);
    // The base's delete action (Ctrl+Del) runs the deletion dialog with its reversal.
    menAktionen->addAction(actTBDelete);
    menDokumente = menAktionen->addMenu(QStringLiteral("Dokumente"));
    menDokumente->setObjectName(QStringLiteral("menDokumente"));
    menDokumente->addActions({actMenDokumenteLink, actMenDokumenteImport});
    QAction *aufrufen = menDokumente->addAction(QStringLiteral("Dokumente aufrufen"));
    aufrufen->setObjectName(QStringLiteral("actMenDokumenteAufrufen"));
    connect(aufrufen, &QAction::triggered, actTBDokumente, &QAction::trigger);
    actMenPositionenUebernehmen = aktion(QStringLiteral("Positionen übernehmen"), "actMenPositionenUebernehmen",
                                         &TfrmAtrBst::actMenPositionenUebernehmenExecute);
    actMenSamRGErst =
        aktion(QStringLiteral("Sammelrechnung erstellen"), "actMenSamRGErst", &TfrmAtrBst::actMenSamRGErstExecute);
    actMenSamRGErst->setVisible(FIsAuftrag && ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAtrSamRG")));
    // The marks, which "markierte" of the print selection works on.
    menAktionen->addSeparator();
    menAktionen->addActions({actMenMark, actMenMarkAll, actMenUnmarkAll});

    // New and delete are the editor's own: the base's insert and plain delete would bypass numbering and reversal.
    for (QAction *base : {actTBNew, actTBDelete, actTBRefresh})
        disconnect(base, &QAction::triggered, this, nullptr);
    Verbinde(actTBNew, this, [this] { actTBNewExecute(); });
    Verbinde(actTBRefresh, this, [this] { RefreshRows(); });
    Verbinde(actTBDelete, this, [this] { actAtrLoeschenExecute(); });
    Verbinde(actTBOP, this, [this] { actTBOPExecute(); });
    actTBOP->setToolTip(QStringLiteral("Offener Posten"));
}

void TfrmAtrBst::ArtenBeschriften()
{
    for (const QList<QAction *> *liste : {&actAtrNeu, &actAtrCP, &actAtrFF})
        for (QAction *action : *liste)
            action->setText(ArtName(FEinst.Namen, action->data().toInt()));
}

void TfrmAtrBst::FortfuehrenVorbereiten()
{
    for (QAction *action : actAtrFF)
        action->setEnabled(FortfuehrenAktiv(action->data().toInt()));
}

void TfrmAtrBst::AktionenVorbereiten()
{
    const bool beleg = HatBeleg();
    for (QAction *action : {actMenAtrBuchen, actMenAtrStornieren, actMenPositionenUebernehmen, actMenMark,
                            menKopieren->menuAction(), menFortfuehren->menuAction(), menDokumente->menuAction()})
        action->setEnabled(beleg);
}

void TfrmAtrBst::actTBNewExecute()
{
    if (NewRightIdent != 0 && !FormPasswordOK(NewRightIdent))
        return;
    if (HatBeleg() && !PostPendingEdit())
        return;
    FortfuehrenVorbereiten();
    // Under the toolbar's New button when it has one, else where the mouse is.
    QWidget *knopf = findChild<TzdSpeedButton *>(QStringLiteral("btn") + actTBNew->objectName());
    const QPoint ort = knopf && knopf->isVisible() ? knopf->mapToGlobal(QPoint(0, knopf->height())) : QCursor::pos();
    menAtrNeuPopup->popup(ort);
}

void TfrmAtrBst::CreateBelegToolbar()
{
    AddToolbar({0});
    CreateToolbarButtons({actTBRefresh, actTBNew, actTBDelete});
    AddToolbarButton(2);
    CreateToolbarButtons({actTBLupe, actTBGoto, actTBDrucken, actTBVorschau, actTBSendMail});
    btnOP = CreateToolbarButton(actTBOP, true);
    btnDokumente = CreateToolbarButton(actTBDokumente, true);
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}
