# Installation and the Debian package (cmake --install, cpack -G DEB).
# The program finds its shipped data in <prefix>/share/lumetra beside <prefix>/bin.
include(GNUInstallDirs)

set(APP_ID de.lumetra.Lumetra)
configure_file(tools/packaging/${APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.metainfo.xml @ONLY)

install(TARGETS lumetra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lumetra)
install(FILES tools/packaging/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/icons/lumetra.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME lumetra)
set(CPACK_PACKAGE_VENDOR "Lumetra")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Lumetra <lumetra@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Messreihen für den Chemieunterricht")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumetra records measurement series from multimeters and A/D converters on a
serial port, plots and evaluates them (titrations, gas chromatograms) and
calculates pH values, buffers, titration curves, contents and molar masses.
The user interface is German.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs, buttons and shortcut names in German; the libraries'
# dependencies found by shlibdeps are added to it.
if(TARGET Qt6::Core)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qttranslations5-l10n)
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
