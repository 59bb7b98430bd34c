#pragma once
// The program's font. The windows were designed for Tahoma 8 pt at 96 dots
// per inch, that is 11 pixels; the free Tahoma of Debian's fonts-wine is
// loaded into the program so that the designed pixel sizes hold whatever
// fonts the system has.

#include <QFont>
#include <QString>

// Loads Tahoma and Tahoma Bold (once), their bitmaps measured as Windows
// measures them (zdfontstrikes.h: a line of 13 pixels, so labels keep the
// dots of "Ä"), and makes Tahoma of 11 pixels the application's font (see
// ProgramFont). Needs the GUI application. False
// when a font file was not found or not readable; the program then runs
// with the system's font.
bool LoadProgramFonts();
// The font files LoadProgramFonts found in none of the folders or could not
// load (damaged); empty before it ran and when all loaded.
QStringList UnloadedProgramFontFiles();
// Adds each font file from the first folder that has a loadable copy;
// answers the names of those no folder could give.
QStringList LoadFontFiles(const QStringList &folders, const QStringList &fileNames);

// Where the font files are looked for, in this order: "fonts" beside the
// program, then Debian's wine fonts.
QStringList ProgramFontFolders();

inline constexpr int ProgramFontPixelSize = 11;
// Tahoma of 11 pixels, drawn without antialiasing and fully hinted. Tahoma
// carries hand-made bitmaps for its small sizes, and the free bold file has
// its bold weight only there (its outlines are of regular weight). Without
// antialiasing Qt draws those bitmaps, and full hinting places them by their
// own advances (else letters run together: "rn" reads "m"); so text is
// crisp and bold is visibly bold, as on the system the windows were
// designed on. Fonts derived from it (bold, other heights) keep that.
QFont ProgramFont();

// The font of reports written in columns (the database check's, the
// connection diagnosis'): DejaVu Sans Mono, antialiased, a little larger
// than the program font so that it reads well; another fixed-pitch font
// of the system when it is missing.
QFont ReportFont();

// The line metrics text is laid out with: the ascent and descent the font
// was designed with (the Windows values of its OS/2 table, scaled to its
// pixel size). For sizes with embedded bitmaps Qt reports the bitmaps'
// smaller metrics (Tahoma of 11 pixels: ascent 9, line 11), under which
// the dots of capital umlauts and accents lie above the line; laid out with
// the designed ones (ascent 11, line 13) no accent is cut. Fonts without
// those tables keep Qt's metrics.
struct TFontLineMetrics {
    int Ascent = 0;
    int Descent = 0;
    int ExternalLeading = 0; // the space the design puts between lines
    int Height() const { return Ascent + Descent; }
};
TFontLineMetrics DesignedLineMetrics(const QFont &font);

// Font heights as the forms give them: a negative height is the character
// height in pixels (-11 is 8 pt), a positive one the cell height including
// the internal leading, which we approximate by the pixel size.
void SetFontHeight(QFont &font, int height);
int FontHeight(const QFont &font);
