#pragma once
// The page the designer shows beside the form: its first page printed with
// the values the program defined for the first record (the first table row
// included), and what would keep the form from printing.

#include "printing/lldisplaylist.h"
#include "printing/lljobvalues.h"
#include "printing/llproject.h"

struct TLLDesignPreview {
    TLLPage Page;
    // Empty when the form would print; else why not (the faulty expression,
    // a missing table, no object at all).
    QString Problem;
};

TLLDesignPreview LLDesignPreview(const TLLProject &project, const TLLJobValues &values);
