#pragma once
// The rights table lives in the schema floor, where the import tool's mail
// import writes the same rows as the rights checker.
#include "schema/userrighttable.h"
