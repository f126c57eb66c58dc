# The Debian package, built by `cpack` in a build folder (scripts/dev.sh package). Its library
# dependencies come from the installed binaries through dpkg-shlibdeps, never from a list here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvalin)
set(CPACK_PACKAGE_VENDOR "Zentrik Photonics GmbH")
set(CPACK_PACKAGE_CONTACT "Zentrik software team <korvalin@zentrik.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scientific calculator for optics and laser laboratories")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvalin is a one-line calculator with a history, user variables and functions, and menus of
physical constants, for optics and laser laboratories. Ten optics windows convert spectral units
and decibels and calculate refraction at a plane surface, the Fabry-Perot interferometer, the
focussing of a gaussian beam, short laser pulses, pulse trains, gaussian beam propagation, the
dispersion budget of a pulse and phase matching in nonlinear crystals; every field accepts any
calculator expression. The command korvalin also evaluates expressions without a window.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.zentrik.example/korvalin/")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # korvalin_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
