#ifndef GLOSAVIEW_BROWSER_CURSES_WINDOW_H
#define GLOSAVIEW_BROWSER_CURSES_WINDOW_H

// ncurses' window type under ncurses' own name, for the headers that pass
// windows along without the whole of curses (which wants its settings made
// before it is included).
struct _win_st;  // NOLINT(bugprone-reserved-identifier): the name is ncurses'

namespace glosaview {

using CursesWindow = ::_win_st;

}  // namespace glosaview

#endif
