#pragma once
// Scripted answers for the message box and the input dialog, so a test never
// blocks on a window and never passes past a question nobody expected.
//
//   TScriptedAnswerer answers;          // installed until the end of the scope
//   answers.Answer(mrYes, "löschen");   // next box must mention "löschen"
//   DeleteRecord();                     // asks "Datensatz löschen?" -> Ja
//   EXPECT_EQ(answers.Remaining(), 0);
//
// A question without a queued answer, an answer whose text fragment does not
// match, a button the box does not have, or a kind mismatch (input versus
// message) raises EUnexpectedQuestion with the question's text, and reports
// it to the failure handler first (the test main makes that a test failure,
// so catching the exception does not hide it). Status boxes need no answers;
// they are only recorded. Open, save, colour and folder dialogs are
// questions too: AnswerFile, CancelFile, AnswerColor, CancelColor, AnswerDir,
// CancelDir.

#include "base/exceptions.h"
#include "base/zdmsgboxpresenter.h"

#include <QFont>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

TESSARO_EXCEPTION(EUnexpectedQuestion, Exception)

// One question as it was asked.
struct TAskedQuestion {
    enum TKind { Message, Input, FileDialog, ColorDialog, DirDialog, FontDialog };
    TKind Kind = Message;
    QString Caption;
    QString Headline;
    QString Text; // the prompt of an input, the filter of a file dialog, the start of a folder dialog
    TMsgBoxFlags Flags = 0;
    int KeepDataResult = mrNone; // the answer that keeps the data, on a question that could lose them
    // The file a file dialog proposes (its start folder and name as set), the
    // text an input shows when it opens.
    QString Proposed = QString();
    QString StartFolder = QString(); // the folder a file dialog opens in
};

class TScriptedAnswerer : public IMsgBoxPresenter {
public:
    using TFailureHandler = std::function<void(const QString &message)>;

    // Installs itself as the presenter; the destructor restores the previous one.
    TScriptedAnswerer();
    ~TScriptedAnswerer() override;
    TScriptedAnswerer(const TScriptedAnswerer &) = delete;
    TScriptedAnswerer &operator=(const TScriptedAnswerer &) = delete;

    // The next message box presses the button with this modal result (a box
    // without buttons takes mrCancel, its Escape); with a fragment, its
    // headline or text must contain it.
    TScriptedAnswerer &Answer(int modalResult, const QString &textFragment = QString());
    // The same with the never-show-again box ticked (the box must offer it).
    TScriptedAnswerer &AnswerTicked(int modalResult, const QString &textFragment = QString());
    // Presses Enter on the box as it opens (focused, else default button).
    TScriptedAnswerer &AnswerDefault(const QString &textFragment = QString());
    // The next input dialog is confirmed with OK and this text; with a
    // fragment, its prompt must contain it. The save box stays as the dialog
    // shows it unless saveTicked says otherwise.
    TScriptedAnswerer &AnswerInput(const QString &value, const QString &textFragment = QString(),
                                   std::optional<bool> saveTicked = std::nullopt);
    TScriptedAnswerer &CancelInput(const QString &textFragment = QString());
    // The next open or save dialog confirms these files (the first is the
    // file name) with this filter index (0: the dialog's own).
    TScriptedAnswerer &AnswerFile(const QStringList &files, int filterIndex = 0);
    TScriptedAnswerer &AnswerFile(const QString &fileName, int filterIndex = 0)
    {
        return AnswerFile(QStringList{fileName}, filterIndex);
    }
    // The next open or save dialog confirms the file it proposes, as a user
    // who presses "Speichern" at once.
    TScriptedAnswerer &AnswerFileAsProposed();
    TScriptedAnswerer &CancelFile();
    // The next colour dialog confirms this colour (0x00BBGGRR); the custom
    // colours stay as the dialog was given them.
    TScriptedAnswerer &AnswerColor(quint32 color);
    TScriptedAnswerer &CancelColor();
    // The next font dialog confirms this font and colour.
    TScriptedAnswerer &AnswerFont(const QFont &font, quint32 color = 0);
    TScriptedAnswerer &CancelFont();
    // The next folder dialog chooses this folder; with a fragment, its start
    // folder must contain it.
    TScriptedAnswerer &AnswerDir(const QString &path, const QString &startFragment = QString());
    TScriptedAnswerer &CancelDir();

    qsizetype Remaining() const { return FQueue.size(); }
    const QList<TAskedQuestion> &Asked() const { return FAsked; }
    // Every status box shown, in order, and whether one is shown now.
    const QList<TMsgBoxRequest> &StatusBoxes() const { return FStatusBoxes; }
    bool StatusBoxShown() const { return FStatusBoxShown; }
    int StatusBoxCloses() const { return FStatusBoxCloses; }

    // Called with the message before EUnexpectedQuestion is raised; returns
    // the handler installed before (none by default).
    static TFailureHandler SetFailureHandler(TFailureHandler handler);

    TMsgBoxAnswer Show(const TMsgBoxRequest &request) override;
    QWidget *ShowStatusBox(const TMsgBoxRequest &request) override;
    void CloseStatusBox() override;
    TInputAnswer ShowInput(const TInputRequest &request) override;
    bool ExecuteFileDialog(TzdOpenDialog &dialog) override;
    bool ExecuteColorDialog(TzdColorDialog &dialog) override;
    bool ExecuteDirDialog(TDirDlg &dialog) override;
    bool ExecuteFontDialog(TzdFontDialog &dialog) override;

private:
    struct TScriptedAnswer {
        TAskedQuestion::TKind Kind = TAskedQuestion::Message;
        int ModalResult = mrNone; // mrNone with Kind Message: press Enter
        std::optional<bool> Ticked; // unset: the box as it opens
        QString Value;
        QString Fragment;
        QStringList Files;
        bool AsProposed = false;
        int FilterIndex = 0;
        quint32 Color = 0;
        QFont Font;
    };
    static TScriptedAnswer MakeAnswer(TAskedQuestion::TKind kind, int modalResult, std::optional<bool> ticked,
                                      const QString &value, const QString &fragment);
    TScriptedAnswer Take(const TAskedQuestion &question);
    [[noreturn]] void Fail(const QString &problem, const TAskedQuestion &question);

    IMsgBoxPresenter *FPrevious;
    QList<TScriptedAnswer> FQueue;
    QList<TAskedQuestion> FAsked;
    QList<TMsgBoxRequest> FStatusBoxes;
    bool FStatusBoxShown = false;
    int FStatusBoxCloses = 0;
};
