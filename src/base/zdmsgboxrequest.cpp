/*
 * Turns the flag word of a box into a complete request that a presenter can show or answer without
 * decoding the bits itself. The low bits select the buttons, other bits add Help and the check
 * box, and from these follows the tab order. Focus is derived from that order, and the results of
 * Enter and Escape from the buttons' Default and Cancel marks. Buttons must therefore be built
 * before the tab order, and both again whenever the flags change.
 */
#include "base/zdmsgboxrequest.h"

#include "base/screentext.h"

#include <QGuiApplication>

namespace {

// The check box has no entry in Buttons; BuildTabOrder and FocusedControl recognise it by this
// name alone.
const QString CheckBoxName = QStringLiteral("cbxNeverShowAgain");

// The caption is read as UTF-8, the name as Latin-1. Each button starts as a tab stop;
// MsgBoxButtons takes that away from a lone one.
TMsgBoxButton Button(const char *name, const char *caption, int result, bool isDefault = false,
                     bool isCancel = false)
{
    return TMsgBoxButton{QString::fromLatin1(name), QString::fromUtf8(caption), result, isDefault, isCancel, true};
}

// The buttons of the low four bits, without Help.
QList<TMsgBoxButton> ButtonSet(TMsgBoxFlags set)
{
    // The order within a set matters: the default-button bits count positions in it, and the
    // console numbers its choices by it. Each set but the empty one has one Default and one Cancel
    // button.
    switch (set) {
    case 1:
        return {Button("btnOK", "&OK", mrOk, true), Button("btnCancel", "&Abbrechen", mrCancel, false, true)};
    case 2:
        // Enter and Escape differ here: the default is Abort, while Escape presses Ignore.
        return {Button("btnAbort", "&Abbrechen", mrAbort, true), Button("btnRetry", "&Wiederholen", mrRetry),
                Button("btnIgnore", "&Ignorieren", mrIgnore, false, true)};
    case 3:
        // With a Cancel button present, Nein does not react to Escape; in the set of Ja and Nein
        // alone it does.
        return {Button("btnYes", "&Ja", mrYes, true), Button("btnNo", "&Nein", mrNo),
                Button("btnCancel", "&Abbrechen", mrCancel, false, true)};
    case 4:
        return {Button("btnYes", "&Ja", mrYes, true), Button("btnNo", "&Nein", mrNo, false, true)};
    case 5:
        return {Button("btnRetry", "&Wiederholen", mrRetry, true),
                Button("btnCancel", "&Abbrechen", mrCancel, false, true)};
    case 6:
        return {Button("btnYes", "&Ja", mrYes, true), Button("btnYesAll", "A&lle Ja", mrYesToAll),
                Button("btnNo", "&Nein", mrNo), Button("btnCancel", "&Abbrechen", mrCancel, false, true)};
    case 7:
        return {Button("btnYes", "&Ja", mrYes, true), Button("btnNo", "&Nein", mrNo),
                Button("btnNoToAll", "&Alle Nein", mrNoToAll),
                Button("btnCancel", "&Abbrechen", mrCancel, false, true)};
    case 8:
        // Captioned as a cancel button but answers mrOk, so callers cannot tell it from OK by the
        // result. Enter and Escape both press it.
        return {Button("btnCancel", "Abbrechen", mrOk, true, true)};
    case MB_NOBUTTONS:
        return {};
    default: // 0 and the unused values 9 to 14
        return {Button("btnOK", "OK", mrOk, true, true)};
    }
}

bool HasHelpFlag(TMsgBoxFlags flags)
{
    // The four bits are compared as a whole: MB_HELP together with another bit of this group gives
    // no Help button.
    return (flags & 0xF000) == MB_HELP;
}

bool HasNeverShowAgainFlag(TMsgBoxFlags flags)
{
    // All the bits are required, not just one: 0xF0000004 shows the check box, 0x80000004 does
    // not.
    return (flags & MB_NEVERSHOWAGAIN) == MB_NEVERSHOWAGAIN;
}

QString ApplicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

} // namespace

QString NeverShowAgainCaption()
{
    return QStringLiteral("&Diesen Dialog zukünftig nicht mehr anzeigen");
}

QList<TMsgBoxButton> MsgBoxButtons(TMsgBoxFlags flags)
{
    const TMsgBoxFlags set = flags & MB_BUTTONMASK;
    QList<TMsgBoxButton> buttons = ButtonSet(set);
    const bool help = HasHelpFlag(flags);
    const bool neverShowAgain = HasNeverShowAgainFlag(flags);
    // A lone OK or Cancel needs no tab stop unless something else can take the focus.
    if (set == 8)
        buttons.first().TabStop = neverShowAgain;
    else if (buttons.size() == 1)
        buttons.first().TabStop = help || neverShowAgain;
    // Appended only after the tab stops are settled, so that the test for a lone button does not
    // count Help. Being last, its Default and Cancel marks lose to those of the set, as the
    // searches take the first match. With MB_NOBUTTONS it stands alone, and Enter and Escape both
    // give mrHelp.
    if (help)
        buttons.append(Button("btnHelp", "&Hilfe", mrHelp, true, true));
    return buttons;
}

TMsgBoxRequest TMsgBoxRequest::Modal(QWidget *owner, const QString &headline, const QString &text,
                                     const QString &caption, TMsgBoxFlags flags, TPoint position, int helpContext)
{
    TMsgBoxRequest r;
    r.Owner = owner;
    // A path or name of megabytes (a damaged file's) would make a box wider
    // than any screen, laid out for minutes: every presenter shows it cut.
    r.Headline = ScreenText(headline);
    r.Text = ScreenText(text);
    r.Caption = ScreenText(caption.isEmpty() ? ApplicationTitle() : caption);
    r.Flags = flags;
    r.Position = position;
    r.HelpContext = helpContext;
    r.IsModal = true;
    r.BuildButtons();
    r.BuildTabOrder();
    return r;
}

