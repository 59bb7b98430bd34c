#pragma once
// Runs of the XML order import for the tests, and the written fields of its
// bags as text that a table of cases can hold.

#include "base/stringlist.h"
#include "shop/xmlatrimportmod.h"

#include <QString>

// The written fields of a bag in declaration order: "NAME=value, ...".
QString WrittenFields(const TXMLData &bag);

// Every order of the last run, a line per bag that has written fields:
//   Auftrag: AUFTRAGNR=17
//   KunAdresse: NAME=Meier
//   Atrpos: MENGE=3
// (the lines of orders and positions stand even without fields: "Atrpos:").
QString WrittenOrders(const TXMLAtrImport &engine);

// An engine with its error sink; Run gives Start's result.
struct TXMLImportRun {
    TXMLAtrImport Engine;
    TStringList Errors;
    TXMLImportRun() { Engine.SetErrorSink(&Errors); }
    bool Run(const QString &order, const QString &definition) { return Engine.Start(order, definition); }
};

// A file of the test resources (fixtures/...), as bytes.
QByteArray Fixture(const QString &name);
