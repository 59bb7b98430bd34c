#include "base/zdmsgboxscript.h"

namespace {

TScriptedAnswerer::TFailureHandler &FailureHandler()
{
    static TScriptedAnswerer::TFailureHandler handler;
    return handler;
}

QString Describe(const TAskedQuestion &q)
{
    const QString kind = q.Kind == TAskedQuestion::Input ? QStringLiteral("Eingabe") : QStringLiteral("Meldung");
    QString text = q.Text;
    if (!q.Headline.isEmpty())
        text = q.Headline + QStringLiteral(" / ") + text;
    return QStringLiteral("%1 \"%2\" (Titel \"%3\", Flags 0x%4)")
        .arg(kind, text, q.Caption, QString::number(q.Flags, 16).toUpper());
}

} // namespace

TScriptedAnswerer::TScriptedAnswerer() : FPrevious(SetMsgBoxPresenter(this)) {}

TScriptedAnswerer::~TScriptedAnswerer()
{
    SetMsgBoxPresenter(FPrevious);
}

TScriptedAnswerer::TFailureHandler TScriptedAnswerer::SetFailureHandler(TFailureHandler handler)
{
    TFailureHandler previous = std::move(FailureHandler());
    FailureHandler() = std::move(handler);
    return previous;
}

TScriptedAnswerer &TScriptedAnswerer::Answer(int modalResult, const QString &textFragment)
{
    FQueue.append(TScriptedAnswer{TAskedQuestion::Message, modalResult, false, QString(), textFragment});
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::AnswerTicked(int modalResult, const QString &textFragment)
{
    FQueue.append(TScriptedAnswer{TAskedQuestion::Message, modalResult, true, QString(), textFragment});
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::AnswerDefault(const QString &textFragment)
{
    return Answer(mrNone, textFragment);
}

TScriptedAnswerer &TScriptedAnswerer::AnswerInput(const QString &value, const QString &textFragment, std::optional<bool> saveTicked)
{
    FQueue.append(TScriptedAnswer{TAskedQuestion::Input, mrOk, saveTicked, value, textFragment});
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::CancelInput(const QString &textFragment)
{
    FQueue.append(TScriptedAnswer{TAskedQuestion::Input, mrCancel, std::nullopt, QString(), textFragment});
    return *this;
}

void TScriptedAnswerer::Fail(const QString &problem, const TAskedQuestion &question)
{
    const QString message = problem + QStringLiteral(": ") + Describe(question);
    if (FailureHandler())
        FailureHandler()(message);
    throw EUnexpectedQuestion(message);
}

TScriptedAnswerer::TScriptedAnswer TScriptedAnswerer::Take(const TAskedQuestion &question)
{
    FAsked.append(question);
    if (FQueue.isEmpty())
        Fail(QStringLiteral("Unerwartete Frage, keine Antwort vorbereitet"), question);
    const TScriptedAnswer answer = FQueue.takeFirst();
    if (answer.Kind != question.Kind)
        Fail(answer.Kind == TAskedQuestion::Input ? QStringLiteral("Eingabe erwartet, Meldung gekommen")
                                                  : QStringLiteral("Meldung erwartet, Eingabe gekommen"),
             question);
    if (!answer.Fragment.isEmpty() && !question.Text.contains(answer.Fragment)
        && !question.Headline.contains(answer.Fragment))
        Fail(QStringLiteral("Erwartet war eine Frage mit \"%1\"").arg(answer.Fragment), question);
    return answer;
}

TMsgBoxAnswer TScriptedAnswerer::Show(const TMsgBoxRequest &request)
{
    const TAskedQuestion question{TAskedQuestion::Message, request.Caption, request.Headline, request.Text,
                                  request.Flags};
    const TScriptedAnswer answer = Take(question);
    const int result = answer.ModalResult == mrNone ? request.EnterResult() : answer.ModalResult;
    if (request.IndexOfResult(result) < 0)
        Fail(QStringLiteral("Die Meldung hat keinen Knopf mit dem Ergebnis %1").arg(result), question);
    const bool ticked = answer.Ticked.value_or(false);
    if (ticked && !request.ShowNeverShowAgain)
        Fail(QStringLiteral("Die Meldung hat kein Kästchen \"nicht mehr anzeigen\""), question);
    return TMsgBoxAnswer{result, ticked};
}

QWidget *TScriptedAnswerer::ShowStatusBox(const TMsgBoxRequest &request)
{
    FStatusBoxes.append(request);
    FStatusBoxShown = true;
    return nullptr;
}

void TScriptedAnswerer::CloseStatusBox()
{
    if (FStatusBoxShown)
        ++FStatusBoxCloses;
    FStatusBoxShown = false;
}

TInputAnswer TScriptedAnswerer::ShowInput(const TInputRequest &request)
{
    const TAskedQuestion question{TAskedQuestion::Input, request.Caption, QString(), request.Prompt, request.Flags};
    const TScriptedAnswer answer = Take(question);
    const bool ticked = answer.Ticked.value_or(request.SaveBoxInitiallyChecked());
    if (ticked && !request.ShowSaveBox())
        Fail(QStringLiteral("Die Eingabe hat kein Kästchen zum Speichern"), question);
    return TInputAnswer{answer.ModalResult, answer.Value, ticked};
}
