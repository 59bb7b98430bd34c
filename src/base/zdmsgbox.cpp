/*
 * Offers many short calls for message boxes that all reduce to a TMsgBoxRequest handed to the
 * installed presenter. The modal calls funnel into MsgBoxEx or MsgBoxKeepingData and from there
 * into ShowModal, which turns the answer into the returned int. MessageDlg calls are first
 * translated from type and button set into flags. Status boxes take a separate path and return a
 * widget instead of a result.
 */
#include "base/zdmsgbox.h"

#include "base/assertion.h"
#include "base/format.h"

namespace {

const TPoint Centred{-1, -1};

} // namespace

namespace {

// A question whose "Ja" drops or changes data, asked in haste with Enter,
// keeps them: "Nein" has the focus unless the caller chose a button itself.
TMsgBoxFlags NeinTakesEnter(TMsgBoxFlags flags, int keepData)
{
    // Flags that name the first button look the same as flags that name none, so both count as no
    // choice by the caller. Any other default button is left alone.
    if (keepData != mrNo || (flags & MB_DEFMASK) != MB_DEFBUTTON1)
        return flags;
    const QList<TMsgBoxButton> buttons = MsgBoxButtons(flags);
    // Starts at 1 because the first button has the focus anyway, and stops at 3, the highest index
    // tried for the default-button field. "Nein" at index 1 adds 1 << 8 = 0x100, at index 2 0x200.
    for (int i = 1; i < buttons.size() && i <= 3; ++i)
        if (buttons[i].ModalResult == mrNo)
            return flags | (TMsgBoxFlags(i) << 8);
    return flags;
}

int ShowModal(const TMsgBoxRequest &request)
{
    const TMsgBoxAnswer answer = MsgBoxPresenter().Show(request);
    // The request itself combines the pressed button with the never-show-again tick, so the
    // callers get one number for both.
    return request.Result(answer.ModalResult, answer.NeverShowAgain);
}

} // namespace

int MsgBoxEx(QWidget *owner, const QString &headline, const QString &text, const QString &caption,
             TMsgBoxFlags flags, TPoint position, int helpContext)
{
    return ShowModal(TMsgBoxRequest::Modal(owner, headline, text, caption, flags, position, helpContext));
}

int MsgBox(QWidget *owner, const QString &text, const QString &caption, TMsgBoxFlags flags, int helpContext)
{
    // The empty headline and the centred position are filled in here; the shorter MsgBox overloads
    // add an empty caption and, where they take no owner, a null one.
    return MsgBoxEx(owner, QString(), text, caption, flags, Centred, helpContext);
}

int MsgBox(QWidget *owner, const QString &text, TMsgBoxFlags flags, int helpContext)
{
    return MsgBox(owner, text, QString(), flags, helpContext);
}

int MsgBox(const QString &text, TMsgBoxFlags flags, int helpContext)
{
    return MsgBox(nullptr, text, QString(), flags, helpContext);
}

int MsgBox(const QString &text)
{
    return MsgBox(nullptr, text, QString(), MB_OK, 0);
}

int MsgHeadline(QWidget *owner, const QString &headline, const QString &text, TMsgBoxFlags flags, int helpContext)
{
    return MsgBoxEx(owner, headline, text, QString(), flags, Centred, helpContext);
}

int MsgHeadline(const QString &headline, const QString &text, TMsgBoxFlags flags, int helpContext)
{
    return MsgHeadline(nullptr, headline, text, flags, helpContext);
}

int MsgBoxFmt(QWidget *owner, const QString &format, const QVariantList &args, TMsgBoxFlags flags, int helpContext)
{
    // The arguments are filled in before the box is built, so format follows the rules of Format,
    // and a literal percent sign in it needs the escape Format expects. MsgInfo works the same
    // way.
    return MsgBox(owner, Format(format, args), QString(), flags, helpContext);
}

int MsgBox_RES(QWidget *owner, const QString &resourceString, TMsgBoxFlags flags)
{
    return MsgBox(owner, resourceString, QString(), flags, 0);
}

int MsgInfo(const QString &format, const QVariantList &args)
{
    return MsgBox(nullptr, Format(format, args), QString(), MB_ICONINFORMATION, 0);
}

int MsgError(QWidget *owner, const QString &text)
{
    return MsgBox(owner, text, QString(), MB_ICONSTOP, 0);
}

int MsgError(const QString &text)
{
    return MsgError(nullptr, text);
}

int MsgError(const QString &headline, const QString &text)
{
    // With two strings the first is the headline; the overload that takes an owner shows its text
    // without one.
    return MsgHeadline(nullptr, headline, text, MB_ICONSTOP, 0);
}

void ShowMessage(const QString &text)
{
    MsgBox(text);
}

