/*
 * Creates the random key of a shop slot, keeps it in the settings and writes it into the shop
 * script's text. KeyShopScript joins the steps: it reads the slot's key, makes one if there is
 * none, and returns the script with the key filled in. A slot outside 1 to 5, a malformed key
 * given to ShopScriptWithKey or a script without a key line raises EShopScriptKey.
 */
#include "shop/shopscriptkey.h"

#include "schema/setupobj.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

const QRegularExpression &KeyLine()
{
    // Accepts an empty or a filled key, so a script can be keyed again. The lookahead checks for a
    // CR before the line end without capturing it, so a CRLF text keeps its line ends.
    static const QRegularExpression line(QStringLiteral("^\\$script_key = '[A-Za-z0-9]*';(?=\\r?$)"),
                                         QRegularExpression::MultilineOption);
    return line;
}

bool IsShopScriptKey(const QString &key)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9]{%1}$").arg(kShopScriptKeyLength));
    return form.match(key).hasMatch();
}

void CheckSlot(int slot)
{
    if (slot < 1 || slot > 5)
        throw EShopScriptKey(QStringLiteral("Shop %1 gibt es nicht (1 bis 5).").arg(slot));
}

} // namespace

QString ShopScriptKeySetting(int slot)
{
    CheckSlot(slot);
    return QStringLiteral("AtrXMLImpURLScriptKey%1").arg(slot);
}

QString NewShopScriptKey()
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString key;
    key.reserve(kShopScriptKeyLength);
    for (int i = 0; i < kShopScriptKeyLength; ++i)
        key += alphabet.at(int(QRandomGenerator::system()->bounded(quint32(alphabet.size()))));
    return key;
}

QString ShopScriptWithKey(const QString &scriptText, const QString &key)
{
    if (!IsShopScriptKey(key))
        throw EShopScriptKey(QStringLiteral("Der Schlüssel des Shop-Scripts ist ungültig."));
    const QRegularExpressionMatch line = KeyLine().match(scriptText);
    if (!line.hasMatch())
        throw EShopScriptKey(QStringLiteral("Das Shop-Script hat keine Zeile für seinen Schlüssel."));
    QString keyed = scriptText;
    // Replaces by position, so just the first key line changes.
    keyed.replace(line.capturedStart(), line.capturedLength(), QStringLiteral("$script_key = '%1';").arg(key));
    return keyed;
}

QString ShopSlotScriptKey(TSetup &setup, int slot)
{
    const QString key = setup.ReadStringDef(ShopScriptKeySetting(slot), QString());
    // A stored value of the wrong form counts as no key, so KeyShopScript makes a new one and
    // overwrites it.
    return IsShopScriptKey(key) ? key : QString();
}

QString KeyShopScript(TSetup &setup, int slot, const QString &scriptText)
{
    QString key = ShopSlotScriptKey(setup, slot);
    if (key.isEmpty()) {
        key = NewShopScriptKey();
        // Checked before the key is kept, so a text without a key line keeps nothing.
        const QString keyed = ShopScriptWithKey(scriptText, key);
        setup.WriteString(ShopScriptKeySetting(slot), key);
        return keyed;
    }
    return ShopScriptWithKey(scriptText, key);
}
