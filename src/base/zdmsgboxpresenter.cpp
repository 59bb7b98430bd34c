/*
 * Routes each box to the installed presenter, or to a built-in console one while none is set. On
 * the console a box is written out first, then answered: a typed answer is sought only where there
 * is a choice and a person, and mrNone from that step falls through to the answer given without
 * one. The answer is echoed last, so the output reads as a complete exchange.
 */
#include "base/zdmsgboxpresenter.h"

#include "base/diagnosissink.h"
#include "base/zdmsgboxtext.h"

#include <QStringList>
#include <optional>
#include <unistd.h>

namespace {

TConsoleMsgBoxPresenter &ConsolePresenter()
{
    // Built on the first call, so a box raised before main has a presenter too.
    static TConsoleMsgBoxPresenter presenter;
    return presenter;
}

IMsgBoxPresenter *Installed = nullptr;

QString ButtonCaption(const TMsgBoxRequest &request, int modalResult)
{
    // The ampersand marks the shortcut letter; "&Ja" is printed and compared as "Ja". A result
    // without a button, such as mrCancel from a box with no buttons, is shown as its number.
    const int i = request.IndexOfResult(modalResult);
    return i < 0 ? QString::number(modalResult) : QString(request.Buttons[i].Caption).remove(u'&');
}

// Enter pressed on the box as it opens. Enter on a box without buttons does
// nothing; nobody could close it otherwise, so the console takes Escape there.
int EnterAsItOpens(const TMsgBoxRequest &request)
{
    const int enter = request.EnterResult();
    return enter == mrNone ? request.EscapeResult() : enter;
}

// One line of the input without its line end; none at the end of the input.
std::optional<QString> ReadLine(FILE *in)
{
    QByteArray bytes;
    // fgets delivers at most 255 bytes a round, so a line of 300 bytes is gathered in two. Only
    // the line feed is cut off here; a carriage return goes with the caller's trimmed().
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, in)) {
        bytes.append(buffer);
        if (bytes.endsWith('\n'))
            return QString::fromLocal8Bit(bytes.chopped(1));
    }
    // A last line without a line feed still counts as an answer; only an empty rest means the end.
    if (bytes.isEmpty())
        return std::nullopt;
    return QString::fromLocal8Bit(bytes);
}

} // namespace

IMsgBoxPresenter &MsgBoxPresenter()
{
    return Installed ? *Installed : ConsolePresenter();
}

IMsgBoxPresenter *SetMsgBoxPresenter(IMsgBoxPresenter *presenter)
{
    // Null when the console presenter was in use; handing that null back later restores it.
    IMsgBoxPresenter *previous = Installed;
    Installed = presenter;
    return previous;
}

bool IMsgBoxPresenter::ExecuteFileDialog(TzdOpenDialog &)
{
    return false;
}

bool IMsgBoxPresenter::ExecuteColorDialog(TzdColorDialog &)
{
    return false;
}

bool IMsgBoxPresenter::ExecuteFontDialog(TzdFontDialog &)
{
    return false;
}

bool IMsgBoxPresenter::ExecuteDirDialog(TDirDlg &)
{
    return false;
}

void TConsoleMsgBoxPresenter::Write(const QString &text)
{
    const QByteArray bytes = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), FOut);
    // The prompt ends without a line feed, so it must be flushed before the read blocks.
    std::fflush(FOut);
}

bool TConsoleMsgBoxPresenter::PersonAtTerminal() const
{
    // Both ends must be terminals: with a redirected output nobody sees the question, with a piped
    // input nobody types. The null checks come first because fileno needs a real stream.
    return FIn && FOut && isatty(fileno(FIn)) && isatty(fileno(FOut));
}

TMsgBoxAnswer TConsoleMsgBoxPresenter::Show(const TMsgBoxRequest &request)
{
    Write(GetFormText(request));
    int result = mrNone;
    // A lone button offers no choice, so such a box never waits, even with a person there.
    if (request.Buttons.size() > 1 && PersonAtTerminal())
        result = AskAtTerminal(request);
    if (result == mrNone)
        result = AnswerWithoutPerson(request);
    Write(QStringLiteral("-> [%1]\n").arg(ButtonCaption(request, result)));
    return TMsgBoxAnswer{result, false};
}

int TConsoleMsgBoxPresenter::AskAtTerminal(const TMsgBoxRequest &request)
{
    QStringList choices;
    // Numbers start at 1: Ja and Nein give "Antwort (1 = Ja, 2 = Nein): ".
    for (int i = 0; i < request.Buttons.size(); ++i)
        choices << QStringLiteral("%1 = %2").arg(i + 1).arg(ButtonCaption(request, request.Buttons[i].ModalResult));
    const QString prompt = QStringLiteral("Antwort (%1): ").arg(choices.join(QStringLiteral(", ")));
    for (;;) {
        Write(prompt);
        const std::optional<QString> line = ReadLine(FIn);
        // Asking again would loop forever on a closed input; mrNone sends Show to
        // AnswerWithoutPerson.
        if (!line)
            return mrNone;
        const QString typed = line->trimmed();
        // Enter is an answer of its own only where it can lose nothing.
        if (typed.isEmpty() && request.KeepDataResult == mrNone)
            return EnterAsItOpens(request);
        bool isNumber = false;
        const int number = typed.toInt(&isNumber);
        if (isNumber && number >= 1 && number <= request.Buttons.size())
            return request.Buttons[number - 1].ModalResult;
        // "nein" matches "&Nein". Anything that fits neither number nor caption, such as 3 on a
        // box with two buttons, brings the prompt again.
        for (const TMsgBoxButton &button : request.Buttons)
            if (typed.compare(ButtonCaption(request, button.ModalResult), Qt::CaseInsensitive) == 0)
                return button.ModalResult;
    }
}

int TConsoleMsgBoxPresenter::AnswerWithoutPerson(const TMsgBoxRequest &request)
{
    // Must be tested before Enter is considered: on a plain Ja/Nein box Enter would press Ja.
    if (request.KeepDataResult != mrNone) {
        const QString answer = ButtonCaption(request, request.KeepDataResult);
        Write(QStringLiteral("(Niemand kann antworten: die Antwort, die die Daten behält.)\n"));
        WriteDiagnosis(QStringLiteral("MsgBox"), GetLabelText(request)
                                                     + QStringLiteral("\r\nOhne Benutzer beantwortet mit \"%1\": die "
                                                                      "Daten bleiben, wie sie sind.")
                                                           .arg(answer));
        return request.KeepDataResult;
    }
    return EnterAsItOpens(request);
}

QWidget *TConsoleMsgBoxPresenter::ShowStatusBox(const TMsgBoxRequest &request)
{
    Write(GetFormText(request));
    return nullptr;
}

void TConsoleMsgBoxPresenter::CloseStatusBox()
{
    // Nothing stays on a console that could be closed.
}

TInputAnswer TConsoleMsgBoxPresenter::ShowInput(const TInputRequest &request)
{
    Write(request.Caption + u'\n' + request.Prompt + QStringLiteral("\n-> [Abbrechen] (keine Eingabe möglich)\n"));
    return TInputAnswer{mrCancel, QString(), false};
}
