# `cmake --install build`, and `cpack` in the build folder for a .deb. The game finds ../share/tolvenmark by itself.
install(TARGETS tolvenmark DESTINATION bin)
install(DIRECTORY content/ DESTINATION share/tolvenmark PATTERN *.recipe EXCLUDE PATTERN *.abc EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/audio DESTINATION share/tolvenmark)
install(FILES packaging/tolvenmark.desktop DESTINATION share/applications)
install(FILES packaging/org.tolvenmark.Tolvenmark.metainfo.xml DESTINATION share/metainfo)
install(FILES content/art/ui/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tolvenmark.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The Tolvenmark team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A hero tower-defense game")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-league-spartan, libegl1")
# Drawing without a display, or on a plain desktop, goes through Mesa.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libegl-mesa0, libgl1-mesa-dri")
include(CPack)
