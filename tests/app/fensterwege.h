#pragma once
// The ways the window sweeps take into the program: every entry of the main
// menu that opens something, as "Stammdaten > Kunden", in menu order. Left
// out are the entries that end the session or leave the program, close the
// company, go to the internet, or start a new record whose window asks
// before it is dropped (the sweeps meet those windows under "Stammdaten").

#include <QStringList>

class TUserDriver;

QStringList WindowMenuPaths(TUserDriver &user);
