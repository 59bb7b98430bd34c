#include "finance/datevsink.h"

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/exclusivefile.h"

#include <QDir>
#include <QFileInfo>

namespace Finance {

namespace {

// Result codes of the format library that the file transfer answers.
enum : quint16 {
    kOk = 0,
    kSchliessenFehler = 5,
    kNichtGeoeffnet = 8,
    kNameUngueltig = 11,
    kOpenFehler = 50,
    kSchreibFehler = 51,
    kKeinTempSet = 52,
    kIOFehler = 55,
};

TDatevSinkFactory &Factory()
{
    static TDatevSinkFactory factory;
    return factory;
}

// One value on its line: the separator and line breaks cannot be part of it.
QString Zeilenwert(QString value)
{
    for (QChar &c : value)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return value;
}

// The n-th name a batch may take in the folder: an older batch there may
// not have reached the tax adviser yet, so it is kept and the new one takes
// the next free number ("DATEV-Stapel.txt", "DATEV-Stapel 2.txt", ...).
QString StapelDatei(const QString &ordner, int nr)
{
    if (nr <= 1)
        return QDir(ordner).filePath(kDatevDateiName);
    const QString basis = QFileInfo(kDatevDateiName).completeBaseName();
    const QString endung = QFileInfo(kDatevDateiName).suffix();
    return QDir(ordner).filePath(QStringLiteral("%1 %2.%3").arg(basis).arg(nr).arg(endung));
}

} // namespace

std::unique_ptr<TDatevSink> NewDatevSink()
{
    if (Factory())
        return Factory()();
    return std::make_unique<TDatevDateiSink>();
}

void SetDatevSinkFactory(TDatevSinkFactory factory)
{
    Factory() = std::move(factory);
}

TDatevDateiSink::TDatevDateiSink() = default;

// A medium never closed is dropped with its file: an incomplete batch must not look like one.
TDatevDateiSink::~TDatevDateiSink() = default;

quint16 TDatevDateiSink::Open(const QString &format, int, const QString &ordner, int, int maxSaetze)
{
    if (FDatei || format.trimmed().isEmpty() || ordner.isEmpty() || !QDir(ordner).exists())
        return kOpenFehler;
    auto datei = std::make_unique<TExclusiveFile>(ordner);
    try {
        datei->Open();
    } catch (const EStreamError &) {
        return kOpenFehler;
    }
    FDatei = std::move(datei);
    FOrdner = ordner;
    FAbgelegt.clear();
    FSaetze = 0;
    FMaxSaetze = maxSaetze;
    return kOk;
}

quint16 TDatevDateiSink::CreateTempSet(const QString &name)
{
    if (!FDatei)
        return kNichtGeoeffnet;
    if (name.trimmed().isEmpty())
        return kNameUngueltig;
    FSatz = name;
    FFelder.clear();
    return kOk;
}

quint16 TDatevDateiSink::SetField(const QString &name, const QString &value)
{
    if (FSatz.isEmpty())
        return kKeinTempSet;
    if (name.trimmed().isEmpty())
        return kNameUngueltig;
    for (auto &feld : FFelder)
        if (feld.first == name) {
            feld.second = value;
            return kOk;
        }
    FFelder.append({name, value});
    return kOk;
}

quint16 TDatevDateiSink::WriteTempSet(quint16 &result)
{
    result = kOk;
    if (FSatz.isEmpty())
        return kKeinTempSet;
    if (FMaxSaetze > 0 && FSaetze >= FMaxSaetze)
        return kSchreibFehler;
    QString zeile = Zeilenwert(FSatz);
    for (const auto &feld : FFelder)
        zeile += u'\t' + Zeilenwert(feld.first) + u'=' + Zeilenwert(feld.second);
    QByteArray bytes = ToAnsi(zeile);
    bytes += "\r\n";
    // A failed write fails the file for good: the close then fails too.
    try {
        FDatei->Write(bytes);
    } catch (const EStreamError &) {
        return kIOFehler;
    }
    ++FSaetze;
    return kOk;
}

quint16 TDatevDateiSink::ResetTempSet()
{
    if (FSatz.isEmpty())
        return kKeinTempSet;
    FFelder.clear();
    return kOk;
}

quint16 TDatevDateiSink::Close()
{
    if (!FDatei)
        return kNichtGeoeffnet;
    const std::unique_ptr<TExclusiveFile> datei = std::move(FDatei);
    FSatz.clear();
    FFelder.clear();
    try {
        FAbgelegt = QFileInfo(datei->Place([this](int nr) { return StapelDatei(FOrdner, nr); })).absoluteFilePath();
    } catch (const EStreamError &) {
        return kSchliessenFehler;
    }
    return kOk;
}

QString TDatevDateiSink::Datei() const
{
    if (!FDatei)
        return FAbgelegt;
    // The name the batch takes unless another one takes it first.
    int nr = 1;
    while (QFileInfo::exists(StapelDatei(FOrdner, nr)))
        ++nr;
    return QFileInfo(StapelDatei(FOrdner, nr)).absoluteFilePath();
}

QString TDatevDateiSink::Stand()
{
    // A failed file says nothing: its close fails.
    try {
        return FDatei ? FDatei->Identity() : QString();
    } catch (const EStreamError &) {
        return QString();
    }
}

quint16 TDatevDateiSink::GetErrorCount(int &count)
{
    count = 0;
    return kOk;
}

quint16 TDatevDateiSink::GetErrorAt(int, QString &text)
{
    text.clear();
    return kNichtGeoeffnet;
}

} // namespace Finance
