# The program as a desktop program of its platform: its version, its icon (drawn as SVG in
# packaging/, rendered here to the PNG sizes desktops ask for, and built into the program as
# its window icon), the menu entry, the AppStream data, what `cmake --install` puts where,
# and the Debian package CPack makes of it (scripts/package.sh).

# The name desktops know the program by: the menu entry, the icon and the AppStream data
# are named after it, and the running program gives it to the window system.
set(TAVU_APP_ID org.example.Tavu)
# The date of the release project(VERSION) names, for the AppStream data; set both together.
set(TAVU_RELEASE_DATE 2026-12-13)

# project(VERSION) is the one source of the version: `tavu --version`, the package and the
# AppStream release all take it from here.
target_compile_definitions(tavu PRIVATE TAVU_VERSION="${PROJECT_VERSION}"
                                        TAVU_APP_ID="${TAVU_APP_ID}")

# The icon.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(TAVU_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/tavu.svg)
set(TAVU_ICON_SIZES 16 22 24 32 48 64 128 256)
set(tavu_icon_pngs)
foreach(size IN LISTS TAVU_ICON_SIZES)
    set(png ${PROJECT_BINARY_DIR}/icons/${size}/tavu.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
        COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${TAVU_ICON_SVG}
        DEPENDS ${TAVU_ICON_SVG}
        COMMENT "Rendering the icon at ${size} pixels"
        VERBATIM)
    list(APPEND tavu_icon_pngs ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${TAVU_APP_ID}.png)
endforeach()
# Every size under :/icons/<size>/tavu.png, for the window icon.
add_library(tavu_icon OBJECT)
target_link_libraries(tavu_icon PRIVATE Qt6::Core)
qt_add_resources(tavu_icon tavu_icon PREFIX /icons BASE ${PROJECT_BINARY_DIR}/icons
                 FILES ${tavu_icon_pngs})
target_link_libraries(tavu PRIVATE tavu_icon)
install(FILES ${TAVU_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${TAVU_APP_ID}.svg)

# The menu entry and the AppStream data.
configure_file(packaging/${TAVU_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${TAVU_APP_ID}.metainfo.xml @ONLY)
install(FILES packaging/${TAVU_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${TAVU_APP_ID}.metainfo.xml
        DESTINATION share/metainfo)

# The program and its tools in bin/, their own shared libraries (every one they link,
# found through their links) in a private folder lib/tavu/ where each finds the others.
set(tavu_programs tavu tavu-copy)
set(tavu_libraries)
set(pending ${tavu_programs})
while(pending)
    list(POP_FRONT pending target)
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
        if(NOT TARGET ${link} OR link IN_LIST tavu_libraries)
            continue()
        endif()
        get_target_property(imported ${link} IMPORTED)
        get_target_property(type ${link} TYPE)
        if(imported OR NOT type MATCHES "^(SHARED|STATIC)_LIBRARY$")
            continue()
        endif()
        list(APPEND tavu_libraries ${link})
        list(APPEND pending ${link})
    endforeach()
endwhile()
set(tavu_shared_libraries)
foreach(library IN LISTS tavu_libraries)
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
        list(APPEND tavu_shared_libraries ${library})
    endif()
endforeach()
set_target_properties(${tavu_programs} PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/tavu")
install(TARGETS ${tavu_programs} RUNTIME DESTINATION bin)
if(tavu_shared_libraries)
    set_target_properties(${tavu_shared_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${tavu_shared_libraries} LIBRARY DESTINATION lib/tavu)
endif()
# Installing (and packaging) takes the programs as built: `cmake --build --target tavu
# tavu-copy` before it, without building every test first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The Debian package: tavu_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "TAVU2004 <support@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "supplies and property register of a government agency (Thai)")
set(CPACK_PACKAGE_DESCRIPTION
    "The supplies and property office of a Thai government agency keeps its\n\
registers in this program and records what moves: consumable materials with\n\
the stock on hand, received and issued; durable goods down to each numbered\n\
item, received, lent, returned and repaired; staff and system users, supplier\n\
companies, land, title documents and buildings. Everything is in Thai and stays\n\
in one SQLite database file in the user's data folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries it links are found by dpkg-shlibdeps; what it loads at run time is named
# here: the SQLite and PostgreSQL drivers of Qt SQL, and the Thai fonts its windows ask for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CPACK_PACKAGING_INSTALL_PREFIX}/lib/tavu)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-thai-tlwg")
# The registers on a server (tavu --server) are reached through the PostgreSQL driver of
# Qt SQL; without it, a start on a server says what to install (files need nothing more).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql")
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
