// The address window's commands on the current or the listed addresses:
// copy, move, delete the marked ones, the group windows and the marking
// wizard, the mail product's commands, browser, mail, reverse lookup,
// dialling from a phone field, pictures and the linked customers.

#include "addresses/adressenfrm.h"

#include "addresses/gruppenadrassifrm.h"
#include "addresses/kontaktfenster.h"
#include "base/exceptionname.h"
#include "base/format.h"
#include "base/sendmail.h"
#include "base/zdappexception.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "base/zdshellapi.h"
#include "base/zngraphics.h"
#include "db/prgdata.h"
#include "db/sqlgenerator.h"
#include "db/znobjectdataset.h"
#include "forms/filedokumenter.h"
#include "forms/moduleregistry.h"
#include "forms/positionsbefehle.h"
#include "forms/zndbedits.h"
#include "forms/znformrights.h"
#include "model/adressekopieren.h"
#include "model/adressen.h"
#include "model/aufgabenzuordobj.h"
#include "model/btobj_addresses.h"
#include "schema/btglobalsmod.h"
#include "schema/markobj.h"
#include "schema/miscdbmod.h"
#include "shell/btkvcommunicate.h"
#include "shell/loggeduser.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QUrl>

namespace {

// Indexed by AdrArt (0, 1, 2), like the captions, questions and rights below. Keep all of these
// arrays in the same order, or a command would ask one question and move the address to another
// kind.
const char *const kZielArten[3] = {"K", "L", "M"};
const char *const kVerschiebenCaption[3] = {"in &Kundenverwaltung", "in &Lieferantenverwaltung",
                                            "in &Mitarbeiterverwaltung"};
const char *const kVerschiebenFrage[3] = {"Soll die Adresse in die Kundenverwaltung verschoben werden?",
                                          "Soll die Adresse in die Lieferantenverwaltung verschoben werden?",
                                          "Soll die Adresse in die Mitarbeiterverwaltung verschoben werden?"};
// "Markierte Adressen löschen", "Gruppenzuordnung für alle ..." of customers, suppliers, staff.
constexpr int kRechtMarkierteLoeschen[3] = {4099, 8195, 12291};
constexpr int kRechtGruppenzuordnung[3] = {4114, 8207, 12300};

// Copy and move bracket their writes in one transaction of their own.
void OhneEigeneTransaktion(TZNDBObject &object, bool aus)
{
    // Switching back sets all three to true, whatever they were before. Kopieren and Verschieben
    // do it through a scope guard, so an exception cannot leave the window's address object
    // without its automatic handling.
    object.AutoTransaction = object.AutoLock = object.AutoRefresh = !aus;
}

// Same order as the edit fields in CreateBefehle, whose loop index picks both. The fax has to stay
// last, because that loop stops before giving index 3 a dial button.
const char *const kTelefonFelder[4] = {"TELEFON1", "TELEFON2", "TELEFON3", "FAX"};

// Where a web address may lead from an address card: a web page, nothing local.
QUrl InternetUrl(const QString &eingabe)
{
    const QString text = eingabe.trimmed();
    // Another scheme ("file:", "javascript:") is refused, not made a host name.
    static const QRegularExpression anderesSchema(QStringLiteral("^[A-Za-z][A-Za-z0-9+-]*:"));
    const bool schema = text.startsWith(QStringLiteral("http:"), Qt::CaseInsensitive)
                        || text.startsWith(QStringLiteral("https:"), Qt::CaseInsensitive);
    if (!schema && anderesSchema.match(text).hasMatch())
        return {};
    const QUrl url(schema ? text : QStringLiteral("http://") + text, QUrl::StrictMode);
    const QString s = url.scheme().toLower();
    // The prefix test above accepts "http:" without slashes, so the host is checked here:
    // "http:abc" parses but has no host and is refused.
    if (!url.isValid() || url.host().isEmpty() || (s != u"http" && s != u"https"))
        return {};
    return url;
}

} // namespace

// Builds an action owned by the window, with an object name by which it can be found. The handler
// is a member function pointer, called through RunReportingErrors so that its exceptions are dealt
// with there instead of escaping into Qt's signal delivery.
QAction *TfrmAdressen::BefehlAction(const char *name, const char *caption, void (TfrmAdressen::*handler)())
{
    auto *action = new QAction(QString::fromUtf8(caption), this);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
    return action;
}

