# Installation and the Debian package (cmake --install, cpack -G DEB).
# The program finds its shipped data in <prefix>/share/lumetra beside <prefix>/bin.
include(GNUInstallDirs)

set(APP_ID de.lumetra.Lumetra)
set(PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tools/packaging)
set(PACKAGING_OUT ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(${PACKAGING_DIR}/${APP_ID}.metainfo.xml.in ${PACKAGING_OUT}/${APP_ID}.metainfo.xml @ONLY)

# The maintainer is the one who signed the newest changelog entry.
file(STRINGS ${PACKAGING_DIR}/changelog SIGNATURES REGEX "^ -- ")
list(GET SIGNATURES 0 NEWEST_SIGNATURE)
string(REGEX REPLACE "^ -- (.*>)  .*$" "\\1" LUMETRA_MAINTAINER "${NEWEST_SIGNATURE}")

# The copyright file names the licence of every library the program links.
if(TARGET Qt6::Core)
  set(QT_MAJOR 6)
else()
  set(QT_MAJOR 5)
endif()
set(QT_LIBRARIES)
foreach(component Core Gui Widgets SerialPort Svg PrintSupport Core5Compat)
  if(TARGET Qt${QT_MAJOR}::${component})
    list(APPEND QT_LIBRARIES libQt${QT_MAJOR}${component})
  endif()
endforeach()
list(JOIN QT_LIBRARIES ", " QT_LIBRARIES)
set(LINKED_LIBRARIES " - Qt ${QT_MAJOR} (${QT_LIBRARIES}): LGPL-3 or GPL-2")
if(SIGROK_FOUND)
  string(APPEND LINKED_LIBRARIES "\n - libsigrok: GPL-3+\n - GLib (libglib-2.0): LGPL-2.1+")
endif()
string(APPEND LINKED_LIBRARIES
       "\n - GNU Scientific Library (libgsl, libgslcblas): GPL-3+"
       "\n - libxlsxwriter: BSD-2-clause"
       "\n - zlib (libz), used by libxlsxwriter: Zlib"
       "\n - GNU C++ library (libstdc++, libgcc_s): GPL-3+ with GCC Runtime Library Exception"
       "\n - GNU C library (libc, libm, the dynamic loader ld-linux): LGPL-2.1+")
configure_file(${PACKAGING_DIR}/copyright.in ${PACKAGING_OUT}/copyright @ONLY)

# Compressed the way Debian wants it: best compression, no name or time stamp.
configure_file(${PACKAGING_DIR}/man/lumetra.1 ${PACKAGING_OUT}/man/lumetra.1 @ONLY)
configure_file(${PACKAGING_DIR}/man/lumetra-emulator.1 ${PACKAGING_OUT}/man/lumetra-emulator.1 @ONLY)
set(COMPRESSED_DOCS)
foreach(doc changelog man/lumetra.1 man/lumetra-emulator.1)
  if(EXISTS ${PACKAGING_OUT}/${doc})
    set(source ${PACKAGING_OUT}/${doc})
  else()
    set(source ${PACKAGING_DIR}/${doc})
  endif()
  set(target ${PACKAGING_OUT}/gz/${doc})
  add_custom_command(OUTPUT ${target}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${target}
                     COMMAND gzip -9nf ${target}
                     DEPENDS ${source} VERBATIM)
  list(APPEND COMPRESSED_DOCS ${target}.gz)
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${COMPRESSED_DOCS})

install(TARGETS lumetra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lumetra)
install(FILES tools/packaging/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/icons/lumetra.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(FILES ${PACKAGING_OUT}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PACKAGING_OUT}/copyright ${PACKAGING_OUT}/gz/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumetra)
install(FILES ${PACKAGING_OUT}/gz/man/lumetra.1.gz ${PACKAGING_OUT}/gz/man/lumetra-emulator.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME lumetra)
set(CPACK_PACKAGE_VENDOR "Lumetra")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LUMETRA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "measurement series for chemistry lessons")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumetra records measurement series from multimeters and A/D converters on a
serial port, plots and evaluates them (titrations, gas chromatograms) and
calculates pH values, buffers, titration curves, contents and molar masses.
The user interface is German.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs, buttons and shortcut names in German; the libraries'
# dependencies found by shlibdeps are added to it (among them the runtime
# package of libxlsxwriter, libxlsxwriter4 on Debian 12, whose name changes
# with its soname, so it is not written here).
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
