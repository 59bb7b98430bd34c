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
        // proxies of FTP and HTTP transfers
        QStringLiteral("FTPProxyPassword"),
        QStringLiteral("HTTPProxyPassword"),
        // FTP access of the eBay connection
        QStringLiteral("EBayFTPPassword"),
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
    return kSetupSecretMarker + Encrypt(clearText);
}

QString UnscrambleSetupSecret(const QString &storedText)
{
    if (!IsScrambledSetupSecret(storedText))
        return storedText;
    const QString digits = storedText.mid(kSetupSecretMarker.size());
    if (!IsNumeric(digits))
        return QString();
    try {
        return Decrypt(digits);
    } catch (const Exception &) {
        return QString();
    }
}
