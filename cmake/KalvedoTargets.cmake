# How Kalvedo's own targets are set up: their warnings and the include root
# of each layer.

# The compiler's warnings for one of Kalvedo's targets; errors when
# KALVEDO_WERROR is on, as in CI.
function(kalvedo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${KALVEDO_WERROR}>:-Werror>)
endfunction()

# Makes `target` the library of the layer in the source folders `folder`
# and any further ones (core, platform, ui and resources). Its include root
# is a folder of the build tree that holds one symbolic link per folder, of
# the same name, to the sources, and nothing else. A file of the layer thus
# finds "folder/..." and, through the targets it links, the headers of the
# layers below it; a header of a layer above is not found and the build
# fails.
function(kalvedo_layer target folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(each ${folder} ${ARGN})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${each} ${root}/${each} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  kalvedo_warnings(${target})
endfunction()
