#pragma once
// The program's font. The windows were designed for Tahoma 8 pt at 96 dots
// per inch, that is 11 pixels; the free Tahoma of Debian's fonts-wine is
// loaded into the program so that the designed pixel sizes hold whatever
// fonts the system has.

#include <QFont>
#include <QString>

// Loads Tahoma and Tahoma Bold (once) and makes Tahoma of 11 pixels the
// application's font. Needs the GUI application. False when a font file was
// not found or not readable; the program then runs with the system's font.
bool LoadProgramFonts();

// Where the font files are looked for, in this order: "fonts" beside the
// program, then Debian's wine fonts.
QStringList ProgramFontFolders();

inline constexpr int ProgramFontPixelSize = 11;
QFont ProgramFont();

// Font heights as the forms give them: a negative height is the character
// height in pixels (-11 is 8 pt), a positive one the cell height including
// the internal leading, which we approximate by the pixel size.
void SetFontHeight(QFont &font, int height);
int FontHeight(const QFont &font);
