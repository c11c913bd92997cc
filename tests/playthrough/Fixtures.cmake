# The play-through suite's fixture saves, written at build time from their descriptions
# (fixtures/NAME.yaml) by the game itself (tool/MakeFixtureSave.cpp): no save file is committed,
# and a change to the game that changes what a description builds changes the fixture with it.
# Output: <build>/playthrough/fixtures/NAME/PlayerData.data.
add_executable(idlemall_fixture ${CMAKE_CURRENT_LIST_DIR}/tool/MakeFixtureSave.cpp)
target_link_libraries(idlemall_fixture PRIVATE idlemall_app)
file(GLOB _fixture_descs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fixtures/*.yaml)
set(_fixture_saves "")
foreach(desc ${_fixture_descs})
  get_filename_component(name ${desc} NAME_WE)
  set(out ${CMAKE_BINARY_DIR}/playthrough/fixtures/${name})
  add_custom_command(
    OUTPUT ${out}/PlayerData.data
    # Leak checks stay off: the tool ends the process without tearing the world down.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/tool/fixture_save.py ${desc} ${out}
            --tool $<TARGET_FILE:idlemall_fixture> --data-dir ${CMAKE_BINARY_DIR}/data
    # The game (its libraries) and its data: a change to either writes the fixtures again.
    DEPENDS ${desc} ${CMAKE_CURRENT_LIST_DIR}/tool/fixture_save.py idlemall_fixture
            $<TARGET_FILE:idlemall_game> $<TARGET_FILE:idlemall_app> ${CMAKE_BINARY_DIR}/data/.packed
            gamedata idlemall_files
    COMMENT "Writing the fixture save ${name}"
    VERBATIM)
  list(APPEND _fixture_saves ${out}/PlayerData.data)
endforeach()
add_custom_target(playthrough_fixtures DEPENDS ${_fixture_saves})
if(TARGET bundles)
  add_dependencies(playthrough_fixtures bundles)
endif()
if(TARGET test_playthrough)
  add_dependencies(test_playthrough playthrough_fixtures)
endif()
