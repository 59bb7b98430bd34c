#include "schema/schemaversion.h"
