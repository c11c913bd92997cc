# The configuration tables' generated classes and the packed game data.
#
# - tables/schema.json -> tools/gen_tables.py -> <build>/generated/tables/*.h|*.cpp, compiled into
#   the game library.
# - idlemall_pack_data packs a data folder (tables/<sheet>.json, Resources/**) into the runtime
#   layout: target `gamedata` packs data/ into <build>/data (the executable depends on it);
#   target `gamedata_test_tables` packs tests/tables/fixture/ for the table tests.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(IDLEMALL_TABLE_SCHEMA ${CMAKE_SOURCE_DIR}/tables/schema.json)
set(IDLEMALL_TABLE_GENERATOR ${CMAKE_SOURCE_DIR}/tools/gen_tables.py)
set(IDLEMALL_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${IDLEMALL_TABLE_SCHEMA} ${IDLEMALL_TABLE_GENERATOR})

execute_process(
  COMMAND ${Python3_EXECUTABLE} ${IDLEMALL_TABLE_GENERATOR} ${IDLEMALL_TABLE_SCHEMA} ${IDLEMALL_GENERATED_DIR} --list
  OUTPUT_VARIABLE _table_files
  RESULT_VARIABLE _table_rc
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT _table_rc EQUAL 0)
  message(FATAL_ERROR "tools/gen_tables.py rejected tables/schema.json")
endif()
string(REPLACE "\n" ";" IDLEMALL_TABLE_FILES "${_table_files}")

add_custom_command(
  OUTPUT ${IDLEMALL_TABLE_FILES}
  COMMAND ${Python3_EXECUTABLE} ${IDLEMALL_TABLE_GENERATOR} ${IDLEMALL_TABLE_SCHEMA} ${IDLEMALL_GENERATED_DIR}
  DEPENDS ${IDLEMALL_TABLE_SCHEMA} ${IDLEMALL_TABLE_GENERATOR}
  COMMENT "Generating the table classes"
  VERBATIM)
target_sources(idlemall_game PRIVATE ${IDLEMALL_TABLE_FILES})

# The packer links only the engine and the scrambling helper, so that it builds even while other
# parts of the game library are mid-edit.
add_executable(idlemall_pack_data ${CMAKE_SOURCE_DIR}/tools/pack_data.cpp
                                  ${CMAKE_SOURCE_DIR}/framework/helpers/EncryptHelpTools.cpp)
target_link_libraries(idlemall_pack_data PRIVATE engine)

function(idlemall_pack_data_folder target src out)
  file(GLOB_RECURSE _inputs CONFIGURE_DEPENDS ${src}/tables/*.json ${src}/Resources/*)
  add_custom_command(
    OUTPUT ${out}/.packed
    COMMAND idlemall_pack_data ${src} ${out}
    COMMAND ${CMAKE_COMMAND} -E touch ${out}/.packed
    DEPENDS idlemall_pack_data ${_inputs}
    COMMENT "Packing ${src}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${out}/.packed)
endfunction()

idlemall_pack_data_folder(gamedata ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data)
idlemall_pack_data_folder(gamedata_test_tables ${CMAKE_SOURCE_DIR}/tests/tables/fixture
                          ${CMAKE_BINARY_DIR}/tests/tables/fixture_data)

# The executable and the table tests are defined after this file is included: link them up at
# the end of the configure step.
function(_idlemall_gamedata_dependencies)
  if(TARGET idlemall)
    add_dependencies(idlemall gamedata)
  endif()
  if(TARGET test_tables)
    add_dependencies(test_tables gamedata_test_tables)
  endif()
  # The validator tests check the built data folder and pack broken copies of the sources.
  if(TARGET test_tables_validate)
    add_dependencies(test_tables_validate gamedata idlemall_pack_data)
    if(TARGET bundles)
      add_dependencies(test_tables_validate bundles)
    endif()
  endif()
  # The mall tests load the shipped scenes, layouts and tables as built.
  foreach(t test_mall_scene test_mall_layout)
    if(TARGET ${t})
      add_dependencies(${t} gamedata idlemall_files idlemall)
      if(TARGET bundles)
        add_dependencies(${t} bundles)
      endif()
    endif()
  endforeach()
  # idlemall_files copies data/Resources too: pack after it so the two never write one file at once.
  if(TARGET idlemall_files)
    add_dependencies(gamedata idlemall_files)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _idlemall_gamedata_dependencies)
