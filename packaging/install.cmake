# What `cmake --install` puts where (GNU layout under CMAKE_INSTALL_PREFIX):
#   bin/                          the programs
#   share/man/man1/               their manual pages, gzipped
#   share/galilean/sample/        the sample configuration files
#   share/doc/galilean/           README.md, CONTRIBUTING.md, ARCHITECTURE.md, the glyphs'
#                                 licence, copyright (every licence, in Debian's
#                                 machine-readable format) and changelog.gz (Debian's
#                                 changelog format)
#   share/doc/galilean/docs/      the documents of docs/ (the user guide, the almanac, the
#                                 web edition, accuracy, performance, building, kept on
#                                 purpose) and the README's two pictures, where the
#                                 documents' links look for them
#   share/applications/           the menu entry, invalid.galilean.Galilean.desktop
#   share/metainfo/               the software centre's entry, invalid.galilean.Galilean.metainfo.xml
#   share/icons/hicolor/          the icon galilean: scalable/apps/galilean.svg and
#                                 NxN/apps/galilean.png for N of 16 to 512
# The Debian package of packaging/cpack.cmake holds the same files under /usr.
include(GNUInstallDirs)

find_program(GALILEAN_GZIP gzip)

# Who answers for the package: its Maintainer, the copyright file's
# Upstream-Contact and the changelog's signature. The project has no mail
# address of its own; the default's domain is reserved as one that never
# exists (RFC 2606), so a package built with it shows that nobody set one.
set(GALILEAN_PACKAGE_CONTACT "The Galilean authors <contact-not-set@galilean.invalid>" CACHE STRING
    "Name and mail address of the package's maintainer, as \"Name <address>\"")

# The desktop application's ID, in reverse-DNS form as AppStream asks. The
# project has no domain of its own, so it stands under the one reserved never
# to exist, as the package contact's placeholder does (RFC 2606): it names no
# one else's. It names the desktop entry and the metainfo file.
set(GALILEAN_APP_ID invalid.galilean.Galilean)
# The screenshot's address for the software centre: AppStream takes only a
# web address. The default is a placeholder of the same domain; a package
# handed on sets the address where docs/screenshot.png is published.
set(GALILEAN_SCREENSHOT_URL "https://galilean.invalid/screenshot.png" CACHE STRING
    "Web address of docs/screenshot.png for the AppStream metainfo")

# galilean_install_gzipped(TARGET_NAME SOURCE DESTINATION): installs the file
# SOURCE (a full path) into DESTINATION gzipped, as Debian keeps manual pages
# and changelogs, by the build target TARGET_NAME; as it is where gzip is
# missing.
function(galilean_install_gzipped target_name source destination)
  if(GALILEAN_GZIP)
    get_filename_component(name ${source} NAME)
    # -n leaves the name and time stamp out, so the package is reproducible.
    set(packed ${PROJECT_BINARY_DIR}/gzipped/${name}.gz)
    add_custom_command(OUTPUT ${packed}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/gzipped
                       COMMAND ${GALILEAN_GZIP} -9nc ${source} > ${packed}
                       DEPENDS ${source} VERBATIM)
    add_custom_target(${target_name} ALL DEPENDS ${packed})
    install(FILES ${packed} DESTINATION ${destination})
  else()
    install(FILES ${source} DESTINATION ${destination})
  endif()
endfunction()

# galilean_install_program(TARGET MANPAGE): installs the program TARGET into
# bin and its section-1 manual page MANPAGE (a path relative to the top source
# folder, e.g. packaging/galilean.1), gzipped. One call per program, from any CMakeLists.txt after the
# target is defined; a target that this configuration does not build (the
# window program without SDL2) is skipped.
function(galilean_install_program target manpage)
  if(NOT TARGET ${target})
    return()
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  galilean_install_gzipped(${target}_manpage ${PROJECT_SOURCE_DIR}/${manpage} ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/sample/ DESTINATION ${CMAKE_INSTALL_DATADIR}/galilean/sample)
# The glyphs are compiled into the programs, so their licence goes with them.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CONTRIBUTING.md ${PROJECT_SOURCE_DIR}/ARCHITECTURE.md
              ${PROJECT_SOURCE_DIR}/src/console/glyphs_8x16_LICENSE.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The documents keep their places beside the README, so their links hold
# installed as in the sources (scripts/package-check.sh checks them there).
set(GALILEAN_DOCUMENTS user-guide almanac web accuracy performance building kept-on-purpose)
list(TRANSFORM GALILEAN_DOCUMENTS PREPEND ${PROJECT_SOURCE_DIR}/docs/)
list(TRANSFORM GALILEAN_DOCUMENTS APPEND .md)
install(FILES ${GALILEAN_DOCUMENTS} ${PROJECT_SOURCE_DIR}/docs/screenshot.png ${PROJECT_SOURCE_DIR}/docs/web-screenshot.png
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
# The menu entry, its icon in every size the hicolor theme keeps, and the
# software centre's entry, with the window program they start.
if(GALILEAN_WINDOW AND NOT EMSCRIPTEN)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/galilean.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          RENAME ${GALILEAN_APP_ID}.desktop)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/galilean.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/packaging/${GALILEAN_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${GALILEAN_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/galilean.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 16 22 24 32 48 64 128 256 512)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/galilean-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME galilean.png)
  endforeach()
endif()
# The licences of everything the programs hold (theirs, the glyphs', ERFA's)
# and the history of the releases, under the names Debian gives them.
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
galilean_install_gzipped(galilean_changelog ${PROJECT_BINARY_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR})
