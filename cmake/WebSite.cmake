# The browser build's program and its static site (scripts/web build): build-web/site/ gets
# the page, its style and start script, the program (.js, .wasm, and the assets packed in
# .data), the font, the web app manifest with the icon, and a service worker whose cache is
# named after the files' contents, so a new build replaces every cached file at once.
set(web_dir ${PROJECT_SOURCE_DIR}/src/platform/web)
set(site_dir ${PROJECT_BINARY_DIR}/site)
set(font_file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${font_file})
  message(FATAL_ERROR "The web site ships DejaVu Sans; install the Debian package fonts-dejavu-core")
endif()

add_executable(sudoku_web web_main.cpp)
target_link_libraries(sudoku_web PRIVATE sudoku_app sudoku_platform_web)
set_target_properties(sudoku_web PROPERTIES OUTPUT_NAME sudoku SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/program)
set(web_js ${web_dir}/browser/sudoku_library.js)
set(web_mirror_js ${web_dir}/browser/accessible_page.js)
set(web_boot ${web_dir}/site/boot.js)
set(web_start ${web_dir}/site/start.js)
# SHELL: keeps each option with its argument (CMake drops repeated link options).
target_link_options(sudoku_web PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createSudoku -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16MB -sTOTAL_STACK=1MB
  -sDYNAMIC_EXECUTION=0 -sTEXTDECODER=2 -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "-sEXPORTED_RUNTIME_METHODS=UTF8ToString,allocateUTF8"
  "SHELL:--js-library ${web_js}" "SHELL:--js-library ${web_mirror_js}"
  "SHELL:--extern-pre-js ${web_boot}" "SHELL:--extern-post-js ${web_start}"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--exclude-file *.desktop" "SHELL:--exclude-file *.svg")
set_property(TARGET sudoku_web APPEND PROPERTY LINK_DEPENDS ${web_js} ${web_mirror_js} ${web_boot} ${web_start})

add_custom_command(TARGET sudoku_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSITE=${site_dir} -DPROGRAM=${PROJECT_BINARY_DIR}/program
          -DWEB=${web_dir}/site -DFONT=${font_file}
          -DICON=${PROJECT_SOURCE_DIR}/assets/icon/fenwold-sudoku.svg
          -P ${PROJECT_SOURCE_DIR}/cmake/WriteWebSite.cmake
  COMMENT "Writing the web site to ${site_dir}")
