#pragma once
// TfrmArtEANGen ("EAN Eingabe"): any number of EAN codes typed or scanned,
// one a line, stored for the master article in one go on "&OK". Lines that
// were stored, and empty lines, leave the field; a line that could not be
// stored stays: a code another article (or this one) has already passes
// silently to the next line, any other error asks whether to go on. With
// lines left the dialog says how many and stays open; else it closes.
//
// Opened as a dialog of the EAN window on its ARTEAN object, with the
// article object as master.

#include "forms/znbasemdifrm.h"

class QPlainTextEdit;

class TfrmArtEANGen : public TfrmZNBaseMDI {
    Q_OBJECT
public:
    using TfrmZNBaseMDI::TfrmZNBaseMDI;

    // "&OK": stores the lines; the number of lines that failed.
    int Ok();

    QPlainTextEdit *memEAN = nullptr;

protected:
    void StartCreate() override;
};
