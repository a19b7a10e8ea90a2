# What `cmake --install` puts where (GNU layout under CMAKE_INSTALL_PREFIX):
#   bin/                          the programs
#   share/man/man1/               their manual pages, gzipped
#   share/galilean/sample/        the sample configuration files
#   share/doc/galilean/           README.md, kept-on-purpose.md, the glyphs' licence
#   share/doc/galilean/docs/      the README's two pictures, where its links look for them
# The Debian package of packaging/cpack.cmake holds the same files under /usr.
include(GNUInstallDirs)

find_program(GALILEAN_GZIP gzip)

# galilean_install_program(TARGET MANPAGE): installs the program TARGET into
# bin and its section-1 manual page MANPAGE (a path relative to the top source
# folder, e.g. packaging/galilean.1), gzipped as Debian keeps manual pages when
# gzip is there. One call per program, from any CMakeLists.txt after the
# target is defined; a target that this configuration does not build (the
# window program without SDL2) is skipped.
function(galilean_install_program target manpage)
  if(NOT TARGET ${target})
    return()
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(source ${PROJECT_SOURCE_DIR}/${manpage})
  get_filename_component(name ${manpage} NAME)
  if(GALILEAN_GZIP)
    # -n leaves the name and time stamp out, so the package is reproducible.
    set(packed ${PROJECT_BINARY_DIR}/man/${name}.gz)
    add_custom_command(OUTPUT ${packed}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
                       COMMAND ${GALILEAN_GZIP} -9nc ${source} > ${packed}
                       DEPENDS ${source} VERBATIM)
    add_custom_target(${target}_manpage ALL DEPENDS ${packed})
    install(FILES ${packed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    install(FILES ${source} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endfunction()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/sample/ DESTINATION ${CMAKE_INSTALL_DATADIR}/galilean/sample)
# The glyphs are compiled into the programs, so their licence goes with them.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/kept-on-purpose.md
              ${PROJECT_SOURCE_DIR}/src/console/glyphs_8x16_LICENSE.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshot.png ${PROJECT_SOURCE_DIR}/docs/web-screenshot.png
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
