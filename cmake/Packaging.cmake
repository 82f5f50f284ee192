# The Debian packages, from this build tree by CPack's DEB generator
# (scripts/package.sh configures a tree for them and runs it):
#   prelabel       the module, prelabel-preview, translations, error sound,
#                  manual pages and the site's settings (a conffile)
#   prelabel-demo  erp-host, the ERP stand-in's SQL and its loader
# Run-time dependencies come from dpkg-shlibdeps; the version is the project's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME prelabel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL prelabel demo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps must not take the module's private folder for a system one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_INSTALL_FULL_LIBDIR}/prelabel)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_PRELABEL_PACKAGE_NAME prelabel)
set(CPACK_COMPONENT_PRELABEL_DESCRIPTION "pre-label module of the Torel ERP
The module the ERP's host program loads to print the pre-labels and box
labels of a meat plant's production lines, with prelabel-preview, which draws
a label file as the label printer would print it. Site settings live in
/etc/torel/prelabel.ini.")
configure_file(${CMAKE_CURRENT_LIST_DIR}/conffiles.in ${PROJECT_BINARY_DIR}/debian/prelabel/conffiles @ONLY)
set(CPACK_DEBIAN_PRELABEL_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/prelabel/conffiles)

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME prelabel-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "prelabel (= ${PROJECT_VERSION}), postgresql-client")
set(CPACK_DEBIAN_DEMO_PACKAGE_SUGGESTS "postgresql-15-orafce")
set(CPACK_COMPONENT_DEMO_DESCRIPTION "stand-in ERP host and database for the pre-label module
erp-host, a stand-in for the ERP's main program that loads the installed
module and opens its window, and the ERP database stand-in's SQL with
prelabel-demo-load, which loads it into a PostgreSQL 15 server with orafce.")

include(CPack)
