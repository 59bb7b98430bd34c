/*
 * Hands the export pipe to PrepareExportAdressen once the object passes a type check and an
 * identity check.
 */
#include "addresses/adressenexport.h"

#include "forms/znexportadressen.h"
#include "forms/znexportpipe.h"
#include "model/adressenobj.h"

void AdressExportColumns(TZNExportZNDBObjectPipe &pipe, TZNDBObject &object)
{
    if (dynamic_cast<TCustomAdressen *>(&object) && pipe.ZNDBObject() == &object)
        PrepareExportAdressen(pipe);
}
