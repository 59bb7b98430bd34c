#pragma once
// The user's fonts: a label font and an edit font, chosen in the options
// dialog and stored per user ("LabelFontName", "LabelFontSize", the four
// style flags and "LabelFontColor"; the same with "EditFont"). Every new
// window gets them (InstallUserFonts puts SetupFonts into the base window's
// creation), windows already open keep theirs.
//
// Only the designed default font changes: a widget whose font was never set
// (the window designer's "MS Sans Serif" 8 pt), or a font whose family was
// never set or is named "MS Sans Serif". It takes the configured family,
// rises to the configured size when it is smaller (a larger designed size
// stays), and gains the configured styles (styles are only added, never
// removed); its colour stays. A font chosen deliberately ("Arial") stays
// untouched.
//
//   InitFonts();         // after the login and after a font change
//   InstallUserFonts();  // once at start-up

#include "base/zdgraphics.h"

#include <QFont>
#include <QString>
#include <functional>

class QWidget;

struct TUserFont {
    QString Name;
    int Size = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikeout = false;
    TColor Color = clWindowText;
};

struct TUserFontSettings {
    TUserFont Label;
    TUserFont Edit;
};

// The program-wide sets; empty names (nothing applied) before InitFonts.
TUserFontSettings &UserFontSettings();
// Reads both sets from the user's settings store.
void InitFonts();
// Forgets the sets: nothing is applied any more.
void ClearFonts();

// The designed size of a widget's default font, in points.
inline constexpr int DesignedFontSize = 8;
// The family name that marks the designed default font.
inline constexpr const char *DesignedFontName = "MS Sans Serif";

// The font with one set applied (unchanged unless it is the designed default).
QFont SetupLabelFont(const QFont &font);
QFont SetupEditFont(const QFont &font);
// Applies the sets to the widget and everything inside it, children first.
void SetupFonts(QWidget *control);
// True for the controls that take the edit font (edits, memos, spin and
// combo boxes, lists, trees and grids); the rest takes the label font.
bool IsEditFontControl(const QWidget *control);
// The designed font a widget shows before SetupFonts treats it.
QFont DesignedFont(const QWidget *control);

void SaveLabelFont(const QFont &font, TColor color);
void SaveEditFont(const QFont &font, TColor color);
int SetupEditFontSize();
TColor GetLabelFontColor();

// Makes SetupFonts part of every base window's creation; returns the hook
// installed before.
std::function<void(QWidget &form)> InstallUserFonts();
