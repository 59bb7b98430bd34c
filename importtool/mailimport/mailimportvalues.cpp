// The value mappings of the mail product and the small conversions of its
// texts.

#include "importtool/mailimport/mailimport.h"

// The order of the names is the table index. An entry removed without lowering kMailTableCount
// would leave a null pointer at the end.
const char *const kMailTableNames[kMailTableCount] = {"MailGesendet.DB", "MailAusgang.DB", "MailEingang.DB",
                                                      "MailGesendetArchiv.DB", "MailEingangArchiv.DB"};

namespace {

bool Same(const QString &a, const char *b)
{
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// Gives the position counted from 1, or 0 without a match, so the order of the names at each call
// decides the stored number.
int IndexIn(const QString &text, std::initializer_list<const char *> names)
{
    int index = 0;
    for (const char *name : names) {
        ++index;
        if (Same(text.trimmed(), name))
            return index;
    }
    return 0;
}

} // namespace

QString PdxPriorToFbdPrior(const QString &letter)
{
    // Every letter but A and C, and an empty text too, gives the middle value "2".
    return Same(letter.trimmed(), "A") ? QStringLiteral("1") : Same(letter.trimmed(), "C") ? QStringLiteral("3") : QStringLiteral("2");
}

QString PdxPriorToFbdPSens(const QString &letter)
{
    // B gives "1", C "2", D "3", and anything else "0".
    const int index = IndexIn(letter, {"B", "C", "D"});
    return QString::number(index);
}

QString PdxFlagToString(const QString &flag)
{
    static const char *const texts[] = {"Zur Nachverfolgung",   "Zur Kenntnisnahme",   "Bitte um Anruf",
                                        "Bitte um Antwort",     "Anwort nicht erforderlich", "Bitte um Weiterleitung",
                                        "Nicht weiterleiten",   "Zur Durchsicht",      "Zur Überprüfung"};
    if (flag.isEmpty())
        return QString();
    const QChar first = flag.at(0);
    if (first < QLatin1Char('1') || first > QLatin1Char('9'))
        return QString();
    // Only the first character counts: "3" picks texts[2], "Bitte um Anruf".
    return QString::fromUtf8(texts[first.unicode() - '1']);
}

int RuleActionNumber(const QString &action)
{
    return IndexIn(action, {"MOVE_TO", "DO_TRASH", "DELETE", "PUBLISH", "NOT_PUBLISH", "AUTORESPOND", "MK_FOLLOW"});
}

int RuleFieldNumber(const QString &field)
{
    const int index = IndexIn(field, {"Von", "An", "CC", "BCC", "Betreff", "Prioritaet", "Vertraulichkeit", "Kopfzeilen",
                                      "Nachverfolgung", "Text", "Anlagen"});
    // The first nine names keep their position; "Text", the tenth, becomes 256 and "Anlagen", the
    // eleventh, 257. An unknown name stays 0.
    return index == 10 ? 256 : index == 11 ? 257 : index;
}

QString ConvertHeaders(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    QStringList lines = trimmed.split(QStringLiteral("\r\n"));
    // A single piece means there was no CR LF, so the text may use bare line feeds.
    if (lines.size() == 1)
        lines = trimmed.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // Only the first equals sign is replaced: "Subject=a=b" becomes "Subject: a=b".
        const int equals = int(line.indexOf(QLatin1Char('=')));
        if (equals >= 0)
            line.replace(equals, 1, QStringLiteral(": "));
    }
    return lines.join(QStringLiteral("\r\n")).trimmed();
}

int StandardMailFolder(const QString &name)
{
    // Runs parallel to the names below: "Entwürfe" is the fourth and gives 5.
    static const int numbers[] = {3, 4, 6, 5, 7};
    const int index = IndexIn(name, {"Gesendet", "Papierkorb", "Postausgang", "Entwürfe", "Posteingang"});
    return index ? numbers[index - 1] : 0;
}
