/*
 * Puts stored text blocks into the input field that has the focus. TextbausteinAuswahl opens the
 * full list as a dialog and hands it the field, the group and the selection;
 * SimpleTextbausteinAuswahl collects the blocks that belong to the field and shows them in a
 * popup. The field helpers treat line edits, plain text and rich text alike for the caller. On
 * data-aware fields WriteText starts the row's edit before it changes the text and reports the
 * change to the data link afterwards.
 */
#include "addresses/textbausauswahl.h"

#include "addresses/textbausfrm.h"
#include "addresses/textbauspopup.h"
#include "base/zdmsgbox.h"
#include "base/zdstr.h"
#include "forms/zndbedits.h"
#include "model/btobj.h"
#include "model/tbgrupobj.h"
#include "model/textbausobj.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace {

// Cuts off the first prefix that fits, ignoring case: with dbedt and edt, dbedtNAME1 becomes
// NAME1. A name with none of the prefixes comes back whole.
QString TextbausOhnePraefix(const QString &name, std::initializer_list<const char *> praefixe)
{
    for (const char *praefix : praefixe)
        if (name.startsWith(QLatin1String(praefix), Qt::CaseInsensitive))
            return name.mid(qsizetype(qstrlen(praefix)));
    return name;
}

// The data link of a data-aware input field (an editable combo box's edit: the box's).
TzdFieldDataLink *TextbausDatenLink(QWidget *control)
{
    if (auto *edit = qobject_cast<TZNwwDBEdit *>(control))
        return &edit->DataLink();
    if (auto *memo = qobject_cast<TZNDBMemo *>(control))
        return &memo->DataLink();
    if (auto *combo = qobject_cast<TZNwwDBComboBox *>(control ? control->parentWidget() : nullptr))
        return &combo->DataLink();
    return nullptr;
}

// The nearest form above the control, or its top-level window when no parent is a form. The
// control must not be null.
QWidget *TextbausFormular(const QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<TfrmZNBase *>(w))
            return w;
    return control->window();
}

QString TextbausEinzeilig(const QString &text)
{
    QString zeile = Trim(text);
    // The pair has to be replaced before the single characters, or one Windows line break would
    // leave two spaces. Trimming first keeps breaks at either end from turning into spaces.
    zeile.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    zeile.replace(u'\n', u' ').replace(u'\r', u' ');
    return zeile;
}

// Starts the row's edit; the selection stays where it was, even when
// starting shows the row again. False when the row cannot be edited.
bool TextbausZeileBearbeiten(QWidget *control, TzdFieldDataLink *link)
{
    // A field without a data link has no row to edit, so writing may go ahead.
    if (!link)
        return true;
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // Selection and caret are read before Edit, because setting the text again would lose
        // them.
        const int start = edit->selectionStart(), laenge = int(edit->selectedText().size());
        const int caret = edit->cursorPosition();
        if (!link->Edit())
            return false;
        if (laenge > 0)
            edit->setSelection(start, laenge);
        else
            edit->setCursorPosition(caret);
        return true;
    }
    auto *memo = qobject_cast<QPlainTextEdit *>(control);
    const QTextCursor vorher = memo ? memo->textCursor() : QTextCursor();
    const int anker = vorher.anchor(), position = vorher.position();
    if (!link->Edit())
        return false;
    if (memo) {
        QTextCursor cursor(memo->document());
        // The text may be shorter after the row is shown again, so both ends are limited to its
        // length: an anchor of 12 in a text of 8 characters becomes 8. Moving the position with
        // KeepAnchor preserves the direction of the selection.
        const int ende = int(memo->toPlainText().size());
        cursor.setPosition(std::min(anker, ende));
        cursor.setPosition(std::min(position, ende), QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
    }
    return true;
}

} // namespace

bool IsEingabefeld(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control)
           || qobject_cast<const QTextEdit *>(control);
}

// Enabled is judged only up to the form, so a field still counts as writable while the form itself
// is disabled, for instance behind a modal dialog. A null control gives false, because
// IsEingabefeld already rejects it.
bool IsBeschreibbar(const QWidget *control)
{
    if (!IsEingabefeld(control) || !control->isEnabledTo(TextbausFormular(control)))
        return false;
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return !edit->isReadOnly();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        return !memo->isReadOnly();
    // The cast holds because IsEingabefeld admits three kinds of field and the other two have
    // returned above.
    return !static_cast<const QTextEdit *>(control)->isReadOnly();
}

