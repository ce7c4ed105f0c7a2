# The web build (emcmake): the libraries come from the prefix scripts/web-libs fills, by
# full path, so emscripten's own downloadable ports are never asked for, and host headers
# stay out; glm and stb are header-only and are taken from where Debian puts them.
set(BT_WEB_PREFIX "" CACHE PATH "Prefix holding SDL2, SDL2_ttf, SDL2_mixer, freetype and Bullet built for the web")
set(BT_WEB_FONT "" CACHE FILEPATH "The font packed with the web build (only the glyphs the game uses)")
if(NOT EXISTS "${BT_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "BT_WEB_PREFIX must name the prefix that scripts/web-libs printed")
endif()
if(NOT EXISTS "${BT_WEB_FONT}")
  message(FATAL_ERROR "BT_WEB_FONT must name the font to pack")
endif()

# emscripten's clang warns that the coroutine names of its own standard library are on
# their way out; they are the only ones that library has.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Header-only parts of the host (glm, the OpenGL function types), seen through a folder of
# their own so /usr/include itself is never searched.
set(bt_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${bt_host_headers}/GL)
file(CREATE_LINK /usr/include/glm ${bt_host_headers}/glm SYMBOLIC)
file(CREATE_LINK /usr/include/GL/glcorearb.h ${bt_host_headers}/GL/glcorearb.h SYMBOLIC)

function(bt_web_library name)
  cmake_parse_arguments(arg "" "" "INCLUDE;LIBS" ${ARGN})
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  # SDL's folder as plain -I, searched before emscripten's own older SDL headers.
  if(name MATCHES "^SDL2")
    target_include_directories(PkgConfig::${name} INTERFACE ${arg_INCLUDE})
  else()
    target_include_directories(PkgConfig::${name} SYSTEM INTERFACE ${arg_INCLUDE})
  endif()
  list(TRANSFORM arg_LIBS PREPEND ${BT_WEB_PREFIX}/lib/lib)
  list(TRANSFORM arg_LIBS APPEND .a)
  target_link_libraries(PkgConfig::${name} INTERFACE ${arg_LIBS})
endfunction()

bt_web_library(SDL2 INCLUDE ${BT_WEB_PREFIX}/include/SDL2 LIBS SDL2)
bt_web_library(SDL2_TTF INCLUDE ${BT_WEB_PREFIX}/include/SDL2 LIBS SDL2_ttf freetype)
bt_web_library(SDL2_MIXER INCLUDE ${BT_WEB_PREFIX}/include/SDL2 LIBS SDL2_mixer)
bt_web_library(BULLET INCLUDE ${BT_WEB_PREFIX}/include/bullet
               LIBS BulletSoftBody BulletDynamics BulletCollision LinearMath)
bt_web_library(GLM INCLUDE ${bt_host_headers})
bt_web_library(STB INCLUDE /usr/include/stb)
set(BULLET_INCLUDE_DIRS ${BT_WEB_PREFIX}/include/bullet)

# The linked game and the page's files make the site (web/site.js).
set(bt_linked ${CMAKE_BINARY_DIR}/linked)
set(bt_site ${CMAKE_BINARY_DIR}/site)
file(GLOB bt_page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)

# SDL's sound needs two of emscripten's script functions that nothing else pulls in; their
# names start with '$', which a link command line cannot carry unharmed, hence the file.
function(bt_web_game target)
  # Only the script reader throws, and it catches its own errors before they leave it; the
  # rest, the frame loop above all, is built without exception support.
  set_source_files_properties(${CMAKE_SOURCE_DIR}/engine/core/io/script.cpp PROPERTIES COMPILE_OPTIONS -fexceptions)
  target_link_options(${target} PRIVATE -fexceptions)
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${bt_linked})
  # The renderer draws with WebGL2's own features only, so the browser is not asked for
  # every extension it has when the context is made (that costs the start tens of ms).
  target_link_options(${target} PRIVATE -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0)
  # The page's program folder is the root, so the configuration packed at /config is the
  # one the game finds beside itself, as in a fresh desktop build.
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/audio-functions.json
    -sEXPORTED_RUNTIME_METHODS=[FS] -lidbfs.js "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/pixel-ratio.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/config/blocktower.conf@/config/blocktower.conf"
    "SHELL:--preload-file ${BT_WEB_FONT}@/fonts/blocktower.ttf")
  # The site is made after the link, so a changed page file relinks too.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${CMAKE_SOURCE_DIR}/web/pre.js ${CMAKE_SOURCE_DIR}/web/pixel-ratio.js ${CMAKE_SOURCE_DIR}/web/shorten-names.js
    ${CMAKE_SOURCE_DIR}/web/site.js ${CMAKE_SOURCE_DIR}/web/icons.js ${CMAKE_SOURCE_DIR}/web/service-worker.js
    ${CMAKE_SOURCE_DIR}/config/blocktower.conf ${BT_WEB_FONT} ${bt_page_files})
  find_program(BT_NODE node REQUIRED)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${BT_NODE} ${CMAKE_SOURCE_DIR}/web/shorten-names.js ${bt_linked}
    COMMAND ${BT_NODE} ${CMAKE_SOURCE_DIR}/web/site.js ${bt_linked} ${bt_site})
endfunction()
