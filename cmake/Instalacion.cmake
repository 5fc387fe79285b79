# Install rules and the Debian package. The program goes to bin/, its two libraries to a
# folder of their own that the program finds through its run path (relative, so the installed
# tree runs from wherever it is put), the desktop entry, the icons and the AppStream metainfo
# to share/. The program's templates, icons, command-bar layout and Kermit scripts are Qt
# resources inside the core library: the program writes them into the user's data folder when
# it needs them, never under the install prefix.
include(GNUInstallDirs)
# The private libraries go to the architecture's library folder (lib/x86_64-linux-gnu/pradomar on
# Debian): no folder the dynamic linker searches, so the package runs no ldconfig.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(PRADOMAR_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/pradomar)
else()
  set(PRADOMAR_LIBDIR ${CMAKE_INSTALL_LIBDIR}/pradomar)
endif()
set_target_properties(pradomar PROPERTIES INSTALL_RPATH "$ORIGIN/../${PRADOMAR_LIBDIR}")
set_target_properties(pradomar_core pradomar_ui PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS pradomar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS pradomar_core pradomar_ui LIBRARY DESTINATION ${PRADOMAR_LIBDIR} NAMELINK_SKIP)

set(ESCRITORIO ${CMAKE_SOURCE_DIR}/resources/escritorio)
install(FILES ${ESCRITORIO}/pradomar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ESCRITORIO}/pradomar.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME es.pradomar.pradomar.metainfo.xml)
set(PRADOMAR_TAMANOS_ICONO 16 22 24 32 48 64 128 256)
foreach(tamano ${PRADOMAR_TAMANOS_ICONO})
  install(FILES ${ESCRITORIO}/iconos/pradomar-${tamano}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${tamano}x${tamano}/apps RENAME pradomar.png)
endforeach()
install(FILES ${ESCRITORIO}/pradomar.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The version is written once, in project(): the metainfo's latest release and the changelog's
# latest entry must name the same one.
set(PAQUETE ${CMAKE_SOURCE_DIR}/resources/paquete)
file(STRINGS ${ESCRITORIO}/pradomar.metainfo.xml PRADOMAR_LANZAMIENTO REGEX "<release version=" LIMIT_COUNT 1)
string(REGEX REPLACE ".*<release version=\"([^\"]*)\".*" "\\1" PRADOMAR_LANZAMIENTO "${PRADOMAR_LANZAMIENTO}")
file(STRINGS ${PAQUETE}/changelog PRADOMAR_CAMBIOS LIMIT_COUNT 1)
string(REGEX REPLACE "^pradomar \\(([^)]*)\\).*" "\\1" PRADOMAR_CAMBIOS "${PRADOMAR_CAMBIOS}")
foreach(otra PRADOMAR_LANZAMIENTO PRADOMAR_CAMBIOS)
  if(NOT ${otra} STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${otra} is ${${otra}}, the program is ${PROJECT_VERSION}")
  endif()
endforeach()

# The changelog, the machine-readable copyright file and the manual page pradomar(1), the first
# and the last compressed as Debian wants them (gzip -9n: no name, no date inside).
set(PRADOMAR_DOC ${CMAKE_CURRENT_BINARY_DIR}/doc)
add_custom_command(OUTPUT ${PRADOMAR_DOC}/changelog.gz ${PRADOMAR_DOC}/pradomar.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PRADOMAR_DOC}
  COMMAND sh -c "gzip -9n -c '${PAQUETE}/changelog' > '${PRADOMAR_DOC}/changelog.gz'"
  COMMAND sh -c "gzip -9n -c '${PAQUETE}/pradomar.1' > '${PRADOMAR_DOC}/pradomar.1.gz'"
  DEPENDS ${PAQUETE}/changelog ${PAQUETE}/pradomar.1 VERBATIM)
add_custom_target(pradomar_doc ALL DEPENDS ${PRADOMAR_DOC}/changelog.gz ${PRADOMAR_DOC}/pradomar.1.gz)
add_dependencies(pradomar pradomar_doc)
install(FILES ${PRADOMAR_DOC}/changelog.gz ${PAQUETE}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PRADOMAR_DOC}/pradomar.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package (cpack -G DEB, scripts/paquete.sh). dpkg-shlibdeps gives the libraries' packages;
# the rest are what the program loads or runs itself: the database drivers (Qt plugins), the
# Kermit program of the hand-held terminals, and the PostgreSQL client tools of the server
# backups (pg_dump, pg_restore, psql).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pradomar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pradomar")
set(CPACK_PACKAGE_CONTACT "Equipo de desarrollo de Pradomar <desarrollo@pradomar.es>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gestión de explotaciones de ganado vacuno")
# The summary is the Description line; this text follows it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Programa de escritorio para explotaciones de vacuno de cebo y de madres:
censo, libro de registro y hojas anexas, entradas, salidas y traslados,
pesadas, piensos e índices de engorde, madres, tratamientos y recetas,
gastos, primas, certificación e intercambio con terminales portátiles.
Guarda los datos en SQLite en la carpeta del usuario o en un servidor
PostgreSQL.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${PRADOMAR_LIBDIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6sql6-psql, ckermit, postgresql-client")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
include(CPack)
