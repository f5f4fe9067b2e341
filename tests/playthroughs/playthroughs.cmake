# Every tests/playthroughs/*.drive script is a test run by the driver on its own empty save folder.
# A script that opens another scene than the boot scene names it in a comment line "#   scene: NAME".
# "#   save: tutorial-done" starts it on a save in which the intro and the tutorial are done, so the
# boot opens the hub rather than the intro. "#   dev: on" runs it with the development buttons shown.
file(GLOB QD_PLAYTHROUGHS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.drive)
foreach(script ${QD_PLAYTHROUGHS})
    get_filename_component(name ${script} NAME_WE)
    set(scene_args)
    set(scene_name)
    file(STRINGS ${script} scene_line REGEX "^#   scene: " LIMIT_COUNT 1)
    if(scene_line)
        string(REGEX REPLACE "^#   scene: *" "" scene_name "${scene_line}")
        set(scene_args --scene ${scene_name})
    endif()
    set(tutorial_done 0)
    file(STRINGS ${script} save_line REGEX "^#   save: tutorial-done" LIMIT_COUNT 1)
    if(save_line)
        set(tutorial_done 1)
        list(APPEND scene_args --tutorial-done)
    endif()
    file(STRINGS ${script} dev_line REGEX "^#   dev: on" LIMIT_COUNT 1)
    if(dev_line)
        list(APPEND scene_args --dev)
    endif()
    # "#   stats: steady" runs it through stats-steady.cmake, which compares its first and last `stats`.
    file(STRINGS ${script} steady_line REGEX "^#   stats: steady" LIMIT_COUNT 1)
    if(steady_line)
        add_test(NAME playthrough-${name} COMMAND ${CMAKE_COMMAND} -DDRIVE=$<TARGET_FILE:quiverdale-drive>
            -DSCRIPT=${script} "-DSCENE=${scene_name}" -DTUTORIAL_DONE=${tutorial_done} -P ${CMAKE_CURRENT_LIST_DIR}/stats-steady.cmake)
    else()
        add_test(NAME playthrough-${name} COMMAND quiverdale-drive ${scene_args} ${script})
    endif()
    set_tests_properties(playthrough-${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endforeach()
