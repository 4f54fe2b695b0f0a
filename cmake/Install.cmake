# Installation and the Debian package.
#
#   <prefix>/bin/tavrin                                  the program
#   <prefix>/share/tavrin/                               its Resources (translations, pictures)
#   <prefix>/share/applications/tavrin.desktop           the desktop entry
#   <prefix>/share/icons/hicolor/<n>x<n>/apps/tavrin.png the icon (drawn by tools/picgen)
#   <prefix>/lib/udev/rules.d/70-tavrin.rules            device access for the logged-in user
#
# The udev rule is written at build time from hidListSupport.xml, so the two
# always name the same devices. It must sort before 73-seat-late.rules, which
# turns the uaccess tag into the user's access.

# Installing and packing take the build as it is: build first (the README's
# commands do), so that packing never starts a build of the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(TAVRIN_SUPPORT_LIST ${CMAKE_SOURCE_DIR}/images/configDir/hidListSupport.xml)
set(TAVRIN_UDEV_RULES ${CMAKE_BINARY_DIR}/70-tavrin.rules)
add_custom_command(
  OUTPUT ${TAVRIN_UDEV_RULES}
  COMMAND ${CMAKE_COMMAND} -DLIST=${TAVRIN_SUPPORT_LIST} -DOUT=${TAVRIN_UDEV_RULES}
          -P ${CMAKE_SOURCE_DIR}/cmake/MakeUdevRule.cmake
  DEPENDS ${TAVRIN_SUPPORT_LIST} ${CMAKE_SOURCE_DIR}/cmake/MakeUdevRule.cmake
  COMMENT "Writing the udev rule of the supported devices"
  VERBATIM)
add_custom_target(tavrin_udev_rules ALL DEPENDS ${TAVRIN_UDEV_RULES})

install(TARGETS tavrin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${TAVRIN_RESOURCES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tavrin
  PATTERN icons EXCLUDE)
install(DIRECTORY ${TAVRIN_RESOURCES_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/app/tavrin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# udev reads its rules from /usr/lib/udev/rules.d whatever the libdir is.
install(FILES ${TAVRIN_UDEV_RULES} DESTINATION lib/udev/rules.d)

set(CPACK_PACKAGE_NAME tavrin)
set(CPACK_PACKAGE_VENDOR "Tavrin")
set(CPACK_PACKAGE_CONTACT "Tavrin developers <tavrin@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration utility for gaming keyboards and mice")
set(CPACK_PACKAGE_DESCRIPTION
  "Remaps keys, records macros, edits lighting, profiles, on-board memory, mouse DPI and keyboard LCD pictures of one line of USB gaming keyboards and mice.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt5core5a (>= 5.15), libqt5gui5 (>= 5.15), libqt5widgets5 (>= 5.15), libqt5network5 (>= 5.15), libhidapi-hidraw0, libtinyxml2.6.2v5, libcjson1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "udev")
include(CPack)
