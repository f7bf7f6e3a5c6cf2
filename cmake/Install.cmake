# `cmake --install` lays the game out like any desktop program: the program in bin/, the
# assets in share/parvello/ (which the program finds from its own location), a menu entry,
# icons in the hicolor theme and AppStream metadata. `cpack -G DEB` packs the same files.
include(GNUInstallDirs)
set(PARVELLO_APP_ID org.parvello.Parvello)
set(desktop_dir "${CMAKE_SOURCE_DIR}/deploy/desktop")

install(TARGETS parvello RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION ${CMAKE_INSTALL_DATADIR}/parvello)
install(FILES "${desktop_dir}/${PARVELLO_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file("${desktop_dir}/${PARVELLO_APP_ID}.metainfo.xml" "${CMAKE_BINARY_DIR}/${PARVELLO_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${PARVELLO_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${desktop_dir}/parvello.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${PARVELLO_APP_ID}.svg)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(icons)
foreach(size 48 64 128 256)
  set(png "${CMAKE_BINARY_DIR}/icons/${size}/${PARVELLO_APP_ID}.png")
  add_custom_command(OUTPUT "${png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/icons/${size}"
    COMMAND Python3::Interpreter "${desktop_dir}/make_icon.py" ${size} "${png}"
    DEPENDS "${desktop_dir}/make_icon.py" VERBATIM)
  list(APPEND icons "${png}")
  install(FILES "${png}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(parvello_icons ALL DEPENDS ${icons})

set(CPACK_PACKAGE_NAME parvello)
set(CPACK_PACKAGE_VENDOR "Parvello")
set(CPACK_PACKAGE_CONTACT "Parvello <parvello@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from the distribution (dpkg-shlibdeps reads them off the program); the
# font is found at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum | fonts-dejavu-core")
include(CPack)
