#pragma once
// CopyFilter takes over the search of another object of the same class: a
// list's print copies the list window's filter. An object of another class
// has other search fields, so nothing is copied from it.

#include "base/exceptions.h"
#include "db/zndbobject.h"

TESSARO_EXCEPTION(EFilterSourceError, Exception)

// The source as the target's class; raises EFilterSourceError naming both
// classes when it is not one.
template <class T>
const T &FilterSourceAs(const TZNDBObject &source, const TZNDBObject &target)
{
    if (const auto *typed = dynamic_cast<const T *>(&source))
        return *typed;
    throw EFilterSourceError(QStringLiteral("Der Filter von %1 kann nicht in %2 übernommen werden: "
                                            "die Suchfelder der beiden Listen sind verschieden.")
                                 .arg(source.ClassName(), target.ClassName()));
}
