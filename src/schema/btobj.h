#pragma once
// Every leaf class of the table objects with its factories. Include the
// header of one subject (btobj_articles.h ...) where that is enough.

#include "schema/btobj_addresses.h"
#include "schema/btobj_articles.h"
#include "schema/btobj_documents.h"
#include "schema/btobj_openitems.h"
#include "schema/btobj_system.h"