// Needs FWerte, the card's edit fields and the actTB and actMen actions to exist already. The new
// actions are created first, because CreateMenus puts them into the menus; the buttons of the card
// follow last in ConnectBefehle.
void TfrmAdressen::CreateBefehle()
{
    actKopieren = BefehlAction("actKopieren", "K&opieren", &TfrmAdressen::Kopieren);
    actMarkierteLoeschen = BefehlAction("actMarkierteLoeschen", "alle markierten löschen", &TfrmAdressen::MarkierteLoeschen);
    actGruppenMarkieren =
        BefehlAction("actGruppenMarkieren", "markieren anhand Gruppenzuordnung", &TfrmAdressen::GruppenMarkieren);
    actGruppenzuordnung = BefehlAction("actGruppenzuordnung", "Gruppenzuordnung für aufgelistete Adressen",
                                       &TfrmAdressen::Gruppenzuordnung);
    actAufgabeErstellen = BefehlAction("actAufgabeErstellen", "Aufgabe erstellen", &TfrmAdressen::NeueAufgabe);
    actAufgabenMarkierte = BefehlAction("actAufgabenMarkierte", "Aufgaben erstellen (für markierte Adressen)",
                                        &TfrmAdressen::AufgabenMarkierte);
    actAufrufInKuvara = BefehlAction("actAufrufInKuvara", "Aufruf des angewählten Kunden in Kuvara",
                                     &TfrmAdressen::AufrufInKuvara);
    actAufrufInKuvara->setVisible(BrelvikPrg(BrelvikRowMail).Installed);
    actBrowser = BefehlAction("actBrowser", "Internetbrowser aufrufen", &TfrmAdressen::Browser);
    actBrowser->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    actMailSenden = BefehlAction("actMailSenden", "E-Mail senden...", &TfrmAdressen::MailSenden);
    actMailSenden->setToolTip(QStringLiteral("E-Mail an Adresse senden"));
    actBildEntfernen = BefehlAction("actBildEntfernen", "Bild entfernen", &TfrmAdressen::BildEntfernen);
    actBildLaden = new QAction(QStringLiteral("Bild laden..."), this);
    actBildLaden->setObjectName(QStringLiteral("actBildLaden"));
    connect(actBildLaden, &QAction::triggered, this, [this] {
        RunReportingErrors([this] {
            TzdOpenDialog dialog(this);
            dialog.Filter = QStringLiteral(
                "Alle (*.*)|*.gif;*.ani;*.pcx;*.*|JPEG-Grafikdatei (*.jpg)|*.jpg|JPEG-Grafikdatei (*.jpeg)|*.jpeg|"
                "Bitmaps (*.bmp)|*.bmp|Symbole (*.ico)|*.ico|Metadateien (*.wmf)|*.wmf|GIF-Grafikdatei (*.gif)|*.gif");
            // HatAdresse comes first, so without an address the file dialog does not even open.
            if (HatAdresse() && dialog.Execute())
                BildLaden(dialog.GetFileName());
        });
    });
    actVerknuepfteKunden =
        BefehlAction("actVerknuepfteKunden", "Verknüpfte Kunden", &TfrmAdressen::VerknuepfteKunden);
    // Visibility follows the module registry: a command whose target window class is not
    // registered stays hidden. The check is made once here, so the class must be registered before
    // the window is built.
    actVerknuepfteKunden->setVisible(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmMabKun")) != nullptr);
    actTBTelefon->setText(QStringLiteral("Telefonnummer wählen"));
    actSucheSeriennummer =
        BefehlAction("actSucheSeriennummer", "Suche Seriennummer", &TfrmAdressen::SucheSeriennummerAbfragen);
    actSucheSeriennummer->setVisible(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmSearchSernr")) != nullptr);
    actDokumenteLink = new QAction(QStringLiteral("mit Adresse verknüpfen"), this);
    actDokumenteLink->setObjectName(QStringLiteral("actDokumenteLink"));
    connect(actDokumenteLink, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { DokumenteImportieren(true); }); });
    actDokumenteImport = new QAction(QStringLiteral("zur Adresse importieren"), this);
    actDokumenteImport->setObjectName(QStringLiteral("actDokumenteImport"));
    connect(actDokumenteImport, &QAction::triggered, this,
            [this] { RunReportingErrors([this] { DokumenteImportieren(false); }); });
    connect(actMenMarkAll, &QAction::triggered, this, [this] { RunReportingErrors([this] { AlleMarkieren(true); }); });
    connect(actMenUnmarkAll, &QAction::triggered, this, [this] { RunReportingErrors([this] { AlleMarkieren(false); }); });
    actTBAufgaben->setToolTip(QStringLiteral("zugeordnete Aufgaben"));
    actTBAufgaben->setVisible(ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAdrAufgaben")) != nullptr);
    connect(actTBAufgaben, &QAction::triggered, this, [this] {
        // The Ctrl key is read in the capture, at the moment of the click, before the handler does
        // anything that might take time or open a window. With Ctrl held the command creates a new
        // task, otherwise it lists the existing ones.
        RunReportingErrors([this, neu = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier)] {
            Aufgaben(neu);
        });
    });
    for (int art = 0; art < 3; ++art) {
        actVerschieben[art] = new QAction(QString::fromUtf8(kVerschiebenCaption[art]), this);
        actVerschieben[art]->setObjectName(QStringLiteral("actVerschieben%1").arg(QLatin1String(kZielArten[art])));
        // The window's own kind is hidden as a target: the supplier window offers customers and
        // staff. Verschieben checks this again itself.
        actVerschieben[art]->setVisible(art != FWerte.AdrArt);
        connect(actVerschieben[art], &QAction::triggered, this,
                [this, art] { RunReportingErrors([this, art] { Verschieben(QLatin1String(kZielArten[art])); }); });
    }
    CreateMenus();
    TZNwwDBEdit *telefone[4] = {dbedtTelefon1, dbedtTelefon2, dbedtTelefon3, dbedtFax};
    for (int i = 0; i < 4; ++i) {
        actTelSuche[i] = telefone[i]->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                                 QLineEdit::TrailingPosition);
        actTelSuche[i]->setToolTip(QStringLiteral("Suche Tel.Nr. bei..."));
        connect(actTelSuche[i], &QAction::triggered, this, [this, i] {
            RunReportingErrors([this, i] {
                // The menu is built anew for each click, because it depends on the number in the
                // field at that moment; null means there is nothing to look up. exec returns after
                // the choice has been handled, and deleteLater then frees the menu, which would
                // otherwise live as long as the window.
                if (QMenu *menu = TelefonSucheMenu(QLatin1String(kTelefonFelder[i]))) {
                    menu->exec(QCursor::pos());
                    menu->deleteLater();
                }
            });
        });
        // The fax field gets the lookup icon but no dial button, so actWaehlen is filled for
        // indexes 0 to 2.
        if (i == 3)
            break;
        actWaehlen[i] = telefone[i]->addAction(style()->standardIcon(QStyle::SP_DialogYesButton),
                                                QLineEdit::TrailingPosition);
        actWaehlen[i]->setObjectName(QStringLiteral("actWaehlen%1").arg(i + 1));
        actWaehlen[i]->setToolTip(QStringLiteral("Telefonnummer wählen"));
        actWaehlen[i]->setVisible(ModuleRegistry().HasService(ServicePhoneDialDlg));
        connect(actWaehlen[i], &QAction::triggered, this, [this, i] {
            RunReportingErrors([this, i] {
                // The pending edit is posted before the field is read. If posting is refused,
                // nothing is dialled.
                if (HatAdresse() && PostPendingEdit())
                    TelefonWahl(FAdresse->FieldByName(QLatin1String(kTelefonFelder[i])).AsString());
            });
        });
    }
    ConnectBefehle();
}

