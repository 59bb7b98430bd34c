#pragma once

#include <QList>
#include <QtGlobal>

class TAPNode;
class TAPRootNode;

// What finds a position again after the document's positions were read
// anew (going into edit mode frees every node): its key, and for a new,
// still empty line its place. Such a line has a key from the generator
// but no row yet, so reading anew makes a fresh empty line with a key of
// its own at the same place.
struct TAtrposStelle {
    qint64 Key = 0;
    bool NeuLeer = false;
    // The row under each parent from the root down.
    QList<int> Zeilen;

    static TAtrposStelle Von(const TAPNode *node);
    // A stored position, found again by its key alone.
    static TAtrposStelle Von(qint64 key);
    // The position in the tree as it is now; none when the tree was read
    // anew without it.
    TAPNode *In(TAPRootNode *root) const;
};
