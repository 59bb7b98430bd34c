/*
 * Ties a label, a check box and a radio group to a field through a TzdFieldDataLink. OnDataChange
 * brings the field's value into the control; in the two editable controls OnUpdateData carries it
 * back. A user's change first asks FLink.Edit(), then calls Modified; the check box asks for the
 * write at once on a click, the radio group when the focus leaves it. Values shown from the field
 * must not pass as clicks, so OnClick is taken out or FInSetValue is set meanwhile.
 */
#include "controls/zddbctrls.h"

#include "base/format.h"
#include "base/zdappexception.h"

#include <QApplication>
#include <QChildEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {

// The per-mille sign of the Windows code page (code 137) marks the place
// of the trimmed value.
const QChar TrimmedMarker(0x2030);

// A date-time format of the forms ("dd.mm.yyyy hh:nn") as Qt writes it.
QString QtDateTimeFormat(const QString &format)
{
    QString result;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        int run = 1;
        while (i + run < format.size() && format[i + run].toLower() == c)
            ++run;
        const QString token(run, c);
        // Qt reads M as month and m as minute, so the letters change while each run keeps its
        // length: "dd.mm.yyyy hh:nn" becomes "dd.MM.yyyy hh:mm".
        if (c == u'm')
            result += QString(run, u'M');
        else if (c == u'n')
            result += QString(run, u'm');
        else if (c == u'y' || c == u'd' || c == u'h' || c == u's')
            result += token;
        else if (c == u'"' || c == u'\'')
            result += u'\'';
        else
            result += token;
        i += run;
    }
    return result;
}

QStringList Entries(const QString &values)
{
    return values.split(u';');
}

