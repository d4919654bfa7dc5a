# Puts the help pages into the program folder.

file(GLOB help_pages CONFIGURE_DEPENDS resources/help/*)
foreach(page IN LISTS help_pages)
    cmake_path(GET page FILENAME name)
    configure_file(${page} ${APP_DIR}/Help/${name} COPYONLY)
endforeach()
install(FILES ${help_pages} DESTINATION ${INSTALLED_APP_DIR}/Help)