// The name serves as the subgroup name in TextbausFeldGruppe. The data link's field name comes
// first; an unbound control falls back on its object name without the prefix.
QString GetEditFieldname(const QWidget *control)
{
    if (!control)
        return QString();
    if (TzdFieldDataLink *link = TextbausDatenLink(const_cast<QWidget *>(control))) {
        if (!link->FieldName().isEmpty())
            return link->FieldName();
        if (qobject_cast<const TZNDBMemo *>(control))
            return TextbausOhnePraefix(control->objectName(), {"dbmem", "mem"});
        // For a combo box the control is its inner edit, so the name is taken from the box around
        // it.
        const QWidget *benannt = qobject_cast<const TZNwwDBEdit *>(control) ? control : control->parentWidget();
        return TextbausOhnePraefix(benannt->objectName(), {"dbedt", "edt"});
    }
    // A plain line edit loses its first three characters whatever they are: edtSuche gives Suche,
    // and a name of three characters or fewer gives an empty string.
    if (qobject_cast<const QLineEdit *>(control))
        return control->objectName().mid(3);
    return QString();
}

void WriteText(QWidget *control, const QString &text)
{
    if (!IsBeschreibbar(control))
        return;
    TzdFieldDataLink *link = TextbausDatenLink(control);
    // If the row refuses the edit, the field stays untouched, so the display does not drift away
    // from the data.
    if (!TextbausZeileBearbeiten(control, link))
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // A line edit holds a single line, so line breaks become spaces here, while the two
        // multi-line kinds below take the text as it is. Inserting replaces the selected text,
        // which is why the selection had to survive the start of the edit.
        edit->insert(TextbausEinzeilig(text));
        edit->setModified(true);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        memo->insertPlainText(text);
        memo->document()->setModified(true);
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        rich->insertPlainText(text);
        rich->document()->setModified(true);
    }
    if (link)
        link->Modified();
}

TFeldAuswahl FeldAuswahl(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control)) {
        const int caret = edit->cursorPosition();
        if (!edit->hasSelectedText())
            return {caret, caret};
        const int start = edit->selectionStart(), ende = edit->selectionEnd();
        // QLineEdit does not report an anchor, so it is taken as the end where the caret is not.
        // For a selection from 3 to 7, a caret at 3 gives {7, 3} and a caret at 7 gives {3, 7}.
        return {caret == start ? ende : start, caret};
    }
    QTextCursor cursor;
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(control))
        cursor = memo->textCursor();
    else if (auto *rich = qobject_cast<const QTextEdit *>(control))
        cursor = rich->textCursor();
    else
        return {};
    return {cursor.anchor(), cursor.position()};
}

void SetzeFeldAuswahl(QWidget *control, const TFeldAuswahl &auswahl)
{
    // A negative anchor means there is no selection to restore.
    if (auswahl.Anker < 0)
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // The length may be negative, which selects backwards: {7, 3} calls setSelection(7, -4)
        // and leaves the caret at 3. Equal values only place the caret.
        edit->setSelection(auswahl.Anker, auswahl.Position - auswahl.Anker);
        return;
    }
    auto *memo = qobject_cast<QPlainTextEdit *>(control);
    auto *rich = qobject_cast<QTextEdit *>(control);
    QTextDocument *dokument = memo ? memo->document() : rich ? rich->document() : nullptr;
    if (!dokument)
        return;
    QTextCursor cursor(dokument);
    // The count includes the paragraph mark that closes a document, so the last valid position is
    // one less: abc counts 4 characters and ends at position 3.
    const int ende = dokument->characterCount() - 1;
    cursor.setPosition(std::min(auswahl.Anker, ende));
    cursor.setPosition(std::min(auswahl.Position, ende), QTextCursor::KeepAnchor);
    memo ? memo->setTextCursor(cursor) : rich->setTextCursor(cursor);
}

