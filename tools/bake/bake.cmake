# The asset bake: text sources under content/ become what the game loads, in a folder `baked` beside
# the programs. One build step per source file, so Ninja bakes them side by side and rebakes only what
# changed; a step that gathers many files (an atlas, the sound index) depends on each of them.
#
#   content/art/<atlas>/**/*.svg    -> baked/art/<atlas>.yaml + <atlas>-<n>.png   (docs/formats/atlas.md)
#   content/audio/music/*.abc       -> baked/audio/music/<name>.ogg              (docs/formats/music.md)
#   content/audio/sfx/*.sfx         -> baked/audio/sfx/<name>.ogg                (docs/formats/sound-recipe.md)
#   content/audio/ambience/*.sfx    -> baked/audio/ambience/<name>.ogg, seamless loops
#   all sounds                      -> baked/audio/sounds.yaml                   (docs/formats/sounds.md)

if(CMAKE_RUNTIME_OUTPUT_DIRECTORY)
    set(QD_BAKED_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/baked)
else()
    set(QD_BAKED_DIR ${CMAKE_BINARY_DIR}/baked)
endif()
set(QD_BAKE_WORK ${CMAKE_BINARY_DIR}/bake-work)
set(QD_CONTENT ${CMAKE_SOURCE_DIR}/content)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(QD_RSVG_CONVERT rsvg-convert)
find_program(QD_ABC2MIDI abc2midi)
find_program(QD_FLUIDSYNTH fluidsynth)
find_program(QD_SOX sox)
find_file(QD_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 NO_DEFAULT_PATH
    DOC "the General MIDI soundfont tunes are played with")

