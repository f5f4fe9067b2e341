# Every tests/playthroughs/*.drive script is a test run by the driver on its own empty save folder.
file(GLOB QD_PLAYTHROUGHS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.drive)
foreach(script ${QD_PLAYTHROUGHS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME playthrough-${name} COMMAND quiverdale-drive ${script})
    set_tests_properties(playthrough-${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endforeach()
