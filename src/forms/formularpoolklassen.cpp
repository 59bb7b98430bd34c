/*
 * Sets three edit flags on the object it is given and keeps no reference to it.
 */
#include "forms/formularpoolklassen.h"

#include "db/zndbobject.h"

void PrepareListWindowObject(TZNDBObject &object)
{
    object.AutoTransaction = true;
    object.AutoLock = true;
    object.AutoRefresh = true;
}
