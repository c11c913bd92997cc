# The asset bundles: tools/pack_bundles.py packs data/Bundles/<Bundle>/ into
# <build>/data/StreamingAssets/AllAssetBundles/Andriod/<bundle>.ab plus the manifest "Andriod"
# (target `bundles`; the executable depends on it). The bundles start at the table key's byte
# offset, read from framework/helpers/EncryptHelpTools.cpp so that the two can never disagree.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(STRINGS ${CMAKE_SOURCE_DIR}/framework/helpers/EncryptHelpTools.cpp _key_line REGEX "constexpr int kKey = ")
if(NOT _key_line MATCHES "kKey = (0x[0-9A-Fa-f]+|[0-9]+)")
  message(FATAL_ERROR "cannot find the bundle offset (kKey) in framework/helpers/EncryptHelpTools.cpp")
endif()
math(EXPR IDLEMALL_BUNDLE_OFFSET "${CMAKE_MATCH_1}")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/framework/helpers/EncryptHelpTools.cpp)

set(IDLEMALL_BUNDLE_OUT ${CMAKE_BINARY_DIR}/data/StreamingAssets/AllAssetBundles/Andriod)
file(GLOB_RECURSE _bundle_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/Bundles/*)
add_custom_command(
  OUTPUT ${IDLEMALL_BUNDLE_OUT}/.bundles_packed
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/pack_bundles.py ${CMAKE_SOURCE_DIR}/data/Bundles
          ${IDLEMALL_BUNDLE_OUT} --offset ${IDLEMALL_BUNDLE_OFFSET} --also gamedatas.ab
  COMMAND ${CMAKE_COMMAND} -E touch ${IDLEMALL_BUNDLE_OUT}/.bundles_packed
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/pack_bundles.py ${_bundle_inputs}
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
