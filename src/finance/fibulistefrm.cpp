/*
 * Builds and drives a list window over one database object: a grid with the user's marks on its
 * lines and two read-only memos showing texts of the current line. Setup has to run first, because
 * PrintData and NeuLaden use the memos and the marks without a null check. From then on the grid,
 * the marks and the field reads all work on the object held in ActiveZNDBObj. HatZeile guards the
 * reads of the current line, and StartDestroy undoes the link between grid and marks.
 */
#include "finance/fibulistefrm.h"

#include "base/zdappexception.h"
#include "base/zdmsgbox.h"
#include "db/field.h"
#include "db/prgdata.h"
#include "db/zndbobject.h"
#include "finance/fibuexportlauf.h"
#include "finance/fibugrid.h"
#include "forms/moduleregistry.h"
#include "schema/markobj.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

QPlainTextEdit *Memo(QWidget *parent, const char *name)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->setMaximumHeight(70);
    return memo;
}

} // namespace

TfrmFibuListe::TfrmFibuListe(QWidget *parent) : TfrmZNBaseMDI(parent) {}

TfrmFibuListe::~TfrmFibuListe() = default;

void TfrmFibuListe::Setup(TZNDBObject *object, const QString &markSpalte)
{
    setWindowTitle(QStringLiteral("Buchungsübergabe an Fibu / Datev"));
    Finance::FibuObjektOptionen(*object);
    ActiveZNDBObj = object;
    OwnsObjects = true;
    AllowEdit = AllowPost = AllowDelete = true;
    NewRightIdent = ChangeRightIdent = DeleteRightIdent = 0;
    DeleteQuestion = QStringLiteral("Diese Buchung wirklich löschen?");

    fraGrid = TfraGridBase::GetGridFrame<TfraGridQG5Fibu>(this, object);
    fraGrid->setObjectName(QStringLiteral("fraGridFibu"));
    fraGrid->GridSettingsPrefix = objectName();
    ActiveGridFrame = fraGrid;
    // The window owns the marks and the grid gets only the bare pointer, so StartDestroy has to
    // take it back before the marks go.
    FMark = std::make_unique<TMark>(&object->ZNDBProvider());
    FMark->Set_Benutzerkuerzel(PrgData().BenutzerKuerzel);
    FMark->Set_ListField(markSpalte);
    FMark->BoundObject = object;
    FMark->Open();
    fraGrid->Mark = FMark.get();

    Verbinde(actTBGoto, [this] { ZumBeleg(); });
    Verbinde(actTBRefresh, [this] { NeuLaden(); });

    memBemerkung = Memo(this, "memBemerkung");
    memFehlertext = Memo(this, "memFehlertext");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraGrid, 1);
    layout->addWidget(new QLabel(QStringLiteral("Bemerkung"), this));
    layout->addWidget(memBemerkung);
    layout->addWidget(new QLabel(QStringLiteral("Fehlertext"), this));
    layout->addWidget(memFehlertext);
    resize(900, 560);
}

void TfrmFibuListe::Verbinde(QAction *action, const std::function<void()> &handler)
{
    // With null for receiver and slot, every connection of this signal goes, so a second call for
    // the same action replaces the first handler instead of adding to it.
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, this, [handler] { RunReportingErrors(handler); });
}

void TfrmFibuListe::StartDestroy()
{
    TfrmZNBaseMDI::StartDestroy();
    // The grid is still null when Setup never ran. Clearing its pointer before the reset keeps it
    // from pointing at freed marks.
    if (fraGrid)
        fraGrid->Mark = nullptr;
    FMark.reset();
}

bool TfrmFibuListe::HatZeile() const
{
    // The order matters: the object is asked for a line only when it exists and is active.
    return ActiveZNDBObj && ActiveZNDBObj->Get_Active() && ActiveZNDBObj->ExistsDS();
}

void TfrmFibuListe::PrintData()
{
    TfrmZNBaseMDI::PrintData();
    // Without a line both memos are emptied, so the texts of the line shown before do not stay.
    const bool hat = HatZeile();
    memBemerkung->setPlainText(hat ? ActiveZNDBObj->FieldByName(QStringLiteral("BEMERKUNG")).AsString() : QString());
    memFehlertext->setPlainText(hat ? ActiveZNDBObj->FieldByName(QStringLiteral("FEHLERTEXT")).AsString()
                                    : QString());
}

void TfrmFibuListe::ZumBeleg()
{
    // Without a line the kind is an empty text, which matches neither "A" nor "B" and so ends in
    // the same message as a line of another kind.
    const QString art = HatZeile() ? ActiveZNDBObj->FieldByName(QStringLiteral("ATRART")).AsString() : QString();
    const QString klasse = art == u"A" ? QStringLiteral("TfrmAuftrag")
                           : art == u"B" ? QStringLiteral("TfrmBestellung")
                                         : QString();
    if (klasse.isEmpty()) {
        MsgBox(this, QStringLiteral("Es ist kein Auftrag bzw. keine Bestellung zu diesem Eintrag vorhanden."),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    const qint64 beleg = ActiveZNDBObj->FieldByName(QStringLiteral("AUFTRAGLFDNR")).AsLargeInt();
    // When no window is registered under the class name, nothing opens and no message appears.
    if (const TFormClass *cls = ModuleRegistry().FindWindowClass(klasse))
        GetMDIForm(*cls, this, 0, beleg, false);
}

void TfrmFibuListe::NeuLaden()
{
    FMark->Open();
    SetFilter();
    ActiveZNDBObj->Open();
    DoPrintData();
}
