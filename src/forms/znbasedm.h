#pragma once
// TdmZNBase: the base of data modules that take part in the program-wide
// messages; SendDatamoduleMessage reaches every one that exists, in the
// order they were made. Code 1 reloads the settings (LoadSetupData).

#include <QObject>
#include <QString>

class TdmZNBase : public QObject {
public:
    explicit TdmZNBase(QObject *parent = nullptr);
    ~TdmZNBase() override;

    virtual void LoadSetupData() {}
    virtual void RcvDatamoduleMessage(QObject *sender, int code, qint64 data, const QString &text);
};

// Sends the message to every data module except sender (nullptr: to all).
void SendDatamoduleMessage(QObject *sender, int code, const QString &text = QString(), qint64 data = 0);
