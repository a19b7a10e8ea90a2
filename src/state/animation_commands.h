// The animation's commands, one row each: the key, its name, its row of the
// key legend (rows 7 to 17), its words in --help, and its touch key's label on
// the web page. This one table gives the legend, the two rows of key help
// (27 and 28), the help text and the page's keys; the animation's key switch
// acts on the command a key names. A new command is a row and its action.
#pragma once

#include <array>
#include <string_view>

namespace galilean {

enum class Command { NewDate, BackUp, Faster, Slower, ZoomIn, ZoomOut, Trails, ResetScale, Grid, Eyepiece, Pause };

struct CommandRow {
  Command command;
  char key;                  // the key, upper case (lower case does the same); 27 for Escape; 0: any other key
  std::string_view keyName;  // as the help and the page name it
  std::string_view name;     // what it does, in a few words
  std::string_view legend;   // its row of the key legend, as the screen shows it
  int helpRow;               // the row of key help that names it: 27, 28, or 0 for none
  std::string_view help;     // its words in --help
  std::string_view button;   // its touch key's label on the web page
};

// In the order of the legend's rows. The texts of `legend` are the screen's own.
// clang-format off
inline constexpr CommandRow kCommandRows[] = {
    {Command::NewDate,    27,  "Esc", "new date",       "<ESC> New Date",      27, "Esc gives a new date",       "New date"},
    {Command::BackUp,     'B', "B",   "back up",        "<B> Backs up",        27, "B backs up",                 "Reverse"},
    {Command::Faster,     'F', "F",   "faster",         "<F> Faster",          27, "F goes faster",              "Faster"},
    {Command::Slower,     'S', "S",   "slower",         "<S> Slower",          27, "S slower",                   "Slower"},
    {Command::ZoomIn,     'Z', "Z",   "zoom in",        "<Z> Zoom in",         27, "Z zooms in",                 "Zoom in"},
    {Command::ZoomOut,    'M', "M",   "zoom out",       "<M> Zoom out",        27, "M out",                      "Zoom out"},
    {Command::Trails,     'T', "T",   "moon trails",    "<T> Moon trails",     28, "T shows trails",             "Trails"},
    {Command::ResetScale, 'R', "R",   "reset the scale", "<R> Resets Scale",   28, "R resets the scale",         "Reset scale"},
    {Command::Grid,       'G', "G",   "grid",           "<G> Grid Toggle",     0,  "G the grid",                 "Grid"},
    {Command::Eyepiece,   'E', "E",   "eyepiece view",  "<E> Eyepiece View",   0,  "E the eyepiece view",        "Eyepiece"},
    {Command::Pause,      0,   "any other key", "pause", "Any other key stops", 28, "any other key pauses",     "Pause"},
};
// clang-format on

// The command a key gives in the animation: the row whose key it is, in
// either case, or the pause for any other keystroke (code: the first
// character's code, 0 for function and cursor keys).
constexpr Command commandOfKey(int code) {
  if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
  for (const CommandRow& row : kCommandRows)
    if (row.key != 0 && row.key == code) return row.command;
  return Command::Pause;
}

}  // namespace galilean
