#pragma once
// The registry of the table classes: which classes are built on which query
// model. For a model "znq" + name the generated class is "TBase" + name, the
// hand-written class on top of it "TCustom" + name and the leaf class with
// the factories "T" + name, taking its objects from sub-pool 0 of the model's
// pool. Three models carry further kinds of objects (customers, employees and
// suppliers on the addresses; orders and purchase orders on the documents;
// open items of orders and of purchase orders), each kind in a sub-pool of
// its own so that an idle customer object is never handed out as a supplier.
//
// The items are data (tableclassitems.cpp): the object modeller writes the
// classes from them at build time, and the shared data module keeps them in
// its modeller component (znmMain): FillTableClassRegistry(znmMain) at
// creation. Nothing in the running program acts on the component; it
// documents the classes and lets tests check that each leaf class uses the
// model and sub-pool it should.

#include "db/zndbobjmodeller.h"

#include <QString>
#include <QStringList>

// One item per query model (93; those without a table class in this program
// have every generate switch off) and one per further kind (7).
constexpr int TableClassItemCount = 100;
constexpr int GeneratedTableClassCount = 49;

// The five columns whose field objects the base table object holds itself.
QStringList TableClassGlobals();

// Sets the defaults, the global columns and the 100 items of the data
// module's modeller (items in model order, each model's kinds after it);
// the modeller keeps its query prefix (made from its owner's name).
void FillTableClassRegistry(TZNDBObjModeller &modeller);

// The item of a leaf class ("TKunde"), none for a name the registry does not know.
const TZNDBObjModellerItem *FindTableClassItem(const TZNDBObjModeller &modeller, const QString &leafClass);