// The window's menu: "Bearbeiten", "A&ktionen", "Drucken" and "E&xtras".
void TfrmAdressen::CreateMenus()
{
    actTBLupe->setText(QStringLiteral("Suchen"));
    QMenu *bearbeiten = AddMainMenuItem(QStringLiteral("Bearbeiten"), 20);
    // The menu holds the same QAction objects that are used elsewhere, not copies. Hiding or
    // disabling one, as CreateBefehle does for commands without a registered window, therefore
    // takes effect here too.
    bearbeiten->addActions({actTBNew, actTBChange, actTBPost, actKopieren, actTBDelete, actMarkierteLoeschen});
    QMenu *verschieben = bearbeiten->addMenu(QStringLiteral("Verschieben"));
    verschieben->setObjectName(QStringLiteral("mnuVerschieben"));
    for (QAction *action : actVerschieben)
        verschieben->addAction(action);
    bearbeiten->addSeparator();
    bearbeiten->addActions({actTBLupe, actSucheSeriennummer, actTBClpbdCopy});
    bearbeiten->addSeparator();
    bearbeiten->addActions({actMenMarkAll, actMenUnmarkAll, actGruppenMarkieren});
    bearbeiten->addSeparator();
    bearbeiten->addActions({actMenAuswahlliste, actAufrufInKuvara});
    QMenu *aktionen = AddMainMenuItem(QStringLiteral("A&ktionen"), 40);
    aktionen->addActions({actAufgabeErstellen, actAufgabenMarkierte, actTBAufgaben, actTBNeuerKontakt, actTBTelefon});
    QMenu *dokumente = aktionen->addMenu(QStringLiteral("Dokumente"));
    dokumente->setObjectName(QStringLiteral("mnuDokumente"));
    dokumente->addActions({actDokumenteLink, actDokumenteImport});
    // The toolbar's "Dokumente" (Shift+Ctrl+D) under its menu caption.
    QAction *aufrufen = dokumente->addAction(QStringLiteral("Dokumente aufrufen"), actTBDokumente, &QAction::trigger);
    aufrufen->setObjectName(QStringLiteral("actDokumenteAufrufen"));
    aktionen->addActions({actGruppenzuordnung, actBrowser, actMailSenden});
    // The picture page may be absent, in which case tsBild is null. Both picture actions still
    // exist then, but they are not in the menu.
    if (tsBild)
        aktionen->addActions({actBildLaden, actBildEntfernen});
    QMenu *drucken = AddMainMenuItem(QStringLiteral("Drucken"), 45);
    drucken->addActions({actPrtEtikett, actPrtEtiketten, actPrtListe});
    QMenu *extras = AddMainMenuItem(QStringLiteral("E&xtras"), 50);
    extras->addActions({actUmsatzfelderLeeren, actVerknuepfteKunden});
}

