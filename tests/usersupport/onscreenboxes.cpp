/*
 * Answers scripted message boxes on the real window and passes everything else on to the presenter
 * installed before. Show compares a request with the first queued answer only, so answers are
 * queued in the order their boxes come. On a match the box opens modally, and a timer running in
 * its event loop waits out the reading time and hands the button to the press function. Nested
 * instances must be destroyed in reverse order, since each puts back the presenter it found.
 */
#include "usersupport/onscreenboxes.h"

#include "controls/zdmsgboxform.h"
#include "usersupport/screenreading.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

TOnScreenBoxes::TOnScreenBoxes(TPress press) : FPress(std::move(press)), FNext(SetMsgBoxPresenter(this)) {}

TOnScreenBoxes::~TOnScreenBoxes()
{
    SetMsgBoxPresenter(FNext);
}

void TOnScreenBoxes::Answer(const QString &caption, const QString &fragment)
{
    FQueue << TOnScreenAnswer{caption, fragment};
}

TMsgBoxAnswer TOnScreenBoxes::Show(const TMsgBoxRequest &request)
{
    if (FQueue.isEmpty()
        || !(request.Headline.contains(FQueue.first().Fragment) || request.Text.contains(FQueue.first().Fragment)))
        return FNext->Show(request);
    // Taken out before the box opens: a further box coming up meanwhile enters Show again and must
    // meet the next answer.
    const TOnScreenAnswer answer = FQueue.takeFirst();
    TfrmMsgBox box(request);
    // The user reads the box once it stands in front, a while as people
    // do (the program's timers run meanwhile), then clicks.
    QTimer look;
    look.setInterval(10);
    QElapsedTimer inFront;
    QObject::connect(&look, &QTimer::timeout, &box, [&] {
        // A box that loses the front is read anew from the start.
        if (!box.isVisible() || QApplication::activeModalWidget() != &box) {
            inFront.invalidate();
            return;
        }
        if (!inFront.isValid())
            inFront.start();
        if (inFront.elapsed() < ReadingMs)
            return;
        // Without the stop, a box still open after the press would be pressed again at a later
        // tick.
        look.stop();
        for (QAbstractButton *button : box.Buttons())
            if (button->isVisible() && ReadableCaption(button->text()) == answer.Caption) {
                FPress(button);
                return;
            }
        ADD_FAILURE() << "Die Frage \"" << request.Text.toStdString() << "\" hat keinen Knopf \""
                      << answer.Caption.toStdString() << '"';
        // Ends ShowModal, so a caption that fits no button fails the test without hanging it.
        box.reject();
    });
    look.start();
    box.ShowModal();
    return box.Answer();
}

QWidget *TOnScreenBoxes::ShowStatusBox(const TMsgBoxRequest &request)
{
    return FNext->ShowStatusBox(request);
}

void TOnScreenBoxes::CloseStatusBox()
{
    FNext->CloseStatusBox();
}

TInputAnswer TOnScreenBoxes::ShowInput(const TInputRequest &request)
{
    return FNext->ShowInput(request);
}

bool TOnScreenBoxes::ExecuteFileDialog(TzdOpenDialog &dialog)
{
    return FNext->ExecuteFileDialog(dialog);
}

bool TOnScreenBoxes::ExecuteColorDialog(TzdColorDialog &dialog)
{
    return FNext->ExecuteColorDialog(dialog);
}

bool TOnScreenBoxes::ExecuteFontDialog(TzdFontDialog &dialog)
{
    return FNext->ExecuteFontDialog(dialog);
}

bool TOnScreenBoxes::ExecuteDirDialog(TDirDlg &dialog)
{
    return FNext->ExecuteDirDialog(dialog);
}
