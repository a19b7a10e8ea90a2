# ERFA for the web edition (included by the top CMakeLists.txt before the
# libraries): Debian's liberfa-dev is a native library, so the web build
# compiles ERFA's own C sources with emcc. scripts/web.sh fetches Debian's
# source package of ERFA 2.0.0 once into build-web/, checks its SHA-256 and
# names its src/ folder in GALILEAN_ERFA_SOURCE. Only the files of the
# routines the modern ephemeris calls (eraJd2cal, eraDat, eraEpv00,
# eraPmat06, eraGmst82) and of those they call are built. ERFA is under the
# BSD-3-Clause licence (its LICENSE file; Debian's copyright file lists it).
set(GALILEAN_ERFA_SOURCE "" CACHE PATH "ERFA's src/ folder for the web edition (scripts/web.sh sets it)")
if(NOT EXISTS "${GALILEAN_ERFA_SOURCE}/erfa.h")
  message(FATAL_ERROR "The web edition needs ERFA's C sources: GALILEAN_ERFA_SOURCE is "
                      "'${GALILEAN_ERFA_SOURCE}', with no erfa.h (scripts/web.sh fetches them)")
endif()
enable_language(C)
set(GALILEAN_ERFA_FILES
  jd2cal dat erfadatextra epv00 pmat06 gmst82          # what the modern ephemeris calls
  cal2jd bp06 pfw06 fw2m obl06 rx rz ir rxr cr cp tr anp)  # what those call
list(TRANSFORM GALILEAN_ERFA_FILES PREPEND ${GALILEAN_ERFA_SOURCE}/)
list(TRANSFORM GALILEAN_ERFA_FILES APPEND .c)
add_library(galilean_erfa STATIC ${GALILEAN_ERFA_FILES})
target_include_directories(galilean_erfa SYSTEM PUBLIC ${GALILEAN_ERFA_SOURCE})
# The same reproducible floating point as the project's own code.
target_compile_options(galilean_erfa PRIVATE -ffp-contract=off -fno-fast-math)
