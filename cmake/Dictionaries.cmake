# Puts the system's English spelling dictionaries into the program folder.

set(DICTIONARY_DIR /usr/share/hunspell CACHE PATH "Where the system keeps its Hunspell dictionaries")

file(GLOB dictionaries ${DICTIONARY_DIR}/en_*.dic ${DICTIONARY_DIR}/en_*.aff)
if(NOT dictionaries)
    message(WARNING "No English dictionaries in ${DICTIONARY_DIR}: the program will ship without any")
endif()
foreach(file IN LISTS dictionaries)
    cmake_path(GET file FILENAME name)
    configure_file(${file} ${APP_DIR}/MainDictionaries/${name} COPYONLY)
    install(FILES ${APP_DIR}/MainDictionaries/${name} DESTINATION ${INSTALLED_APP_DIR}/MainDictionaries)
endforeach()
