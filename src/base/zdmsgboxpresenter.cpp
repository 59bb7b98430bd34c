#include "base/zdmsgboxpresenter.h"

#include "base/zdmsgboxtext.h"

namespace {

TConsoleMsgBoxPresenter &ConsolePresenter()
{
    static TConsoleMsgBoxPresenter presenter;
    return presenter;
}

IMsgBoxPresenter *Installed = nullptr;

QString ButtonCaption(const TMsgBoxRequest &request, int modalResult)
{
    const int i = request.IndexOfResult(modalResult);
    return i < 0 ? QString::number(modalResult) : QString(request.Buttons[i].Caption).remove(u'&');
}

} // namespace

IMsgBoxPresenter &MsgBoxPresenter()
{
    return Installed ? *Installed : ConsolePresenter();
}

IMsgBoxPresenter *SetMsgBoxPresenter(IMsgBoxPresenter *presenter)
{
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

void TConsoleMsgBoxPresenter::Write(const QString &text)
{
    const QByteArray bytes = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), FOut);
    std::fflush(FOut);
}

TMsgBoxAnswer TConsoleMsgBoxPresenter::Show(const TMsgBoxRequest &request)
{
    // Enter on a box without buttons does nothing; nobody could close it
    // otherwise, so the console takes Escape there.
    const int enter = request.EnterResult();
    const int result = enter == mrNone ? request.EscapeResult() : enter;
    Write(GetFormText(request) + QStringLiteral("-> [%1]\n").arg(ButtonCaption(request, result)));
    return TMsgBoxAnswer{result, false};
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
