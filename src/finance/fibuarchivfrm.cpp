/*
 * Shows the archived bookings in the list form it inherits and moves marked ones back to the open
 * bookings. StartCreate binds the form to the archive and builds the toolbar; both ways of opening
 * read the list once the base form is ready. After a move the list is read again and the bookings
 * window gets a message.
 */
#include "finance/fibuarchivfrm.h"

#include "base/zdmsgbox.h"
#include "finance/fibufrm.h"
#include "model/btobj.h"
#include "model/fibuarchivieren.h"

#include <QAction>
#include <QSet>

// The cast is unchecked: it holds as long as the form works on the archive object that StartCreate
// passes to Setup.
TCustomFibuArchiv &TfrmFibuarchiv::Archiv() const
{
    return *static_cast<TCustomFibuArchiv *>(ActiveZNDBObj);
}

void TfrmFibuarchiv::StartCreate()
{
    TfrmFibuListe::StartCreate();
    setObjectName(QStringLiteral("frmFibuarchiv"));
    Setup(TFibuArchiv::GetObj(), QStringLiteral("MFIBUARCHIVLFDNR"));
    actErneutUebergeben = new QAction(QStringLiteral("Buchung erneut ü&bergeben"), this);
    actErneutUebergeben->setObjectName(QStringLiteral("actErneutUebergeben"));
    Verbinde(actErneutUebergeben, [this] { ErneutUebergeben(); });
    CreateToolbarButtons({actTBRefresh, actTBDelete, actTBGoto});
    CreateToolbarButton(actErneutUebergeben, true);
    CreateToolbarButtons({actTBClose});
    CreateHelpButton();
}

void TfrmFibuarchiv::OpenMDIForm(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIForm(lfdnr);
    NeuLaden();
}

void TfrmFibuarchiv::OpenMDIDialog(qint64 lfdnr)
{
    TfrmZNBaseMDI::OpenMDIDialog(lfdnr);
    NeuLaden();
}

void TfrmFibuarchiv::ErneutUebergeben()
{
    if (MsgBoxKeepingData(this,
                          QStringLiteral("Sollen die markierten Buchungen in das Fenster \"Buchungsübergabe an "
                                         "Fibu / Datev\" zurückkopiert werden?"),
                          MB_YESNO | MB_ICONQUESTION, mrNo)
        != mrYes)
        return;
    {
        // Own handles for the move, separate from the form's list; both end with this block,
        // before the list is read again.
        TZNObjHandle<TFibuArchiv> markierte = TFibuArchiv::GetObjHandle();
        TZNObjHandle<TFibu> fibu = TFibu::GetObjHandle();
        markierte->Set_FltMark(1);
        markierte->Open();
        // Each move deletes the line and the cursor stands on the next; a
        // line met again means the last one is done.
        QSet<int> zurueck;
        while (!markierte->Eof() && markierte->ExistsDS() && !zurueck.contains(markierte->Get_LFDNR())) {
            zurueck.insert(markierte->Get_LFDNR());
            FibuZurueckholen(*markierte, *fibu);
        }
    }
    NeuLaden();
    SendFormClassMessage(this, TFormClass::Of<TfrmFibu>(), 103);
}
