# Kalvedo in a web browser (Emscripten, Qt for WebAssembly): what its build
# does otherwise than the desktop's, included by the top CMakeLists.txt
# when it builds for the web. The browser's own files lie beside this one;
# the page is packaging/web/; Kalvedo's changes to Qt are scripts/web/patches/.

set(KALVEDO_WEB_SOURCE ${CMAKE_CURRENT_LIST_DIR})
# What the build makes for the page: Qt's texts and the fonts.
set(KALVEDO_WEB_MADE ${PROJECT_BINARY_DIR}/platform/web)
set(KALVEDO_WEB_FONTS ${KALVEDO_WEB_MADE}/fonts/DejaVuSans.ttf ${KALVEDO_WEB_MADE}/fonts/DejaVuSans-Bold.ttf)

# For every target of the build.
# A fault is thrown and caught inside Kalvedo's own code (Guarded(),
# platform/controls/handler.h); WebAssembly builds catch exceptions only when asked.
# Qt for WebAssembly is built without exceptions and says so on its link
# options; the setting that comes last on the link line counts, and
# libraries come after every link option.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
link_libraries(-sDISABLE_EXCEPTION_CATCHING=0)
# std::bit_cast for Emscripten 3.1.6's C++ library (bit_cast.h).
add_compile_options("SHELL:-include ${KALVEDO_WEB_SOURCE}/bit_cast.h")

# The page's fonts among the resources of `target`, in its resource
# `resource`, where Qt's wasm platform reads them (scripts/web/patches/qt-05-*).
function(kalvedo_web_add_fonts target resource)
  set_source_files_properties(${KALVEDO_WEB_FONTS} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} ${resource} PREFIX /fonts BASE ${KALVEDO_WEB_MADE}/fonts OPTIONS --no-compress
                   FILES ${KALVEDO_WEB_FONTS})
  add_dependencies(${target} kalvedo_web_fonts)
endfunction()

