#pragma once
// EFilterError: a stored filter (search settings, free-filter text, ".flt"
// file, saved filter of the filter tree) that cannot be read. The message
// is German and names the faulty line; whoever reads the text keeps its
// previous state, so a caller can show the message and open the list
// unfiltered.

#include "base/exceptions.h"

TESSARO_EXCEPTION(EFilterError, Exception)