// Returns the window's focused input field, or tells the user and returns null. Read-only fields
// pass here, so a caller that wants to write must also ask IsBeschreibbar.
QWidget *TextbausZiel(TfrmZNBaseMDI &fenster)
{
    QWidget *fokus = fenster.focusWidget();
    if (IsEingabefeld(fokus))
        return fokus;
    MsgBox(&fenster, QStringLiteral("Auswahlliste kann nicht aufgerufen werden, da kein Eingabeelement aktiv ist."),
           MB_OK | MB_ICONINFORMATION);
    return nullptr;
}

// An explicit group wins, then the window's own group, then the general one, so the result is
// empty in no case.
QString TextbausGruppeVon(const TfrmZNBaseMDI &fenster, const QString &gruppe)
{
    if (!gruppe.isEmpty())
        return gruppe;
    return fenster.TextbausGruppe.isEmpty() ? QStringLiteral("Allgemein") : fenster.TextbausGruppe;
}

void TextbausteinAuswahl(TfrmZNBaseMDI &fenster, const QString &gruppe)
{
    QWidget *ziel = TextbausZiel(fenster);
    if (!ziel)
        return;
    const TFeldAuswahl auswahl = FeldAuswahl(ziel); // the dialog takes the focus
    // If the dialog does not come up or is of another class, the cast gives null and nothing
    // happens.
    if (auto *liste = dynamic_cast<TfrmTextbaus *>(GetMDIDialog(TFormClass::Of<TfrmTextbaus>(), &fenster, 0, 0)))
        liste->SetZiel(ziel, gruppe, auswahl);
}

namespace {

// The group of the field's blocks: the window's group, and in it the
// field's subgroup when the field has a name; 0 when one of them is missing.
qint64 TextbausFeldGruppe(const QString &gruppe, const QString &feld)
{
    TZNObjHandle<TTBGrup> gruppen = TTBGrup::GetObjHandle();
    gruppen->Open();
    if (!gruppen->ExistsDS() || !gruppen->FindGruppe(gruppe, 0))
        return 0;
    // The number is read before the second search, which moves the same object to another row. It
    // then serves as the parent, where 0 stood for the top level in the first search.
    const qint64 oben = gruppen->Get_LFDNR();
    if (feld.isEmpty())
        return oben;
    return gruppen->FindGruppe(feld, oben) ? gruppen->Get_LFDNR() : 0;
}

QList<TTextbausEintrag> TextbausEintraege(qint64 gruppe)
{
    QList<TTextbausEintrag> eintraege;
    TZNObjHandle<TTextbaus> texte = TTextbaus::GetObjHandle();
    texte->Set_FltTBGrupLfdnr(gruppe);
    texte->Open();
    for (texte->First(); !texte->Eof(); texte->Next()) {
        const QString text = texte->Get_TEXTUNFORMATIERT();
        // Blocks that are blank after trimming are left out, since they would give an empty line
        // in the popup. The text of the others is kept untrimmed.
        if (!Trim(text).isEmpty())
            eintraege.append({TCustomTextbaus::BezeichnungAusText(text), text});
    }
    // Sorted by caption without regard to case; the stable sort leaves blocks with equal captions
    // in the order they were read.
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const TTextbausEintrag &a, const TTextbausEintrag &b) {
        return a.Anzeige.compare(b.Anzeige, Qt::CaseInsensitive) < 0;
    });
    return eintraege;
}

} // namespace

// Unlike a missing input field, which is reported, a read-only field, a missing group or subgroup
// and a group without usable blocks end this without a message. A field without a name gets the
// blocks of the window's group itself.
void SimpleTextbausteinAuswahl(TfrmZNBaseMDI &fenster, const QString &gruppe)
{
    QWidget *ziel = TextbausZiel(fenster);
    if (!ziel || !IsBeschreibbar(ziel))
        return;
    const qint64 lfdnr = TextbausFeldGruppe(TextbausGruppeVon(fenster, gruppe), GetEditFieldname(ziel));
    if (lfdnr == 0)
        return;
    const QList<TTextbausEintrag> eintraege = TextbausEintraege(lfdnr);
    if (!eintraege.isEmpty())
        TfrmTextbausPopup::Zeige(ziel, eintraege);
}
