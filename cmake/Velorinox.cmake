# Shared build rules for every library, test, benchmark and fuzz target.

find_program(VELORINOX_CCACHE ccache)
if(VELORINOX_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(velorinox_ccache_launcher ON)
    set(CMAKE_C_COMPILER_LAUNCHER ${VELORINOX_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${VELORINOX_CCACHE})
endif()

add_library(velorinox_options INTERFACE)
target_compile_options(velorinox_options INTERFACE -Wall -Wextra)
target_compile_definitions(velorinox_options INTERFACE QT_DISABLE_DEPRECATED_BEFORE=0x060000)
# Sources include each other from the project root ("core/clock.h"), generated
# headers from the build root.
target_include_directories(velorinox_options INTERFACE
    ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)

# Every program links only the shared libraries its objects call into. Libraries hand
# their link dependencies on to the programs that use them (a static library cannot
# drop them), so without this a fuzz target would carry every Qt module of the folders
# it touches. Debian's GCC does it by default; clang needs to be told.
target_link_options(velorinox_options INTERFACE LINKER:--as-needed)

# A test build holds a few hundred programs, each with its own copy of the libraries'
# debug information; compressed, a build tree takes half the disk, and gdb and the
# sanitizers' symbolizer read the sections as they are.
target_compile_options(velorinox_options INTERFACE -gz)
target_link_options(velorinox_options INTERFACE -gz)

# Thin archives: a library's archive names its objects rather than holding a second copy of
# them, which halves what the libraries take on disk; every linker here reads them.
foreach(language C CXX)
    set(CMAKE_${language}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${language}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

# LLVM's linker links a test program several times faster than GNU ld, which reads and
# writes the same objects on one thread; the build falls back to the system's linker
# where it is missing.
find_program(VELORINOX_LLD ld.lld)
if(VELORINOX_LLD)
    target_link_options(velorinox_options INTERFACE -fuse-ld=lld)
endif()

option(VELORINOX_FULL_DEBUG_INFO "Full debug information (types, variables) in a sanitized build" OFF)
if(VELORINOX_SANITIZE)
    # A sanitizer's report needs functions, files and lines, which the line tables hold; the
    # types and variables that gdb shows are most of the debug information that every test
    # program's link reads, writes and compresses again.
    if(NOT VELORINOX_FULL_DEBUG_INFO)
        target_compile_options(velorinox_options INTERFACE -g1)
    endif()
    # CI compiles this build cold. GCC sweeps its own heap as it parses, and a test program's
    # templates (Qt Test's, the fakes', the models') keep most of that heap alive: the sweeps
    # took a fifth of such a compile. With the first sweep at 1 GB, most compiles need none,
    # for about a fifth more memory at the peak (700 MB for the largest test here).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(velorinox_options INTERFACE --param=ggc-min-heapsize=1048576)
    endif()
    set(velorinox_sanitizers "${VELORINOX_SANITIZE}")
    # GCC leaves a double converted to an integer it does not fit out of "undefined"
    # (clang counts it in); numbers read from files must not slip through that gap.
    string(FIND ",${VELORINOX_SANITIZE}," ",undefined," velorinox_undefined_at)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND velorinox_undefined_at GREATER -1)
        string(APPEND velorinox_sanitizers ",float-cast-overflow")
    endif()
    target_compile_options(velorinox_options INTERFACE
        -fsanitize=${velorinox_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(velorinox_options INTERFACE -fsanitize=${velorinox_sanitizers})
    string(FIND ",${VELORINOX_SANITIZE}," ",address," velorinox_address_at)
    if(velorinox_address_at GREATER -1)
        # GCC 12's leak checker can crash at exit reading the thread-local storage of a library
        # loaded later by dlopen (the JPEG reader under Qt's image plugin, the mount and SELinux
        # libraries under the keyring's libsecret): now and then it finds a stale entry there
        # and the run ends in "LeakSanitizer has encountered a fatal error". Loaded with the
        # program, their thread-local storage is static and the checker reads it safely.
        foreach(velorinox_tls_library libjpeg.so.62 libmount.so.1 libselinux.so.1 libblkid.so.1)
            find_library(velorinox_tls_${velorinox_tls_library} NAMES ${velorinox_tls_library})
            if(velorinox_tls_${velorinox_tls_library})
                list(APPEND velorinox_tls_libraries "${velorinox_tls_${velorinox_tls_library}}")
            endif()
        endforeach()
        if(velorinox_tls_libraries)
            target_link_options(velorinox_options INTERFACE
                "LINKER:--push-state,--no-as-needed" ${velorinox_tls_libraries} "LINKER:--pop-state")
        endif()
    endif()
endif()

if(VELORINOX_BUILD_FUZZ)
    # Every library is instrumented so the fuzzer sees coverage of the code under test.
    target_compile_options(velorinox_options INTERFACE -fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
    target_link_options(velorinox_options INTERFACE -fsanitize=address)
endif()

# velorinox_library(<room> [FILES ...] [EXCLUDE ...] [SUBFOLDERS ...] [LIBS ...] [PRIVATE_LIBS ...] [SOURCES ...])
# One library per folder: every .cpp/.h directly in the folder, plus extra
# sources (resources) given explicitly. The target is velorinox_<room>
# with "/" turned into "_".
# SUBFOLDERS groups a large folder's files without splitting its library: every .cpp/.h of
# each subfolder named joins the same target. AUTOMOC writes all of a target's moc_<name>.cpp
# into one folder, so two files of one name in different subfolders are refused.
# LIBS are linked PUBLIC: what the library's headers expose to its users. PRIVATE_LIBS
# are what only its sources use. (A static library still hands private libraries on to
# the final link; the linker keeps only those something calls, see --as-needed above.)
# A folder holding a second library (core and core_gui) gives that one its files with
# FILES, names relative to the folder, and leaves them out of the first with EXCLUDE.
function(velorinox_library room)
    cmake_parse_arguments(ARG "" "" "FILES;EXCLUDE;SUBFOLDERS;LIBS;PRIVATE_LIBS;SOURCES" ${ARGN})
    string(REPLACE "/" "_" name "${room}")
    if(ARG_FILES)
        list(TRANSFORM ARG_FILES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
    else()
        file(GLOB sources CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
        foreach(excluded ${ARG_EXCLUDE})
            list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
        endforeach()
    endif()
    foreach(subfolder ${ARG_SUBFOLDERS})
        if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${subfolder})
            message(FATAL_ERROR "${room}/${subfolder}: no such subfolder")
        endif()
        file(GLOB subfolder_sources CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/${subfolder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${subfolder}/*.h)
        list(APPEND sources ${subfolder_sources})
    endforeach()
    if(ARG_SUBFOLDERS)
        # A source in a subfolder left out of the list would silently be built by nothing.
        file(GLOB nested CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/*/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*/*.h)
        list(REMOVE_ITEM nested ${sources})
        if(nested)
            list(GET nested 0 stray)
            file(RELATIVE_PATH stray ${PROJECT_SOURCE_DIR} ${stray})
            message(FATAL_ERROR "${stray} is in no subfolder of velorinox_library(${room} SUBFOLDERS ...)")
        endif()
        velorinox_check_unique_file_names(${sources})
    endif()
    add_library(velorinox_${name} STATIC ${sources} ${ARG_SOURCES})
    target_link_libraries(velorinox_${name} PUBLIC velorinox_options ${ARG_LIBS})
    target_link_libraries(velorinox_${name} PRIVATE ${ARG_PRIVATE_LIBS})
    velorinox_track_moc_inputs(velorinox_${name} ${sources})
    velorinox_check_moc_includes(${sources})
endfunction()

# AUTOMOC names a header's moc code after the file's name alone (moc_<name>.cpp, in one
# include folder per target), and a source's '#include "moc_<name>.cpp"' cannot tell two of
# them apart: a library's files of one name (a header and its source aside) share one folder.
function(velorinox_check_unique_file_names)
    foreach(file ${ARGN})
        get_filename_component(stem ${file} NAME_WE)
        get_filename_component(folder ${file} DIRECTORY)
        if(DEFINED folder_of_${stem} AND NOT folder_of_${stem} STREQUAL folder)
            file(RELATIVE_PATH first ${PROJECT_SOURCE_DIR} ${folder_of_${stem}})
            file(RELATIVE_PATH second ${PROJECT_SOURCE_DIR} ${folder})
            message(FATAL_ERROR "${first}/ and ${second}/ both hold a file named ${stem} in one library; "
                "rename one (their moc_${stem}.cpp would collide)")
        endif()
        set(folder_of_${stem} ${folder})
    endforeach()
endfunction()

# A class's moc code is compiled in its own .cpp, which ends with
# #include "moc_<name>.cpp". Left to AUTOMOC's one mocs_compilation object per library,
# a program using one QObject of a folder (the ride and the FIT writer, a fuzz target
# and one reader) would pull in that object and with it every class of the folder and
# the libraries they call.
function(velorinox_check_moc_includes)
    foreach(header ${ARGN})
        string(REGEX REPLACE "\\.h$" ".cpp" source "${header}")
        if(source STREQUAL header OR NOT EXISTS ${source})
            continue()
        endif()
        file(STRINGS ${header} declared REGEX "^[ \t]*(Q_OBJECT|Q_GADGET|Q_NAMESPACE)")
        get_filename_component(stem ${header} NAME_WE)
        file(STRINGS ${source} included REGEX "^#include \"moc_${stem}\\.cpp\"")
        if(declared AND NOT included)
            file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
            message(FATAL_ERROR "${shown} must end with #include \"moc_${stem}.cpp\" "
                "(its header declares a class for moc; see CONTRIBUTING.md, Adding a library)")
        endif()
    endforeach()
endfunction()

# AUTOMOC under Ninja reruns only when a file named in its last depfile changes: the
# folder's CMakeLists.txt, the sources it knew then and their includes. A header that
# joins or leaves a target through the glob (a checkout or a rebase adding one with
# Q_OBJECT, a header moved to another library) changes none of them, so the new header
# was never moc'ed and the link failed on its staticMetaObject until the *_autogen folder
# was deleted. Listing the sources in a file that the folder includes puts that file into
# AUTOMOC's depfile; it is rewritten only when the list changes.
# (AUTOGEN_TARGET_DEPENDS cannot do this: Ninja gets those files as order-only inputs.)
# A file moved to another folder keeps its time stamp, and AUTOMOC, finding the moc code in the
# target's include folder newer than the file, would keep that code, which includes the file from
# where it was: the code of each file that left the list is removed, to be written again from
# wherever the file is now.
function(velorinox_track_moc_inputs target)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc_inputs.cmake)
    if(EXISTS ${list_file})
        file(STRINGS ${list_file} previous REGEX "^#   ")
        list(TRANSFORM previous REPLACE "^#   " "")
        list(REMOVE_ITEM previous ${ARGN})
        set(moc_folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
        foreach(gone ${previous})
            get_filename_component(stem ${gone} NAME_WE)
            file(REMOVE ${moc_folder}/moc_${stem}.cpp ${moc_folder}/moc_${stem}.cpp.d
                ${moc_folder}/moc_${stem}.cpp.json ${moc_folder}/${stem}.moc ${moc_folder}/${stem}.moc.d)
        endforeach()
    endif()
    list(JOIN ARGN "\n#   " listed)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "# Sources of ${target}, for AUTOMOC's dependencies:\n#   ${listed}\n")
    include(${list_file})
endfunction()

# velorinox_tests([LIBS ...] [DISPLAY <test> ...])
# Every tst_*.cpp in the calling folder becomes one Qt Test executable and one
# CTest test named <folder>/<file>, run headless in its own temporary setting. The tests
# named after DISPLAY need OpenGL pixels: they run on a virtual display of their own
# (tests/support/display-launcher) and carry the label "display".
function(velorinox_tests)
    cmake_parse_arguments(ARG "" "" "LIBS;DISPLAY" ${ARGN})
    file(RELATIVE_PATH room ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" prefix "${room}")
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(test_source ${tests})
        get_filename_component(test_name ${test_source} NAME_WE)
        set(target ${prefix}_${test_name})
        add_executable(${target} ${test_source})
        target_link_libraries(${target} PRIVATE velorinox_test_support Qt6::Test ${ARG_LIBS})
        set(display "")
        if(test_name IN_LIST ARG_DISPLAY)
            set(display DISPLAY)
        endif()
        velorinox_add_test(${room}/${test_name} ${room} ${display} COMMAND $<TARGET_FILE:${target}>)
    endforeach()
endfunction()

# velorinox_page_tests([LIBS ...] [DISPLAY])
# The calling folder's QML page tests (Qt Quick Test): its main.cpp
# (VELORINOX_PAGE_TEST_MAIN) becomes the program <folder>_pages, and each tst_*.qml one CTest
# test <folder>/<file> that runs that file alone, offscreen, or on the display launcher's
# virtual display with DISPLAY.
function(velorinox_page_tests)
    cmake_parse_arguments(ARG "DISPLAY" "" "LIBS" ${ARGN})
    file(RELATIVE_PATH room ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" prefix "${room}")
    set(target ${prefix}_pages)
    add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    target_compile_definitions(${target} PRIVATE QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${target} PRIVATE velorinox_test_support_pages ${ARG_LIBS})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.qml)
    set(display "")
    if(ARG_DISPLAY)
        set(display DISPLAY)
    endif()
    foreach(test_file ${tests})
        get_filename_component(test_name ${test_file} NAME_WE)
        velorinox_add_test(${room}/${test_name} ${room} ${display} COMMAND $<TARGET_FILE:${target}> -input ${test_file})
    endforeach()
endfunction()

# velorinox_add_test(<name> <label> [DISPLAY] [NEEDS_SANITIZER <sanitizer>] COMMAND <command...>)
# One CTest test with the tests' environment: offscreen, or through the display launcher
# with DISPLAY (and the label "display" beside <label>). A test that only a build with a
# sanitizer can pass (one that plants what the sanitizer must catch) names it with
# NEEDS_SANITIZER: a build without it registers no such test (the caller asks `if(TEST ...)`
# before setting more of its properties), and the test carries the label "needs-sanitizer",
# which CI checks the plain build never registers (scripts/check-plain-registration).
function(velorinox_add_test name label)
    cmake_parse_arguments(ARG "DISPLAY" "NEEDS_SANITIZER" "COMMAND" ${ARGN})
    if(ARG_NEEDS_SANITIZER)
        string(FIND ",${VELORINOX_SANITIZE}," ",${ARG_NEEDS_SANITIZER}," sanitizer_at)
        if(sanitizer_at EQUAL -1)
            return()
        endif()
        list(APPEND label needs-sanitizer)
    endif()
    set(environment "QT_MEDIA_BACKEND=ffmpeg;LC_ALL=C;VELORINOX_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    if(ARG_DISPLAY)
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/display-launcher ${ARG_COMMAND})
        set(labels "${label};display")
    else()
        add_test(NAME ${name} COMMAND ${ARG_COMMAND})
        set(labels "${label}")
        list(APPEND environment "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT 300 ENVIRONMENT "${environment}")
endfunction()

# velorinox_threaded_tests(<tst_name> ...)
# Labels those tests of the calling folder "threads": they run work on threads of their
# own, and ThreadSanitizer checks them (VELORINOX_SANITIZE=thread scripts/test -L threads).
# Under ThreadSanitizer they also tell it about the hand-overs inside Qt, which is not built
# with it (tests/support/threadsanitizerhandovers.cpp).
function(velorinox_threaded_tests)
    file(RELATIVE_PATH room ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" prefix "${room}")
    string(FIND ",${VELORINOX_SANITIZE}," ",thread," thread_sanitizer_at)
    foreach(test_name ${ARGN})
        set_property(TEST ${room}/${test_name} APPEND PROPERTY LABELS threads)
        if(thread_sanitizer_at GREATER -1)
            target_sources(${prefix}_${test_name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/threadsanitizerhandovers.cpp)
            # Qt calls these through the dynamic linker: the program's own must be seen there.
            target_link_options(${prefix}_${test_name} PRIVATE LINKER:--export-dynamic-symbol=syscall
                LINKER:--export-dynamic-symbol=g_main_context_wakeup
                LINKER:--export-dynamic-symbol=g_main_context_push_thread_default
                LINKER:--export-dynamic-symbol=g_main_context_pop_thread_default)
            target_link_libraries(${prefix}_${test_name} PRIVATE ${CMAKE_DL_LIBS})
        endif()
    endforeach()
endfunction()

# Precompiled headers: the standard and Qt Core headers nearly every source includes, parsed
# once and reused by every library, test, benchmark and tool of ours. Each of those links
# velorinox_core, and the header is made with its options and public Qt modules, so they all
# compile with the Qt module definitions GCC requires of a precompiled header. A source
# still includes what it uses: a build with -DVELORINOX_PRECOMPILED_HEADERS=OFF tells where
# one forgot. GCC only; the fuzz build (clang) compiles as before. <QTimer> stays out: logic
# takes its timers from core/clock.h, and a source that needs the platform's own includes it.
option(VELORINOX_PRECOMPILED_HEADERS "Precompile the common standard and Qt Core headers (GCC)" ON)
set(velorinox_precompiled_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <functional> <limits> <map>
    <memory> <optional> <set> <string> <utility> <vector>
    <QByteArray> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QFile> <QFileInfo> <QHash>
    <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QLocale> <QLoggingCategory> <QMap>
    <QMetaObject> <QMetaType> <QMutex> <QObject> <QPointer> <QRegularExpression> <QSet> <QSettings>
    <QString> <QStringList> <QThread> <QUrl> <QVariant> <QVariantMap>)

# velorinox_precompile_headers(): called once at the end of the top-level CMakeLists.txt, when
# every target exists. Gives each target of ours that links one of our libraries the
# precompiled header, so a target added anywhere later gets it too. Sources that AUTOMOC
# leaves nearly empty (mocs_compilation.cpp: the moc code sits in the classes' own sources)
# keep out of it, as loading the header would cost them more than they compile.
function(velorinox_precompile_headers)
    if(NOT VELORINOX_PRECOMPILED_HEADERS OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR NOT TARGET velorinox_core)
        return()
    endif()
    # ccache caches a compile that uses a precompiled header only when told to ignore
    # __DATE__ and __TIME__ (and the header's fresh time stamp). velorinox_core stamps the
    # program with the time of its compile (appidentity.cpp), which a cache so told would
    # hand out stale: it keeps the plain launcher, and its compiles are not cached.
    set(sloppy_launcher env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${VELORINOX_CCACHE})
    add_library(velorinox_precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    set_target_properties(velorinox_precompiled PROPERTIES AUTOMOC OFF)
    # velorinox_core's own compile definitions: our options and its public Qt modules.
    get_target_property(core_usage velorinox_core INTERFACE_LINK_LIBRARIES)
    list(FILTER core_usage INCLUDE REGEX "^(Qt6::|velorinox_options$)")
    target_link_libraries(velorinox_precompiled PRIVATE ${core_usage})
    target_precompile_headers(velorinox_precompiled PRIVATE ${velorinox_precompiled_headers})
    if(velorinox_ccache_launcher)
        set_target_properties(velorinox_precompiled PROPERTIES CXX_COMPILER_LAUNCHER "${sloppy_launcher}")
    endif()
    set(directories ${PROJECT_SOURCE_DIR})
    while(directories)
        list(POP_FRONT directories directory)
        get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
        list(APPEND directories ${subdirectories})
        get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_target_property(type ${target} TYPE)
            get_target_property(libraries ${target} LINK_LIBRARIES)
            list(FILTER libraries INCLUDE REGEX "^velorinox_")
            list(REMOVE_ITEM libraries velorinox_options)
            if((libraries OR target STREQUAL "velorinox_core") AND NOT target STREQUAL "velorinox_precompiled"
                    AND type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
                target_precompile_headers(${target} REUSE_FROM velorinox_precompiled)
                if(velorinox_ccache_launcher AND NOT target STREQUAL "velorinox_core")
                    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${sloppy_launcher}")
                endif()
                get_target_property(binary_dir ${target} BINARY_DIR)
                set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
            endif()
        endforeach()
    endwhile()
endfunction()
