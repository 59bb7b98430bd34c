/*
 * Packs the arguments of the input calls into a TInputRequest, has the installed presenter answer
 * it, and folds the TInputAnswer into one int and the caller's string. InputQuery and InputQry
 * both end in InputQryEx, which does the work.
 */
#include "base/zdinputdlg.h"

#include "base/zdmsgboxpresenter.h"

#include <QGuiApplication>

bool TInputRequest::ShowSaveBox() const
{
    // The field is compared as a whole, so a value with both bits set, 0x30000000, shows no box.
    const TMsgBoxFlags box = Flags & IQ_SAVEBOXMASK;
    return box == IQ_SAVEBOX_CHECKED || box == IQ_SAVEBOX_UNCHECKED;
}

bool TInputRequest::SaveBoxInitiallyChecked() const
{
    return (Flags & IQ_SAVEBOXMASK) == IQ_SAVEBOX_CHECKED;
}

QString TInputRequest::SaveBoxCaption() const
{
    return IsPassword() ? QStringLiteral("&Passwort speichern") : QStringLiteral("&Eingabe speichern");
}

int InputQryEx(QWidget *owner, const QString &caption, const QString &prompt, TMsgBoxFlags flags, QString &value,
               int maxLength)
{
    TInputRequest request;
    request.Owner = owner;
    request.Caption = caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption;
    request.Prompt = prompt;
    request.Flags = flags;
    request.Value = maxLength > 0 ? value.left(maxLength) : value;
    request.MaxLength = maxLength;
    const TInputAnswer answer = MsgBoxPresenter().ShowInput(request);
    value = answer.ModalResult == mrOk ? answer.Value : QString();
    // OK with a ticked box gives -1, cancel with a ticked box -2; callers that ask for the box
    // have to test both signs.
    return request.ShowSaveBox() && answer.SaveTicked ? -answer.ModalResult : answer.ModalResult;
}

bool InputQuery(const QString &caption, const QString &prompt, QString &value)
{
    return InputQryEx(nullptr, caption, prompt, 0, value) == mrOk;
}

int InputQry(QWidget *owner, const QString &prompt, TMsgBoxFlags flags, QString &value)
{
    return InputQryEx(owner, QString(), prompt, flags, value);
}
