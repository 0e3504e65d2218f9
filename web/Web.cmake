# The WebAssembly build (scripts/build-web.sh): the game for the browser
# (PH_WEB_OUT: html, js, wasm, data) and for node (headless, with the test
# programs). The art and sounds come baked from a native build.
set(PH_WEB_NATIVE_CONTENT "" CACHE PATH "The content folder of a native build")
set(PH_WEB_OUT ${CMAKE_BINARY_DIR}/browser CACHE PATH "Where the browser build goes")
if(NOT IS_DIRECTORY "${PH_WEB_NATIVE_CONTENT}")
  message(FATAL_ERROR "PH_WEB_NATIVE_CONTENT must name a native build's content folder")
endif()

set(PH_HTTP_LIBRARY "")
set(PH_SDL_LIBRARIES SDL2::SDL2-static SDL2_mixer::SDL2_mixer-static SDL2_ttf::SDL2_ttf-static)
# libc++ 13 has coroutines only in <experimental/coroutine>, which clang 14
# warns about; EM_ASM's $0 arguments are not standard identifiers. The native
# build gates warnings; clang's own extra ones stay warnings here.
set(PH_PLATFORM_WARNINGS -Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension -Wno-error)
# The game reads bad JSON by catching the parser's exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sFETCH=1)

# The test files that only run natively, found by what they use, with why:
# pairs of a pattern (on the file's text, or "path:" on its path) and the reason.
set(PH_WEB_NATIVE_ONLY
  "fork\\(|posix_spawn|popen\\(|\"/bin/sh\", \"-c\"" "starts processes"
  "LiveGame\\.h|GameRun\\.h" "runs the game as a process"
  "httplib|LocalHttpServer\\.h" "serves HTTP on 127.0.0.1"
  "path:^tests/engine/(art|sound)/" "tests the native build tools (the web build takes their output)")

function(ph_web_targets)
  # The raw pixel copies of the atlas pages would double the download; the
  # loader decodes the PNGs instead.
  add_custom_target(content_copy ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${PH_CONTENT_OUT}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PH_WEB_NATIVE_CONTENT} ${PH_CONTENT_OUT}
    COMMAND find ${PH_CONTENT_OUT} -name "*.rgba" -delete
    COMMENT "Copying the baked content")

  # Node sees the machine's files as they are, so --data-dir, scripts and
  # screenshots work as natively.
  set(node_options -sNODERAWFS=1 -sEXIT_RUNTIME=1 --pre-js ${CMAKE_SOURCE_DIR}/web/node-pre.js)
  target_link_options(pawhaven PRIVATE ${node_options})

  add_executable(pawhaven_browser ${CMAKE_SOURCE_DIR}/game/main.cpp)
  target_compile_options(pawhaven_browser PRIVATE ${PH_WARNINGS})
  target_link_libraries(pawhaven_browser PRIVATE ph_game)
  add_dependencies(pawhaven_browser content_copy)
  set_target_properties(pawhaven_browser PROPERTIES OUTPUT_NAME pawhaven SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${PH_WEB_OUT}
    LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/shell.html;${CMAKE_SOURCE_DIR}/web/browser-pre.js")
  # The content sits at the same path as in the node build, which the
  # engine was compiled with.
  target_link_options(pawhaven_browser PRIVATE
    --shell-file ${CMAKE_SOURCE_DIR}/web/shell.html -sMINIFY_HTML=0
    --pre-js ${CMAKE_SOURCE_DIR}/web/browser-pre.js -lidbfs.js
    "SHELL:--preload-file ${PH_CONTENT_OUT}@${PH_CONTENT_OUT}"
    # What SDL's audio calls in JavaScript (its context resumes at the first touch).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json)
  # The paw coin is the tab's icon.
  add_custom_command(TARGET pawhaven_browser POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/content/art/icons/coin.svg ${PH_WEB_OUT}/favicon.svg)

  # Parsing the same headers again is most of this build's time; on two
  # cores that decides whether CI fits.
  set(shared_headers <algorithm> <functional> <memory> <string> <vector> <nlohmann/json.hpp>
      ${CMAKE_SOURCE_DIR}/engine/core/GameObject.h ${CMAKE_SOURCE_DIR}/engine/core/Reflect.h)
  target_precompile_headers(ph_engine PRIVATE ${shared_headers})
  target_precompile_headers(ph_game PRIVATE ${shared_headers})

  set(native_only)
  foreach(suite engine game)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${suite}/*.cpp)
    set(kept)
    foreach(source ${sources})
      file(READ ${source} text)
      file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${source})
      set(reason "")
      set(rules ${PH_WEB_NATIVE_ONLY})
      while(rules AND NOT reason)
        list(POP_FRONT rules pattern why)
        if(pattern MATCHES "^path:(.*)")
          if(shown MATCHES "${CMAKE_MATCH_1}")
            set(reason ${why})
          endif()
        elseif(text MATCHES "${pattern}")
          set(reason ${why})
        endif()
      endwhile()
      if(reason)
        list(APPEND native_only "${shown}: ${reason}")
      else()
        list(APPEND kept ${source})
      endif()
    endforeach()
    add_executable(${suite}_tests ${kept} ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
    target_compile_options(${suite}_tests PRIVATE ${PH_WARNINGS})
    target_include_directories(${suite}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${suite}_tests PRIVATE ph_game GTest::gtest GTest::gmock)
    target_compile_definitions(${suite}_tests PRIVATE PH_BINARY_DIR="${CMAKE_BINARY_DIR}")
    target_precompile_headers(${suite}_tests PRIVATE ${shared_headers} <gtest/gtest.h> <gmock/gmock.h>)
    target_link_options(${suite}_tests PRIVATE ${node_options})
    add_dependencies(${suite}_tests content_copy pawhaven)
  endforeach()
  list(JOIN native_only "\n" native_only_lines)
  file(WRITE ${CMAKE_BINARY_DIR}/native-only-tests.txt "${native_only_lines}\n")
endfunction()