void TfrmAdressen::ConnectBefehle()
{
    // The "..." buttons of the card, each while its window is part of the program.
    const auto registriert = [](const char *klasse) {
        return ModuleRegistry().FindWindowClass(QLatin1String(klasse)) != nullptr;
    };
    // Shows or hides one button and connects its click to a member function, with errors reported
    // as in BefehlAction. The lambda copies the function pointer, so it stays valid after this
    // method returns.
    const auto knopf = [this](QToolButton *button, bool sichtbar, void (TfrmAdressen::*befehl)()) {
        button->setVisible(sichtbar);
        connect(button, &QToolButton::clicked, this, [this, befehl] { RunReportingErrors([this, befehl] { (this->*befehl)(); }); });
    };
    knopf(btnGruppe, registriert("TfrmAdrGruppen"), &TfrmAdressen::AdrGruppen);
    knopf(btnLand, registriert("TfrmLaender"), &TfrmAdressen::LandWaehlen);
    knopf(btnAnsprechVorname, registriert("TfrmAnsprech"), &TfrmAdressen::AnsprechWaehlen);
    knopf(btnAnsprechName, registriert("TfrmAnsprech"), &TfrmAdressen::AnsprechWaehlen);
    // Mail and browser need no window class, so these buttons stay visible; their handlers return
    // quietly when the field is empty.
    knopf(btnEMail, true, &TfrmAdressen::MailSenden);
    knopf(btnInternet, true, &TfrmAdressen::Browser);
    connect(actTBNeuerTermin, &QAction::triggered, this, [this] { RunReportingErrors([this] { NeuerTermin(); }); });
    connect(actTBNeueAufgabe, &QAction::triggered, this, [this] { RunReportingErrors([this] { NeueAufgabe(); }); });
    // The label can be missing on some cards. It has no clicked signal, so the window installs
    // itself as event filter to see the mouse events.
    if (lblVorlageAm) {
        lblVorlageAm->setCursor(Qt::PointingHandCursor);
        lblVorlageAm->installEventFilter(this);
    }
}

// ---- copy, move, delete ---------------------------------------------------------------------------------

