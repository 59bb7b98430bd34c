#pragma once
// The engine's progress box of a running job: a QProgressDialog, modal to
// the application, with "Abbrechen"; closed when the job ends.

#include "printing/llenginehooks.h"

#include <memory>

class QProgressDialog;

class TLLProgressBox : public ILLProgress {
public:
    TLLProgressBox(QWidget *parent, const QString &title);
    ~TLLProgressBox() override;
    bool SetText(const QString &text, int percent) override;
    QProgressDialog &Dialog() const { return *FDialog; }

private:
    std::unique_ptr<QProgressDialog> FDialog;
};
