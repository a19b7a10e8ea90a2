// The user's own folder of configuration files, which all three programs
// read with --user: $XDG_CONFIG_HOME/galilean, made the first time from the
// sample files installed with the programs, and the note that a missing
// configuration file gives about where the samples are.
//
// Nothing here prints but noteMissingFile; the programs print the note of
// prepareUserFolder and its problems with their own names.
#pragma once

#include <string>
#include <string_view>

namespace galilean {

// The configuration files the samples hold, in the order they are read.
inline constexpr std::string_view kConfigurationFiles[] = {"EYEPIECE.TXT", "OBJFL.TXT", "GRS.TXT"};

// userFolderPath: the user's folder, $XDG_CONFIG_HOME/galilean, or
// $HOME/.config/galilean when XDG_CONFIG_HOME is unset, empty or not an
// absolute path (as the XDG base directory rules take it). False, with the
// problem in one sentence, when HOME is then unset, empty or not absolute
// either.
[[nodiscard]] bool userFolderPath(std::string& folder, std::string& problem);

// sampleFolderBeside: where the samples are installed for the program file
// `program`: ../share/galilean/sample beside the folder that holds it (for
// /usr/bin/galilean, /usr/share/galilean/sample), as a path made plain
// without following links; empty when that is not a folder.
[[nodiscard]] std::string sampleFolderBeside(std::string_view program);

// installedSampleFolder: sampleFolderBeside the running program, found
// through /proc/self/exe; empty where there is none (a build folder, or a
// system without /proc).
[[nodiscard]] std::string installedSampleFolder();

// What prepareUserFolder did: the folder to read the files from, and one
// line for standard error when it made the folder, copied sample files into
// it, or found files missing and no samples to copy; empty otherwise.
struct UserFolder {
  std::string path;
  std::string note;
};

// prepareUserFolder: the user's folder (userFolderPath), with each of
// kConfigurationFiles that it does not hold copied in from `samples` (a
// folder, or empty for none).
//
// Notes
// 1. A folder that is missing is made, with any missing folders above it,
//    readable by the user alone (0700, as the XDG rules ask).
// 2. A file is copied only where no name of that file exists (a link that
//    points nowhere counts as existing); one the user has is never touched,
//    and a copy is never left half written. The copy takes the umask's
//    permissions, so the user may edit it.
// 3. A sample that is not there, or not a regular file, is not copied; the
//    program then stops at its missing file as it would in any folder.
// 4. False, with the problem in one sentence naming the folder or file,
//    when the folder cannot be named or made, or a file cannot be copied.
[[nodiscard]] bool prepareUserFolder(const std::string& samples, UserFolder& folder, std::string& problem);

// missingFileNote: when `fileName` is not in the current folder and the
// samples are installed beside the program, the line that follows
// "File not found: NAME": where the samples are, and that --user reads a
// copy of them; empty otherwise (a build folder has no installed samples,
// and --user could not make a folder from them).
[[nodiscard]] std::string missingFileNote(std::string_view fileName);

// noteMissingFile: missingFileNote on standard error, if there is one.
void noteMissingFile(std::string_view fileName);

}  // namespace galilean