# A missing tool must not stop the rest of the build from configuring; the steps that need it fail
# instead, each with the same plain message.
set(QD_BAKE_MISSING "")
function(qd_bake_require out)
    set(missing "")
    foreach(pair IN LISTS ARGN)
        string(REPLACE "=" ";" pair "${pair}")
        list(GET pair 0 variable)
        list(GET pair 1 package)
        if(NOT ${variable})
            list(APPEND missing "${package}")
        endif()
    endforeach()
    if(missing)
        list(REMOVE_DUPLICATES missing)
        string(REPLACE ";" ", " missing "${missing}")
        set(text "asset bake: a tool is missing, install the Debian packages ${missing} (tools/install-packages)")
        message(WARNING "${text}")
        set(${out} COMMAND ${CMAKE_COMMAND} -E echo "${text}" COMMAND ${CMAKE_COMMAND} -E false PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

set(QD_BAKE_OUTPUTS "")
set(QD_ATLAS_INDEXES "")
set(QD_ATLAS_NAMES "")

# --- Art -------------------------------------------------------------------------------------------
file(GLOB QD_BAKE_ART_LIB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/art/*.cpp)
list(REMOVE_ITEM QD_BAKE_ART_LIB_SOURCES ${CMAKE_CURRENT_LIST_DIR}/art/main.cpp)
add_library(qd_bake_art STATIC ${QD_BAKE_ART_LIB_SOURCES})
target_include_directories(qd_bake_art PUBLIC ${CMAKE_CURRENT_LIST_DIR}/art)
target_include_directories(qd_bake_art SYSTEM PUBLIC /usr/include/stb)
target_link_libraries(qd_bake_art PUBLIC stb yaml-cpp fmt::fmt)
add_executable(quiverdale-bake-art ${CMAKE_CURRENT_LIST_DIR}/art/main.cpp)
target_link_libraries(quiverdale-bake-art PRIVATE qd_bake_art CLI11::CLI11)

qd_bake_require(QD_ART_MISSING "QD_RSVG_CONVERT=librsvg2-bin")
file(GLOB QD_ATLAS_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${QD_CONTENT}/art/*)
set(QD_ART_USES ${QD_BAKE_WORK}/art/uses)
foreach(dir IN LISTS QD_ATLAS_DIRS)
    if(NOT IS_DIRECTORY ${dir})
        continue()
    endif()
    get_filename_component(atlas ${dir} NAME)
    file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${dir}/*.svg)
    # Globbed, so that adding the settings file later reconfigures.
    file(GLOB settings CONFIGURE_DEPENDS ${dir}/atlas.yaml)
    set(settings_args "")
    if(settings)
        set(settings_args --settings ${settings})
    endif()
    set(records "")
    foreach(svg IN LISTS svgs)
        file(RELATIVE_PATH name ${dir} ${svg})
        string(REGEX REPLACE "\\.svg$" "" name "${name}")
        set(record ${QD_BAKE_WORK}/art/${atlas}/${name}.sprite)
        if(QD_ART_MISSING)
            set(command ${QD_ART_MISSING})
        else()
            set(command COMMAND quiverdale-bake-art draw --svg ${svg} --name ${name} ${settings_args}
                --rasteriser ${QD_RSVG_CONVERT} --record ${record})
        endif()
        add_custom_command(OUTPUT ${record} ${command}
            DEPENDS ${svg} ${settings} quiverdale-bake-art
            COMMENT "Drawing ${atlas}/${name}" VERBATIM)
        list(APPEND records ${record})
    endforeach()
    set(index ${QD_BAKED_DIR}/art/${atlas}.yaml)
    set(uses ${QD_ART_USES}/${atlas}.uses)
    add_custom_command(OUTPUT ${index}
        COMMAND quiverdale-bake-art pack --atlas ${atlas} ${settings_args} --uses ${uses}
            --out-dir ${QD_BAKED_DIR}/art ${records}
        DEPENDS ${records} ${settings} ${uses} quiverdale-bake-art
        COMMENT "Packing atlas ${atlas}" VERBATIM)
    list(APPEND QD_BAKE_OUTPUTS ${index})
    list(APPEND QD_ATLAS_INDEXES ${index})
    list(APPEND QD_ATLAS_NAMES ${atlas})
endforeach()
# What each content file names, so that sprites drawn together share a page. Every content file is
# read, but a .uses file only changes (and its atlas is packed again) when its atlas's uses change.
file(GLOB_RECURSE QD_ART_USERS CONFIGURE_DEPENDS ${QD_CONTENT}/*.yaml)
list(FILTER QD_ART_USERS EXCLUDE REGEX "^${QD_CONTENT}/art/")
set(QD_ART_USES_FILES "")
foreach(atlas IN LISTS QD_ATLAS_NAMES)
    list(APPEND QD_ART_USES_FILES ${QD_ART_USES}/${atlas}.uses)
endforeach()
add_custom_command(OUTPUT ${QD_ART_USES_FILES}
    COMMAND quiverdale-bake-art uses --content ${QD_CONTENT} --out-dir ${QD_ART_USES} ${QD_ATLAS_NAMES}
    DEPENDS ${QD_ART_USERS} quiverdale-bake-art
    COMMENT "Noting which content names which sprites" VERBATIM)

set(QD_ART_PRUNED ${QD_BAKE_WORK}/art/pruned.stamp)
add_custom_command(OUTPUT ${QD_ART_PRUNED}
    COMMAND quiverdale-bake-art prune --out-dir ${QD_BAKED_DIR}/art ${QD_ATLAS_NAMES}
    COMMAND ${CMAKE_COMMAND} -E touch ${QD_ART_PRUNED}
    DEPENDS ${QD_ATLAS_INDEXES} quiverdale-bake-art
    COMMENT "Removing baked art of deleted atlases" VERBATIM)
list(APPEND QD_BAKE_OUTPUTS ${QD_ART_PRUNED})

# --- Sound -----------------------------------------------------------------------------------------
set(QD_BAKE_AUDIO ${CMAKE_CURRENT_LIST_DIR}/audio/bake_audio.py)
qd_bake_require(QD_MUSIC_MISSING "QD_ABC2MIDI=abcmidi" "QD_FLUIDSYNTH=fluidsynth"
    "QD_SOUNDFONT=musescore-general-soundfont-small" "QD_SOX=sox")
qd_bake_require(QD_RECIPE_MISSING "QD_SOX=sox")
set(QD_SOUND_INFOS "")

function(qd_bake_sound kind source folder)
    get_filename_component(stem ${source} NAME_WE)
    set(name ${folder}/${stem})
    set(out ${QD_BAKED_DIR}/audio/${name}.ogg)
    set(info ${QD_BAKE_WORK}/audio/${name}.sound)
    set(work ${QD_BAKE_WORK}/audio/${name})
    if(kind STREQUAL "music")
        set(missing ${QD_MUSIC_MISSING})
        set(tools --abc2midi ${QD_ABC2MIDI} --fluidsynth ${QD_FLUIDSYNTH} --soundfont ${QD_SOUNDFONT})
    else()
        set(missing ${QD_RECIPE_MISSING})
        set(tools "")
    endif()
    if(missing)
        set(command ${missing})
    else()
        set(command COMMAND ${CMAKE_COMMAND} -E make_directory ${QD_BAKED_DIR}/audio/${folder}
            COMMAND Python3::Interpreter ${QD_BAKE_AUDIO} ${kind} --source ${source} --name ${name}
                --out ${out} --info ${info} --work ${work} --sox ${QD_SOX} ${tools})
    endif()
    add_custom_command(OUTPUT ${out} ${info} ${command}
        DEPENDS ${source} ${QD_BAKE_AUDIO}
        COMMENT "Baking sound ${name}" VERBATIM)
    set(QD_SOUND_INFOS ${QD_SOUND_INFOS} ${info} PARENT_SCOPE)
    set(QD_BAKE_OUTPUTS ${QD_BAKE_OUTPUTS} ${out} PARENT_SCOPE)
endfunction()

file(GLOB QD_MUSIC_SOURCES CONFIGURE_DEPENDS ${QD_CONTENT}/audio/music/*.abc)
file(GLOB QD_EFFECT_SOURCES CONFIGURE_DEPENDS ${QD_CONTENT}/audio/sfx/*.sfx)
file(GLOB QD_AMBIENCE_SOURCES CONFIGURE_DEPENDS ${QD_CONTENT}/audio/ambience/*.sfx)
foreach(source IN LISTS QD_MUSIC_SOURCES)
    qd_bake_sound(music ${source} music)
endforeach()
foreach(source IN LISTS QD_EFFECT_SOURCES)
    qd_bake_sound(sfx ${source} sfx)
endforeach()
foreach(source IN LISTS QD_AMBIENCE_SOURCES)
    qd_bake_sound(sfx ${source} ambience)
endforeach()

set(QD_SOUND_INDEX ${QD_BAKED_DIR}/audio/sounds.yaml)
add_custom_command(OUTPUT ${QD_SOUND_INDEX}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QD_BAKED_DIR}/audio
    COMMAND Python3::Interpreter ${QD_BAKE_AUDIO} index --out ${QD_SOUND_INDEX} ${QD_SOUND_INFOS}
    DEPENDS ${QD_SOUND_INFOS} ${QD_BAKE_AUDIO}
    COMMENT "Indexing sounds" VERBATIM)
list(APPEND QD_BAKE_OUTPUTS ${QD_SOUND_INDEX})

add_custom_target(qd_bake ALL DEPENDS ${QD_BAKE_OUTPUTS})
# Everything that runs the game needs the baked files beside it. Some of these programs are declared
# after this file is read, so the link is made once the whole project has been read.
function(qd_bake_attach)
    foreach(program quiverdale quiverdale-drive quiverdale-tests quiverdale-content-check quiverdale-bench)
        if(TARGET ${program})
            add_dependencies(${program} qd_bake)
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL qd_bake_attach)

# --- Checks of the baked files ----------------------------------------------------------------------
file(GLOB QD_BAKE_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tests/*.cpp)
if(QD_BAKE_TEST_SOURCES)
    add_executable(quiverdale-bake-tests ${QD_BAKE_TEST_SOURCES})
    target_link_libraries(quiverdale-bake-tests PRIVATE qd_bake_art GTest::gtest GTest::gtest_main)
    target_compile_definitions(quiverdale-bake-tests PRIVATE QD_CONTENT_DIR="${QD_CONTENT}")
    add_dependencies(quiverdale-bake-tests qd_bake)
    include(GoogleTest)
    gtest_discover_tests(quiverdale-bake-tests DISCOVERY_TIMEOUT 60)
endif()
enable_testing()
add_test(NAME bake-recipes
    COMMAND Python3::Interpreter -m unittest discover -s ${CMAKE_CURRENT_LIST_DIR}/audio -p "*_test.py")
# Not a byte-code cache in the source tree.
set_tests_properties(bake-recipes PROPERTIES ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
