// The program's state as one JSON object: the record, the design theory's
// work fields and the sky of the instant shown, each field under its own name,
// in the order of sky/state_dump_fields.h; under another theory than the
// program's own, its name comes first ("theory":"modern").
//
// - Numbers are written with 17 significant digits, enough to give back the
//   exact double; 16-bit fields as integers; the switches (bool) as 1 and 0,
//   as the numbers they stand for.
// - Numbers that are not finite, which JSON cannot hold, are written as the
//   strings "NaN", "Infinity" and "-Infinity".
// - Tables are arrays (nested for two-dimensional tables); records in tables
//   (moon table rows, eyepieces, dots) are objects with their field names.
// - Strings are written in plain ASCII: the quote, the backslash and every
//   byte outside the printable range 32-126 are escaped, the last as \u00XX
//   standing for that one byte.
#pragma once

#include <string>
#include <string_view>

#include "sky/frame_sky.h"
#include "sky/sky_source.h"
#include "state/program_state.h"

namespace galilean::headless {

std::string stateJson(const ProgramState& record, const SkySource& source, const FrameSky& sky);

// The building blocks, also used by the tests.
void appendJsonNumber(std::string& out, double value);
void appendJsonString(std::string& out, std::string_view text);

}  // namespace galilean::headless
