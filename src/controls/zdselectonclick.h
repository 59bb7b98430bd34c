#pragma once
// A number edit entered by a click selects its text, as Tab does: what the
// user types then replaces the value shown instead of landing behind it (a
// price "0,00" clicked and "12" typed would read 0,0012 and be rounded to
// 0,00 without a word). A further click into the edit that has the keys
// places the caret as usual, and a drag that selects part of the text
// keeps that selection.
//
//   SelectOnClickEntry(*edtVK1);

class QLineEdit;

void SelectOnClickEntry(QLineEdit &edit);
