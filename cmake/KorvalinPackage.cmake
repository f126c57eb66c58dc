# The Debian package, built by `cpack` in a build folder (scripts/dev.sh package). Its library
# dependencies come from the installed binaries through dpkg-shlibdeps, never from a list here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvalin)
set(CPACK_PACKAGE_VENDOR "Zentrik Photonics GmbH")
set(CPACK_PACKAGE_CONTACT "Zentrik software team <korvalin@zentrik.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scientific calculator for optics and laser laboratories")
# The long description, in a file of its own so the tests check its list of windows.
file(READ ${PROJECT_SOURCE_DIR}/data/package_description.txt korvalin_package_description)
string(STRIP "${korvalin_package_description}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.zentrik.example/korvalin/")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # korvalin_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
