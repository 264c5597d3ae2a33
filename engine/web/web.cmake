# The web build, included by the top folder when the compiler is emscripten's: the same layers as
# the desktop's (QUARN_GAME_LAYERS: store, the shell's three libraries, overlays, scenes, game,
# program) on the web backend, made into a page in the build folder. The desktop build must be
# there first: it makes the assets and the list of the pictures' sizes, with its own generator.
set(QUARN_WEB_PREFIX "" CACHE PATH "Where scripts/web-libraries built SDL and the rest")
set(QUARN_HOST_BUILD "${CMAKE_SOURCE_DIR}/build" CACHE PATH "The desktop build, for its tools")
if(NOT EXISTS "${QUARN_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no WebAssembly libraries in '${QUARN_WEB_PREFIX}': run scripts/web-build")
endif()

# The game throws and catches (a script's undeclared go-to, a parse): exceptions on, everywhere.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_subdirectory(engine)
add_subdirectory(engine/web)
foreach(layer ${QUARN_GAME_LAYERS})
  add_subdirectory(${layer})
endforeach()