bool InEntries(const QString &text, const QString &values)
{
    for (const QString &entry : Entries(values))
        if (entry.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QString DBTextCaptionFormat(const QString &format, const QString &value)
{
    if (!format.contains(TrimmedMarker))
        return Format(format, {value});
    // With the marker but no "%", the marker itself turns into "%" and only the trimmed value is
    // passed, so "[‰s]" with " A " gives "[A]". With both, "%s/‰s" becomes "%0:s/%1:s"; the
    // indexes tie each place to its argument, whichever comes first.
    QString changed = format;
    if (!format.contains(u'%')) {
        changed.replace(TrimmedMarker, u'%');
        return Format(changed, {value.trimmed()});
    }
    changed.replace(QStringLiteral("%s"), QStringLiteral("%0:s"));
    changed.replace(QString(TrimmedMarker) + QStringLiteral("0:s"), QStringLiteral("%1:s"));
    changed.replace(QString(TrimmedMarker) + u's', QStringLiteral("%1:s"));
    return Format(changed, {value, value.trimmed()});
}

QString DBTextFormattedText(const TzdField *field, const QString &format)
{
    if (!field)
        return QString();
    switch (field->Kind()) {
    case fkDate:
    case fkTime:
    case fkDateTime:
    case fkTimeStamp:
        if (format.isEmpty())
            return field->DisplayText();
        // A "%" marks a text that takes the finished date, such as "Stand: %s"; without it the
        // format is a date pattern, and a null field shows nothing.
        if (format.contains(u'%'))
            return Format(format, {field->DisplayText()});
        return field->IsNull() ? QString() : field->AsDateTime().toString(QtDateTimeFormat(format));
    case fkMemo: return format.isEmpty() ? field->AsString() : DBTextCaptionFormat(format, field->AsString());
    default: return format.isEmpty() ? field->DisplayText() : DBTextCaptionFormat(format, field->DisplayText());
    }
}

// ---- TzdDBText ------------------------------------------------------------------

TzdDBText::TzdDBText(QWidget *parent) : TzdCustomLabel(parent)
{
    SetShowAccelChar(false);
    FLink.OnDataChange = [this](QObject *) { DataChange(); };
}

void TzdDBText::SetDataSource(TzdDataSource *value)
{
    FLink.SetDataSource(value); // a data source that goes detaches its links
}

void TzdDBText::SetCaptionFormat(const QString &value)
{
    if (value == FCaptionFormat)
        return;
    FCaptionFormat = value;
    DataChange();
}

void TzdDBText::DataChange()
{
    const QString text = DBTextFormattedText(FLink.Field(), FCaptionFormat);
    // Only the part of the tool tip before the first bar follows the field: "Alt|Name" becomes
    // "Neu|Name" when the field changes to "Neu". A tip without a bar is replaced.
    const QString previousHint = toolTip().section(u'|', 1);
    SetCaption(text);
    if (FShowCaptionAsHint)
        setToolTip(text + u'|' + previousHint);
}

// ---- TzdDBCheckBox ---------------------------------------------------------------

TzdDBCheckBox::TzdDBCheckBox(QWidget *parent) : TzdCheckBox(parent)
{
    FLink.OnDataChange = [this](QObject *) { DataChange(); };
    FLink.OnUpdateData = [this](QObject *) { UpdateData(); };
    SetState(cbsUnchecked);
}

void TzdDBCheckBox::SetDataSource(TzdDataSource *value)
{
    FLink.SetDataSource(value); // a data source that goes detaches its links
}

void TzdDBCheckBox::SetValueChecked(const QString &value)
{
    FValueChecked = value;
    DataChange();
}

void TzdDBCheckBox::SetValueUnchecked(const QString &value)
{
    FValueUnchecked = value;
    DataChange();
}

void TzdDBCheckBox::SetNullState(TzdCheckBoxState value)
{
    FNullState = value;
    DataChange();
}

void TzdDBCheckBox::SetDisplayLabelCaption(bool value)
{
    FDisplayLabelCaption = value;
    update();
}

QString TzdDBCheckBox::GetCaptionText() const
{
    if (FDisplayLabelCaption && FLink.Field())
        return FLink.Field()->DisplayLabel();
    return TzdCheckBox::GetCaptionText();
}

// Null is settled before the value is looked at. With "J;1" and "N;0" the text "j" is ticked, "0"
// unticked and "X" grayed; a radio button shows such an unknown text unticked.
TzdCheckBoxState TzdDBCheckBox::GetFieldState() const
{
    const TzdField *field = FLink.Field();
    if (!field)
        return cbsUnchecked;
    if (field->IsNull())
        return FNullState;
    if (field->Kind() == fkBoolean)
        return field->AsBoolean() ? cbsChecked : cbsUnchecked;
    const QString text = field->Text();
    if (InEntries(text, FValueChecked))
        return cbsChecked;
    if (CheckType() == ctRadioButton)
        return cbsUnchecked;
    return InEntries(text, FValueUnchecked) ? cbsUnchecked : cbsGrayed;
}

TzdCheckBoxState TzdDBCheckBox::State() const
{
    return FGrayed && isEnabled() ? cbsGrayed : TzdCheckBox::State();
}

void TzdDBCheckBox::SetState(TzdCheckBoxState value)
{
    const bool changed = FGrayed != (value == cbsGrayed);
    FGrayed = value == cbsGrayed;
    TzdCheckBox::SetState(value);
    if (changed)
        update();
}

int TzdDBCheckBox::GetImageIndex() const
{
    constexpr int GrayTickCell = 3;
    return State() == cbsGrayed && isEnabled() ? GrayTickCell : TzdCheckBox::GetImageIndex();
}

void TzdDBCheckBox::DataChange()
{
    // The field's state shows without the change counting as a click.
    const TNotifyEvent click = std::exchange(OnClick, nullptr);
    SetState(GetFieldState());
    OnClick = click;
}

// Grayed is stored as null. A text field gets the first entry of a list, so with "J;1" a ticked
// box writes "J" even if the field held "1" before.
void TzdDBCheckBox::UpdateData()
{
    TzdField *field = FLink.Field();
    if (State() == cbsGrayed)
        field->Clear();
    else if (field->Kind() == fkBoolean)
        field->SetAsBoolean(Checked());
    else
        field->SetText(Entries(Checked() ? FValueChecked : FValueUnchecked).value(0));
}

void TzdDBCheckBox::Click()
{
    if (!FLink.Edit())
        return;
    // OnClick is held back while the state changes and runs once at the end, after the write has
    // been tried, so its handler finds the field updated if the write succeeded.
    const TNotifyEvent click = std::exchange(OnClick, nullptr);
    if (CheckType() == ctRadioButton) {
        if (!Checked())
            SetChecked(true);
    } else {
        // A grayed box becomes ticked on the first click, since only a ticked one is unticked.
        SetState(State() == cbsChecked ? cbsUnchecked : cbsChecked);
    }
    OnClick = click;
    FLink.Modified();
    RunReportingErrors([this] { FLink.UpdateRecord(); });
    if (OnClick)
        OnClick(this);
}

void TzdDBCheckBox::Toggle()
{
    if (!FLink.Edit())
        return;
    TzdCheckBox::Toggle();
    FLink.Modified();
}

void TzdDBCheckBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Backspace)
        FLink.Edit();
    else if (event->key() == Qt::Key_Escape)
        FLink.Reset();
    TzdCheckBox::keyPressEvent(event);
}

