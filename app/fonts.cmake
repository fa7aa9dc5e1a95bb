# The application fonts, copied at build time from the faces Debian ships under a free
# licence (or from the npm packages pinned in res/fonts/package-lock.json) into res/fonts/
# of the build tree, each with its licence, and compiled into the program's resources
# at ":/res/fonts/". A face that is not installed is left out: the program warns once
# about it and the pages fall back to the platform's fonts.

set(velorinox_font_sources
    "Roboto-Medium.ttf|/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf|/usr/share/doc/fonts-roboto-unhinted/copyright|Roboto"
    "RobotoMono-Bold.ttf|${PROJECT_SOURCE_DIR}/res/fonts/node_modules/@expo-google-fonts/roboto-mono/700Bold/RobotoMono_700Bold.ttf|${PROJECT_SOURCE_DIR}/res/fonts/node_modules/@expo-google-fonts/roboto-mono/LICENSE_FONT|RobotoMono"
    "RobotoMono-Regular.ttf|${PROJECT_SOURCE_DIR}/res/fonts/node_modules/@expo-google-fonts/roboto-mono/400Regular/RobotoMono_400Regular.ttf|${PROJECT_SOURCE_DIR}/res/fonts/node_modules/@expo-google-fonts/roboto-mono/LICENSE_FONT|RobotoMono"
    "Digital7-Mono.ttf|/usr/share/fonts/truetype/dseg/DSEG7Classic-Regular.ttf|/usr/share/doc/fonts-dseg/copyright|DSEG"
    "VelorinSeven-Regular.ttf|/usr/share/fonts/truetype/dseg/DSEG7Modern-Regular.ttf|/usr/share/doc/fonts-dseg/copyright|DSEG"
    "VelorinSeven-Bold.ttf|/usr/share/fonts/truetype/dseg/DSEG7Modern-Bold.ttf|/usr/share/doc/fonts-dseg/copyright|DSEG"
    "VelorinFourteen-Bold.ttf|/usr/share/fonts/truetype/dseg/DSEG14Modern-Bold.ttf|/usr/share/doc/fonts-dseg/copyright|DSEG"
    "tabler-icons-levels.ttf|${PROJECT_SOURCE_DIR}/res/fonts/node_modules/@tabler/icons-webfont/dist/fonts/tabler-icons.ttf|${PROJECT_SOURCE_DIR}/res/fonts/node_modules/@tabler/icons-webfont/LICENSE|TablerIcons"
    "Inter-Light.ttf|/usr/share/fonts/opentype/inter/Inter-Light.otf|/usr/share/doc/fonts-inter/copyright|Inter"
    "Inter-Regular.ttf|/usr/share/fonts/opentype/inter/Inter-Regular.otf|/usr/share/doc/fonts-inter/copyright|Inter"
    "Inter-Medium.ttf|/usr/share/fonts/opentype/inter/Inter-Medium.otf|/usr/share/doc/fonts-inter/copyright|Inter"
    "Inter-SemiBold.ttf|/usr/share/fonts/opentype/inter/Inter-SemiBold.otf|/usr/share/doc/fonts-inter/copyright|Inter"
    "Inter-Bold.ttf|/usr/share/fonts/opentype/inter/Inter-Bold.otf|/usr/share/doc/fonts-inter/copyright|Inter")

set(velorinox_font_root ${CMAKE_CURRENT_BINARY_DIR}/fontresources)
set(velorinox_font_files "")
foreach(entry ${velorinox_font_sources})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 source)
    list(GET fields 2 licence)
    list(GET fields 3 licence_name)
    if(NOT EXISTS "${source}")
        message(STATUS "Font res/fonts/${name}: ${source} is not installed; the program starts without it")
        continue()
    endif()
    set(copied ${velorinox_font_root}/res/fonts/${name})
    add_custom_command(OUTPUT ${copied}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${copied}
        DEPENDS ${source} VERBATIM)
    list(APPEND velorinox_font_files ${copied})
    set(copied_licence ${velorinox_font_root}/res/fonts/LICENSE-${licence_name}.txt)
    if(EXISTS "${licence}" AND NOT copied_licence IN_LIST velorinox_font_files)
        add_custom_command(OUTPUT ${copied_licence}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${licence} ${copied_licence}
            DEPENDS ${licence} VERBATIM)
        list(APPEND velorinox_font_files ${copied_licence})
    endif()
endforeach()

if(velorinox_font_files)
    set_source_files_properties(${velorinox_font_files} PROPERTIES GENERATED TRUE)
    qt_add_resources(velorinox_app app_fonts
        PREFIX /
        BASE ${velorinox_font_root}
        FILES ${velorinox_font_files})
endif()
