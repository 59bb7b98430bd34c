#include "finance/datevsink.h"

#include "base/codepage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

// The file of a new batch: an older batch in the folder may not have reached
// the tax adviser yet, so it is kept and the new one takes the next free
// number ("DATEV-Stapel 2.txt", ...).
QString FreieStapelDatei(const QDir &ordner)
{
    QString datei = ordner.filePath(kDatevDateiName);
    const QString basis = QFileInfo(kDatevDateiName).completeBaseName();
    const QString endung = QFileInfo(kDatevDateiName).suffix();
    for (int nr = 2; QFileInfo::exists(datei); ++nr)
        datei = ordner.filePath(QStringLiteral("%1 %2.%3").arg(basis).arg(nr).arg(endung));
    return datei;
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

TDatevDateiSink::~TDatevDateiSink()
{
    // A medium never closed is dropped: an incomplete batch must not look like one.
    if (FDatei)
        FDatei->cancelWriting();
}

quint16 TDatevDateiSink::Open(const QString &format, int, const QString &ordner, int, int maxSaetze)
{
    if (FDatei || format.trimmed().isEmpty() || ordner.isEmpty() || !QDir(ordner).exists())
        return kOpenFehler;
    FDatei = std::make_unique<QSaveFile>(FreieStapelDatei(QDir(ordner)));
    if (!FDatei->open(QIODevice::WriteOnly)) {
        FDatei.reset();
        return kOpenFehler;
    }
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
    if (FDatei->write(bytes) != bytes.size())
        return kIOFehler;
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
    const bool ok = FDatei->commit();
    FDatei.reset();
    FSatz.clear();
    FFelder.clear();
    return ok ? kOk : kSchliessenFehler;
}

QString TDatevDateiSink::Datei() const
{
    return FDatei ? QFileInfo(FDatei->fileName()).absoluteFilePath() : QString();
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
