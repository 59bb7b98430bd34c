#pragma once
// How many decimals quantities, unit prices and total prices carry. The counts
// belong to the company's display settings; the program data sets them when it
// loads those settings, and every rounding and printing helper reads them here.

struct TDecimalPlaces {
    int DezStMenge = 2;   // quantities
    int DezStPreis = 2;   // unit prices
    int DezStGPreis = 4;  // total prices (line and document totals)
};

// The process-wide counts, with the defaults above until the settings are read.
TDecimalPlaces &DecimalPlaces();
void ResetDecimalPlaces();
