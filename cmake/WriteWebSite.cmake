# Run by the browser build after linking (cmake -P): assembles the static site.
# In: SITE (the folder to write), PROGRAM (sudoku.js/.wasm/.data), WEB (page files), FONT, ICON,
# NODE and ICONS (the script drawing the PNG icons).
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(COPY ${PROGRAM}/sudoku.js ${PROGRAM}/sudoku.wasm ${PROGRAM}/sudoku.data
          ${WEB}/index.html ${WEB}/site.css ${WEB}/manifest.webmanifest
     DESTINATION ${SITE})
file(COPY_FILE ${FONT} ${SITE}/DejaVuSans.ttf)
file(COPY_FILE ${ICON} ${SITE}/icon.svg)
execute_process(COMMAND ${NODE} ${ICONS} ${SITE} RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "The PNG icons could not be drawn (${ICONS})")
endif()

# The cache's name is the files' contents, so a changed file is never served from an older
# cache beside newer ones.
set(cached index.html site.css sudoku.js sudoku.wasm sudoku.data DejaVuSans.ttf
    manifest.webmanifest icon.svg icon-192.png icon-512.png icon-maskable-512.png
    apple-touch-icon.png)
set(hashes "")
set(list "")
foreach(f ${cached})
  file(SHA256 ${SITE}/${f} h)
  string(APPEND hashes "${h}")
  string(APPEND list "  \"./${f}\",\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES "${list}")
configure_file(${WEB}/sw.js.in ${SITE}/sw.js @ONLY)
file(WRITE ${SITE}/version.txt "${SITE_VERSION}\n")