TMsgBoxFlags MessageDlgFlags(TMsgDlgType type, TMsgDlgButtons buttons)
{
    TMsgBoxFlags picture = 0;
    switch (type) {
    case mtWarning: picture = MB_ICONWARNING; break;
    case mtError: picture = MB_ICONSTOP; break;
    case mtInformation: picture = MB_ICONINFORMATION; break;
    case mtConfirmation: picture = MB_ICONQUESTION; break;
    case mtCustom: picture = MB_ICONWINLOGO; break;
    }
    // True only when all the given members are present; others may be present too. That is why the
    // chain below has to test larger sets before the smaller ones they contain.
    const auto has = [&](TMsgDlgButtons members) { return (buttons & members) == members; };
    // Either member is enough, so Abort counts as Cancel in the tests below.
    const bool cancel = buttons & (mbCancel | mbAbort);
    // Help, All and the other members choose no buttons of their own.
    const TMsgDlgButtons significant = buttons & ~TMsgDlgButtons(mbHelp);
    // The fallback for sets that match no branch, such as OK alone or Help alone.
    TMsgBoxFlags set = MB_OK;
    // The first match wins. Yes, No and Cancel reach MB_YESNOCANCEL; were the plain Yes and No
    // test placed earlier, it would match as well and the Cancel button would be lost. In the same
    // way the sets with YesToAll or NoToAll come before those without.
    if (!buttons)
        set = MB_NOBUTTONS;
    else if (has(mbYes | mbYesToAll | mbNo) && cancel)
        set = MB_YESALLNOCANCEL;
    else if (has(mbYes | mbNoToAll | mbNo) && cancel)
        set = MB_YESNONOALLCANCEL;
    else if (has(mbOK) && cancel)
        set = MB_OKCANCEL;
    else if (has(mbRetry | mbIgnore) && cancel)
        set = MB_ABORTRETRYIGNORE;
    else if (has(mbYes | mbNo) && cancel)
        set = MB_YESNOCANCEL;
    else if (has(mbYes | mbNo))
        set = MB_YESNO;
    else if (has(mbRetry) && cancel)
        set = MB_RETRYCANCEL;
    else if (significant == TMsgDlgButtons(mbCancel) || significant == TMsgDlgButtons(mbAbort))
        set = MB_CANCELONLY;
    // The picture and the button set are chosen independently of each other and joined into one
    // flags value.
    return picture | set;
}

int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    return MsgBox(text, MessageDlgFlags(type, buttons), helpContext);
}

int MsgBoxKeepingData(QWidget *owner, const QString &text, TMsgBoxFlags flags, int keepData, int helpContext)
{
    return MsgBoxKeepingData(owner, text, QString(), flags, keepData, helpContext);
}

int MsgBoxKeepingData(QWidget *owner, const QString &text, const QString &caption, TMsgBoxFlags flags, int keepData,
                      int helpContext)
{
    // Has to happen before the request is built, since the request takes over the flags, including
    // the default button.
    flags = NeinTakesEnter(flags, keepData);
    TMsgBoxRequest request = TMsgBoxRequest::Modal(owner, QString(), text, caption, flags, Centred, helpContext);
    // keepData must be the result of a button the box really has; asking for mrNo on a box with OK
    // alone fails here, before anything is shown.
    Assert(request.IndexOfResult(keepData) >= 0,
           QStringLiteral("Die Frage hat keine Antwort %1, die die Daten behält: %2").arg(keepData).arg(text));
    // Set separately because TMsgBoxRequest::Modal takes no such argument; the presenter receives
    // it as part of the request.
    request.KeepDataResult = keepData;
    return ShowModal(request);
}

int MessageDlgKeepingData(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, int keepData,
                          int helpContext)
{
    // The translated flags name no default button, so for a keepData of mrNo the focus moves to
    // "Nein" if the set has that button.
    return MsgBoxKeepingData(nullptr, text, MessageDlgFlags(type, buttons), keepData, helpContext);
}

QWidget *ShowStatusBox(QWidget *owner, const QString &headline, const QString &text, const QString &caption,
                       TMsgBoxFlags flags)
{
    // Bypasses ShowModal: a status box yields no answer to evaluate, and CloseStatusBox goes to
    // the presenter without naming a window.
    return MsgBoxPresenter().ShowStatusBox(TMsgBoxRequest::Status(owner, headline, text, caption, flags));
}

QWidget *ShowStatusBox(const QString &headline, const QString &text)
{
    return ShowStatusBox(nullptr, headline, text, QString(), 0);
}

QWidget *ShowStatusBox(QWidget *owner, const QString &text)
{
    return ShowStatusBox(owner, QString(), text, QString(), 0);
}

QWidget *ShowStatusBox(const QString &text)
{
    return ShowStatusBox(nullptr, QString(), text, QString(), 0);
}

void CloseStatusBox()
{
    MsgBoxPresenter().CloseStatusBox();
}
