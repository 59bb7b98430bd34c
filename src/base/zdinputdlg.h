#pragma once
// The single-line input dialog: one text or password, with an optional
// "save" check box whose state comes back as the sign of the result, the
// way the message box reports its never-show-again box. Like the message
// box it only builds a request; the installed presenter (the window, or the
// scripted answerer of the tests) answers it.

#include "base/types.h"
#include "base/zdmsgboxrequest.h"

#include <QString>

// ---- flags (a subset of the message-box flags) ------------------------------
constexpr TMsgBoxFlags IQ_PASSWORD = 0x00000001;      // "*" per character
constexpr TMsgBoxFlags IQ_SAVEBOXMASK = 0xF0000000;
constexpr TMsgBoxFlags IQ_SAVEBOX_CHECKED = 0x10000000;
constexpr TMsgBoxFlags IQ_SAVEBOX_UNCHECKED = 0x20000000;

struct TInputRequest {
    QWidget *Owner = nullptr;
    QString Caption;          // already resolved: empty became the application title
    QString Prompt;
    TMsgBoxFlags Flags = 0;
    QString Value;            // shown in the edit when the dialog opens
    int MaxLength = 0;        // the characters the edit takes (its column's width); 0: no limit
    TPoint Position{-1, -1};  // both negative: centred

    bool IsPassword() const { return Flags & IQ_PASSWORD; }
    TMsgBoxFlags Picture() const { return Flags & MB_ICONMASK; }
    bool ShowSaveBox() const;
    bool SaveBoxInitiallyChecked() const;
    // "&Passwort speichern" for a password, else "&Eingabe speichern".
    QString SaveBoxCaption() const;
};

struct TInputAnswer {
    int ModalResult = mrCancel; // mrOk or mrCancel
    QString Value;              // the edit's text when the dialog closed
    bool SaveTicked = false;
};

// Modal result (1 OK, 2 cancel), negated when the save box was shown and
// ticked. Only OK hands the typed text back; any other result empties value.
// maxLength: the characters the edit takes (0: no limit).
int InputQryEx(QWidget *owner, const QString &caption, const QString &prompt, TMsgBoxFlags flags, QString &value,
               int maxLength = 0);
// InputQryEx without owner and flags; true when confirmed with OK.
bool InputQuery(const QString &caption, const QString &prompt, QString &value);
// InputQryEx with the application title as caption.
int InputQry(QWidget *owner, const QString &prompt, TMsgBoxFlags flags, QString &value);
