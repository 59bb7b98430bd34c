#pragma once
// The button row of the options' small edit dialogs: OK, the cancel button
// with its caption ("&Abbruch", "&Schließen") and help, on the dialog's
// actions, right-aligned. Each button is named "btn" + its caption without
// the "&" ("btnOk").

class QHBoxLayout;
class QString;
class TfrmZNBaseEditDialog;

QHBoxLayout *EditKnoepfe(TfrmZNBaseEditDialog *dialog, const QString &abbruch);
