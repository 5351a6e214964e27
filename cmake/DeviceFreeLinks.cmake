# korvane_device_free(TARGET...): a test, TARGET.links_no_devices, that fails when the program
# links a window, GPU or sound library: none of the program's device libraries among everything
# it links (the static ones leave no trace in the binary), and none of the machine's shared ones
# in what the loader resolves (ldd).

# Everything `target` links, directly or through the libraries it links.
function(korvane_linked_closure target out)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending item)
    if(NOT TARGET ${item} OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(type ${item} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${item} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link ${links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      string(REGEX REPLACE "^\\$<LINK_LIBRARY:[A-Z_]+,(.*)>$" "\\1" link "${link}")
      if(TARGET ${link} AND NOT link IN_LIST seen)
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(korvane_add_device_free_test target)
  set(devices SDL2::SDL2 OpenGL::OpenGL OpenGL::GL OpenGL::GLX OpenGL::EGL PkgConfig::IMGUI
      app_audio app_gpu app_console app_sdl_backend app_offscreen_backend app_runs)
  set(shared libSDL2 libOpenGL libGL. libGLX libEGL libimgui libasound libpulse)
  korvane_linked_closure(${target} linked)
  string(REPLACE ";" "," linked "${linked}")
  string(REPLACE ";" "," devices "${devices}")
  string(REPLACE ";" "," shared "${shared}")
  add_test(NAME ${target}.links_no_devices
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> "-DLINKED=${linked}"
                   "-DDEVICES=${devices}" "-DSHARED=${shared}"
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckDeviceFreeLinks.cmake)
endfunction()

# The targets are looked at once every folder has defined its own.
function(korvane_device_free)
  foreach(target ${ARGN})
    # A deferred call reads its arguments when it runs: the name goes in as text.
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL
                                             korvane_add_device_free_test [[${target}]])")
  endforeach()
endfunction()
