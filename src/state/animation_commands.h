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
  std::string_view name;     // what it does, as the page's key says it to a screen reader ("B: back up, ...")
  std::string_view legend;   // its row of the key legend, as the screen shows it
  int helpRow;               // the row of key help that names it: 27, 28, or 0 for none
  std::string_view help;     // its words in --help, after its key's name ("B backs up")
  std::string_view button;   // its touch key's label on the web page
};

// In the order of the legend's rows. The texts of `legend` are the screen's own.
// clang-format off
inline constexpr CommandRow kCommandRows[] = {
    {Command::NewDate,    27,  "Esc", "new date",                          "<ESC> New Date",      27, "gives a new date",     "New date"},
    {Command::BackUp,     'B', "B",   "back up, reverse the direction of time", "<B> Backs up",   27, "backs up",             "Reverse"},
    {Command::Faster,     'F', "F",   "faster, double the time step",      "<F> Faster",          27, "goes faster",          "Faster"},
    {Command::Slower,     'S', "S",   "slower, halve the time step",       "<S> Slower",          27, "slower",               "Slower"},
    {Command::ZoomIn,     'Z', "Z",   "zoom in by two",                    "<Z> Zoom in",         27, "zooms in",             "Zoom in"},
    {Command::ZoomOut,    'M', "M",   "zoom out by two",                   "<M> Zoom out",        27, "out",                  "Zoom out"},
    {Command::Trails,     'T', "T",   "moon trails on or off",             "<T> Moon trails",     28, "shows trails",         "Trails"},
    {Command::ResetScale, 'R', "R",   "reset the scale",                   "<R> Resets Scale",    28, "resets the scale",     "Reset scale"},
    {Command::Grid,       'G', "G",   "grid on or off",                    "<G> Grid Toggle",     0,  "the grid",             "Grid"},
    {Command::Eyepiece,   'E', "E",   "eyepiece view, choose an eyepiece", "<E> Eyepiece View",   0,  "the eyepiece view",    "Eyepiece"},
    {Command::Pause,      0,   "any other key", "pause, or resume after a pause", "Any other key stops", 28, "pauses",    "Pause"},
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
