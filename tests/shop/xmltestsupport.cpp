/*
 * Turns the bags of a finished run into plain text, so that a test can compare a whole import with
 * one string. WrittenOrders goes through the engine's orders and has WrittenFields list each bag;
 * Fixture supplies bytes from the compiled-in resources.
 */
#include "xmltestsupport.h"

#include <QFile>

QString WrittenFields(const TXMLData &bag)
{
    QStringList parts;
    for (int i = 0; i < bag.FieldCount(); ++i) {
        const QString name = bag.Get_Names(i);
        if (bag.Get_ValueWritten(name))
            parts << name + u'=' + bag.GetValue(name);
    }
    return parts.join(QStringLiteral(", "));
}

QString WrittenOrders(const TXMLAtrImport &engine)
{
    QStringList lines;
    // With always set, an order or position without fields keeps its line, so their number stays
    // visible; an address bag without fields is left out.
    auto addBag = [&lines](const char *label, const TXMLData &bag, bool always) {
        const QString fields = WrittenFields(bag);
        if (always || !fields.isEmpty())
            lines << QString::fromLatin1(label) + u':' + (fields.isEmpty() ? QString() : u' ' + fields);
    };
    for (int i = 0; i < engine.Count(); ++i) {
        const TXMLAuftrag &auftrag = engine.Auftrag(i);
        addBag("Auftrag", auftrag, true);
        addBag("KunAdresse", auftrag.KunAdresse(), false);
        addBag("AtrAdresse", auftrag.AtrAdresse(), false);
        addBag("LfrAdresse", auftrag.LfrAdresse(), false);
        for (int p = 0; p < auftrag.AtrposCount(); ++p)
            addBag("Atrpos", auftrag.Atrpos(p), true);
    }
    return lines.join(u'\n');
}

QByteArray Fixture(const QString &name)
{
    QFile file(QStringLiteral(":/fixtures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
