# How Kalvedo's own targets are set up: their warnings and the include
# folder of each layer.

# The compiler's warnings for one of Kalvedo's targets; errors when
# KALVEDO_WERROR is on, as in CI.
function(kalvedo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${KALVEDO_WERROR}>:-Werror>)
endfunction()

# Makes `target` a library of one layer, whose folder (the current one)
# keeps its headers under include/, by the path they are included with:
# core/include/core/fp.h is "core/fp.h". That include folder holds nothing
# but the layer's own headers, so a file of the layer finds those and,
# through the targets it links, the headers of the layers below it; a
# header of a layer above, or of a window beside it, is not found and the
# build fails. The rules themselves live in tests/build/layers.py: the test
# layer_wall holds them on every header the compiler opened, however it was
# found, and include_rules on the text.
function(kalvedo_layer target)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>)
  kalvedo_warnings(${target})
endfunction()
