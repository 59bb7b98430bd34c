#pragma once
// A date field whose dates can only lie in the past, a birthday: a date typed
// with a two-digit year ("15.03.70") lies in the last hundred years, not
// within fifty years of today as every other date typed (that would make the
// birthday 2070). Four-digit years, other texts and empty text go the
// field's usual way, its errors included.
//
//   TypedDatesLieInThePast(*FFldGEBURTSTAG);

class TField;

void TypedDatesLieInThePast(TField &field);
