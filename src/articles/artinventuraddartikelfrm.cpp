/*
 * Builds a dialog of two stacked pages, collects the filter on them and hands it as one
 * TInventurUebernahme to InventurArtikelUebernehmen. StartCreate makes the pages and buttons,
 * PrepareMDIDialog takes over the caller and its reference date, and Seite decides which buttons
 * show. Weiter does not leave page one without a valid reference date, and Ausfuehren tests it
 * again. After the takeover the inventory window is told the date through UebernahmeFertig and the
 * dialog closes. The group can be typed or picked in another window, whose choice arrives in
 * RcvAuswahl.
 */
#include "articles/artinventuraddartikelfrm.h"

#include "articles/artinventurfrm.h"
#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "controls/zddateedit.h"
#include "db/field.h"
#include "db/zndbobject.h"
#include "forms/moduleregistry.h"
#include "model/inventurobj.h"
#include "posting/inventuruebernahme.h"
#include "schema/btglobalsmod.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QLabel *AddArtikelHinweis(QWidget *parent, const char *text)
{
    auto *hinweis = new QLabel(QString::fromUtf8(text), parent);
    hinweis->setWordWrap(true);
    return hinweis;
}

QLineEdit *AddArtikelFeld(QWidget *parent, const char *name)
{
    auto *feld = new QLineEdit(parent);
    feld->setObjectName(QLatin1String(name));
    return feld;
}

// A date box of the program: what is typed reads as every date does, a day
// that does not exist is refused at the box.
TzdDateEdit *AddArtikelDatum(QWidget *parent, const char *name)
{
    auto *feld = new TzdDateEdit(parent);
    feld->setObjectName(QLatin1String(name));
    // The box must be able to stay empty: the count date may be left open, and an empty reference
    // date is caught in Weiter.
    feld->LeerErlauben();
    return feld;
}

} // namespace

void TfrmArtInventurAddArtikel::StartCreate()
{
    TfrmZNBaseMDI::StartCreate();
    setObjectName(QStringLiteral("frmArtInventurAddArtikel"));
    setWindowTitle(QStringLiteral("Artikel übernehmen"));
    SavePosition = false;
    SaveGrid = false;
    pgcSeiten = new QStackedWidget(this);
    // The order of these two calls fixes the page numbers: SeiteStichtag is 0 and SeiteFilter is
    // 1. Seite, Weiter, Zurueck and Ausfuehren rely on them.
    pgcSeiten->addWidget(SeiteStichtag());
    pgcSeiten->addWidget(SeiteFilter());
    // The handler comes as a member pointer and is copied into the lambda, since the click happens
    // long after this function has returned.
    const auto knopf = [this](const char *name, const char *caption, void (TfrmArtInventurAddArtikel::*handler)()) {
        auto *b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
        return b;
    };
    btnZurueck = knopf("btnZurueck", "&Zurück", &TfrmArtInventurAddArtikel::Zurueck);
    btnWeiter = knopf("btnWeiter", "&Weiter", &TfrmArtInventurAddArtikel::Weiter);
    btnAusfuehren = knopf("btnAusfuehren", "&Ausführen", &TfrmArtInventurAddArtikel::Ausfuehren);
    btnSchliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    btnSchliessen->setObjectName(QStringLiteral("btnSchliessen"));
    connect(btnSchliessen, &QPushButton::clicked, this, &QWidget::close);
    auto *hilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    connect(hilfe, &QPushButton::clicked, actTBHelp, &QAction::trigger);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton *b : {btnZurueck, btnWeiter, btnAusfuehren, btnSchliessen, hilfe})
        knoepfe->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcSeiten, 1);
    layout->addLayout(knoepfe);
    // Seite shows and hides three of the buttons, so it can run only once they exist.
    Seite(0);
    resize(480, 340);
}

QWidget *TfrmArtInventurAddArtikel::SeiteStichtag()
{
    auto *seite = new QWidget(this);
    edtStichtag = AddArtikelDatum(seite, "edtStichtag");
    edtZaehldatum = AddArtikelDatum(seite, "edtZaehldatum");
    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(new QLabel(QStringLiteral("Bitte den Inventur-Stichtag angeben:"), seite));
    layout->addWidget(edtStichtag);
    layout->addWidget(AddArtikelHinweis(seite, "Der Stichtag bestimmt, für welches Datum die Inventurmengen ermittelt "
                                               "werden sollen.\rFalls der Stichtag vor dem Zähldatum liegt, werden die "
                                               "Inventurmengen für den Stichtag automatisch berechnet."));
    layout->addWidget(new QLabel(QStringLiteral("Bitte das Zähldatum angeben:"), seite));
    layout->addWidget(edtZaehldatum);
    layout->addWidget(AddArtikelHinweis(seite, "Tragen Sie hier ein, an welchem Datum die Mengen ermittelt werden.\rSie "
                                               "können das Datum auch zunächst leer lassen und erst später bei der "
                                               "jeweiligen Inventurbuchung eintragen."));
    layout->addStretch();
    return seite;
}

