# The asset bundles: tools/pack_bundles.py packs data/Bundles/<Bundle>/ into
# <build>/data/StreamingAssets/AllAssetBundles/Andriod/<bundle>.ab plus the manifest "Andriod"
# (target `bundles`; the executable depends on it). The bundles start at the table key's byte
# offset, read from framework/helpers/EncryptHelpTools.cpp so that the two can never disagree.
#
# The packing depends on the folder's file list as well as on its files: the list is written to
# <build>/bundle_inputs.txt, rewritten only when it changes (the glob is checked at every build,
# so a file added or deleted re-runs the configure step), and a deleted file repacks its bundle.
# IDLEMALL_BUNDLE_SRC names another folder to pack (the build test packs a scratch one).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
get_filename_component(_idlemall_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(NOT IDLEMALL_BUNDLE_SRC)
  set(IDLEMALL_BUNDLE_SRC ${_idlemall_root}/data/Bundles)
endif()

file(STRINGS ${_idlemall_root}/framework/helpers/EncryptHelpTools.cpp _key_line REGEX "constexpr int kKey = ")
if(NOT _key_line MATCHES "kKey = (0x[0-9A-Fa-f]+|[0-9]+)")
  message(FATAL_ERROR "cannot find the bundle offset (kKey) in framework/helpers/EncryptHelpTools.cpp")
endif()
math(EXPR IDLEMALL_BUNDLE_OFFSET "${CMAKE_MATCH_1}")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${_idlemall_root}/framework/helpers/EncryptHelpTools.cpp)

set(IDLEMALL_BUNDLE_OUT ${CMAKE_BINARY_DIR}/data/StreamingAssets/AllAssetBundles/Andriod)
file(GLOB_RECURSE _bundle_inputs CONFIGURE_DEPENDS ${IDLEMALL_BUNDLE_SRC}/*)
list(SORT _bundle_inputs)
string(REPLACE ";" "\n" _bundle_list "${_bundle_inputs}")
set(_bundle_list_file ${CMAKE_BINARY_DIR}/bundle_inputs.txt)
file(WRITE ${_bundle_list_file}.new "${_bundle_list}\n")
configure_file(${_bundle_list_file}.new ${_bundle_list_file} COPYONLY)
add_custom_command(
  OUTPUT ${IDLEMALL_BUNDLE_OUT}/.bundles_packed
  COMMAND ${Python3_EXECUTABLE} ${_idlemall_root}/tools/pack_bundles.py ${IDLEMALL_BUNDLE_SRC}
          ${IDLEMALL_BUNDLE_OUT} --offset ${IDLEMALL_BUNDLE_OFFSET} --also gamedatas.ab
  COMMAND ${CMAKE_COMMAND} -E touch ${IDLEMALL_BUNDLE_OUT}/.bundles_packed
  DEPENDS ${_idlemall_root}/tools/pack_bundles.py ${_bundle_list_file} ${_bundle_inputs}
  COMMENT "Packing the asset bundles"
  VERBATIM)
add_custom_target(bundles DEPENDS ${IDLEMALL_BUNDLE_OUT}/.bundles_packed)

function(_idlemall_bundle_dependencies)
  if(TARGET idlemall)
    add_dependencies(idlemall bundles)
  endif()
  if(TARGET test_framework_resources)
    add_dependencies(test_framework_resources bundles)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _idlemall_bundle_dependencies)
