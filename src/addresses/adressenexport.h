#pragma once
// The export wizard's columns of address lists: the group column ("GRUPPE",
// the group short names) in place of the stored group field and the address
// line as "Land-PLZ-Ort" (forms/znexportadressen.h); nothing for other
// objects, nor for an address object that is not the pipe's own.

class TZNDBObject;
class TZNExportZNDBObjectPipe;

void AdressExportColumns(TZNExportZNDBObjectPipe &pipe, TZNDBObject &object);