# The browser's part of the platform's desktop library `target`
# (platform/CMakeLists.txt): the page is told when the program ends, Qt
# draws the windows' frames itself, and Qt's Slovenian texts (the edit
# boxes' context menu) are among the program's resources, in
# :/qt/translations, where UseSlovenianPlatformTexts() looks first.
function(kalvedo_web_platform target)
  set(web ${KALVEDO_WEB_SOURCE})
  set(platform ${PROJECT_SOURCE_DIR}/platform)
  target_sources(${target} PRIVATE ${web}/display.cpp ${platform}/system/qt/window_frame.cpp
    ${platform}/include/platform/system/web/page.h ${web}/screen_fit.cpp ${web}/page_mirror.cpp
    ${web}/touch_typing.cpp)
  set(qt_sl /usr/share/qt6/translations/qt_sl.qm)
  if(NOT EXISTS ${qt_sl})
    message(FATAL_ERROR "Kalvedo for the web needs Qt's Slovenian texts (Debian: qt6-translations-l10n)")
  endif()
  find_program(KALVEDO_LCONVERT lconvert PATHS /usr/lib/qt6/bin NO_CMAKE_FIND_ROOT_PATH)
  find_program(KALVEDO_PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH)
  if(NOT KALVEDO_LCONVERT OR NOT KALVEDO_PYFTSUBSET)
    message(FATAL_ERROR "Kalvedo for the web cuts Qt's texts and its fonts down with lconvert and pyftsubset "
                        "(Debian: qt6-l10n-tools, fonttools)")
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  # Of Qt's Slovenian texts only the classes the page's Qt has (qt_texts.py).
  set(made ${KALVEDO_WEB_MADE})
  set(qt_libraries $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
                   $<TARGET_FILE:Qt6::QWasmIntegrationPlugin>)
  add_custom_command(
    OUTPUT ${made}/qt_sl.qm ${made}/qt_sl.ts
    COMMAND ${CMAKE_COMMAND} -E make_directory ${made}
    COMMAND Python3::Interpreter ${web}/qt_texts.py ${KALVEDO_LCONVERT} ${qt_sl} ${made} ${qt_libraries}
    DEPENDS ${web}/qt_texts.py ${qt_sl} ${qt_libraries}
    COMMENT "Qt's Slovenian texts for the page"
    VERBATIM)
  # The fonts, DejaVu Sans and its bold face, with the characters of the
  # program's texts and of those Qt texts (page_fonts.py).
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/core/*.cpp ${PROJECT_SOURCE_DIR}/core/*.h
       ${PROJECT_SOURCE_DIR}/platform/*.cpp ${PROJECT_SOURCE_DIR}/platform/*.h
       ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h)
  set(dejavu /usr/share/fonts/truetype/dejavu)
  add_custom_command(
    OUTPUT ${KALVEDO_WEB_FONTS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${made}/fonts
    COMMAND Python3::Interpreter ${web}/page_fonts.py ${KALVEDO_PYFTSUBSET}
            ${made}/fonts ${dejavu}/DejaVuSans.ttf ${dejavu}/DejaVuSans-Bold.ttf
            -- ${texts} ${made}/qt_sl.ts
    DEPENDS ${web}/page_fonts.py ${texts} ${made}/qt_sl.ts ${dejavu}/DejaVuSans.ttf ${dejavu}/DejaVuSans-Bold.ttf
    COMMENT "The page's fonts"
    VERBATIM)
  add_custom_target(kalvedo_web_fonts DEPENDS ${KALVEDO_WEB_FONTS})
  # Kept as they are: the server compresses the whole program better than
  # rcc compresses each file.
  set_source_files_properties(${made}/qt_sl.qm PROPERTIES QT_RESOURCE_ALIAS translations/qt_sl.qm)
  qt_add_resources(${target} kalvedo_web_qt PREFIX /qt OPTIONS --no-compress FILES ${made}/qt_sl.qm)
  kalvedo_web_add_fonts(${target} kalvedo_web_fonts_resource)
  # A click into a window that waits must not stop the program
  # (event_during_wait.js says why).
  set(during_wait ${web}/event_during_wait.js)
  target_link_options(${target} INTERFACE "SHELL:--post-js ${during_wait}")
  set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_DEPENDS ${during_wait})
  # What the page shows over the canvas: the windows' and controls' elements,
  # the keypad, the word to turn a phone (page_layer.js).
  set(page_layer ${web}/page_layer.js)
  target_link_options(${target} INTERFACE "SHELL:--post-js ${page_layer}")
  set_property(TARGET ${target} APPEND PROPERTY INTERFACE_LINK_DEPENDS ${page_layer})
  # Asyncify (a dialog's exec() waits by unwinding the stack and winds it
  # up again) instruments only the functions that can be on the stack then:
  # those that reach the wait by direct calls, which asyncify finds, and
  # those that reach it through a virtual call or a function pointer, which
  # it cannot see, listed in asyncify-add.txt. That list is what
  # scripts/web/wait_stacks.py found on the stack in the page's tests, with
  # every class's event handlers and all of Kalvedo's functions; a page
  # built with KALVEDO_WEB_WAIT_STACKS has every function instrumented and
  # reports its stacks to that script. The floor program of the benchmarks
  # (packaging/web/) waits the same way: kalvedo_web_waiting.
  option(KALVEDO_WEB_WAIT_STACKS "The page reports the stacks it waits with (scripts/web/wait_stacks.py)" OFF)
  add_library(kalvedo_web_waiting INTERFACE)
  if(KALVEDO_WEB_WAIT_STACKS)
    set(wait_stacks ${PROJECT_SOURCE_DIR}/scripts/web/wait_stacks.js)
    target_link_options(kalvedo_web_waiting INTERFACE --profiling-funcs "SHELL:--post-js ${wait_stacks}")
    set_property(TARGET kalvedo_web_waiting APPEND PROPERTY INTERFACE_LINK_DEPENDS ${wait_stacks})
  else()
    # Kalvedo's own code catches exceptions, and its calls that may throw go
    # through JavaScript (invoke_*) and back: those may be on the stack too,
    # which Emscripten assumes on its own only without IGNORE_INDIRECT. The
    # setting given last counts: this one comes after Qt's, which names the
    # dispatcher's own two.
    set(asyncify_add ${web}/asyncify-add.txt)
    target_link_options(kalvedo_web_waiting INTERFACE -sASYNCIFY_IGNORE_INDIRECT=1
                        -sASYNCIFY_IMPORTS=qt_asyncify_suspend_js,qt_asyncify_resume_js,invoke_*
                        -sASYNCIFY_ADD=@${asyncify_add})
    set_property(TARGET kalvedo_web_waiting APPEND PROPERTY INTERFACE_LINK_DEPENDS ${asyncify_add})
  endif()
  target_link_libraries(${target} PUBLIC kalvedo_web_waiting)
  # Qt's window system, which the keypad's keys go through.
  target_link_libraries(${target} PRIVATE Qt6::GuiPrivate)
endfunction()
