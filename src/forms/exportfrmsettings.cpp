// The export wizard's settings file, its close query and how it is opened.

#include "forms/exportfrm.h"

#include "base/format.h"
#include "base/zdfiledialogs.h"
#include "base/zdmsgbox.h"
#include "forms/znexportpipe.h"

#include <QFileInfo>
#include <QPushButton>

namespace {

// Label and pattern alternate between the bars, so this gives two entries; the save and open
// dialogs share it.
const QString WizardSettingsFilter = QStringLiteral("Einstellungen (*.ini)|*.ini|Alle Dateien (*.*)|*.*");

} // namespace

// The enabled state of btnSave doubles as the mark for unsaved settings: Save and Load clear it,
// LoadClick and CanClose read it. When the write fails the button keeps its state, so the settings
// still count as unsaved.
bool TfrmExport::Save(const QString &fileName)
{
    ApplyChoice(0);
    if (!SaveExportSettings(this, fileName, FChoice))
        return false;
    btnSave->setEnabled(false);
    return true;
}

// The pages are refilled from FChoice only after a successful read; a failed one leaves the state
// of btnSave alone. Either way the wizard ends on tsAuswahl.
bool TfrmExport::Load(const QString &fileName)
{
    PagesToChoice();
    const bool loaded = LoadExportSettings(this, fileName, FChoice);
    if (loaded) {
        ChoiceToPages();
        btnSave->setEnabled(false);
    }
    ShowPage(tsAuswahl);
    return loaded;
}

// The save dialog and, for an existing file, the overwrite question.
bool TfrmExport::AskSaveFile(QString &fileName)
{
    TzdSaveDialog dialog;
    dialog.OwnerWindow = this;
    dialog.Filter = WizardSettingsFilter;
    dialog.DefaultExt = QStringLiteral("ini");
    dialog.SetFileName(QString());
    if (!dialog.Execute())
        return false;
    fileName = dialog.GetFileName();
    // A new name needs no question. fileName is already filled when the user refuses to overwrite,
    // so callers must go by the result and not by the text.
    if (!QFileInfo::exists(fileName))
        return true;
    return MsgBoxKeepingData(this,
                             ::Format(QStringLiteral("Die Datei %s existiert bereits.\r\nSoll sie überschrieben werden?"),
                                      {fileName}),
                             MB_YESNO | MB_ICONQUESTION, mrNo) == mrYes;
}

void TfrmExport::SaveClick()
{
    if (QString fileName; AskSaveFile(fileName))
        Save(fileName);
}

void TfrmExport::LoadClick()
{
    if (btnSave->isEnabled() &&
        MsgBoxKeepingData(this,
                          QStringLiteral("Dadurch werden Ihre bisherigen Einstellungen überschieben.\r\n"
                                         "Wollen Sie fortfahren?"),
                          QStringLiteral("Einstellungen laden"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                          mrNo) != mrYes)
        return;
    TzdOpenDialog dialog;
    dialog.OwnerWindow = this;
    dialog.Filter = WizardSettingsFilter;
    dialog.Options |= ofFileMustExist;
    if (dialog.Execute())
        Load(dialog.GetFileName());
}

// Unsaved settings (on the format pages) are offered for saving first.
bool TfrmExport::CanClose()
{
    if (btnSave->isHidden() || !btnSave->isEnabled())
        return true;
    switch (MsgBox(this,
                   QStringLiteral("Ihre bisherigen Einstellungen sind noch nicht gespeichert.\r\n"
                                  "Wollen Sie die Einstellungen jetzt speichern?"),
                   MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case mrNo: return true;
    case mrYes: {
        QString fileName;
        // Both steps must succeed: a cancelled file dialog, a refused overwrite or a failed write
        // keeps the window open.
        return AskSaveFile(fileName) && Save(fileName);
    }
    default: return false;
    }
}

// QDialog's accept() and reject() both end in done(), so the query covers finishing as well as
// cancelling. Without the base call the dialog stays open and exec() does not return.
void TfrmExport::done(int result)
{
    if (CanClose())
        TfrmZNBaseDialog::done(result);
}

// ---- opening the wizard -----------------------------------------------------------------

bool ShowExportDialog(TZNDBObject *object, TDataSet *dataSet, TfraGridBase *grid, const QString &settingsFile,
                      bool machineReadable)
{
    TFormPtr<TfrmExport> wizard = CreateBaseForm<TfrmExport>();
    if (!wizard || !wizard->Init(object, dataSet, grid, machineReadable))
        return false;
    // The result of Load is not consulted: the wizard opens even when the file could not be read.
    if (!settingsFile.isEmpty())
        wizard->Load(settingsFile);
    return wizard->exec() == QDialog::Accepted;
}

TShowExportDialog InstallGridExportDialog()
{
    return SetShowExportDialog([](TZNDBObject *source, TDataSet *dataSet, TfraGridBase &grid) {
        ShowExportDialog(source, dataSet, &grid, QString(), false);
    });
}
