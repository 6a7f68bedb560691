# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build: the libraries that scripts/web-deps built from Debian's sources, C++
# exceptions on (the game reports its failures with them), and the game linked into a page.

if(DEFINED ENV{ZZ_WEB_CACHE})
  set(zz_web_cache "$ENV{ZZ_WEB_CACHE}")
else()
  set(zz_web_cache "$ENV{HOME}/.cache/zibzib-web")
endif()
set(ZZ_WEB_SYSROOT "${zz_web_cache}/sysroot" CACHE PATH "The browser libraries built by scripts/web-deps")
if(NOT EXISTS "${ZZ_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in ${ZZ_WEB_SYSROOT}: run scripts/web-deps first")
endif()
# Ahead of emscripten's own sysroot, whose SDL2 would download its sources.
list(PREPEND CMAKE_FIND_ROOT_PATH "${ZZ_WEB_SYSROOT}")
set(SDL2_DIR "${ZZ_WEB_SYSROOT}/lib/cmake/SDL2" CACHE PATH "" FORCE)
list(APPEND CMAKE_PREFIX_PATH "${ZZ_WEB_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR} "${ZZ_WEB_SYSROOT}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

add_compile_options(-fexceptions)
add_link_options(-fexceptions)


# Links `target` as the page's script, zibzib.js and zibzib.wasm, with the page's own files from
# web/ beside them in the `web` folder of the build, and the game's files laid out in packs that
# the page fetches as they are needed (web/packs.py: packs/, packs.json, sw.js).
function(zz_web_page target)
  if(NOT ZZ_PREBUILT_ASSETS)
    message(FATAL_ERROR "The browser build needs ZZ_PREBUILT_ASSETS: a desktop build with the art and sound")
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(out "${CMAKE_BINARY_DIR}/web")
  set(web "${PROJECT_SOURCE_DIR}/web")
  set(package "${ZZ_PREBUILT_ASSETS}/package")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${out}" SUFFIX ".js")
  target_link_options(${target} PRIVATE
    "SHELL:--pre-js ${web}/store.js"
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sFETCH=1
    -sFORCE_FILESYSTEM=1
    -sINVOKE_RUN=0
    -sEXIT_RUNTIME=0
    -sENVIRONMENT=web
    # The page writes the packs' files in before the game starts (web/page.js).
    -sEXPORTED_RUNTIME_METHODS=callMain,FS,addRunDependency,removeRunDependency
    # Read from a file: a '$' in a command line does not survive CMake.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${web}/store.js" "${web}/library-functions.json" "${package}/.assets.stamp"
    "${web}/packs.py" "${web}/sw.js")
  # The creatures' sheets come after the intro: a round needs only the chosen one's.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${Python3_EXECUTABLE}" "${web}/packs.py" "${package}" "${ZZ_PREBUILT_ASSETS}/builtinart" "${out}"
            yellowSS pinkSS blueSS
    COMMENT "Laying the game's files out in packs")
  foreach(file index.html page.js page.css manifest.webmanifest turn.svg)
    configure_file("${web}/${file}" "${out}/${file}" COPYONLY)
  endforeach()
  foreach(icon zibzib-192 zibzib-512 zibzib-maskable-512)
    configure_file("${ZZ_PREBUILT_ASSETS}/icons/web/${icon}.png" "${out}/icons/${icon}.png" COPYONLY)
  endforeach()
  # The licence and the notices are served beside the page, which links them.
  configure_file("${PROJECT_SOURCE_DIR}/LICENSE" "${out}/LICENSE.txt" COPYONLY)
  configure_file("${PROJECT_SOURCE_DIR}/NOTICES" "${out}/NOTICES.txt" COPYONLY)
endfunction()
