#pragma once
// TfrmExportPreview ("Vorschau"): the first rows of a text export as plain
// text in a fixed-width font, for reading only, with a headline above it.

#include "forms/znbasedlg.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmExportPreview : public TfrmZNBaseDialog {
    Q_OBJECT
public:
    explicit TfrmExportPreview(QWidget *parent = nullptr);

    QLabel *lblHeadline = nullptr;
    QPlainTextEdit *memPreview = nullptr;
    QPushButton *btnClose = nullptr;
};
