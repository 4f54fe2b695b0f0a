# Translations: one .ts file per language under translation/, compiled with
# lrelease at build time into Resources/translation/<Language>.qm.
# `cmake --build <dir> --target lupdate` refreshes the .ts files from the code.
set(TAVRIN_LANGUAGES Zh_SM Zh_TR English Japanese Korean Russian Arabic Spanish Portugal German Italian
  Polish French Ukrainian Czech)
set(TAVRIN_TS_FILES)
foreach(lang ${TAVRIN_LANGUAGES})
  list(APPEND TAVRIN_TS_FILES ${CMAKE_SOURCE_DIR}/translation/${lang}.ts)
endforeach()
set_source_files_properties(${TAVRIN_TS_FILES} PROPERTIES OUTPUT_LOCATION ${TAVRIN_RESOURCES_DIR}/translation)
qt5_add_translation(TAVRIN_QM_FILES ${TAVRIN_TS_FILES})
add_custom_target(tavrin_translations ALL DEPENDS ${TAVRIN_QM_FILES})

# The files whose texts are translated: every source, header and form of the
# program, one per line, for lupdate's @list argument. The translation test
# reads the program's texts from the same list.
get_target_property(TAVRIN_LUPDATE Qt5::lupdate IMPORTED_LOCATION)
set(TAVRIN_TRANSLATED_SOURCES ${TAVRIN_CORE_SOURCES} ${CMAKE_SOURCE_DIR}/app/main.cpp)
list(SORT TAVRIN_TRANSLATED_SOURCES)
string(REPLACE ";" "\n" translated_sources_text "${TAVRIN_TRANSLATED_SOURCES}")
set(TAVRIN_TRANSLATED_SOURCES_LIST ${CMAKE_BINARY_DIR}/translated-sources.lst)
file(GENERATE OUTPUT ${TAVRIN_TRANSLATED_SOURCES_LIST} CONTENT "${translated_sources_text}\n")
add_custom_target(lupdate
  COMMAND ${TAVRIN_LUPDATE} -no-obsolete -locations none @${TAVRIN_TRANSLATED_SOURCES_LIST} -ts ${TAVRIN_TS_FILES}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Refreshing translation sources")