void TzdDBCheckBox::focusOutEvent(QFocusEvent *event)
{
    TzdCheckBox::focusOutEvent(event);
    try {
        FLink.UpdateRecord();
    } catch (...) {
        // An exception must not leave a Qt event handler. The focus is taken back before the
        // message, so the user returns to the refused value.
        setFocus();
        ApplicationHandleException(std::current_exception());
    }
}

// ---- TzdDBRadioGroup ----------------------------------------------------------------

TzdDBRadioGroup::TzdDBRadioGroup(QWidget *parent) : TzdCustomRadioGroup(parent)
{
    FLink.OnDataChange = [this](QObject *) { DataChange(); };
    FLink.OnUpdateData = [this](QObject *) { UpdateData(); };
}

void TzdDBRadioGroup::SetDataSource(TzdDataSource *value)
{
    FLink.SetDataSource(value); // a data source that goes detaches its links
}

void TzdDBRadioGroup::SetValues(const QStringList &values)
{
    FValues = values;
    DataChange();
}

void TzdDBRadioGroup::SetDBItems(const QStringList &items)
{
    SetItems(items);
    DataChange();
}

// Values may be shorter than the items or have gaps: {"A", ""} over the items Alpha, Beta, Gamma
// gives "A", "Beta", "Gamma". An index out of range gives an empty string.
QString TzdDBRadioGroup::ButtonValue(int index) const
{
    if (index >= 0 && index < FValues.size() && !FValues[index].isEmpty())
        return FValues[index];
    return Items().value(index);
}

void TzdDBRadioGroup::SetValue(const QString &value)
{
    if (value == FValue)
        return;
    // While this is set, Click ignores the change of the selected button, which is not the user's
    // choice.
    FInSetValue = true;
    int index = -1;
    for (int i = 0; i < ButtonCount(); ++i)
        if (ButtonValue(i) == value) {
            index = i;
            break;
        }
    // With equal codes the first button wins; a value that no button has gives index -1, yet
    // FValue still keeps it.
    SetItemIndex(index);
    FInSetValue = false;
    FValue = value;
    if (OnChange)
        OnChange(this);
}

void TzdDBRadioGroup::DataChange()
{
    SetValue(FLink.Field() ? FLink.Field()->Text() : QString());
}

void TzdDBRadioGroup::UpdateData()
{
    if (FLink.Field())
        FLink.Field()->SetText(FValue);
}

void TzdDBRadioGroup::RadioClick(TzdGroupRadio *button)
{
    TzdCustomRadioGroup::RadioClick(button);
}

void TzdDBRadioGroup::Click()
{
    if (FInSetValue)
        return;
    if (FLink.Edit()) {
        TzdCustomRadioGroup::Click();
        if (ItemIndex() >= 0)
            SetValue(ButtonValue(ItemIndex()));
        // Handlers called on the way, OnChange among them, may have ended the edit state, so it is
        // asked again. The value stays pending until WriteOnLeave.
        if (FLink.Editing())
            FLink.Modified();
        return;
    }
    FValue = QStringLiteral("0");
    DataChange();
}

void TzdDBRadioGroup::childEvent(QChildEvent *event)
{
    TzdCustomRadioGroup::childEvent(event);
    // The focus sits on the buttons, so the group must watch its child widgets to notice that it
    // is being left.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
}

bool TzdDBRadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Qt has already set the new focus widget when FocusOut arrives, so a move between two
        // buttons of the group is not a leave; having no focus widget at all is.
        QWidget *next = QApplication::focusWidget();
        if (!next || (next != this && !isAncestorOf(next)))
            WriteOnLeave();
    }
    return TzdCustomRadioGroup::eventFilter(watched, event);
}

void TzdDBRadioGroup::WriteOnLeave()
{
    try {
        FLink.UpdateRecord();
    } catch (...) {
        TzdGroupRadio *button = Button(qMax(0, ItemIndex()));
        if (button)
            button->setFocus();
        ApplicationHandleException(std::current_exception());
    }
}
