#pragma once
// TAtrposWerte: the value handlers of the document editor. Each takes a
// position node and the text the user typed (in the grid or the position
// detail dialog), turns it into a value, refuses what may not be entered,
// hands the value to the node's own operation (atrpostree.h) and then, in
// this order, recalculates the document totals (SummenCalc) and lets the
// editor show them again.
//
//   TAtrposWerte werte(host);
//   werte.MengeChangeValue(node, QStringLiteral("5"));
//
// Number texts are read with thousands separators removed; a text that is
// not a number keeps the current value (the totals are recalculated all
// the same). Quantity and price are rounded to the program's decimals
// before the node sees them. The messages are German message boxes; the
// node's own questions are its business. Main thread only.

#include "base/bcd.h"

#include <QString>

class IAtrposGridHost;
class TAPNode;
struct TAPNodeDaten;

class TAtrposWerte {
public:
    explicit TAtrposWerte(IAtrposGridHost &host) : FHost(host) {}

    void MengeChangeValue(TAPNode *node, const QString &text);
    void EPreisChangeValue(TAPNode *node, const QString &text);
    void RabattChangeValue(TAPNode *node, const QString &text);
    void clcRabattbetragChangeValue(TAPNode *node, const QString &text);
    void SteuersatzChangeValue(TAPNode *node, const QString &text);
    void PreiseinheitChangeValue(TAPNode *node, const QString &text);
    void ProvisionChangeValue(TAPNode *node, const QString &text);
    void ProvisionsBetragChangeValue(TAPNode *node, const QString &text);
    void clcErtragProzentChangeValue(TAPNode *node, const QString &text);
    void ErtragChangeValue(TAPNode *node, const QString &text);
    void EKPreisChangeValue(TAPNode *node, const QString &text);
    void GewichtChangeValue(TAPNode *node, const QString &text);
    // The store key and its name as chosen; nothing is recalculated.
    void LagerChangeValue(TAPNode *node, qint64 lagerLfdnr, const QString &name);

    // The position may take no discount: its own group is "0", or its
    // article's group in the database is "0" now. Unless silent, the
    // lock message is shown first.
    static bool isRabattsperre(const TAPNode *node, bool silent);

private:
    // Subtotals, texts and remarks take no numbers: the message, and false.
    static bool Zulaessig(const TAPNode *node);
    void Summen(TAPNode *node);
    // The frame of every numeric handler: the text read with the field's
    // current value as default, rounded when asked, the node's operation,
    // the totals.
    void Wert(TAPNode *node, const QString &text, TBcd TAPNodeDaten::*feld, void (TAPNode::*operation)(const TBcd &),
              TBcd (*runden)(const TBcd &) = nullptr);
    // After a price or discount change: the net price below the purchase
    // price of a linked article is named with its shortfall.
    static void EKPreisWarnung(const TAPNode *node, bool information);
    // The serial numbers of a quantity that no longer matches them.
    void SernrNachMenge(TAPNode *node);

    IAtrposGridHost &FHost;
};
