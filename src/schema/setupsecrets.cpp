#include "schema/setupsecrets.h"

#include "base/codepage.h"
#include "base/zdstr.h"

namespace {

// Encrypt writes five digits for every two bytes of a length byte followed by
// the text, and at least five groups.
constexpr int kGroupDigits = 5;
constexpr int kMinGroups = 5;

int ScrambledLength(int byteCount)
{
    return std::max((byteCount + 2) / 2, kMinGroups) * kGroupDigits;
}

// The scrambler takes at most 255 bytes at a time (its length byte): longer
// secrets are scrambled in pieces joined by "-". A secret of one piece is
// stored as the marker and one scrambled form.
constexpr qsizetype kScramblePiece = 255;
const QChar kPieceSeparator = u'-';

QString ScrambledPieces(const QString &clearText)
{
    const QByteArray bytes = ToAnsi(clearText);
    QStringList pieces;
    for (qsizetype from = 0; from < bytes.size(); from += kScramblePiece)
        pieces << Encrypt(FromAnsi(bytes.mid(from, kScramblePiece)));
    return pieces.join(kPieceSeparator);
}

} // namespace

const QStringList &SetupSecretKeys()
{
    static const QStringList keys = {
        // the five shop connections of the order import
        QStringLiteral("AtrXMLImpURLPassword1"),
        QStringLiteral("AtrXMLImpURLPassword2"),
        QStringLiteral("AtrXMLImpURLPassword3"),
        QStringLiteral("AtrXMLImpURLPassword4"),
        QStringLiteral("AtrXMLImpURLPassword5"),
        // the keys of the scripts installed in those shops
        QStringLiteral("AtrXMLImpURLScriptKey1"),
        QStringLiteral("AtrXMLImpURLScriptKey2"),
        QStringLiteral("AtrXMLImpURLScriptKey3"),
        QStringLiteral("AtrXMLImpURLScriptKey4"),
        QStringLiteral("AtrXMLImpURLScriptKey5"),
        // proxies of FTP and HTTP transfers
        QStringLiteral("FTPProxyPassword"),
        QStringLiteral("HTTPProxyPassword"),
        // FTP access of the eBay connection
        QStringLiteral("EBayFTPPassword"),
        // the login of the update check's server
        QStringLiteral("WebUpdatePassword"),
    };
    return keys;
}

bool IsSetupSecretKey(const QString &key)
{
    return SetupSecretKeys().contains(key, Qt::CaseInsensitive);
}

bool IsScrambledSetupSecret(const QString &storedText)
{
    return storedText.startsWith(kSetupSecretMarker);
}

int MaxSetupSecretLength(int maxStoredLength)
{
    int length = 0;
    while (kSetupSecretMarker.size() + ScrambledLength(length + 1) <= maxStoredLength)
        ++length;
    return length;
}

QString ScrambleSetupSecret(const QString &key, const QString &clearText, int maxStoredLength)
{
    if (clearText.isEmpty())
        return clearText;
    const int byteCount = int(ToAnsi(clearText).size());
    if (kSetupSecretMarker.size() + ScrambledLength(byteCount) > maxStoredLength)
        throw ESetupSecretTooLong(
            QStringLiteral("Das Passwort der Einstellung \"%1\" ist zu lang: verschlüsselt passt es nicht in die "
                           "Einstellungen. Es darf höchstens %2 Zeichen lang sein.")
                .arg(key)
                .arg(MaxSetupSecretLength(maxStoredLength)));
    return kSetupSecretMarker + ScrambledPieces(clearText);
}

QString UnscrambleSetupSecret(const QString &storedText)
{
    if (!IsScrambledSetupSecret(storedText))
        return storedText;
    // A damaged scrambled text is of no use to anybody and must not be shown.
    QString text;
    for (const QString &piece : storedText.mid(kSetupSecretMarker.size()).split(kPieceSeparator)) {
        if (piece.isEmpty() || !IsNumeric(piece))
            return QString();
        try {
            text += Decrypt(piece);
        } catch (const Exception &) {
            return QString();
        }
    }
    return text;
}