TMsgBoxRequest TMsgBoxRequest::Status(QWidget *owner, const QString &headline, const QString &text,
                                      const QString &caption, TMsgBoxFlags flags)
{
    // Flags of 0 would otherwise mean a box with an OK button.
    TMsgBoxRequest r = Modal(owner, headline, text, caption, flags == 0 ? MB_STATUSBOXDEFAULT : flags,
                             TPoint{-1, -1}, 0);
    // This also changes Escape: a status box without buttons answers mrNone, where a modal one
    // answers mrCancel.
    r.IsModal = false;
    r.BuildButtons();
    r.BuildTabOrder();
    return r;
}

void TMsgBoxRequest::BuildButtons()
{
    // A modal box without any button keeps none: Escape closes it (see
    // EscapeResult), so it can never hang the program.
    Buttons = MsgBoxButtons(Flags);
    ShowNeverShowAgain = HasNeverShowAgainFlag(Flags);
}

void TMsgBoxRequest::BuildTabOrder()
{
    // Status runs this a second time on the request Modal has filled; without clearing, each name
    // would appear twice.
    TabOrder.clear();
    // Put first, the check box takes the focus unless the default-button bits move a button ahead
    // of it.
    if (ShowNeverShowAgain)
        TabOrder << CheckBoxName;
    for (const TMsgBoxButton &b : Buttons)
        TabOrder << b.Name;
    // The default-button bits bring the second, third or fourth button to the front.
    const int chosen = int((Flags & MB_DEFMASK) >> 8);
    // 0x134 gives 1, so btnNo moves ahead of btnYes. Only the order changes: Ja keeps its Default
    // mark and Nein wins by having the focus. A position beyond the last button is ignored, and an
    // appended Help button counts as a position.
    if (chosen >= 1 && chosen <= 3 && chosen < Buttons.size())
        TabOrder.move(TabOrder.indexOf(Buttons[chosen].Name), 0);
}

bool TMsgBoxRequest::HasHelpButton() const
{
    return IndexOfButton(QStringLiteral("btnHelp")) >= 0;
}

int TMsgBoxRequest::IndexOfButton(const QString &name) const
{
    for (int i = 0; i < Buttons.size(); ++i)
        if (Buttons[i].Name == name)
            return i;
    return -1;
}

int TMsgBoxRequest::IndexOfResult(int modalResult) const
{
    for (int i = 0; i < Buttons.size(); ++i)
        if (Buttons[i].ModalResult == modalResult)
            return i;
    return -1;
}

int TMsgBoxRequest::DefaultButton() const
{
    for (int i = 0; i < Buttons.size(); ++i)
        if (Buttons[i].Default)
            return i;
    return -1;
}

int TMsgBoxRequest::CancelButton() const
{
    for (int i = 0; i < Buttons.size(); ++i)
        if (Buttons[i].Cancel)
            return i;
    return -1;
}

QString TMsgBoxRequest::FocusedControl() const
{
    // The first entry that can take the focus wins. A plain OK box has no tab stop at all and
    // yields an empty name.
    for (const QString &name : TabOrder) {
        if (name == CheckBoxName)
            return name;
        const int i = IndexOfButton(name);
        if (i >= 0 && Buttons[i].TabStop)
            return name;
    }
    return QString();
}

int TMsgBoxRequest::EnterResult(const QString &focused) const
{
    // The check box and an empty name are no buttons, so Enter falls to the default button: with
    // 0xF0000004 the check box has the focus and Enter still answers mrYes.
    int i = IndexOfButton(focused);
    if (i < 0)
        i = DefaultButton();
    return i < 0 ? mrNone : Buttons[i].ModalResult;
}

int TMsgBoxRequest::EscapeResult() const
{
    const int i = CancelButton();
    if (i >= 0)
        return Buttons[i].ModalResult;
    return IsModal && Buttons.isEmpty() ? mrCancel : mrNone;
}

int TMsgBoxRequest::Result(int modalResult, bool neverShowAgainTicked) const
{
    // A ticked box turns mrYes into -mrYes, so one number carries both answers; callers test the
    // sign first. The tick is ignored where the check box was not offered.
    return ShowNeverShowAgain && neverShowAgainTicked ? -modalResult : modalResult;
}

QString TMsgBoxRequest::SoundEvent() const
{
    return MsgBoxSoundEvent(Picture());
}

QString MsgBoxSoundEvent(TMsgBoxFlags picture)
{
    // Masked here, so a whole flag word serves as well as a bare picture value. The names returned
    // are sound events of the Windows sound scheme.
    switch (picture & MB_ICONMASK) {
    case MB_ICONSTOP:
    case MB_ICONPASSERROR:
        return QStringLiteral("SystemHand");
    case MB_ICONQUESTION:
        return QStringLiteral("SystemQuestion");
    case MB_ICONWARNING:
        return QStringLiteral("SystemExclamation");
    case MB_ICONINFORMATION:
        return QStringLiteral("SystemAsterisk");
    case MB_ICONNEWMAIL:
        return QStringLiteral("MailBeep");
    case MB_ICONAPPLICATION:
    case MB_ICONWINLOGO:
    case MB_ICONSMILE:
    case MB_ICONSTCLAUS:
    case MB_ICONPASSWORD:
        return QStringLiteral(".Default");
    default: // none, 0x60, 0x70, Christmas, birthday: the plain beep
        return QString();
    }
}
