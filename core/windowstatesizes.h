#pragma once

class QWindow;

namespace velorin::ui {

// Whether something besides the program gives a window the size its state asks for: on X11
// the window manager, once one has announced itself on the root window (as the freedesktop.org
// window manager hints have it); on every other platform the platform itself. On X11 without
// one, a window asked to be maximized or full screen keeps the size it was made with.
bool platformSizesWindowStates();

// From now on, and at once, the window takes the size its state asks for, where nothing else
// gives it (platformSizesWindowStates is false): maximized, the available area of its screen;
// full screen, its whole screen; windowed again, the place and size it had before. Nothing
// changes where a window manager or the platform does it.
void sizeWindowStatesWhereNothingElseDoes(QWindow& window);

} // namespace velorin::ui
