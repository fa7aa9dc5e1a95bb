# The program's own catalogues, one per language the General pane offers, compiled into the
# app library under ":/i18n". Included from app/CMakeLists.txt, whose library holds them.
#
# lupdate reads every source of the program with the project's include paths: only through
# the headers does it learn that a class lives in a namespace, and a namespaced class's tr()
# looks its texts up as "velorin::dadozarev::Foo", not "Foo". Without them its texts would
# sit in the catalogue under a context the program never asks for.
#
# The update target (`cmake --build <build> --target update_translations`) brings every
# catalogue in step with the sources: new texts come in unfinished, texts gone from the
# sources leave. The English catalogue holds the plural forms only, the source texts being
# English already. The test app/tst_catalogues runs the same lupdate over copies.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(velorinox_translated_languages de es fr it nl)
set(velorinox_translation_folder ${PROJECT_SOURCE_DIR}/i18n)
set(velorinox_translated_catalogues "")
foreach(language ${velorinox_translated_languages})
    list(APPEND velorinox_translated_catalogues ${velorinox_translation_folder}/velorinox_${language}.ts)
endforeach()
set(velorinox_english_catalogue ${velorinox_translation_folder}/velorinox_en.ts)

set(velorinox_translated_sources "")
foreach(room app core dadozarev model ride sensors services video importer)
    file(GLOB_RECURSE room_sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${room}/*.cpp ${PROJECT_SOURCE_DIR}/${room}/*.h)
    list(APPEND velorinox_translated_sources ${room_sources})
endforeach()
file(GLOB_RECURSE page_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/qt/qml/*.qml ${PROJECT_SOURCE_DIR}/qt/qml/*.js)
list(APPEND velorinox_translated_sources ${page_sources})
list(SORT velorinox_translated_sources)
set(velorinox_translation_include_paths ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
# No line numbers: a text's entry does not change when code above it moves, so two branches
# that each add a text rarely meet in a catalogue.
set(velorinox_lupdate_options -locations none -no-obsolete -source-language en)
set(velorinox_english_lupdate_options ${velorinox_lupdate_options} -pluralonly)

qt_add_lupdate(velorinox_app
    TS_FILES ${velorinox_translated_catalogues}
    SOURCES ${velorinox_translated_sources}
    INCLUDE_DIRECTORIES ${velorinox_translation_include_paths}
    OPTIONS ${velorinox_lupdate_options})
qt_add_lupdate(velorinox_app_english
    TS_FILES ${velorinox_english_catalogue}
    SOURCES ${velorinox_translated_sources}
    INCLUDE_DIRECTORIES ${velorinox_translation_include_paths}
    OPTIONS ${velorinox_english_lupdate_options})
qt_add_lrelease(velorinox_app
    TS_FILES ${velorinox_translated_catalogues} ${velorinox_english_catalogue}
    QM_FILES_OUTPUT_VARIABLE velorinox_qm_files)
qt_add_resources(velorinox_app velorinox_app_translations
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${velorinox_qm_files})

# What the catalogue test needs to run the same lupdate: the project (sources and include
# paths) and the options.
list(TRANSFORM velorinox_translated_sources REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE quoted_sources)
list(JOIN quoted_sources ",\n        " quoted_sources)
list(TRANSFORM velorinox_translation_include_paths REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE quoted_paths)
list(JOIN quoted_paths ", " quoted_paths)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/i18n/lupdate-project.json CONTENT "{
    \"projectFile\": \"${CMAKE_CURRENT_LIST_FILE}\",
    \"includePaths\": [${quoted_paths}],
    \"sources\": [
        ${quoted_sources}
    ]
}
")
set_property(GLOBAL PROPERTY VELORINOX_LUPDATE_PROJECT ${PROJECT_BINARY_DIR}/i18n/lupdate-project.json)
set_property(GLOBAL PROPERTY VELORINOX_LUPDATE_OPTIONS ${velorinox_lupdate_options})
set_property(GLOBAL PROPERTY VELORINOX_ENGLISH_LUPDATE_OPTIONS ${velorinox_english_lupdate_options})