QWidget *TfrmArtInventurAddArtikel::SeiteFilter()
{
    auto *seite = new QWidget(this);
    edtArtikelnr = AddArtikelFeld(seite, "edtArtikelnr");
    edtGruppe = AddArtikelFeld(seite, "edtGruppe");
    btnGruppe = new QPushButton(QStringLiteral("..."), seite);
    btnGruppe->setObjectName(QStringLiteral("btnGruppe"));
    connect(btnGruppe, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { GruppeWaehlen(); }); });
    cbxLager = new QComboBox(seite);
    cbxLager->setObjectName(QStringLiteral("cbxLager"));
    // The LFDNR of the store travels as item data and is read back in Ausfuehren; 0 means no
    // restriction to one store.
    cbxLager->addItem(QStringLiteral("- (Alle)"), qint64(0));
    // Without the global lists the box offers "- (Alle)" only.
    if (BTGlobalsExist()) {
        TBTGLager &lager = BTGLager();
        for (int i = 0; i < lager.count(); ++i)
            cbxLager->addItem(lager.Get_Items(i)->LAGER, lager.Get_Items(i)->LFDNR);
    }
    cbxMarkierung = new QComboBox(seite);
    cbxMarkierung->setObjectName(QStringLiteral("cbxMarkierung"));
    cbxMarkierung->addItem(QStringLiteral("markiert+unmarkiert"), 0);
    cbxMarkierung->addItem(QStringLiteral("markiert"), 1);
    cbxMarkierung->addItem(QStringLiteral("unmarkiert"), 2);
    chkBestand = new QCheckBox(QStringLiteral("aktuellen Artikelbestand im gewählten Lager"), seite);
    chkBestand->setObjectName(QStringLiteral("chkBestand"));
    chkNull = new QCheckBox(QStringLiteral("Bestand auf 0 setzen"), seite);
    chkNull->setObjectName(QStringLiteral("chkNull"));
    // The count starts at one of the two, never at both.
    connect(chkBestand, &QCheckBox::toggled, this, [this](bool an) { if (an) chkNull->setChecked(false); });
    // Unchecking sends toggled with false, which both handlers ignore, so the two boxes do not
    // switch each other in a circle. Both may be off together.
    connect(chkNull, &QCheckBox::toggled, this, [this](bool an) { if (an) chkBestand->setChecked(false); });
    auto *felder = new QGridLayout;
    felder->addWidget(new QLabel(QStringLiteral("Artikelnr."), seite), 0, 0);
    felder->addWidget(edtArtikelnr, 0, 1);
    felder->addWidget(new QLabel(QStringLiteral("für Lager"), seite), 1, 0);
    felder->addWidget(cbxLager, 1, 1);
    felder->addWidget(new QLabel(QStringLiteral("Gruppe"), seite), 2, 0);
    felder->addWidget(edtGruppe, 2, 1);
    felder->addWidget(btnGruppe, 2, 2);
    felder->addWidget(new QLabel(QStringLiteral("Markierung"), seite), 3, 0);
    felder->addWidget(cbxMarkierung, 3, 1);
    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(AddArtikelHinweis(seite, "Bitte geben Sie an, welche Artikel Sie in die Inventurliste aufnehmen "
                                               "möchten\rLassen Sie die Eingabefelder leer, wenn alle Artikel übernommen "
                                               "werden sollen.\rEs werden nur Artikel eingelesen, bei denen \"Bestand "
                                               "führen\" aktiviert ist."));
    layout->addLayout(felder);
    layout->addWidget(new QLabel(QStringLiteral("bei \"Bestand (Inventur)\" folgenden Wert übernehmen/anzeigen:"), seite));
    layout->addWidget(chkBestand);
    layout->addWidget(chkNull);
    layout->addStretch();
    return seite;
}

// Needs the boxes made in StartCreate, because SetStichtag writes into edtStichtag.
void TfrmArtInventurAddArtikel::PrepareMDIDialog(TfrmZNBase *caller, TZNDBObject *activeObj, TfraGridBase *gridFrame,
                                                 TZNDBObject *masterObj, TfraGridBase *masterGridFrame,
                                                 quint8 dialogMode)
{
    TfrmZNBaseMDI::PrepareMDIDialog(caller, activeObj, gridFrame, masterObj, masterGridFrame, dialogMode);
    // A caller of another kind leaves FFenster null. The reference date is then not preset here,
    // and no window is told at the end.
    FFenster = qobject_cast<TfrmArtInventur *>(caller);
    if (FFenster)
        SetStichtag(FFenster->Stichtag());
}

