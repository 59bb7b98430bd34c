#pragma once
// The number-range binding of the options pages: an edit that shows the
// next number of a generator and, when the user changed it, sets the
// generator so that the next number drawn is the one typed.
//
//   LoadGenerator(dmBTKV->sgenKunnr, edtKunNr);    // load
//   SetGenerator(dmBTKV->sgenKunnr, edtKunNr);     // save

class QLineEdit;
class TSQLGenerator;

namespace Options {

// The generator's next number, read without advancing it.
void LoadGenerator(TSQLGenerator &generator, QLineEdit *edit);
// Only for a changed edit: the generator then gives the typed number next;
// its change permission is lifted for the moment and restored in every
// case. A text that is no whole number raises the control exception "Der
// Wert muss numerisch sein!", a database failure one with its own message;
// both focus the edit when it can take the focus. The number is not
// compared with numbers already in use.
void SetGenerator(TSQLGenerator &generator, QLineEdit *edit);
// Load (true) or save (false).
void LSGenerator(bool load, TSQLGenerator &generator, QLineEdit *edit);

} // namespace Options
