/*
 * Plays the user for message boxes and dialogs from a queue of prepared answers, without opening a
 * window. The Answer and Cancel calls append to FQueue; each later question is turned into a
 * TAskedQuestion and given to Take, which records it, removes the front answer and compares the
 * two. The presenter method then checks that this box could really give that answer, and returns
 * it or passes it to the dialog's Confirm. Answers must therefore be queued in the order the
 * questions will come. A mismatch ends in Fail, which throws; status boxes bypass the queue.
 */
#include "base/zdmsgboxscript.h"

#include "base/dirdlg.h"
#include "base/zdcolordialog.h"
#include "base/zdfiledialogs.h"
#include "base/zdfontdialog.h"

#include <QDir>

namespace {

// There is no default case, so a compiler that checks enum switches can point out a newly added
// kind. Message breaks out to the final return, which also serves values outside the enum.
QString KindName(TAskedQuestion::TKind kind)
{
    switch (kind) {
    case TAskedQuestion::Input: return QStringLiteral("Eingabe");
    case TAskedQuestion::FileDialog: return QStringLiteral("Dateiauswahl");
    case TAskedQuestion::ColorDialog: return QStringLiteral("Farbauswahl");
    case TAskedQuestion::DirDialog: return QStringLiteral("Ordnerauswahl");
    case TAskedQuestion::FontDialog: return QStringLiteral("Schriftauswahl");
    case TAskedQuestion::Message: break;
    }
    return QStringLiteral("Meldung");
}

// One handler serves all answerers. As a function-local static it is constructed on first use,
// whatever the initialization order of other files.
TScriptedAnswerer::TFailureHandler &FailureHandler()
{
    static TScriptedAnswerer::TFailureHandler handler;
    return handler;
}

// A question with headline A, text B, title C and flags 0x24 becomes: Meldung "A / B" (Titel "C",
// Flags 0x24).
QString Describe(const TAskedQuestion &q)
{
    const QString kind = KindName(q.Kind);
    QString text = q.Text;
    if (!q.Headline.isEmpty())
        text = q.Headline + QStringLiteral(" / ") + text;
    // All four values go into one arg call, which replaces the markers in a single pass; chained
    // calls would also replace a %1 that happens to stand in the text of the question.
    return QStringLiteral("%1 \"%2\" (Titel \"%3\", Flags 0x%4)")
        .arg(kind, text, q.Caption, QString::number(q.Flags, 16).toUpper());
}

} // namespace

// Files, AsProposed, FilterIndex, Color and Font keep their defaults here; the callers that need
// them set them before appending.
TScriptedAnswerer::TScriptedAnswer TScriptedAnswerer::MakeAnswer(TAskedQuestion::TKind kind, int modalResult,
                                                                std::optional<bool> ticked, const QString &value,
                                                                const QString &fragment)
{
    TScriptedAnswer answer;
    answer.Kind = kind;
    answer.ModalResult = modalResult;
    answer.Ticked = ticked;
    answer.Value = value;
    answer.Fragment = fragment;
    return answer;
}

// Nested answerers must end in reverse order of creation. Each one puts back the pointer it found
// here, so an inner one outliving the outer would reinstall a destroyed presenter.
TScriptedAnswerer::TScriptedAnswerer() : FPrevious(SetMsgBoxPresenter(this)) {}

TScriptedAnswerer::~TScriptedAnswerer()
{
    SetMsgBoxPresenter(FPrevious);
}

TScriptedAnswerer::TFailureHandler TScriptedAnswerer::SetFailureHandler(TFailureHandler handler)
{
    // The moved-from handler is left in an unspecified state, so the next line must assign it,
    // even when the new handler is empty.
    TFailureHandler previous = std::move(FailureHandler());
    FailureHandler() = std::move(handler);
    return previous;
}

