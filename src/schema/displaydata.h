#pragma once
// The company's number and currency display settings, taken from the
// company-wide settings store into the program data and the process's
// number format: the decimal places of quantities, unit prices and total
// prices ("DezStMenge", "DezStPreis", "DezStGPreis"; every rounding helper
// and display format follows them), the currency text ("Waehrung") and the
// thousands and decimal separators ("Tausenderpunkt", "Dezimalpunkt").
//
// The main window loads them when a user logs in or changes, the options
// dialog after it saved. Needs the settings stores (setupstores.h). Main
// thread only.

class TDataSet;

// When one of the three decimal counts changed, every table object, pooled
// or handed out, takes the new display formats. An empty or missing
// separator setting keeps the separator in use.
void LoadDisplayData();

// The program's display formats on a dataset's fields: decimal fields the
// price format, time-stamp fields the date-and-time format (the summary
// windows of customer and supplier kinds).
void SetDisplayFormat(TDataSet &dataset);
