#pragma once
// Message boxes as the program shows them on the desktop, for the questions
// a test wants met on the screen: the box is the program's own window, shown
// modally with its event loop running (timers, focus going to the box and
// back, the main window losing and regaining its activation), and the user
// presses one of its buttons with the mouse once it stands in front. Every
// other box, input and file dialog goes on to the presenter installed
// before (the scripted answerer).
//
//   TOnScreenBoxes boxes([&](QAbstractButton *b) { ClickAt(b, ...); });
//   boxes.Answer("Ja", "Briefanrede");  // the next box mentioning it: "Ja" on screen

#include "base/zdmsgboxpresenter.h"

#include <QList>
#include <QString>
#include <functional>

class QAbstractButton;

class TOnScreenBoxes : public IMsgBoxPresenter {
public:
    using TPress = std::function<void(QAbstractButton *button)>;

    // Installs itself over the presenter installed now; the destructor puts
    // that one back.
    explicit TOnScreenBoxes(TPress press);
    ~TOnScreenBoxes() override;
    TOnScreenBoxes(const TOnScreenBoxes &) = delete;
    TOnScreenBoxes &operator=(const TOnScreenBoxes &) = delete;

    // The next message box whose headline or text contains the fragment is
    // shown; the user presses its button reading caption.
    void Answer(const QString &caption, const QString &fragment);
    qsizetype Remaining() const { return FQueue.size(); }

    // How long the user reads a box before he clicks.
    int ReadingMs = 600;

    TMsgBoxAnswer Show(const TMsgBoxRequest &request) override;
    QWidget *ShowStatusBox(const TMsgBoxRequest &request) override;
    void CloseStatusBox() override;
    TInputAnswer ShowInput(const TInputRequest &request) override;
    bool ExecuteFileDialog(TzdOpenDialog &dialog) override;
    bool ExecuteColorDialog(TzdColorDialog &dialog) override;
    bool ExecuteFontDialog(TzdFontDialog &dialog) override;
    bool ExecuteDirDialog(TDirDlg &dialog) override;

private:
    struct TOnScreenAnswer {
        QString Caption;
        QString Fragment;
    };

    TPress FPress;
    IMsgBoxPresenter *FNext;
    QList<TOnScreenAnswer> FQueue;
};
