#pragma once
// The X in the title bar of the active list window's frame, clicked as a
// user clicks it: the mouse over it first, as the frame lights the button
// the mouse is over and a click takes that one.

class TUserDriver;

void XDerTitelleiste(TUserDriver &user);