void TfrmAdressen::Kopieren()
{
    // An edit still open is posted first, so that the copy starts from the stored record; if that
    // is refused, the command ends before any question.
    if (!HatAdresse() || !PostPendingEdit())
        return;
    // Key and number are taken while the object still stands on the source. The price question
    // further down uses this captured number and so names the source address, wherever the object
    // stands by then.
    const qint64 quelle = FAdresse->Get_LFDNR();
    const QString nr = FAdresse->Get_NR().trimmed();
    if (MsgBoxKeepingData(this, Format(QStringLiteral("Soll die Adresse %s wirklich kopiert werden?"), nr),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    OhneEigeneTransaktion(*FAdresse, true);
    // Declared directly after switching off, so the normal behaviour comes back on each way out,
    // including an exception from AdresseKopieren.
    const auto wieder = qScopeGuard([this] { OhneEigeneTransaktion(*FAdresse, false); });
    // The price question is passed as a callback: AdresseKopieren decides whether it has to be
    // asked, and a Yes returns true to take the prices along.
    AdresseKopieren(*FAdresse, quelle, *FNrGenerator, [this, nr] {
        return MsgBoxKeepingData(this,
                                 Format(QStringLiteral("Die Adresse %s enthält individuelle Artikelpreise.\r\nSollen "
                                                       "diese Preise ebenfalls übernommen werden?"),
                                        nr),
                                 MB_YESNO | MB_ICONQUESTION, mrNo)
               == mrYes;
    });
    pgcMain->setCurrentWidget(tsKartei);
    DoPrintData();
}

void TfrmAdressen::Verschieben(const QString &art)
{
    // Turns the kind letter into the index of the arrays above; an unknown letter gives -1 and is
    // dropped by the next test. The comparison is exact, so a lower-case "k" is not accepted.
    const int ziel = art == u"K" ? 0 : art == u"L" ? 1 : art == u"M" ? 2 : -1;
    if (!HatAdresse() || ziel < 0 || ziel == FWerte.AdrArt)
        return;
    if (MsgBoxKeepingData(this, QString::fromUtf8(kVerschiebenFrage[ziel]), MB_YESNO | MB_ICONQUESTION, mrNo) != mrYes)
        return;
    // Numbers run separately per kind, so the target kind's generator is needed here, not the
    // window's own FNrGenerator. It is prepared before the object's automatic transactions are
    // switched off.
    TSQLGenerator generator(&FAdresse->ZNDBProvider(), AdressenNrGenerator(art));
    generator.PrepareGenerator();
    OhneEigeneTransaktion(*FAdresse, true);
    const auto wieder = qScopeGuard([this] { OhneEigeneTransaktion(*FAdresse, false); });
    AdresseVerschieben(*FAdresse, art, generator);
    // It no longer belongs to this window's kind.
    FAdresse->KickOut();
    DoPrintData();
}

void TfrmAdressen::MarkierteLoeschen()
{
    // The right is checked before the questions. The two confirmations are joined with ||, so a No
    // to the first one skips the second, and nothing has been touched up to that point.
    if (!FormPasswordOK(kRechtMarkierteLoeschen[FWerte.AdrArt]))
        return;
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Sollen von den aufgelisteten Adressen jetzt wirklich alle Adressen gelöscht "
                                         "werden, die markiert sind?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
            != mrYes
        || MsgBoxKeepingData(this,
                             QStringLiteral("Sind Sie wirklich sicher, dass Sie ALLE markierten Adressen löschen möchten?"),
                             MB_YESNO | MB_ICONQUESTION, mrNo)
               != mrYes)
        return;
    const qint64 vorher = GetAdressenLfdnr();
    int geloescht = 0, verweigert = 0;
    // The right for linked customers is asked once: 0 not yet, 1 granted, -1 refused.
    int verknuepftRecht = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FAdresse->DisableControls();
    // Runs on each way out, also after break or an exception. The marks are reopened and the old
    // record is looked up while the controls are still disabled, so the display does not follow
    // these steps; DoPrintData then shows the final state. The previous address may itself have
    // been deleted by then.
    const auto ende = qScopeGuard([this, vorher] {
        FMark->Open();
        if (vorher != 0)
            FAdresse->FindLfdnr(vorher);
        FAdresse->EnableControls();
        QApplication::restoreOverrideCursor();
        DoPrintData();
    });
    FAdresse->First();
    // Next is called just for rows that stay. After a successful Delete the dataset already stands
    // on the following row, and another Next would skip it. With A, B and C listed and A and C
    // marked: A is deleted, B is passed with Next, C is deleted, and the loop ends with a count of
    // 2.
    while (!FAdresse->Eof()) {
        if (!FMark->isMark(FAdresse->Get_LFDNR())) {
            FAdresse->Next();
            continue;
        }
        bool rechtNoetig = false;
        // LoeschFrage returns the question to ask, and its wording is the signal: the plain
        // question means an address without links, any other text a linked one. The literal must
        // match the text in LoeschFrage exactly, or unlinked addresses would be treated as linked.
        const bool verknuepft = FRegeln->LoeschFrage(rechtNoetig) != QStringLiteral("Wollen Sie diese Adresse wirklich löschen?");
        // The password check appears at the first address that needs it, not at the start, so a
        // run without such addresses does not ask. A refusal is remembered as -1: further
        // addresses of this sort are skipped and counted, while the remaining marked ones are
        // still deleted.
        if (verknuepft && rechtNoetig && verknuepftRecht == 0)
            verknuepftRecht = FormPasswordOK(4113) ? 1 : -1;
        if (verknuepft && rechtNoetig && verknuepftRecht < 0) {
            ++verweigert;
            FAdresse->Next();
            continue;
        }
        try {
            FAdresse->Delete();
            ++geloescht;
        } catch (const EAdresseHatBuchungen &) {
            // Existing bookings are an expected reason to keep an address, so it is counted and
            // passed without interrupting the run.
            ++verweigert;
            FAdresse->Next();
        } catch (const std::exception &e) {
            // Other errors are left to the user. No ends the loop, and the addresses deleted so
            // far stay deleted and are reported. An address that failed this way appears in
            // neither count.
            if (MsgBoxKeepingData(this,
                                  Format(QStringLiteral("Beim Löschen ist ein Fehler aufgetreten:\r\n%s: %s\r\nSoll das "
                                                        "Löschen fortgeführt werden?"),
                                         ExceptionClassName(e), ExceptionText(e)),
                                  MB_YESNO | MB_ICONQUESTION, mrNo)
                != mrYes)
                break;
            // A failed delete may leave the dataset outside browse state, so that is cancelled
            // before moving. The Next after it is essential, since the loop would otherwise meet
            // the same failing row again.
            if (FAdresse->State() != TDataSetState::dsBrowse)
                FAdresse->Cancel();
            FAdresse->Next();
        }
    }
    QString text = Format(QStringLiteral("Es wurden %s Adressen gelöscht."), FormatNumber(geloescht, 0, true));
    // One count covers both reasons for keeping an address: bookings, and a refused right for
    // linked ones. The sentence is left out when it is zero.
    if (verweigert > 0)
        text += Format(QStringLiteral("\r\n%s markierte Adressen wurden nicht gelöscht, da sie mit Aufträgen oder "
                                      "offenen Posten verknüpft sind."),
                       FormatNumber(verweigert, 0, true));
    MsgBox(this, text, MB_OK | MB_ICONINFORMATION);
}

// ---- marks --------------------------------------------------------------------------------------------

void TfrmAdressen::AlleMarkieren(bool markieren)
{
    // The question names the kind of the window's list.
    const QString art = FAdresse->Get_FltArt().trimmed().toUpper();
    // The letter comes from the list's filter, not from FWerte; anything other than "L" or "M",
    // including an empty filter, is worded as customers.
    const QString wer = art == u"L" ? QStringLiteral("Lieferanten")
                        : art == u"M" ? QStringLiteral("Mitarbeiter")
                                      : QStringLiteral("Kunden");
    MarkAllRows(*FMark, markieren,
                Format(QStringLiteral("Sollen jetzt bei allen sichtbaren %s die Markierungen %s werden?"),
                       {wer, markieren ? QStringLiteral("gesetzt") : QStringLiteral("entfernt")}));
}

// ---- groups ------------------------------------------------------------------------------------------

void TfrmAdressen::AdrGruppen()
{
    if (HatAdresse())
        OeffneFenster(QStringLiteral("TfrmAdrGruppen"), this, GetAdressenLfdnr());
}

// The country list in selection mode, on the address's country; the pick
// arrives in RcvAuswahl.
void TfrmAdressen::LandWaehlen()
{
    if (!HatAdresse() || !PostPendingEdit())
        return;
    // An unknown or empty country code finds no entry, and the list is then opened with key 0
    // instead of a country.
    const TBTGLaenderItem *land = BTGLaender().FindKuerzel(FAdresse->Get_LAND());
    if (TfrmZNBaseMDI *laender = OeffneFenster(QStringLiteral("TfrmLaender"), this, land ? land->LFDNR : 0))
        laender->Auswahl(this);
}

// The address's contact persons in selection mode; the pick arrives in RcvAuswahl.
void TfrmAdressen::AnsprechWaehlen()
{
    // Kinds whose APRecht is 0 skip the password check. The check stands before PostPendingEdit,
    // so a refusal leaves an edit in progress untouched.
    if (!HatAdresse() || (FWerte.APRecht != 0 && !FormPasswordOK(FWerte.APRecht)) || !PostPendingEdit())
        return;
    if (TfrmZNBaseMDI *ansprech = OeffneFenster(QStringLiteral("TfrmAnsprech"), this, GetAdressenLfdnr()))
        ansprech->Auswahl(this);
}

void TfrmAdressen::Gruppenzuordnung()
{
    // The class is looked up first, so no password is asked for a window that cannot open. Unlike
    // most windows here, this one receives the address object itself instead of a key, because it
    // works on the listed addresses and not on a single one.
    const TFormClass *cls = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmAdrGruppenzuordnung"));
    if (!cls || !HatAdresse() || !FormPasswordOK(kRechtGruppenzuordnung[FWerte.AdrArt]) || !PostPendingEdit())
        return;
    GetMDIDialog(*cls, this, FAdresse, 0, nullptr, nullptr, nullptr, 0);
}

void TfrmAdressen::GruppenMarkieren()
{
    // The assistant opens without an address key and is given this window's filter, so both refer
    // to the same list. The cast yields null if no such window was opened, and then nothing is
    // copied.
    if (auto *assistent = qobject_cast<TfrmGruppenAdrAssi *>(OeffneFenster(QStringLiteral("TfrmGruppenAdrAssi"), this, 0)))
        assistent->CopyAdressenFilter(*FAdresse);
}

// ---- tasks, serial numbers, documents -------------------------------------------------------------------

void TfrmAdressen::Aufgaben(bool neu)
{
    if (!HatAdresse() || !PostPendingEdit())
        return;
    // This branch stands before the table check on purpose: a new task is handed to Kuvara, which
    // keeps the calendar itself, so the tables need not exist yet.
    if (neu) {
        SendeAnKuvara(bcNewTaskByAdr, GetAdressenLfdnr());
        return;
    }
    // Tasks and appointments live in the calendar tables that Kuvara adds
    // to a company it works with; without them there is nothing to list.
    if (!TAufgabenZuord::ExistsTable()) {
        MsgBox(this,
               QStringLiteral("Aufgaben und Termine werden im Kalender von Kuvara geführt. Diese Firma hat noch "
                              "keinen Kalender: Kuvara legt ihn an, sobald es mit dieser Firma arbeitet."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    OeffneFenster(QStringLiteral("TfrmAdrAufgaben"), this, GetAdressenLfdnr());
}

void TfrmAdressen::SucheSeriennummerAbfragen()
{
    // Works without a current address, since the search is not tied to one. An address being
    // edited must still be posted first, and a refusal ends the command.
    if (HatAdresse() && !PostPendingEdit())
        return;
    SucheSeriennummer(this);
}

void TfrmAdressen::DokumenteImportieren(bool alsVerknuepfung)
{
    if (HatAdresse() && PostPendingEdit())
        FileDokumenterSimpleImport(FAdresse, alsVerknuepfung);
}

// ---- mail product --------------------------------------------------------------------------------------

void TfrmAdressen::AufgabenMarkierte()
{
    // Sends the logged-in user's ID instead of an address key, as the command concerns a list; it
    // therefore does not depend on the current address.
    SendeAnKuvara(bcNewTaskByAdrList, LoggedUser().Get_ID());
}

void TfrmAdressen::NeuerTermin()
{
    if (HatAdresse() && PostPendingEdit())
        SendeAnKuvara(bcNewAppmntByAdr, GetAdressenLfdnr());
}

void TfrmAdressen::AufrufInKuvara()
{
    // Ordered by AdrArt: customers, suppliers, staff.
    const int befehle[3] = {bcOpenCust, bcOpenDist, bcOpenEmp};
    if (HatAdresse() && PostPendingEdit())
        SendeAnKuvara(befehle[FWerte.AdrArt], GetAdressenLfdnr());
}

void TfrmAdressen::VorlageAmKlick()
{
    if (!HatAdresse() || !PostPendingEdit())
        return;
    const QDateTime vorlage = FAdresse->Get_VORLAGEAM();
    // Tries to open the one task behind the date shown on the card. Without a valid date or
    // without the calendar tables the search is skipped, and Kuvara shows the tasks of the address
    // instead.
    if (vorlage.isValid() && TAufgabenZuord::ExistsTable()) {
        TZNObjHandle<TAufgabenZuord> links = TAufgabenZuord::GetObjHandle();
        links->Set_FltZielLfdnr(GetAdressenLfdnr());
        links->Set_FltZielTyp(10);
        links->Open();
        // The start must equal the date exactly, and the first match wins. With a card time of
        // 09:00 and tasks at 08:00 and 09:00, the second is opened; if it started at 09:01, none
        // would match and the task list would open.
        for (links->First(); !links->Eof(); links->Next())
            if (links->Get_EDSTARTDATETIME() == vorlage) {
                SendeAnKuvara(bcEditTask, links->Get_EDLFDNR());
                return;
            }
    }
    SendeAnKuvara(bcOpenAdrTasks, GetAdressenLfdnr());
}

// ---- browser, mail, lookup, pictures ----------------------------------------------------------------

void TfrmAdressen::Browser()
{
    if (!HatAdresse() || FAdresse->Get_INTERNET().trimmed().isEmpty())
        return;
    const QUrl url = InternetUrl(FAdresse->Get_INTERNET());
    // ShellExecute reports success with values above 32. A refused address gets 31, so it ends in
    // the same message as a browser that failed to start.
    const int code = url.isEmpty() ? 31 : ShellExecUrl(url);
    if (code > 32)
        return;
    MsgBox(this,
           Format(QStringLiteral("Beim Starten des Browsers ist ein Fehler aufgetreten:\r\n%s.%s"),
                  QStringLiteral("EzdShellExecError"),
                  Format(QStringLiteral("Die Internetadresse \"%s\" kann nicht geöffnet werden."),
                         FAdresse->Get_INTERNET().trimmed())),
           MB_OK | MB_ICONSTOP);
}

void TfrmAdressen::MailSenden()
{
    if (HatAdresse() && !FAdresse->Get_EMAIL().trimmed().isEmpty())
        SendMail(FAdresse->Get_EMAIL().trimmed());
}

QMenu *TfrmAdressen::TelefonSucheMenu(const QString &feld)
{
    // A field without digits gives null instead of a menu, which callers must check. The menu is
    // parented to the window, but the caller should release it after use, as CreateBefehle does.
    if (!HatAdresse() || TelefonNumbersonly(FAdresse->FieldByName(feld).AsString()).isEmpty())
        return nullptr;
    auto *menu = new QMenu(this);
    const char *dienste[TelInversDienstCount] = {"das Örtliche", "KlickTel", "Google"};
    // The position in the name array is also the service number given to TelInversSuche, so the
    // names must stay in the order that function expects. A new service needs its name added here,
    // or its entry would be a null pointer.
    for (int dienst = 0; dienst < TelInversDienstCount; ++dienst)
        connect(menu->addAction(QString::fromUtf8(dienste[dienst])), &QAction::triggered, this,
                [this, feld, dienst] { RunReportingErrors([this, feld, dienst] { TelefonSuche(feld, dienst); }); });
    return menu;
}

void TfrmAdressen::TelefonSuche(const QString &feld, int dienst)
{
    // The menu entry carries the field name and not the number, so the number is read when the
    // entry is chosen.
    if (HatAdresse())
        TelInversSuche(FAdresse->FieldByName(feld).AsString(), dienst);
}

bool TfrmAdressen::BildLaden(const QString &datei)
{
    if (!HatAdresse())
        return false;
    QFile file(datei);
    // The format is checked first, and the file is opened just if that succeeds. A file that
    // cannot be read gives the same message as an unknown format, and in both cases the record has
    // not been put into edit mode.
    if (!IsValidPictureFile(datei) || !file.open(QIODevice::ReadOnly)) {
        MsgBox(this, Format(QStringLiteral("Das Grafikformat von %s wird nicht unterstützt."), datei),
               MB_OK | MB_ICONWARNING);
        return false;
    }
    // The file's bytes go into the field unchanged, without conversion. This method does not post:
    // the new picture is part of the open edit, and true means it was set, not that it was stored.
    FAdresse->Edit();
    FAdresse->Set_BILD(file.readAll());
    DoPrintData();
    return true;
}

void TfrmAdressen::BildEntfernen()
{
    if (!HatAdresse()
        || MsgBoxKeepingData(this, QStringLiteral("Möchten Sie das Bild wirklich entfernen?"), MB_YESNO | MB_ICONQUESTION,
                             mrNo)
               != mrYes)
        return;
    FAdresse->Edit();
    // Clear sets the field to NULL, which is different from storing an empty picture. As in
    // BildLaden, posting is left to the normal course of the edit.
    FAdresse->FieldByName(QStringLiteral("BILD")).Clear();
    DoPrintData();
}

void TfrmAdressen::VerknuepfteKunden()
{
    if (!HatAdresse() || !PostPendingEdit())
        return;
    // Suppliers and staff open the window on their own key. A customer has no such list of its
    // own, so the path goes through its representative: for a customer whose VERTRETERLFDNR is 42,
    // the window opens on address 42.
    if (FWerte.AdrArt != 0) {
        OeffneFenster(QStringLiteral("TfrmMabKun"), this, GetAdressenLfdnr());
        return;
    }
    const qint64 vertreter = FAdresse->Get_VERTRETERLFDNR();
    if (vertreter == 0) {
        MsgBox(this,
               QStringLiteral("Es kann keine Kundenverknüpfung des Vertreters angezeigt werden, da diesem Kunde kein "
                              "Vertreter zugeordnet ist."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The reference may point to any address, so its kind is checked before the window opens;
    // trimming and upper case make "m " count as "M" too.
    if (ArtFromAdressenByLfdnr(vertreter).trimmed().toUpper() != u"M") {
        MsgBox(this,
               QStringLiteral("Es kann keine Kundenverknüpfung des Vertreters angezeigt werden, da die zugeordnete "
                              "Adresse kein Vertreterdatensatz ist."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    OeffneFenster(QStringLiteral("TfrmMabKun"), this, vertreter);
}
