# Every tests/playthroughs/*.drive script is a test run by the driver on its own empty save folder.
# A script that opens another scene than the boot scene names it in a comment line "#   scene: NAME".
file(GLOB QD_PLAYTHROUGHS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.drive)
foreach(script ${QD_PLAYTHROUGHS})
    get_filename_component(name ${script} NAME_WE)
    set(scene_args)
    file(STRINGS ${script} scene_line REGEX "^#   scene: " LIMIT_COUNT 1)
    if(scene_line)
        string(REGEX REPLACE "^#   scene: *" "" scene_name "${scene_line}")
        set(scene_args --scene ${scene_name})
    endif()
    add_test(NAME playthrough-${name} COMMAND quiverdale-drive ${scene_args} ${script})
    set_tests_properties(playthrough-${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endforeach()