void TfrmArtInventurAddArtikel::SetStichtag(const QDateTime &stichtag)
{
    edtStichtag->SetDatum(stichtag.date());
}

// Gives midnight at the start of the chosen day, or an invalid QDateTime for an empty box. Callers
// either test isValid or pass the empty value on.
QDateTime TfrmArtInventurAddArtikel::Datum(const TzdDateEdit *edit)
{
    const QDate datum = edit->Datum();
    return datum.isValid() ? QDateTime(datum, QTime(0, 0)) : QDateTime();
}

// Page 0 offers "&Weiter", page 1 "&Zurück" and "&Ausführen"; the buttons for closing and help are
// not touched and stay on both.
void TfrmArtInventurAddArtikel::Seite(int seite)
{
    pgcSeiten->setCurrentIndex(seite);
    btnWeiter->setVisible(seite == 0);
    btnZurueck->setVisible(seite == 1);
    btnAusfuehren->setVisible(seite == 1);
}

void TfrmArtInventurAddArtikel::Weiter()
{
    // The page changes only with a valid date; otherwise the focus goes back to the box that has
    // to be filled.
    if (!Datum(edtStichtag).isValid()) {
        MsgError(QStringLiteral("Bitte ein gültigen Stichtag angegeben."));
        edtStichtag->setFocus();
        return;
    }
    Seite(1);
}

void TfrmArtInventurAddArtikel::Zurueck()
{
    Seite(0);
}

// The group window is looked up by its registered class name, so this unit need not know its type.
// If the class is not registered or no window comes back, the click does nothing; otherwise the
// choice arrives later in RcvAuswahl.
void TfrmArtInventurAddArtikel::GruppeWaehlen()
{
    const TFormClass *gruppen = ModuleRegistry().FindWindowClass(QStringLiteral("TfrmArtgrup"));
    if (TfrmZNBaseMDI *fenster = gruppen ? GetMDIForm(*gruppen, this, 0, 0, false) : nullptr)
        fenster->Auswahl(this);
}

void TfrmArtInventurAddArtikel::RcvAuswahl(TfrmZNBaseMDI *sender, TZNDBObject *chosen)
{
    TfrmZNBaseMDI::RcvAuswahl(sender, chosen);
    // A choice without a current record leaves the typed group as it is.
    if (chosen && chosen->ExistsDS())
        edtGruppe->setText(chosen->FieldByName(QStringLiteral("GRUPPE")).AsString());
}

void TfrmArtInventurAddArtikel::Ausfuehren()
{
    // The rows are added to the master object, which must be a stock-taking list. With another
    // object, or none, the method ends without a message.
    auto *liste = dynamic_cast<TCustomInventur *>(MasterZNDBObj);
    if (!liste)
        return;
    TInventurUebernahme auftrag;
    auftrag.Stichtag = Datum(edtStichtag);
    // Back on page 0, Weiter fails on the same test and so shows the message and sets the focus.
    // It is called for that effect and does not change the page here.
    if (!auftrag.Stichtag.isValid()) {
        Seite(0);
        Weiter();
        return;
    }
    // An empty count date goes on as an invalid QDateTime, which is allowed here, unlike for the
    // reference date.
    auftrag.Zaehldatum = Datum(edtZaehldatum);
    auftrag.Artikelnr = edtArtikelnr->text();
    // Blanks around the group are cut, while the article number is passed exactly as typed.
    auftrag.Gruppe = edtGruppe->text().trimmed();
    auftrag.LagerLfdnr = cbxLager->currentData().toLongLong();
    // The item data set in SeiteFilter: 0 takes marked and unmarked articles, 1 the marked, 2 the
    // unmarked ones.
    auftrag.Markierung = cbxMarkierung->currentData().toInt();
    // At most one of these two is true, because checking one box clears the other.
    auftrag.BestandUebernehmen = chkBestand->isChecked();
    auftrag.BestandNull = chkNull->isChecked();
    const int neu = InventurArtikelUebernehmen(auftrag, *liste);
    MsgBox(this, InventurUebernahmeMeldung(neu), MB_OK | MB_ICONINFORMATION);
    // FFenster is a QPointer and turns null if the inventory window is destroyed in the meantime.
    // The date goes along because the user may have changed it on page one, and the window must
    // show the list that was filled.
    if (FFenster)
        FFenster->UebernahmeFertig(auftrag.Stichtag);
    close();
}