TScriptedAnswerer &TScriptedAnswerer::Answer(int modalResult, const QString &textFragment)
{
    FQueue.append(MakeAnswer(TAskedQuestion::Message, modalResult, false, QString(), textFragment));
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::AnswerTicked(int modalResult, const QString &textFragment)
{
    FQueue.append(MakeAnswer(TAskedQuestion::Message, modalResult, true, QString(), textFragment));
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::AnswerDefault(const QString &textFragment)
{
    // mrNone is a marker that Show replaces with the result of Enter, because the focused button
    // is known only once the request arrives.
    return Answer(mrNone, textFragment);
}

TScriptedAnswerer &TScriptedAnswerer::AnswerInput(const QString &value, const QString &textFragment, std::optional<bool> saveTicked)
{
    FQueue.append(MakeAnswer(TAskedQuestion::Input, mrOk, saveTicked, value, textFragment));
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::CancelInput(const QString &textFragment)
{
    // The tick stays unset, so ShowInput returns the save box's opening state even for a cancelled
    // input.
    FQueue.append(MakeAnswer(TAskedQuestion::Input, mrCancel, std::nullopt, QString(), textFragment));
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::AnswerFile(const QStringList &files, int filterIndex)
{
    TScriptedAnswer answer = MakeAnswer(TAskedQuestion::FileDialog, mrOk, std::nullopt, QString(), QString());
    answer.Files = files;
    answer.FilterIndex = filterIndex;
    FQueue.append(answer);
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::AnswerFileAsProposed()
{
    // The path is not known yet: Files stays empty and ExecuteFileDialog puts in the proposal of
    // the dialog that arrives.
    TScriptedAnswer answer = MakeAnswer(TAskedQuestion::FileDialog, mrOk, std::nullopt, QString(), QString());
    answer.AsProposed = true;
    FQueue.append(answer);
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::CancelFile()
{
    FQueue.append(MakeAnswer(TAskedQuestion::FileDialog, mrCancel, std::nullopt, QString(), QString()));
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::AnswerColor(quint32 color)
{
    TScriptedAnswer answer = MakeAnswer(TAskedQuestion::ColorDialog, mrOk, std::nullopt, QString(), QString());
    answer.Color = color;
    FQueue.append(answer);
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::CancelColor()
{
    FQueue.append(MakeAnswer(TAskedQuestion::ColorDialog, mrCancel, std::nullopt, QString(), QString()));
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::AnswerFont(const QFont &font, quint32 color)
{
    TScriptedAnswer answer = MakeAnswer(TAskedQuestion::FontDialog, mrOk, std::nullopt, QString(), QString());
    answer.Font = font;
    answer.Color = color;
    FQueue.append(answer);
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::CancelFont()
{
    FQueue.append(MakeAnswer(TAskedQuestion::FontDialog, mrCancel, std::nullopt, QString(), QString()));
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::AnswerDir(const QString &path, const QString &startFragment)
{
    // The chosen path travels in Value. Take looks for the fragment in Text and Headline, which
    // for this dialog are the start folder and the status text.
    FQueue.append(MakeAnswer(TAskedQuestion::DirDialog, mrOk, std::nullopt, path, startFragment));
    return *this;
}

TScriptedAnswerer &TScriptedAnswerer::CancelDir()
{
    FQueue.append(MakeAnswer(TAskedQuestion::DirDialog, mrCancel, std::nullopt, QString(), QString()));
    return *this;
}

void TScriptedAnswerer::Fail(const QString &problem, const TAskedQuestion &question)
{
    const QString message = problem + QStringLiteral(": ") + Describe(question);
    // The handler runs first, so the problem is reported even if the code under test catches the
    // exception. If it returns, the throw below still keeps the promise not to return.
    if (FailureHandler())
        FailureHandler()(message);
    throw EUnexpectedQuestion(message);
}

TScriptedAnswerer::TScriptedAnswer TScriptedAnswerer::Take(const TAskedQuestion &question)
{
    // Recorded before any check, so Asked also lists the question that fails.
    FAsked.append(question);
    if (FQueue.isEmpty())
        Fail(QStringLiteral("Unerwartete Frage, keine Antwort vorbereitet"), question);
    // The answer leaves the queue before it is compared, so a mismatch uses it up and Remaining
    // drops by one.
    const TScriptedAnswer answer = FQueue.takeFirst();
    if (answer.Kind != question.Kind)
        Fail(QStringLiteral("%1 erwartet, %2 gekommen").arg(KindName(answer.Kind), KindName(question.Kind)), question);
    // The search is case-sensitive, and an empty fragment accepts any question of the right kind.
    if (!answer.Fragment.isEmpty() && !question.Text.contains(answer.Fragment)
        && !question.Headline.contains(answer.Fragment))
        Fail(QStringLiteral("Erwartet war eine Frage mit \"%1\"").arg(answer.Fragment), question);
    return answer;
}

TMsgBoxAnswer TScriptedAnswerer::Show(const TMsgBoxRequest &request)
{
    const TAskedQuestion question{TAskedQuestion::Message, request.Caption, request.Headline, request.Text,
                                  request.Flags, request.KeepDataResult};
    const TScriptedAnswer answer = Take(question);
    // On a box without buttons Enter yields mrNone, which the check below rejects, so
    // AnswerDefault fails there and Answer(mrCancel) is needed.
    const int result = answer.ModalResult == mrNone ? request.EnterResult() : answer.ModalResult;
    // A box without buttons can only be closed with Escape.
    const bool escapeOnly = request.Buttons.isEmpty() && result == request.EscapeResult() && result != mrNone;
    // An mrCancel queued for a box with only Ja and Nein stops here: no button has that result,
    // and the Escape exception needs an empty button list.
    if (request.IndexOfResult(result) < 0 && !escapeOnly)
        Fail(QStringLiteral("Die Meldung hat keinen Knopf mit dem Ergebnis %1").arg(result), question);
    const bool ticked = answer.Ticked.value_or(false);
    if (ticked && !request.ShowNeverShowAgain)
        Fail(QStringLiteral("Die Meldung hat kein Kästchen \"nicht mehr anzeigen\""), question);
    // The result is not negated for a ticked box; the tick is handed back beside it, and
    // TMsgBoxRequest::Result does the negation.
    return TMsgBoxAnswer{result, ticked};
}

QWidget *TScriptedAnswerer::ShowStatusBox(const TMsgBoxRequest &request)
{
    FStatusBoxes.append(request);
    FStatusBoxShown = true;
    // There is no window to hand out; the request is only kept for StatusBoxes.
    return nullptr;
}

void TScriptedAnswerer::CloseStatusBox()
{
    // Only a close that follows a show counts: show, close, close gives 1.
    if (FStatusBoxShown)
        ++FStatusBoxCloses;
    FStatusBoxShown = false;
}

TInputAnswer TScriptedAnswerer::ShowInput(const TInputRequest &request)
{
    // The prompt takes the place of the text, so fragments are matched against it.
    TAskedQuestion question{TAskedQuestion::Input, request.Caption, QString(), request.Prompt, request.Flags};
    question.Proposed = request.Value;
    const TScriptedAnswer answer = Take(question);
    // Without an explicit tick the box keeps its opening state. A tick on a dialog that shows no
    // save box is an error.
    const bool ticked = answer.Ticked.value_or(request.SaveBoxInitiallyChecked());
    if (ticked && !request.ShowSaveBox())
        Fail(QStringLiteral("Die Eingabe hat kein Kästchen zum Speichern"), question);
    // Typed into an edit that stops at its width.
    const QString typed = request.MaxLength > 0 ? answer.Value.left(request.MaxLength) : answer.Value;
    // With MaxLength 3 a queued "Berlin" comes back as "Ber"; a MaxLength of 0 or less sets no
    // limit.
    return TInputAnswer{answer.ModalResult, typed, ticked};
}

bool TScriptedAnswerer::ExecuteFileDialog(TzdOpenDialog &dialog)
{
    const QString title = !dialog.Title.isEmpty() ? dialog.Title
                          : dialog.IsSaveDialog() ? QStringLiteral("Speichern unter")
                                                  : QStringLiteral("Öffnen");
    TAskedQuestion question{TAskedQuestion::FileDialog, title, QString(), dialog.Filter, dialog.Options};
    const QString name = dialog.StoredFileName();
    // A relative name is joined to the start folder: "a.txt" in "C:/Daten" is proposed as
    // "C:/Daten/a.txt". An absolute or empty name, or one without a start folder, stays as it is.
    question.Proposed = name.isEmpty() || QDir::isAbsolutePath(name) || dialog.InitialDir().isEmpty()
                            ? name
                            : QDir(dialog.InitialDir()).filePath(name);
    question.StartFolder = dialog.InitialDir();
    const TScriptedAnswer answer = Take(question);
    if (answer.ModalResult != mrOk)
        return false;
    // The checks on files come after the cancel return, so they apply only to a confirmed dialog.
    if (answer.Files.size() > 1 && !(dialog.Options & ofAllowMultiSelect))
        Fail(QStringLiteral("Die Dateiauswahl erlaubt nur eine Datei"), question);
    if (answer.AsProposed && question.Proposed.isEmpty())
        Fail(QStringLiteral("Die Dateiauswahl schlägt keine Datei vor"), question);
    // Confirm is reached only after every check has passed; a cancelled or rejected answer never
    // calls it.
    dialog.Confirm(answer.AsProposed ? QStringList{question.Proposed} : answer.Files, answer.FilterIndex);
    return true;
}

bool TScriptedAnswerer::ExecuteColorDialog(TzdColorDialog &dialog)
{
    const TAskedQuestion question{TAskedQuestion::ColorDialog, QStringLiteral("Farbe"), QString(), QString(), 0};
    const TScriptedAnswer answer = Take(question);
    if (answer.ModalResult != mrOk)
        return false;
    // The dialog's own custom colours are passed back, so only the chosen colour comes from the
    // script.
    dialog.Confirm(answer.Color, dialog.CustomColorValues());
    return true;
}

bool TScriptedAnswerer::ExecuteFontDialog(TzdFontDialog &dialog)
{
    // The font family the dialog starts with serves as the text, so a failure message names it.
    const TAskedQuestion question{TAskedQuestion::FontDialog, QStringLiteral("Schriftart"), QString(),
                                  dialog.Font.family(), 0};
    const TScriptedAnswer answer = Take(question);
    if (answer.ModalResult != mrOk)
        return false;
    dialog.Confirm(answer.Font, TColor(answer.Color));
    return true;
}

bool TScriptedAnswerer::ExecuteDirDialog(TDirDlg &dialog)
{
    // The status text goes in as headline and the start folder as text, which lets AnswerDir match
    // its fragment.
    const TAskedQuestion question{TAskedQuestion::DirDialog, dialog.ShownTitle(), dialog.StatusText,
                                  dialog.StartFolder, 0};
    const TScriptedAnswer answer = Take(question);
    if (answer.ModalResult != mrOk)
        return false;
    dialog.Confirm(answer.Value);
    return true;
}
