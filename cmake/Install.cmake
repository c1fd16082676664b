# `cmake --install build`, and `cpack` in the build folder for a .deb. The game finds ../share/tolvenmark by itself.

# The version stands in the changelog and the metainfo too: each must have the release's entry first.
file(STRINGS packaging/changelog changelog_top LIMIT_COUNT 1)
file(STRINGS packaging/org.tolvenmark.Tolvenmark.metainfo.xml release REGEX "<release " LIMIT_COUNT 1)
string(REGEX MATCH "date=\"([0-9-]+)\"" release_date "${release}")
set(release_date ${CMAKE_MATCH_1})
if(NOT changelog_top MATCHES "^tolvenmark \\(${PROJECT_VERSION}\\) " OR NOT release MATCHES "version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "packaging/changelog and the metainfo's releases must begin with version ${PROJECT_VERSION}")
endif()

# The manual page and the changelog, compressed as Debian keeps them: without a time stamp.
set(TOLVENMARK_VERSION ${PROJECT_VERSION})
set(TOLVENMARK_DATE ${release_date})
configure_file(packaging/tolvenmark.6 packaging/tolvenmark.6 @ONLY)
configure_file(packaging/changelog packaging/changelog COPYONLY)
set(compressed)
foreach(file tolvenmark.6 changelog)
  set(source ${PROJECT_BINARY_DIR}/packaging/${file})
  add_custom_command(OUTPUT ${source}.gz COMMAND gzip -9nkf ${source} DEPENDS ${source} VERBATIM)
  list(APPEND compressed ${source}.gz)
endforeach()
add_custom_target(packaging ALL DEPENDS ${compressed})

# A game's program goes to games/, beside bin/, so ../share holds its content from either.
install(TARGETS tolvenmark DESTINATION games)
install(DIRECTORY content/ DESTINATION share/tolvenmark PATTERN *.recipe EXCLUDE PATTERN *.abc EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/audio DESTINATION share/tolvenmark)
install(FILES packaging/tolvenmark.desktop DESTINATION share/applications)
install(FILES packaging/org.tolvenmark.Tolvenmark.metainfo.xml DESTINATION share/metainfo)
install(FILES LICENSE DESTINATION share/doc/tolvenmark RENAME copyright)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION share/doc/tolvenmark)
install(FILES ${PROJECT_BINARY_DIR}/packaging/tolvenmark.6.gz DESTINATION share/man/man6)
install(FILES content/art/ui/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tolvenmark.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The Tolvenmark team <team@tolvenmark.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hero tower-defense game in portrait")
set(CPACK_PACKAGE_DESCRIPTION "Run an archer between the lanes, gather wood, raise towers and hold the
town house against the waves, and pick a reward after each one. Between
levels, equip and upgrade your hero and your buildings, on the way across
24 levels on four islands, with daily events besides. The mouse stands for
a finger.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-league-spartan, libegl1")
# Drawing without a display, or on a plain desktop, goes through Mesa.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libegl-mesa0, libgl1-mesa-dri")
include(CPack)
