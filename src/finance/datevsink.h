#pragma once
// The DATEV format library as the accounting export sees it: a data medium
// opened in a folder, record sets ("temp sets") filled field by field and
// written, the medium closed. Every operation but Connect and Disconnect
// answers a result code, 0 meaning success; GetSelf32Error (shell/self32error.h)
// gives its German text. WriteTempSet answers a second code of its own.
//
//   std::unique_ptr<TDatevSink> sink = NewDatevSink();
//   sink->Connect();                                     // raises when the library cannot be reached
//   sink->Open(kFormat, 0, ordner + '/', 2, 99999);
//   sink->CreateTempSet(QStringLiteral("Datev-FBOP-Buchungssatz-KNE"));
//   sink->SetField(QStringLiteral("Umsatz"), QStringLiteral("11900"));
//   quint16 res = 0;
//   sink->WriteTempSet(res);
//   sink->ResetTempSet();                                // same set, values cleared
//   sink->Close();
//   sink->Disconnect();
//
// The program's backend (TDatevDateiSink) writes the medium as a text file of
// our own; tests put a recording backend in place with SetDatevSinkFactory.
// Main thread only.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

class TExclusiveFile;

namespace Finance {

class TDatevSink {
public:
    virtual ~TDatevSink() = default;

    // Raises (std::exception) when the library cannot be reached.
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual quint16 Open(const QString &format, int art, const QString &ordner, int modus, int maxSaetze) = 0;
    virtual quint16 CreateTempSet(const QString &name) = 0;
    virtual quint16 SetField(const QString &name, const QString &value) = 0;
    virtual quint16 WriteTempSet(quint16 &result) = 0;
    virtual quint16 ResetTempSet() = 0;
    virtual quint16 Close() = 0;
    virtual quint16 GetErrorCount(int &count) = 0;
    virtual quint16 GetErrorAt(int index, QString &text) = 0;
    // The file the open medium becomes when it is closed (once closed: the
    // file it became); empty when the library does not say.
    virtual QString Datei() const { return QString(); }
    // What identifies the medium's file once it is closed, however it is
    // named then (FileIdentity, base/exclusivefile.h); empty when the library
    // does not say. Asked when every set is written, before the close.
    virtual QString Stand() { return QString(); }
};

using TDatevSinkFactory = std::function<std::unique_ptr<TDatevSink>()>;

// The backend a run uses: the file transfer unless a factory was set.
std::unique_ptr<TDatevSink> NewDatevSink();
// Replaces the backend's factory (tests); an empty factory restores the file transfer.
void SetDatevSinkFactory(TDatevSinkFactory factory);

// The file transfer: the medium is the file kDatevDateiName in the folder
// given to Open; when an older batch lies there, it stays and the new one is
// "DATEV-Stapel 2.txt" (the next free number). Each written set is one line:
// the set's name, then its "field=value" pairs in the order they were first
// set, separated by tabs (a tab or line break inside a value becomes a
// blank), in Windows-1252 and ended by CR LF. The file appears only when
// Close succeeds, under a name no other file has at that moment: a batch
// another workstation closed into the same folder a moment before keeps its
// file, and this one takes the next number. A medium that is never closed
// leaves nothing behind.
class TDatevDateiSink : public TDatevSink {
public:
    TDatevDateiSink();
    ~TDatevDateiSink() override;

    void Connect() override {}
    void Disconnect() override {}
    quint16 Open(const QString &format, int art, const QString &ordner, int modus, int maxSaetze) override;
    quint16 CreateTempSet(const QString &name) override;
    quint16 SetField(const QString &name, const QString &value) override;
    quint16 WriteTempSet(quint16 &result) override;
    quint16 ResetTempSet() override;
    quint16 Close() override;
    quint16 GetErrorCount(int &count) override;
    quint16 GetErrorAt(int index, QString &text) override;
    QString Datei() const override;
    QString Stand() override;

private:
    std::unique_ptr<TExclusiveFile> FDatei;
    QString FOrdner;
    QString FAbgelegt;                         // the file the closed medium became
    QString FSatz;                             // the temp set's name; empty: none
    QList<QPair<QString, QString>> FFelder;    // in the order first set
    int FSaetze = 0;
    int FMaxSaetze = 0;
};

inline const QString kDatevDateiName = QStringLiteral("DATEV-Stapel.txt");

} // namespace Finance
