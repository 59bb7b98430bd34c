/*
 * Notes a position by key and row path and finds it again in a tree read anew, by key first and by
 * path only for a new empty line.
 */
#include "posting/atrposstelle.h"

#include "posting/atrpostree.h"

TAtrposStelle TAtrposStelle::Von(const TAPNode *node)
{
    TAtrposStelle stelle;
    if (!node)
        return stelle;
    stelle.Key = node->LFDNR;
    stelle.NeuLeer = node->New && node->IsEmpty();
    // The climb ends at the root, which has no parent: the second child of the first line gives 0,
    // 1.
    for (; node && node->APParent(); node = node->APParent())
        stelle.Zeilen.prepend(node->Index());
    return stelle;
}

TAtrposStelle TAtrposStelle::Von(qint64 key)
{
    TAtrposStelle stelle;
    stelle.Key = key;
    return stelle;
}

TAPNode *TAtrposStelle::In(TAPRootNode *root) const
{
    if (!root)
        return nullptr;
    if (TAPNode *gefunden = Key != 0 ? root->APTSearch(Key) : nullptr)
        return gefunden;
    if (!NeuLeer || Zeilen.isEmpty())
        return nullptr;
    TAPNode *node = root;
    for (int zeile : Zeilen) {
        if (zeile < 0 || zeile >= node->ChildCount())
            return nullptr;
        node = node->APChild(zeile);
    }
    // Another kind of line at that place does not count.
    return node->New && node->IsEmpty() ? node : nullptr;
}
