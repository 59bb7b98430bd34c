#pragma once
// The folder chooser: the user picks a folder of the file system, starting
// at a given one. Execute hands the dialog to the installed presenter
// (zdmsgboxpresenter.h): the window presenter shows Qt's folder dialog,
// tests answer with a script (AnswerDir, CancelDir).
//
//   const QString pfad = SimpleDirDlg(edtPfad->text()); // the start folder when cancelled
//
//   TDirDlg dlg;
//   dlg.StartFolder = pfad;
//   dlg.StatusText = QStringLiteral("Wählen Sie den Ordner der Datenbankdateien.");
//   if (dlg.Execute()) Speichern(dlg.GetPath());

#include "base/zdfiledialogs.h"

#include <QString>

class TDirDlg : public TzdCommonDialog {
public:
    explicit TDirDlg(QObject *owner = nullptr) : TzdCommonDialog(owner) {}

    // True when the user chose a folder.
    bool Execute() override;
    // The chosen folder; empty until one was chosen.
    const QString &GetPath() const { return FPath; }

    QString StartFolder; // empty: the dialog's own start
    QString Title;       // empty: DefaultTitle
    QString StatusText;  // shown in the dialog when set

    static QString DefaultTitle() { return QStringLiteral("Ordner auswählen"); }
    QString ShownTitle() const { return Title.isEmpty() ? DefaultTitle() : Title; }

    // ---- for the presenters that run the dialog --------------------------
    // Takes the chosen folder over (without a trailing separator, a root
    // excepted).
    void Confirm(const QString &path);

private:
    QString FPath;
};

// The chosen folder, or the start path unchanged (also an empty one) when
// the user cancels.
QString SimpleDirDlg(const QString &startPath);
