# The Debian package: `cpack -G DEB` in a build folder makes
# galilean_<version>_<arch>.deb with the files of packaging/install.cmake
# under /usr. Its library dependencies (SDL2, libpng, the C++ runtime) are
# found by dpkg-shlibdeps from the installed programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME galilean)
set(CPACK_PACKAGE_VENDOR "The Galilean authors")
# The Maintainer: GALILEAN_PACKAGE_CONTACT (packaging/install.cmake).
set(CPACK_PACKAGE_CONTACT "${GALILEAN_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animated view of Jupiter and its four large moons")
# The long description, in lines as dpkg shows them; an empty line starts a
# new paragraph.
set(CPACK_PACKAGE_DESCRIPTION [[
Galilean shows Io, Europa, Ganymede and Callisto as coloured dots around a
drawn disc of Jupiter, as seen from the Earth, frame after frame from a
date and time the observer types. It knows when a moon is hidden behind
Jupiter, crosses in front of it, is eclipsed in its shadow or throws its
shadow on the disc. Text rows give the instant, the Great Red Spot's
distance from the central meridian and each moon's magnitude; an eyepiece
view rescales the picture to the true field of an eyepiece on the
observer's telescope.

galilean is the program in a window (SDL2). galilean-headless runs the
same program without a window, driven by a script, and writes the screen
as PNG, the text rows as text and the program's values as JSON.

galilean-events is the observer's almanac for a span of days: the moons'
occultations, transits, eclipses and shadow transits, the Red Spot's
transits of the central meridian, and the moons' mutual events (one moon
occulting or eclipsing another, with contacts, maximum and loss of light),
as text, CSV or iCalendar. Its times come from a modern ephemeris (the
L1.2 moons, VSOP87 Jupiter, ERFA's Earth and time scales) in UTC, to the
second, or with --theory design from the animation's own short theory in
UT; with a site it marks what can be seen there (Jupiter's altitude,
twilight), and with --local it gives the times in the computer's time zone.

The web edition, which runs the same program in a browser, is not in this
package.]])
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
